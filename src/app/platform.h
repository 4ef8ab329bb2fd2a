#pragma once
// What the program needs of the machine: one clock, the screen's pixels per inch,
// players, speech voices, the recorder, downloads, interface sounds, the desktop
// opener, today's date, the installed fonts. Message boxes go through the dialog service of
// platform/dialogs.h. The running program uses QtPlatform; tests and benchmarks use
// FakePlatform, whose clock only moves when the test advances it.

#include <QDate>
#include <QRect>
#include <QStringList>
#include <memory>

#include "platform/clock.h"
#include "platform/media/media_player.h"

namespace sundrel {

class SpeechVoice;
class WaveCapture;
class InterfaceSound;
class DesktopOpener;
class Download;

class Platform {
 public:
  virtual ~Platform() = default;

  virtual Clock& clock() = 0;
  // Logical pixels per inch of the screen, 0 when it reports none.
  virtual int screenDpi() = 0;
  // The screen and its work area (the screen less a taskbar), in Qt's logical pixels.
  virtual QRect screenGeometry() = 0;
  virtual QRect workArea() = 0;
  // Today's date by the system's calendar.
  virtual QDate today() = 0;
  // The names of the fonts the screen offers, in the system's order.
  virtual QStringList screenFonts() = 0;
  virtual std::unique_ptr<MediaPlayer> makePlayer(PositionUnit unit) = 0;
  virtual std::unique_ptr<SpeechVoice> makeVoice() = 0;
  virtual std::unique_ptr<WaveCapture> makeCapture() = 0;
  virtual InterfaceSound& sounds() = 0;
  virtual DesktopOpener& opener() = 0;
  // A download of one URL into one file (its safe forms in platform/services/download.h).
  virtual std::unique_ptr<Download> makeDownload() = 0;
};

}  // namespace sundrel
