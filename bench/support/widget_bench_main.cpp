// The main of the benches that build windows: a QApplication on the offscreen platform unless
// QT_QPA_PLATFORM names another, then the benchmarks the command line asks for. No sound leaves
// them unless SUNDREL_SOUND_OUTPUT asks for another output.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/media/sound_output.h"

int main(int argc, char** argv) {
  sundrel::PrepareSoundOutputs("none");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
