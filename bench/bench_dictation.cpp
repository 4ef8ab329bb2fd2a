// Fill-in dictation with the main window built (offscreen):
//
//   BM_FillInKeystroke     one typed key (the blank after a word) that commits the word and moves
//                          the typing box to the next blank of a 40-word sentence
//   BM_ShowResults/300     the results panel filled and shown for a 300-sentence lesson of a
//                          60-lesson book (the results file read again, as every opening does)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/app.h"
#include "library/lesson_file.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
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
  auto* box = form.WriteWordText->findChild<QLineEdit*>();
  form.show();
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
  for (auto _ : state) {
    session.app.dictation().ShowResults();
    state.PauseTiming();
    QCoreApplication::processEvents();
    form.ResultsPicture->SetVisible(false);
    state.ResumeTiming();
  }
  state.counters["done"] = form.List2->ListCount();
}
BENCHMARK(BM_ShowResults)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
