// Laying out the full-text page of a loaded lesson with its Chinese lines, offscreen: the layout
// itself, the list's place under the text and the centring on the current sentence
// (ShowEnglishChinese, SetWordTop, AllSen), as every relayout of the window runs them. The
// sentence numbers go on and off in turn, so that every run moves every token and row.
//
//   BM_FullTextLayout/300   a 300-sentence lesson of six words a sentence: 13 tokens each with
//                           the end token, 3,900 in all; the counter per_sentence is the time a
//                           sentence takes
//   BM_FullTextLayout/2000  2,000 such sentences (26,000 tokens)
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "library/lesson_library.h"
#include "modes/full_text/full_text.h"
#include "support/lesson_program.h"

namespace {

using namespace sundrel;

void BM_FullTextLayout(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  testing::LessonProgram program;
  program.WriteLesson(testing::kTextbook, 1, testing::LessonOf(sentences, 6));
  program.Start();
  program.Click(testing::kTextbookNode + 1);
  QCoreApplication::processEvents();
  SharedState& s = program.state();
  if (s.AllSenCount != sentences) {
    state.SkipWithError("the lesson did not load");
    return;
  }
  s.AllChineseCheck = 1;
  s.f = sentences / 2;
  FullText& page = program.app().fullText();
  int run = 0;
  for (auto _ : state) {
    s.SenNumberMode = run++ % 2;
    page.ShowEnglishChinese();
    page.SetWordTop();
    page.AllSen();
  }
  state.counters["tokens"] = s.AllWordCount;
  state.counters["per_sentence"] =
      benchmark::Counter(sentences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FullTextLayout)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
