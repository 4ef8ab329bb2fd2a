#pragma once
// A machine for tests and benchmarks: a manual clock, fake players, voices and
// recorder that follow it, scripted message boxes, a screen of chosen DPI, a fixed
// today and a chosen list of installed fonts.

#include <optional>
#include <vector>

#include "app/platform.h"
#include "platform/dialogs.h"
#include "platform/manual_clock.h"
#include "platform/media/fake_media_player.h"
#include "platform/media/fake_speech_voice.h"
#include "platform/media/fake_wave_capture.h"
#include "platform/media/interface_sound.h"
#include "platform/services/desktop_opener.h"
#include "platform/services/download.h"

#include <QPointer>

namespace sundrel {

class FakePlatform : public Platform {
 public:
  explicit FakePlatform(int dpi = 96) : dpi_(dpi) {}

  Clock& clock() override { return manualClock; }
  int screenDpi() override { return dpi_; }
  void setScreenDpi(int dpi) { dpi_ = dpi; }
  QRect screenGeometry() override { return screen; }
  QRect workArea() override { return work; }
  QDate today() override { return todayDate; }
  QStringList screenFonts() override { return fonts; }
  std::unique_ptr<MediaPlayer> makePlayer(PositionUnit unit) override;
  std::unique_ptr<SpeechVoice> makeVoice() override;
  std::unique_ptr<WaveCapture> makeCapture() override;
  InterfaceSound& sounds() override { return fakeSounds; }
  DesktopOpener& opener() override { return fakeOpener; }
  std::unique_ptr<Download> makeDownload() override;

  ManualClock manualClock;
  QDate todayDate{2024, 6, 7};
  // A 1920 x 1080 screen with a 40-pixel taskbar at the bottom.
  QRect screen{0, 0, 1920, 1080};
  QRect work{0, 0, 1920, 1040};
  QStringList fonts;  // none installed unless a test adds them
  ScriptedDialogs dialogs;
  FakeInterfaceSound fakeSounds;
  FakeDesktopOpener fakeOpener;
  // Every player handed out, in order, for tests to drive and inspect.
  std::vector<FakeMediaPlayer*> players;
  // How long each player handed out takes to load a file, until a test sets its own.
  qint64 playerLoadDelayMs = 0;
  // Every recorder handed out, in order; each has an input device while captureInput is set.
  std::vector<FakeWaveCapture*> captures;
  // Every voice handed out, in order.
  std::vector<FakeSpeechVoice*> voices;
  // The voices that each voice handed out lists, once a test sets them (the fake's own two before).
  std::optional<QList<FakeSpeechVoice::Voice>> voicesInstalled;
  bool captureInput = true;
  // Every download handed out, in order (null once its owner released it); real network downloads
  // in their place while networkDownloads is set (for a loopback server).
  std::vector<QPointer<FakeDownload>> downloads;
  bool networkDownloads = false;

 private:
  int dpi_;
};

}  // namespace sundrel
