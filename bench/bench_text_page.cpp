// The text pages on a 300-sentence lesson, with the main window built (offscreen):
//
//   BM_ResetCommand/300   the text-recall page's reset: every English row covered again, every
//                         Chinese row uncovered, the page back at the top
//   BM_NoteStore/300      a note stored on a sentence and the whole lesson saved to its file
#include <benchmark/benchmark.h>

#include <QStandardPaths>

#include "modes/mode_control.h"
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

}  // namespace
