// Start-up as a whole process: the built program started on a copy of the sample program folder,
// from exec to the main window's first view.
//
//   BM_ExecToFirstView   one start per iteration; the time runs from starting the process to the
//                        line the program prints when its main window is first painted (it prints
//                        it when SUNDREL_REPORT_FIRST_VIEW is set). The process is killed once it
//                        reports its players started (their sound outputs made), never while they
//                        open them; it never saves anything, so every run starts from the same
//                        folder. No sound leaves it (SUNDREL_SOUND_OUTPUT=none).
//   BM_MinimalQtWindow   the same for a Qt program with one window holding one label
//                        (support/minimal_qt_window.cpp): what any Qt program pays on this machine.
//
// Their repetitions are interleaved at random, so that a load that comes and goes on the machine
// weighs on both alike; at the end the ratio of their medians is printed for each display. Both run
// on the offscreen display and, where an X display is given (DISPLAY set, under xvfb-run for
// example), on that X server too, as a learner's start does: there both also pay for the
// connection, the window's mapping and its first exposure. QT_QPA_PLATFORM, when set, names the
// one display to use instead. The repetitions report the median.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <optional>
#include <vector>

#include "support/precision_helpers.h"
#include "support/program_folder.h"
#include "build_paths.h"

namespace {

const QByteArray kFirstViewLine = "first view";
const QByteArray kPlayersStartedLine = "players started";

// Reads the program's lines until `line` comes; false when the program says nothing for 10 s.
bool WaitForLine(QProcess& program, const QByteArray& line) {
  while (program.canReadLine() || program.waitForReadyRead(10000)) {
    while (program.canReadLine()) {
      if (program.readLine().trimmed() == line) return true;
    }
  }
  return false;
}


// Seconds from starting `program` to its "first view" line; none when it never came. A program
// that opens sound outputs is ended only after `endAfter`, so that no kill lands inside that opening.
std::optional<double> SecondsToFirstView(const QString& program, const QByteArray& endAfter, const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("SUNDREL_REPORT_FIRST_VIEW"), QStringLiteral("1"));
  environment.insert(QStringLiteral("SUNDREL_SOUND_OUTPUT"), QStringLiteral("none"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(program, {});
  const bool seen = WaitForLine(process, kFirstViewLine);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  if (seen && !endAfter.isEmpty()) WaitForLine(process, endAfter);
  process.kill();
  process.waitForFinished(5000);
  if (!seen) return std::nullopt;
  return seconds;
}

// Each repetition's time of both benches on one display, for the ratio printed at the end.
struct DisplayTimes {
  QString display;
  std::vector<double> program;
  std::vector<double> minimal;
};

void Measure(benchmark::State& state, const QString& program, const QByteArray& endAfter, const QString& display,
             std::vector<double>& times) {
  if (!QFile::exists(program)) {
    state.SkipWithError("the program is not built");
    return;
  }
  for (auto _ : state) {
    const std::optional<double> seconds = SecondsToFirstView(program, endAfter, display);
    if (!seconds) {
      state.SkipWithError("the program showed no first view");
      return;
    }
    state.SetIterationTime(*seconds);
    times.push_back(*seconds);
  }
}

// The displays to start on: the one QT_QPA_PLATFORM names, else the offscreen one and, with an X
// display given, that one too.
std::vector<QString> Displays() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return {qEnvironmentVariable("QT_QPA_PLATFORM")};
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return {QStringLiteral("offscreen")};
  return {QStringLiteral("offscreen"), QStringLiteral("xcb")};
}

void Register(DisplayTimes& times) {
  const std::string suffix = "/" + times.display.toStdString();
  for (auto* bench : {benchmark::RegisterBenchmark(("BM_ExecToFirstView" + suffix).c_str(),
                                                   [&times](benchmark::State& state) {
                                                     // The program finds its data beside itself.
                                                     static const sundrel::testing::ProgramFolder copy =
                                                         sundrel::testing::ProgramFolder::CopyOfSample(true);
                                                     Measure(state, copy.ProgramPath(), kPlayersStartedLine,
                                                             times.display, times.program);
                                                   }),
                      benchmark::RegisterBenchmark(("BM_MinimalQtWindow" + suffix).c_str(),
                                                   [&times](benchmark::State& state) {
                                                     Measure(state, QStringLiteral(MINIMAL_QT_WINDOW), {}, times.display,
                                                             times.minimal);
                                                   })}) {
    bench->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::vector<char*> arguments(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave);  // a later argument may still say false
  int count = static_cast<int>(arguments.size());
  std::vector<DisplayTimes> displays;
  for (const QString& display : Displays()) displays.push_back({display, {}, {}});
  for (DisplayTimes& times : displays) Register(times);
  benchmark::Initialize(&count, arguments.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const DisplayTimes& times : displays) {
    if (times.program.empty() || times.minimal.empty()) continue;
    const double program = sundrel::bench::Median(times.program) * 1e3;
    const double minimal = sundrel::bench::Median(times.minimal) * 1e3;
    std::printf("median exec to first view (%s): program %.1f ms, minimal Qt window %.1f ms, ratio %.2f\n",
                qPrintable(times.display), program, minimal, program / minimal);
  }
  return 0;
}
