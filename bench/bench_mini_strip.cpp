// Mini mode on a loaded lesson of 300 sentences of 20 words (about 40 tokens each), offscreen.
//
//   BM_SetMiniMode          the strip laid out for the current sentence: the word labels made
//                           again from the template, wrapped, the Chinese line, sizes, buttons
//   BM_MiniSentenceStep     one step to the next sentence in mode 12, with the strip following it;
//                           back to the first sentence (untimed) at the lesson's end
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "support/lesson_program.h"
#include "window/frame/window_frame.h"

namespace {

using namespace sundrel;

constexpr int kSentences = 300;

struct MiniLesson {
  MiniLesson() {
    program.WriteLesson(testing::kTextbook, 1, testing::LessonOf(kSentences, 20));
    program.Start();
    program.Click(testing::kTextbookNode + 1);
    QCoreApplication::processEvents();
    program.app().frame().EnterMiniMode();
  }
  bool Ready() { return program.state().AllSenCount == kSentences && program.state().ModeIndex == StudyMode::Mini; }

  testing::LessonProgram program;
};

void BM_SetMiniMode(benchmark::State& state) {
  MiniLesson lesson;
  if (!lesson.Ready()) return state.SkipWithError("the lesson did not load in mini mode");
  WindowFrame& frame = lesson.program.app().frame();
  for (auto _ : state) frame.SetMiniMode();
  state.counters["tokens"] = lesson.program.state().SenWordCount;
}
BENCHMARK(BM_SetMiniMode)->Unit(benchmark::kMillisecond);

void BM_MiniSentenceStep(benchmark::State& state) {
  MiniLesson lesson;
  if (!lesson.Ready()) return state.SkipWithError("the lesson did not load in mini mode");
  SharedState& s = lesson.program.state();
  ModeControl& modes = lesson.program.app().modes();
  for (auto _ : state) {
    if (s.f >= kSentences) {
      state.PauseTiming();
      modes.SenFrist();
      state.ResumeTiming();
    }
    modes.SenNextCommand_Click();
  }
  state.counters["tokens"] = s.SenWordCount;
}
BENCHMARK(BM_MiniSentenceStep)->Unit(benchmark::kMillisecond);

}  // namespace
