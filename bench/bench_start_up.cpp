// Start-up on the sample program folder.
//
//   BM_ReadAndApplySettings   reading SETTING\SetFile.dat through the hidden rich-text box,
//                             locating and completing its 152 fields, and the restoring steps
//                             that take fields out of it (fake platform)
//   BM_LoadHandlerToFirstView the main window's load handler and its showing, up to the first
//                             view of the saved lesson, with the real backends (run it with
//                             QT_QPA_PLATFORM=offscreen)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/qt_platform.h"
#include "app/start_up.h"
#include "window/design/form1.h"
#include "build_paths.h"

namespace {

using namespace sundrel;

// A copy of the sample folder, so that nothing the program does touches the build's.
class SampleCopy {
 public:
  SampleCopy() {
    const QDir source(QStringLiteral(SUNDREL_PROGRAM_DIR));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      const QString relative = source.relativeFilePath(file);
      if (relative == "sundrel") continue;
      const QString target = QDir(dir_.path()).filePath(relative);
      QDir().mkpath(QFileInfo(target).path());
      QFile::copy(file, target);
    }
  }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

void BM_ReadAndApplySettings(benchmark::State& state) {
  SampleCopy folder;
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Form1.Get();
  StartUp& startUp = app.startUp();
  for (auto _ : state) {
    startUp.ReadSettingsFile();
    startUp.RestoreSentenceWordFont();
    startUp.RestoreSavedSlots();
    startUp.RestoreSentencePanelFonts();
    startUp.RestoreReadCountsAndPauses();
    startUp.RestoreDisplaySwitches();
    startUp.RestoreWordOrderOptions();
    startUp.RestoreStudyCounters();
    startUp.RestoreColourThemeAndFonts();
    startUp.RestoreCoursePosition();
    startUp.RestoreDictationOptions();
    benchmark::DoNotOptimize(app.state.NodeIndex);
  }
}
BENCHMARK(BM_ReadAndApplySettings)->Unit(benchmark::kMicrosecond);

void BM_LoadHandlerToFirstView(benchmark::State& state) {
  SampleCopy folder;
  QtPlatform platform;
  for (auto _ : state) {
    auto app = std::make_unique<App>(folder.Path(), platform);
    app->Start();
    QCoreApplication::processEvents();
    state.PauseTiming();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadHandlerToFirstView)->Unit(benchmark::kMillisecond);

}  // namespace
