#pragma once
// A recorder for tests on the test clock: a recording lasts as long as the clock
// runs between record() and stop() and is written as a silent WAV file of that
// length; a playback runs on the clock to the end of the recording. Queries
// always reflect the clock; update() emits the mode change of a playback that has
// reached its end.

#include <QStringList>

#include "platform/clock.h"
#include "platform/media/wave_capture.h"

namespace sundrel {

class FakeWaveCapture : public WaveCapture {
  Q_OBJECT

 public:
  explicit FakeWaveCapture(const Clock& clock, QObject* parent = nullptr);

  // Without an input device record() fails, as the real one does.
  void setInputAvailable(bool available) { inputAvailable_ = available; }
  void update();
  // "record(path)", "stop", "play(120)".
  const QStringList& calls() const { return calls_; }

  bool record(const QString& wavPath, const PcmFormat& format) override;
  void stop() override;
  bool play(qint64 fromMs) override;
  CaptureMode mode() const override;
  qint64 positionMs() const override;
  qint64 lengthMs() const override { return lengthMs_; }
  QString recordingFile() const override { return recordingFile_; }
  PcmFormat format() const override { return format_; }

 private:
  void sync() const;

  const Clock& clock_;
  bool inputAvailable_ = true;
  QStringList calls_;
  QString recordPath_;
  QString recordingFile_;
  PcmFormat format_;
  qint64 lengthMs_ = 0;
  mutable CaptureMode mode_ = CaptureMode::Stopped;
  mutable qint64 startClockMs_ = 0;
  mutable qint64 startPositionMs_ = 0;
  mutable qint64 stoppedAtMs_ = 0;
  mutable bool modeDue_ = false;
};

}  // namespace sundrel
