/*
 * Answers from Qt and the system at each call, so a changed screen, date or font list shows at the
 * next call. The clock, the sounds and the opener live as long as this object, while each make
 * function gives the caller a new object to own.
 */
#include "app/qt_platform.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "platform/media/qt_media_player.h"
#include "platform/media/speech_voice.h"
#include "platform/media/wave_capture.h"
#include "platform/services/download.h"

namespace sundrel {

QtPlatform::QtPlatform() : clock_(std::make_unique<SystemClock>()), sounds_(std::make_unique<QtInterfaceSound>()) {}

QtPlatform::~QtPlatform() = default;

int QtPlatform::screenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The cast cuts off the fraction, so adding 0.5 rounds to the nearest whole number: 95.6 becomes
  // 96.1, then 96.
  return screen ? static_cast<int>(screen->logicalDotsPerInchX() + 0.5) : 0;
}

QRect QtPlatform::screenGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen the rectangle is null, with width and height 0.
  return screen ? screen->geometry() : QRect();
}

QRect QtPlatform::workArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QDate QtPlatform::today() { return QDate::currentDate(); }

QStringList QtPlatform::screenFonts() { return QFontDatabase::families(); }

std::unique_ptr<MediaPlayer> QtPlatform::makePlayer(PositionUnit unit) {
  // Only the millisecond unit selects the backup engine.
  if (unit == PositionUnit::Milliseconds) return std::make_unique<BackupEnginePlayer>();
  return std::make_unique<DefaultEnginePlayer>();
}

std::unique_ptr<SpeechVoice> QtPlatform::makeVoice() { return std::make_unique<QtSpeechVoice>(); }

std::unique_ptr<WaveCapture> QtPlatform::makeCapture() { return std::make_unique<QtWaveCapture>(); }

std::unique_ptr<Download> QtPlatform::makeDownload() { return std::make_unique<NetworkDownload>(); }

}  // namespace sundrel
