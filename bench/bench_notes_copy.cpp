// Copying a lesson to the clipboard and splitting a phrase, offscreen with the fake platform.
//
//   BM_CopyTo/2000   "复制文本到剪切板" on a 2,000-sentence lesson with the numbers and the Chinese
//                    shown: every sentence's number, English and Chinese joined and put on the
//                    clipboard
//   BM_CutWord/300   "拆分词组" on a phrase of sentence 300 of a 300-sentence lesson: the record
//                    edited, the lesson saved and reloaded (page, list and panels); the phrase is
//                    put back between the runs, outside the timing; to fit in one frame (median_ms,
//                    max_ms: the median and the largest of the runs)
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "support/iteration_times.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace {

using namespace sundrel;

QString SentenceRecord(int i, const QString& english) {
  QStringList fields(17);
  fields[0] = english;
  fields[1] = QStringLiteral("第%1句的中文翻译。").arg(i);
  fields[2] = QString::number(i * 2);
  fields[3] = QString::number(i * 2 + 1.5);
  return fields.join(u'#');
}

QString Words(int i) {
  QString field;
  for (int w = 1; w <= 6; ++w) field += lesson::MakeWordToken(QStringLiteral("w%1x%2").arg(i).arg(w), QStringLiteral("w%1x%2").arg(i).arg(w)) + u' ';
  return field;
}

QStringList LessonRecords(int sentences, bool phraseInLast) {
  QStringList records;
  for (int i = 1; i <= sentences; ++i) {
    QString english = Words(i);
    if (phraseInLast && i == sentences) english += lesson::MakeWordToken(QStringLiteral("looked after"), QStringLiteral("look after"));
    english += QStringLiteral(".^");
    records << SentenceRecord(i, english);
  }
  return records;
}

bool OpenFullText(testing::LessonProgram& program, const QStringList& records, benchmark::State& state) {
  program.WriteLesson(testing::kTextbook, 1, testing::Lesson(records));
  program.Start();
  program.Click(testing::kTextbookNode + 1);
  program.app().modes().TabImage_Click(StudyMode::FullText);
  QCoreApplication::processEvents();
  if (program.state().AllSenCount != records.size()) {
    state.SkipWithError("the lesson did not load");
    return false;
  }
  return true;
}

void BM_CopyTo(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  testing::LessonProgram program;
  if (!OpenFullText(program, LessonRecords(sentences, false), state)) return;
  SharedState& s = program.state();
  s.AllChineseCheck = 1;
  s.SenNumberMode = 1;
  program.app().Form2->ShowIndex->SetCaption(QStringLiteral("隐藏句子序号"));
  program.app().fullText().SetEnglishMode();
  for (auto _ : state) program.app().fullText().CopyTo();
  state.counters["sentences"] = sentences;
}

void BM_CutWord(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  testing::LessonProgram program;
  const QStringList records = LessonRecords(sentences, true);
  program.folder.WritePlain(QStringLiteral("SETTING\\lib.dll"),
                            QStringLiteral("$look after[luk a:fte]v. 照顾$look[luk]v. 看$after[a:fte]prep. 之后$"));
  if (!OpenFullText(program, records, state)) return;
  SharedState& s = program.state();
  FullText& page = program.app().fullText();
  // The phrase is token 13 of the last sentence: six words, six blanks, then the phrase.
  constexpr int kPhrase = 13;
  bench::IterationTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    s.f = sentences;
    LessonView(program.form()).setRecord(s.f, records.last());
    program.app().presentation().ShowCurrentSen();
    program.app().words().PickSentenceWord(kPhrase);
    program.app().words().ShowWordCardOfCurrentWord();
    state.ResumeTiming();
    bench::IterationTimes::Span span(times);
    page.CutWord();
  }
  if (!program.LessonFile(testing::kTextbook, 1).contains(QStringLiteral("^looked$look$$$$$^ ^after$after$$$$$^")))
    state.SkipWithError("the phrase was not split");
  state.counters["sentences"] = sentences;
  times.Report(state, bench::kFrameMs);
}

BENCHMARK(BM_CopyTo)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutWord)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
