#pragma once
// The machine as the running program sees it: the system clock, the screen, Qt
// Multimedia players, the speech engine, the sound recorder and the desktop.

#include <memory>

#include "app/platform.h"
#include "platform/media/interface_sound.h"
#include "platform/services/desktop_opener.h"

namespace sundrel {

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  Clock& clock() override { return *clock_; }
  int screenDpi() override;
  QRect screenGeometry() override;
  QRect workArea() override;
  QDate today() override;
  QStringList screenFonts() override;
  std::unique_ptr<MediaPlayer> makePlayer(PositionUnit unit) override;
  std::unique_ptr<SpeechVoice> makeVoice() override;
  std::unique_ptr<WaveCapture> makeCapture() override;
  InterfaceSound& sounds() override { return *sounds_; }
  DesktopOpener& opener() override { return opener_; }
  std::unique_ptr<Download> makeDownload() override;

 private:
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<QtInterfaceSound> sounds_;
  SystemDesktopOpener opener_;
};

}  // namespace sundrel
