/*
 * Command words become calls on one capture object, which the first "record" creates and later
 * commands reuse. Before that, "stop" and "play" do nothing and "close" only clears IsOpen.
 */
#include "media/wave_audio_device.h"

#include <QFileInfo>

#include "media/logging.h"
#include "platform/media/wave_capture.h"
#include "recorder/recording_files.h"

namespace sundrel {

WaveAudioDevice::WaveAudioDevice(CaptureFactory makeCapture) : makeCapture_(std::move(makeCapture)) {}

// Defined here because the header only forward-declares WaveCapture, and unique_ptr needs the
// complete type to delete it.
WaveAudioDevice::~WaveAudioDevice() = default;

WaveCapture& WaveAudioDevice::Capture() {
  if (!capture_) capture_ = makeCapture_();
  return *capture_;
}

bool WaveAudioDevice::Recording() const { return capture_ && capture_->mode() == CaptureMode::Recording; }

void WaveAudioDevice::Command(const QString& command) {
  if (command == QLatin1String("close")) {
    if (capture_) capture_->stop();
    IsOpen = false;
  } else if (command == QLatin1String("open")) {
    // An empty or missing FileName leaves the device closed; "record" and "play" do not consult
    // IsOpen.
    IsOpen = !FileName.isEmpty() && QFileInfo::exists(FileName);
    if (!IsOpen) qCDebug(lcMedia) << "MMControl1: file missing, not opened:" << FileName;
  } else if (command == QLatin1String("record")) {
    const QString folder = UserRecordingsFolder();
    // With no folder, neither takePath_ nor a running capture is touched.
    if (folder.isEmpty()) return;
    takePath_ = folder + QStringLiteral("/own-voice-take.wav");
    if (!Capture().record(takePath_, PcmFormat{})) qCDebug(lcMedia) << "MMControl1: recording did not start";
  } else if (command == QLatin1String("stop")) {
    if (capture_) capture_->stop();
  } else if (command == QLatin1String("play")) {
    if (capture_) capture_->play(From);
  }
}

}  // namespace sundrel
