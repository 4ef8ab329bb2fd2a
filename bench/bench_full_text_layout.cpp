// Laying out the full-text page of a loaded lesson with its Chinese lines, offscreen: the layout
// itself, the list's place under the text and the centring on the current sentence
// (ShowEnglishChinese, SetWordTop, AllSen), as every relayout of the window runs them. The
// sentence numbers go on and off in turn, so that every run moves every token and row.
//
//   BM_FullTextLayout/300   a 300-sentence lesson of six words a sentence: 13 tokens each with
//                           the end token, 3,900 in all
//   BM_FullTextLayout/2000  2,000 such sentences (26,000 tokens)
//
// first_ms is the first layout after the open, which measures every caption; median_ms and
// max_ms are the median and the largest of the relayouts after it, per_sentence_us the median a
// sentence takes; a layout is linear in the lesson's length, so the longer lesson's
// per_sentence_us over the first one's (vs_first, given from the second size on) is to stay
// near 1.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <map>

#include "library/lesson_library.h"
#include "modes/full_text/full_text.h"
#include "support/iteration_times.h"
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
  // The first layout after the open measures every caption; first_ms gives it, the runs are the
  // relayouts after it.
  double firstMs = 0;
  {
    bench::IterationTimes first;
    {
      bench::IterationTimes::Span span(first);
      page.ShowEnglishChinese();
      page.SetWordTop();
      page.AllSen();
    }
    firstMs = first.Largest();
  }
  bench::IterationTimes times;
  for (auto _ : state) {
    s.SenNumberMode = run++ % 2;
    bench::IterationTimes::Span span(times);
    page.ShowEnglishChinese();
    page.SetWordTop();
    page.AllSen();
  }
  state.counters["tokens"] = s.AllWordCount;
  times.Report(state);
  state.counters["first_ms"] = firstMs;
  const double perSentenceUs = times.Median() * 1000 / sentences;
  state.counters["per_sentence_us"] = perSentenceUs;
  // Each size's last figure (the library runs a case more than once to choose its iterations);
  // the larger sizes are compared with the smallest.
  static std::map<int, double> perSentence;
  perSentence[sentences] = perSentenceUs;
  if (perSentence.begin()->first < sentences) state.counters["vs_first"] = perSentenceUs / perSentence.begin()->second;
}

BENCHMARK(BM_FullTextLayout)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
