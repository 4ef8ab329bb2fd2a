// Toggling a new-word mark on the full-text page of a loaded lesson, offscreen with the fake
// platform: find the token's place, edit the record, repaint its labels, save the lesson file and
// rebuild the new-word list, as a Ctrl + right click does.
//
//   BM_MarkNewWord   a word of sentence 300 of a 300-sentence lesson of six words a sentence;
//                    every run marks or unmarks it in turn, so the list alternates between no
//                    row and one
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "library/lesson_library.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

void BM_MarkNewWord(benchmark::State& state) {
  constexpr int kSentences = 300;
  testing::LessonProgram program;
  program.WriteLesson(testing::kTextbook, 1, testing::LessonOf(kSentences, 6));
  program.Start();
  program.Click(testing::kTextbookNode + 1);
  QCoreApplication::processEvents();
  SharedState& s = program.state();
  if (s.AllSenCount != kSentences) {
    state.SkipWithError("the lesson did not load");
    return;
  }
  s.WordColor = RGB(255, 0, 0);
  s.f = kSentences;
  program.app().presentation().ShowCurrentSen();
  // The third word of the last sentence: its first token follows the end token before it.
  s.AllCurrentWord = s.PrevEndToken + 5;
  FullText& page = program.app().fullText();
  for (auto _ : state) {
    s.AllSetWord = -1;
    page.SetAllKeyWord();
  }
  s.AllSetWord = 0;
  state.counters["tokens"] = s.AllWordCount;
}

BENCHMARK(BM_MarkNewWord)->Unit(benchmark::kMillisecond);

}  // namespace
