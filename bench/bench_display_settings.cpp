// The display menus on a loaded lesson of 300 sentences of six words (3,900 full-text tokens),
// offscreen, each click with the reload it ends in.
//
//   BM_ThemeClick          a theme item: band, page colour and dml, covers, masks, the text-recall
//                          rows recoloured, the lesson reloaded; the two light themes in turn
//   BM_SentenceFontChange  the single-sentence English item with a font chosen in the (scripted)
//                          dialog: the copies, the templates placed, ndm and the reload; 20 and 22
//                          points in turn
#include <benchmark/benchmark.h>

#include <QFont>

#include "menus/form2.h"
#include "platform/dialogs.h"
#include "support/loaded_lesson.h"

namespace {

using namespace sundrel;

constexpr int kSentences = 300;

struct DisplayLesson : bench::LoadedLesson {
  DisplayLesson() : LoadedLesson(kSentences) {}
  Form2& menus() { return *program.app().Form2; }
};

void BM_ThemeClick(benchmark::State& state) {
  DisplayLesson lesson;
  if (!lesson.Loaded()) return state.SkipWithError("the lesson did not load");
  int theme = 1;
  for (auto _ : state) {
    lesson.menus().BackColorSet_Click(theme);
    theme = 3 - theme;
  }
  state.counters["tokens"] = lesson.program.state().AllWordCount;
}
BENCHMARK(BM_ThemeClick)->Unit(benchmark::kMillisecond);

void BM_SentenceFontChange(benchmark::State& state) {
  DisplayLesson lesson;
  if (!lesson.Loaded()) return state.SkipWithError("the lesson did not load");
  ScriptedDialogs& dialogs = lesson.program.platform.dialogs;
  double points = 20;
  for (auto _ : state) {
    state.PauseTiming();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    dialogs.AnswerFont(font);
    points = points == 20 ? 22 : 20;
    state.ResumeTiming();
    lesson.menus().SenSize_Click(0);
  }
}
BENCHMARK(BM_SentenceFontChange)->Unit(benchmark::kMillisecond);

}  // namespace
