/*
 * Carries samples from an input device into a WavWriter and plays the finished file through
 * player_. record() sets up the source and the writer, then readyRead drives readAvailable() until
 * stop() or a refused write ends the recording in stopRecording(). mode_ keeps the two activities
 * apart: record() and play() both call stop() first, and the player's signals are acted on just
 * while the mode is Playing.
 */
#include "platform/media/wave_capture.h"

#include "platform/backends.h"
#include "platform/media/qt_media_player.h"
#include "platform/ports/audio_source_port.h"

namespace sundrel {

QString CaptureModeText(CaptureMode mode) {
  switch (mode) {
    case CaptureMode::Recording:
      return QStringLiteral("recording");
    case CaptureMode::Playing:
      return QStringLiteral("playing");
    case CaptureMode::Stopped:
      break;
  }
  return QStringLiteral("stopped");
}

namespace {

// Multiplies before dividing to keep fractions of a second, in 64 bits because a long recording
// times 1000 passes 32. At 11025 Hz, mono, 16 bits, the rate is 22050, so 33075 bytes give 1500
// ms.
qint64 BytesToMs(quint64 bytes, const PcmFormat& format) {
  const int rate = format.bytesPerSecond();
  return rate > 0 ? static_cast<qint64>(bytes * 1000 / static_cast<quint64>(rate)) : 0;
}

}  // namespace

QtWaveCapture::QtWaveCapture(QObject* parent) : WaveCapture(parent) {
  player_ = new BackupEnginePlayer(this);
  connect(player_, &MediaPlayer::stateChanged, this, [this](PlayState s) {
    if (mode_ == CaptureMode::Playing && s == PlayState::Stopped) {
      stoppedAtMs_ = lengthMs_;
      setMode(CaptureMode::Stopped);
    }
  });
  connect(player_, &MediaPlayer::failed, this, [this] {
    if (mode_ == CaptureMode::Playing) setMode(CaptureMode::Stopped);
  });
}

QtWaveCapture::~QtWaveCapture() {
  if (source_) source_->stop();
  // An unfinished recording is completed rather than lost.
  if (writer_) writer_->finish();
}

bool QtWaveCapture::record(const QString& wavPath, const PcmFormat& format) {
  stop();
  if (!format.isValid()) return false;
  std::unique_ptr<AudioSourcePort> source;
  QIODevice* input = testInput_;
  if (!input) {
    source = MakeBackend<AudioSourcePort>("sundrel_make_audio_source", static_cast<QObject*>(this));
    const AudioLayout layout{format.bitsPerSample == 8 ? AudioSampleFormat::UInt8 : AudioSampleFormat::Int16,
                             format.sampleRate, format.channels};
    // No module, no default input, or one that does not take the format.
    if (!source || !source->open(layout)) return false;
  }

  // Source and writer stay local until both work, so an early return leaves the members as stop()
  // left them and the target file untouched.
  auto writer = std::make_unique<WavWriter>(wavPath);
  if (!writer->open(format)) return false;
  if (source) {
    input = source->start();
    if (!input || source->error() != AudioInputError::None) return false;  // the writer discards its file
  }

  format_ = format;
  writer_ = std::move(writer);
  source_ = std::move(source);
  input_ = input;
  connect(input_, &QIODevice::readyRead, this, &QtWaveCapture::readAvailable);
  stoppedAtMs_ = 0;
  setMode(CaptureMode::Recording);
  return true;
}

void QtWaveCapture::readAvailable() {
  if (!input_ || !writer_) return;
  const QByteArray data = input_->readAll();
  if (!writer_->write(data)) stopRecording();
}

void QtWaveCapture::stopRecording() {
  QIODevice* input = input_;
  if (!input || !writer_) return;
  input_ = nullptr;  // a failed write of the rest below does not come back here
  disconnect(input, &QIODevice::readyRead, this, &QtWaveCapture::readAvailable);
  writer_->write(input->readAll());
  if (source_) source_->stop();
  source_.reset();
  // Length and path are taken while the writer still exists; it is released below.
  const qint64 length = BytesToMs(writer_->dataBytes(), format_);
  const QString path = writer_->targetPath();
  // A recording that could not be committed leaves the previous file and its length in place for
  // play().
  if (writer_->finish()) {
    recordingFile_ = path;
    lengthMs_ = length;
  }
  writer_.reset();
  stoppedAtMs_ = length;
  // Comes last, so that a modeChanged handler already finds the new file, length and position.
  setMode(CaptureMode::Stopped);
}

void QtWaveCapture::stop() {
  if (mode_ == CaptureMode::Recording) {
    stopRecording();
  } else if (mode_ == CaptureMode::Playing) {
    // Position and mode are set before pause(), so a state change it causes no longer passes the
    // Playing check and cannot replace the position with the full length.
    stoppedAtMs_ = static_cast<qint64>(player_->position());
    setMode(CaptureMode::Stopped);
    player_->pause();
  }
}

bool QtWaveCapture::play(qint64 fromMs) {
  stop();
  if (recordingFile_.isEmpty()) return false;
  player_->open(recordingFile_);
  player_->setPosition(static_cast<double>(fromMs));
  player_->play();
  if (player_->status() == MediaStatus::Invalid) return false;
  // Set once the player has accepted the file: a Stopped report while it is being opened is not
  // taken for the end of playback.
  setMode(CaptureMode::Playing);
  return true;
}

qint64 QtWaveCapture::positionMs() const {
  switch (mode_) {
    case CaptureMode::Recording:
      // Counts the bytes handed to the writer, so samples still waiting in the device are not
      // included.
      return writer_ ? BytesToMs(writer_->dataBytes(), format_) : 0;
    case CaptureMode::Playing:
      return static_cast<qint64>(player_->position());
    case CaptureMode::Stopped:
      break;
  }
  return stoppedAtMs_;
}

void QtWaveCapture::setMode(CaptureMode mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  emit modeChanged(mode_);
}

}  // namespace sundrel
