#pragma once
// Recording the learner's voice from the default sound input into a WAV file, and
// playing the recording back. The status answers what the recorder window asks of
// its capture device: the position in milliseconds and the mode ("recording",
// "playing", "stopped").
//
// Without an input device (or without the program's media module, platform/backends.h)
// record() fails quietly: nothing is written, the mode stays "stopped" and the position 0.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/media/wav_writer.h"

class QIODevice;

namespace sundrel {

class AudioSourcePort;
class BackupEnginePlayer;

enum class CaptureMode { Stopped, Recording, Playing };

// "stopped", "recording" or "playing".
QString CaptureModeText(CaptureMode mode);

class WaveCapture : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~WaveCapture() override = default;

  // Starts recording into `wavPath` (replaced when the recording stops). Stops a
  // recording or playback in progress first. False when recording cannot start.
  virtual bool record(const QString& wavPath, const PcmFormat& format) = 0;
  // Ends recording (the file is completed) or playback.
  virtual void stop() = 0;
  // Plays the last recording from `fromMs`. False when there is none.
  virtual bool play(qint64 fromMs) = 0;

  virtual CaptureMode mode() const = 0;
  // Recording: milliseconds recorded so far. Playing: the playback position.
  // Stopped: where the last recording or playback ended.
  virtual qint64 positionMs() const = 0;
  // Length of the last completed recording in milliseconds.
  virtual qint64 lengthMs() const = 0;
  // The last completed recording, empty when there is none.
  virtual QString recordingFile() const = 0;
  virtual PcmFormat format() const = 0;

 signals:
  void modeChanged(sundrel::CaptureMode mode);
};

class QtWaveCapture : public WaveCapture {
  Q_OBJECT

 public:
  explicit QtWaveCapture(QObject* parent = nullptr);
  ~QtWaveCapture() override;

  // Records from `input` (an open device that gives samples in the asked format as they
  // come, announcing them with readyRead) in place of the default sound input: a sound
  // source for checks on a machine without one. Null returns to the sound input.
  void setInput(QIODevice* input) { testInput_ = input; }

  bool record(const QString& wavPath, const PcmFormat& format) override;
  void stop() override;
  bool play(qint64 fromMs) override;
  CaptureMode mode() const override { return mode_; }
  qint64 positionMs() const override;
  qint64 lengthMs() const override { return lengthMs_; }
  QString recordingFile() const override { return recordingFile_; }
  PcmFormat format() const override { return format_; }

 private:
  void readAvailable();
  void stopRecording();
  void setMode(CaptureMode mode);

  std::unique_ptr<AudioSourcePort> source_;
  QPointer<QIODevice> testInput_;
  QIODevice* input_ = nullptr;
  std::unique_ptr<WavWriter> writer_;
  BackupEnginePlayer* player_ = nullptr;
  PcmFormat format_;
  CaptureMode mode_ = CaptureMode::Stopped;
  QString recordingFile_;
  qint64 lengthMs_ = 0;
  qint64 stoppedAtMs_ = 0;
};

}  // namespace sundrel
