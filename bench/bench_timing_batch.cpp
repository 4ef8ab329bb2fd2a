// The timing panel's batch shift and a key press of sentence study, offscreen.
//
//   BM_TimingBatch   "修改" over a 300-sentence lesson: every sentence shown once, one save
//   BM_KeyPress      Page Down and Page Up in sentence study, one key press per iteration
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "app/app.h"
#include "library/lesson_library.h"
#include "modes/study_mode.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/commands/word_keys.h"

namespace {

using namespace sundrel;

constexpr int kSentences = 300;

std::unique_ptr<testing::StudySession> Session() {
  auto session = std::make_unique<testing::StudySession>(
      QStringList(), StudyMode::SentenceStudy, false,
      std::make_unique<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample()));
  session->SetLesson(testing::TimedLesson(kSentences), 1);
  session->app.library().SaveData();
  return session;
}

void BM_TimingBatch(benchmark::State& state) {
  auto session = Session();
  App& app = session->app;
  app.Form1->Text1(7).SetText(QStringLiteral("+0.5"));
  QElapsedTimer clock;
  qint64 totalNs = 0;
  for (auto _ : state) {
    app.state.f = 1;
    clock.start();
    app.commands().TimingCommand(15);
    totalNs += clock.nsecsElapsed();
  }
  state.counters["per_sentence_ms"] =
      static_cast<double>(totalNs) / 1e6 / static_cast<double>(state.iterations()) / kSentences;
}
BENCHMARK(BM_TimingBatch)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KeyPress(benchmark::State& state) {
  auto session = Session();
  Commands& commands = session->app.commands();
  int step = 0;
  for (auto _ : state) {
    const int key = (step++ % 2) ? keys::kPageUp : keys::kPageDown;
    commands.Form_KeyDown(key, 0);
    commands.Form_KeyUp(key, 0);
  }
}
BENCHMARK(BM_KeyPress)->Unit(benchmark::kMillisecond);

}  // namespace
