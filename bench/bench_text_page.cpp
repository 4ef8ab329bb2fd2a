// The text pages on a 300-sentence lesson, with the main window built (offscreen):
//
//   BM_ResetCommand/300   the text-recall page's reset: every English row covered again, every
//                         Chinese row uncovered, the page back at the top
//   BM_NoteStore/300      a note stored on a sentence and the whole lesson saved to its file
//   BM_ScrollTextToCurrent/2000   the text-recall page of a 2,000-sentence lesson centred on a
//                         sentence (one in the middle, then the last), the thumb following
//   BM_PointEnglishChinese/2000   every row of a 2,000-sentence lesson covered for recall from
//                         the sound (both lines of each row)
#include <benchmark/benchmark.h>

#include <QStandardPaths>

#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;
using sundrel::testing::ProgramFolder;
using sundrel::testing::StudySession;
using sundrel::testing::TimedLesson;

void BM_ResetCommand(benchmark::State& state) {
  QStandardPaths::setTestModeEnabled(true);
  StudySession session(TimedLesson(static_cast<int>(state.range(0))), 3);
  session.state().ClickMode = 2;
  for (auto _ : state) session.app.modes().ResetCommand_Click();
}
BENCHMARK(BM_ResetCommand)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_NoteStore(benchmark::State& state) {
  QStandardPaths::setTestModeEnabled(true);
  StudySession session(QStringList(), 2, false, std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
  session.SetLesson(TimedLesson(static_cast<int>(state.range(0))), 150);
  int round = 0;
  for (auto _ : state) session.app.modes().StoreNote(QStringLiteral("note %1").arg(++round));
}
BENCHMARK(BM_NoteStore)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ScrollTextToCurrent(benchmark::State& state) {
  QStandardPaths::setTestModeEnabled(true);
  const int rows = static_cast<int>(state.range(0));
  StudySession session(TimedLesson(rows), StudyMode::TextRecall);
  Form1& form = session.form();
  // The rows stacked as the full-text layout stacks them, one every 600 twips.
  for (int i = 1; i <= rows; ++i) form.EnglishTextLabel(i).SetTop(i * 600.0f);
  form.MainPicture->SetHeight(rows * 600.0f + 600);
  int round = 0;
  for (auto _ : state) {
    session.state().f = ++round % 2 == 0 ? rows : rows / 2;
    session.app.exercises().ScrollTextToCurrent();
  }
}
BENCHMARK(BM_ScrollTextToCurrent)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_PointEnglishChinese(benchmark::State& state) {
  QStandardPaths::setTestModeEnabled(true);
  StudySession session(TimedLesson(static_cast<int>(state.range(0))), StudyMode::TextRecall);
  for (auto _ : state) {
    // From rows that show their English, so that every English line changes.
    state.PauseTiming();
    session.app.exercises().PointChinese();
    state.ResumeTiming();
    session.app.exercises().PointEnglishChinese();
  }
}
BENCHMARK(BM_PointEnglishChinese)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
