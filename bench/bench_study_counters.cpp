// Counting a sentence reading against a long study log. The count runs inside the 10 ms tick of
// the sentence-end watch, which searches the whole log for the sentence's key every time.
//
//   BM_SenStudyAdd/20000   a log of 20,000 keys; the calls alternate between a sentence already
//                          in the log and a new one (whose key is taken out again afterwards, so
//                          the log keeps its length)
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app.h"
#include "app/fake_platform.h"
#include "stats/statistics.h"
#include "support/program_folder.h"

namespace {

using namespace sundrel;

// Keys of nodes from 1000 on with 100 sentences each: "10001" .. "1000100", "10011" ..
QString Key(int i) { return QString::number(1000 + i / 100) + QString::number(i % 100 + 1); }

void BM_SenStudyAdd(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  testing::ProgramFolder folder;
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  QString log = QStringLiteral("*");
  for (int i = 0; i < keys; ++i) log += Key(i) + u'*';
  s.StudyLogData = log;
  const qsizetype length = log.size();
  Statistics& stats = app.stats();
  int call = 0;
  for (auto _ : state) {
    const bool known = call % 2 == 0;
    const int i = known ? (call * 7919) % keys : keys + call;
    s.NodeIndex = 1000 + i / 100;
    s.SavedSenIndex = i % 100 + 1;
    stats.SenStudyAdd();
    if (!known) s.StudyLogData.truncate(length);
    ++call;
  }
  benchmark::DoNotOptimize(s.SpokenNum);
  state.counters["log_chars"] = static_cast<double>(length);
}
BENCHMARK(BM_SenStudyAdd)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
