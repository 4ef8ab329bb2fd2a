#include <QApplication>

#include "app/app.h"
#include "app/qt_platform.h"
#include "platform/fonts.h"
#include "platform/media/speech_voice.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The program folder is the folder of the program: its data lies beside it.
  const QString programFolder = QCoreApplication::applicationDirPath();
  sundrel::InstallFontSubstitutions();
  sundrel::LoadPhoneticFont(programFolder);
  sundrel::QtSpeechVoice::warmUp();

  sundrel::QtPlatform platform;
  sundrel::App app(programFolder, platform);
  app.Start();
  return application.exec();
}
