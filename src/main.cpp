#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/app.h"
#include "app/qt_platform.h"
#include "platform/fonts.h"
#include "platform/media/speech_voice.h"
#include "window/form1.h"

namespace {

// With SUNDREL_REPORT_FIRST_VIEW set the program prints "first view" on its own line when the
// main window is first painted: the whole-process start-up bench waits for it.
class FirstViewReport : public QObject {
 public:
  explicit FirstViewReport(std::function<QWidget*()> window) : window_(std::move(window)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && watched == window_()) {
      std::fputs("first view\n", stdout);
      std::fflush(stdout);
      qApp->removeEventFilter(this);
    }
    return false;
  }

 private:
  std::function<QWidget*()> window_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The program folder is the folder of the program: its data lies beside it.
  const QString programFolder = QCoreApplication::applicationDirPath();
  sundrel::InstallFontSubstitutions();
  sundrel::LoadPhoneticFont(programFolder);
  sundrel::QtSpeechVoice::warmUp();

  sundrel::QtPlatform platform;
  sundrel::App app(programFolder, platform);
  std::unique_ptr<FirstViewReport> report;
  if (qEnvironmentVariableIsSet("SUNDREL_REPORT_FIRST_VIEW"))
    report = std::make_unique<FirstViewReport>([&app]() -> QWidget* { return app.Form1.IfLoaded(); });
  app.Start();
  return application.exec();
}
