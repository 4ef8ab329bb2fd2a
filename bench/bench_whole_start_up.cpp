// Start-up as a whole process: the built program started on a copy of the sample program folder,
// from exec to the main window's first view.
//
//   BM_ExecToFirstView   one start per iteration; the time runs from starting the process to the
//                        line the program prints when its main window is first painted (it prints
//                        it when SUNDREL_REPORT_FIRST_VIEW is set). The process is killed once it
//                        reports its players started (their sound outputs made), never while they
//                        open them; it never saves anything, so every run starts from the same
//                        folder. No sound leaves it (SUNDREL_SOUND_OUTPUT=none).
//
// The display is the offscreen one unless QT_QPA_PLATFORM says otherwise (run it with
// QT_QPA_PLATFORM=xcb under xvfb-run for a real X server). The repetitions report the median.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

void BM_ExecToFirstView(benchmark::State& state) {
  ProgramCopy copy;
  if (!QFile::exists(copy.Program())) {
    state.SkipWithError("the program is not built");
    return;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("SUNDREL_REPORT_FIRST_VIEW"), QStringLiteral("1"));
  environment.insert(QStringLiteral("SUNDREL_SOUND_OUTPUT"), QStringLiteral("none"));
  if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (auto _ : state) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    program.start(copy.Program(), {});
    const bool seen = WaitForLine(program, kFirstViewLine);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (seen) WaitForLine(program, kPlayersStartedLine);
    program.kill();
    program.waitForFinished(5000);
    if (!seen) {
      state.SkipWithError("the program showed no first view");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_ExecToFirstView)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
