#include <QApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/app.h"
#include "app/qt_platform.h"
#include "platform/controls/caption_sizes.h"
#include "platform/controls/pictures_ahead.h"
#include "platform/data_root.h"
#include "platform/folder_use.h"
#include "platform/fonts.h"
#include "platform/heap_pages.h"
#include "platform/interface_language.h"
#include "platform/media/media_framework.h"
#include "platform/media/player_start.h"
#include "platform/media/sound_output.h"
#include "platform/media/speech_voice.h"
#include "platform/user_folders.h"
#include "window/design/form1.h"

namespace {

// The longest the players and the speech engine wait for the main window's first view (a window
// that is never painted must not keep the program silent).
constexpr int kLongestPlayerHoldMs = 1000;

// What waits for the main window's first view: the caption sizes measured until then are kept for
// the next start, the pictures decoded ahead and not taken are dropped, the players open their
// files, and the speech engine starts in its thread (no voice is made before the window shows).
void StartWhatWaitsForTheWindow() {
  sundrel::KeepRememberedCaptionSizes();
  sundrel::EndPicturesAhead();
  sundrel::ReleasePlayerStart();
  sundrel::QtSpeechVoice::warmUp();
}

// With SUNDREL_REPORT_FIRST_VIEW set the program prints `line` on a line of its own (the
// whole-process start-up bench reads them).
void Report(const char* line) {
  if (!qEnvironmentVariableIsSet("SUNDREL_REPORT_FIRST_VIEW")) return;
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The main window's first paint: the players and the speech engine may start after it, and with
// SUNDREL_REPORT_FIRST_VIEW set the program prints "first view" on its own line then (the
// whole-process start-up bench waits for it).
class FirstView : public QObject {
 public:
  explicit FirstView(std::function<QWidget*()> window) : window_(std::move(window)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && watched == window_()) {
      Report("first view");
      qApp->removeEventFilter(this);
      // After this paint has reached the screen.
      QTimer::singleShot(0, qApp, &StartWhatWaitsForTheWindow);
    }
    return false;
  }

 private:
  std::function<QWidget*()> window_;
};

}  // namespace

int main(int argc, char** argv) {
  // Before the windows are built in it.
  sundrel::TakeHeapInLargePages();
  // The sound libraries read their settings from the environment, before any other thread runs.
  sundrel::PrepareSoundOutputs();
  // So does Qt's X11 platform: the video frames keep out of its OpenGL.
  sundrel::KeepVideoFramesOnTheProcessor();
  // The user's own folders (the caches, the per-user store) are derived from HOME: one that is
  // unset must not put them at the file system's root.
  sundrel::PrepareUserFolders();
  // Fontconfig starts while the application object connects to the display (after the program's
  // settings of the environment above: it reads its own there). It starts first: the windows
  // wait for it.
  sundrel::FontConfigurationAhead fontConfiguration;
  // GStreamer starts in its own thread while the windows are built; what the players load is
  // loaded once the main window has shown.
  const sundrel::MediaFrameworkAhead mediaFramework(sundrel::MediaFrameworkAhead::Pace::UntilContinued);
  QApplication application(argc, argv);
  // Qt's own dialogs and buttons speak the interface's language, whatever the system's.
  sundrel::LoadQtChineseTranslations();
  // Before any thread asks Qt for a font.
  sundrel::InstallFontSubstitutions();
  // The program folder is the folder of the program: its data lies beside it.
  const QString programFolder = QCoreApplication::applicationDirPath();
  // Its phonetic font and Qt's font database are loaded in fontconfig's thread meanwhile.
  fontConfiguration.ThenLoadFonts(programFolder);
  // The folder lock is written through to the disk while the fonts and windows are prepared.
  std::unique_ptr<sundrel::FolderLock> folderLock = sundrel::TakeFolderLockAhead(programFolder);
  // The controls' pictures are decoded in a thread of their own while the windows are built.
  const sundrel::PicturesAhead pictures(sundrel::DataRoot(programFolder).Path(u"Bitmap"));
  // The main window is built while the thread still reads Qt's font database.
  fontConfiguration.AwaitConfiguration();
  // The captions measured at the last start under the same fonts and screen are not measured again.
  if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation); !cache.isEmpty()) {
    sundrel::RememberCaptionSizes(cache, sundrel::FontEnvironmentFingerprint(fontConfiguration.Configuration(), programFolder));
  }

  sundrel::QtPlatform platform;
  sundrel::App app(programFolder, platform);
  // The players open their files once the window shows.
  sundrel::HoldPlayerStart();
  FirstView firstView([&app]() -> QWidget* { return app.Form1.IfLoaded(); });
  QTimer::singleShot(kLongestPlayerHoldMs, qApp, &StartWhatWaitsForTheWindow);
  const bool started = app.Start(std::move(folderLock));
  // Fontconfig's thread ends before the application object: its read of Qt's font database is
  // long done (the window's fonts waited for it).
  fontConfiguration.Await();
  // A folder another running copy holds: the notice was shown, nothing was written.
  if (!started) return 0;
  // After the start-up's players have made their sound outputs (the bench ends the program then,
  // not while they open them).
  sundrel::WhenPlayersMayStart(&application, [] { Report("players started"); });
  return application.exec();
}
