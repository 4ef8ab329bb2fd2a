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
// weighs on both alike; at the end the ratio of their medians is printed. The display is the offscreen one
// unless QT_QPA_PLATFORM says otherwise (run it with QT_QPA_PLATFORM=xcb under xvfb-run for a real
// X server). The repetitions report the median.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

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

// A copy of the sample folder with the program in it: the program finds its data beside itself.
class ProgramCopy {
 public:
  ProgramCopy() {
    const QDir source(QStringLiteral(SUNDREL_PROGRAM_DIR));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      const QString target = QDir(dir_.path()).filePath(source.relativeFilePath(file));
      QDir().mkpath(QFileInfo(target).path());
      QFile::copy(file, target);
    }
  }
  QString Program() const { return QDir(dir_.path()).filePath(QStringLiteral("sundrel")); }

 private:
  QTemporaryDir dir_;
};

// Seconds from starting `program` to its "first view" line; none when it never came. A program
// that opens sound outputs is ended only after `endAfter`, so that no kill lands inside that opening.
std::optional<double> SecondsToFirstView(const QString& program, const QByteArray& endAfter) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("SUNDREL_REPORT_FIRST_VIEW"), QStringLiteral("1"));
  environment.insert(QStringLiteral("SUNDREL_SOUND_OUTPUT"), QStringLiteral("none"));
  if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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

// Each repetition's time of both benches, for the ratio printed at the end.
std::vector<double> programTimes;
std::vector<double> minimalTimes;

void Measure(benchmark::State& state, const QString& program, const QByteArray& endAfter,
             std::vector<double>& times) {
  if (!QFile::exists(program)) {
    state.SkipWithError("the program is not built");
    return;
  }
  for (auto _ : state) {
    const std::optional<double> seconds = SecondsToFirstView(program, endAfter);
    if (!seconds) {
      state.SkipWithError("the program showed no first view");
      return;
    }
    state.SetIterationTime(*seconds);
    times.push_back(*seconds);
  }
}

void BM_ExecToFirstView(benchmark::State& state) {
  static const ProgramCopy copy;
  Measure(state, copy.Program(), kPlayersStartedLine, programTimes);
}

void BM_MinimalQtWindow(benchmark::State& state) {
  Measure(state, QStringLiteral(MINIMAL_QT_WINDOW), {}, minimalTimes);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

BENCHMARK(BM_ExecToFirstView)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MinimalQtWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::vector<char*> arguments(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave);  // a later argument may still say false
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!programTimes.empty() && !minimalTimes.empty()) {
    const double program = Median(programTimes) * 1e3;
    const double minimal = Median(minimalTimes) * 1e3;
    std::printf("median exec to first view: program %.1f ms, minimal Qt window %.1f ms, ratio %.2f\n", program,
                minimal, program / minimal);
  }
  return 0;
}
