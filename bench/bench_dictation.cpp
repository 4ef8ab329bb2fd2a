// Fill-in dictation with the main window built (offscreen):
//
//   BM_FillInKeystroke     one typed key (the blank after a word) that commits the word and moves
//                          the typing box to the next blank of a 40-word sentence
//   BM_ShowResults/300     the results panel filled and shown for a 300-sentence lesson of a
//                          60-lesson book (the results file read again, as every opening does)
//   BM_SplitWriteSentence/40  free spelling: the mask and the runs of a 40-word sentence laid out
//   BM_FreeSpellingCheck/40   free spelling: Enter on a wrong 40-word answer, the English shown
//   BM_ReverseKeystroke/40    reverse dictation, free style: the letter that completes a word of a
//                             40-word sentence (the change handling, both match passes, word right)
// Each is to stay under 5 ms offscreen; BM_ShowResults gives the median and the largest of its
// runs (median_ms, max_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/app.h"
#include "library/lesson_file.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "support/iteration_times.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

QStringList Words(int n, int seed) {
  static const char* const kWords[] = {"excuse", "me", "is", "this", "your", "handbag", "pardon", "yes",
                                       "it",     "thank", "you", "very", "much", "the", "teacher", "said"};
  QStringList words;
  for (int w = 0; w < n; ++w) words << QString::fromLatin1(kWords[(seed * 7 + w) % 16]);
  return words;
}

void BM_FillInKeystroke(benchmark::State& state) {
  testing::StudySession session({testing::Record(Words(40, 1), "1", "4")}, StudyMode::DictationTest);
  Form1& form = session.form();
  Dictation& dictation = session.app.dictation();
  form.show();
  // The box's editor, where the keys go: the box makes it once its caret is asked for.
  form.WriteWordText->SetSelStart(0);
  auto* box = form.WriteWordText->findChild<QLineEdit*>();
  for (auto _ : state) {
    state.PauseTiming();
    if (!form.WriteWordText->Visible()) dictation.WriteToRest();
    const int blank = session.state().CurrentBlankIndex;
    form.WriteWordText->SetText(form.WriteWordLabel(blank).Caption());
    QCoreApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_Space);
    if (session.state().CurrentBlankIndex == blank && form.WriteWordText->Visible()) state.SkipWithError("no commit");
  }
}
BENCHMARK(BM_FillInKeystroke)->Unit(benchmark::kMillisecond);

void BM_ShowResults(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  QStringList records;
  for (int i = 1; i <= sentences; ++i) {
    QString record = testing::Record(Words(12, i), QString::number(i * 3), QString::number(i * 3 + 2));
    if (i % 3 == 0) record = lesson::ReplaceField(record, 6, u"1");
    records << record;
  }
  testing::StudySession session(records, StudyMode::DictationTest);
  session.state().CurrentBook = QStringLiteral("BenchBook");
  QString results = QStringLiteral("^");
  for (int n = 1; n <= 60; ++n) results += (n % 4 == 0 ? QStringLiteral("★") : QStringLiteral("☆")) + QStringLiteral("第%1课^").arg(n);
  session.folder->WriteRtf(QStringLiteral("SETTING/Results/BenchBook.dat"), results);
  Form1& form = session.form();
  form.show();
  bench::IterationTimes times;
  for (auto _ : state) {
    {
      bench::IterationTimes::Span span(times);
      session.app.dictation().ShowResults();
    }
    state.PauseTiming();
    QCoreApplication::processEvents();
    form.ResultsPicture->SetVisible(false);
    state.ResumeTiming();
  }
  state.counters["done"] = form.List2->ListCount();
  times.Report(state, 5);
}
BENCHMARK(BM_ShowResults)->Arg(300)->Unit(benchmark::kMillisecond);

// Free spelling: the mask and the runs of a sentence of n words laid out (SplitWriteSentence with
// its mask, as every sentence change does).
void BM_SplitWriteSentence(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testing::StudySession session({testing::Record(Words(n, 2), "1", "4")}, StudyMode::FreeSpelling);
  Form1& form = session.form();
  Dictation& dictation = session.app.dictation();
  form.show();
  for (auto _ : state) {
    dictation.SetWriteSenEnglishLabel();
    dictation.SplitWriteSentence();
  }
  state.counters["runs"] = form.Label4.Count() - 1;
}
BENCHMARK(BM_SplitWriteSentence)->Arg(40)->Unit(benchmark::kMillisecond);

// Free spelling: Enter on a wrong answer of n words with the English shown (the check, its red
// mark, the selection in the box).
void BM_FreeSpellingCheck(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testing::StudySession session({testing::Record(Words(n, 3), "1", "4")}, StudyMode::FreeSpelling);
  Form1& form = session.form();
  Dictation& dictation = session.app.dictation();
  dictation.SetSpellingEnglishSwitch(1);
  QString answer = form.SenEnglishTextLabel->Caption();
  answer[answer.size() / 2] = u'#';
  answer.insert(answer.size() / 2, u'q');
  form.WriteText->SetText(answer);
  form.show();
  for (auto _ : state) {
    int key = 13;
    dictation.WriteText_KeyPress(key);
  }
  if (form.Picture7(31).Visible()) state.SkipWithError("the wrong answer passed");
}
BENCHMARK(BM_FreeSpellingCheck)->Arg(40)->Unit(benchmark::kMillisecond);

// Reverse dictation, free style: the letter that completes a word of an n-word sentence (the change
// handling with its two match passes and the word-right test).
void BM_ReverseKeystroke(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testing::StudySession session({testing::Record(Words(n, 4), "1", "4")}, StudyMode::ReverseDictation);
  Form1& form = session.form();
  form.show();
  form.BackText->SetSelStart(0);  // the box makes its editor, where the keys go
  auto* box = form.BackText->findChild<QLineEdit*>();
  // The last word of the sentence, typed but for its last letter.
  const QString word = form.BackLabel(2 * n - 1).Caption();
  for (auto _ : state) {
    state.PauseTiming();
    form.BackText->SetText(word.left(word.size() - 1));
    QCoreApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(box, word.back().toLatin1());
    if (!form.Picture7(6).Visible()) state.SkipWithError("no word-right bubble");
  }
}
BENCHMARK(BM_ReverseKeystroke)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
