/*
 * Simulates recording and playback by computing positions from the clock and the time of the last
 * start. record() and play() both stop what is running first. The const queries can notice that a
 * playback has ended but emit nothing; they leave a pending mark, which update() or a later stop()
 * turns into the signal.
 */
#include "platform/media/fake_wave_capture.h"

namespace sundrel {

FakeWaveCapture::FakeWaveCapture(const Clock& clock, QObject* parent) : WaveCapture(parent), clock_(clock) {}

void FakeWaveCapture::sync() const {
  if (mode_ != CaptureMode::Playing) return;
  // Played from 300 ms, a recording of 1000 ms ends once the clock has moved on 700.
  if (startPositionMs_ + (clock_.nowMs() - startClockMs_) >= lengthMs_) {
    mode_ = CaptureMode::Stopped;
    stoppedAtMs_ = lengthMs_;
    modeDue_ = true;
  }
}

void FakeWaveCapture::update() {
  sync();
  if (std::exchange(modeDue_, false)) emit modeChanged(mode_);
}

bool FakeWaveCapture::record(const QString& wavPath, const PcmFormat& format) {
  calls_.append(QStringLiteral("record(%1)").arg(wavPath));
  // Finishes and writes a running recording before its path and format are replaced below.
  stop();
  if (!inputAvailable_ || !format.isValid()) return false;
  recordPath_ = wavPath;
  format_ = format;
  startClockMs_ = clock_.nowMs();
  mode_ = CaptureMode::Recording;
  emit modeChanged(mode_);
  return true;
}

void FakeWaveCapture::stop() {
  sync();
  if (mode_ == CaptureMode::Stopped) {
    update();
    return;
  }
  calls_.append(QStringLiteral("stop"));
  if (mode_ == CaptureMode::Recording) {
    const qint64 length = clock_.nowMs() - startClockMs_;
    // Whole frames, rounded down: 250 ms at 44100 Hz gives 11025.
    const qint64 frames = length * format_.sampleRate / 1000;
    // If writing fails, the previous recording and its length stay in place.
    if (WriteWavFile(recordPath_, format_, QByteArray(frames * format_.blockAlign(), '\0'))) {
      recordingFile_ = recordPath_;
      lengthMs_ = length;
    }
    stoppedAtMs_ = length;
  } else {
    // Read before the mode changes, since positionMs() computes a running position only while
    // playing.
    stoppedAtMs_ = positionMs();
  }
  mode_ = CaptureMode::Stopped;
  modeDue_ = false;
  emit modeChanged(mode_);
}

bool FakeWaveCapture::play(qint64 fromMs) {
  stop();
  calls_.append(QStringLiteral("play(%1)").arg(fromMs));
  if (recordingFile_.isEmpty()) return false;
  startClockMs_ = clock_.nowMs();
  startPositionMs_ = std::max<qint64>(0, fromMs);
  mode_ = CaptureMode::Playing;
  emit modeChanged(mode_);
  // A start at or past the end emits Playing and then Stopped at once.
  update();
  return true;
}

CaptureMode FakeWaveCapture::mode() const {
  sync();
  return mode_;
}

qint64 FakeWaveCapture::positionMs() const {
  sync();
  switch (mode_) {
    case CaptureMode::Recording:
      return clock_.nowMs() - startClockMs_;
    case CaptureMode::Playing:
      return startPositionMs_ + (clock_.nowMs() - startClockMs_);
    case CaptureMode::Stopped:
      break;
  }
  return stoppedAtMs_;
}

}  // namespace sundrel
