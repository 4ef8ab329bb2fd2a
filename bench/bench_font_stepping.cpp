// The font steps on a loaded lesson of 300 sentences of six words (3,900 full-text tokens),
// offscreen.
//
//   BM_RelayoutTextRows   the page laid out again with its Chinese lines and every text-recall
//                         row measured and restacked
//   BM_AllSetFontBig      one larger full-text step (tokens, rows, list, the relayout); a smaller
//                         step, not timed, takes it back before the next
//   BM_SenSetFontBig      one larger sentence-panel step with the sentence shown again; likewise
//                         taken back untimed
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "support/loaded_lesson.h"
#include "window/commands/font_stepping.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

constexpr int kSentences = 300;

struct SteppedLesson : bench::LoadedLesson {
  SteppedLesson() : LoadedLesson(kSentences) {
    program.state().AllChineseCheck = 1;
    steps = std::make_unique<FontStepping>(program.app());
  }

  std::unique_ptr<FontStepping> steps;
};

void BM_RelayoutTextRows(benchmark::State& state) {
  SteppedLesson lesson;
  if (!lesson.Loaded()) return state.SkipWithError("the lesson did not load");
  for (auto _ : state) lesson.steps->RelayoutTextRows();
  state.counters["tokens"] = lesson.program.state().AllWordCount;
  state.counters["rows"] = lesson.program.form().SenCountLabel->Caption().toInt();
}
BENCHMARK(BM_RelayoutTextRows)->Unit(benchmark::kMillisecond);

// One step of `big` timed, the opposite step untimed, so that every run starts at the same sizes.
template <void (FontStepping::*big)(), void (FontStepping::*small)()>
void StepAndBack(benchmark::State& state) {
  SteppedLesson lesson;
  if (!lesson.Loaded()) return state.SkipWithError("the lesson did not load");
  FontStepping& steps = *lesson.steps;
  for (auto _ : state) {
    (steps.*big)();
    state.PauseTiming();
    (steps.*small)();
    state.ResumeTiming();
  }
}

void BM_AllSetFontBig(benchmark::State& state) {
  StepAndBack<&FontStepping::AllSetFontBig, &FontStepping::AllSetFontSmall>(state);
}
BENCHMARK(BM_AllSetFontBig)->Unit(benchmark::kMillisecond);

void BM_SenSetFontBig(benchmark::State& state) {
  StepAndBack<&FontStepping::SenSetFontBig, &FontStepping::SenSetFontSmall>(state);
}
BENCHMARK(BM_SenSetFontBig)->Unit(benchmark::kMillisecond);

}  // namespace
