// AudioSourcePort* sundrel_make_audio_source(QObject* parent): a new source, owned by the caller.
#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

#include "backends/qt_audio_format.h"
#include "platform/backends.h"
#include "platform/ports/audio_source_port.h"

namespace {

using sundrel::AudioInputError;
using sundrel::backends::ToQt;

class QtAudioSource : public sundrel::AudioSourcePort {
 public:
  explicit QtAudioSource(QObject* parent) : parent_(parent) {}

  ~QtAudioSource() override { release(); }

  bool open(const sundrel::AudioLayout& layout) override {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return false;
    const QAudioFormat format = ToQt(layout);
    if (!device.isFormatSupported(format)) return false;
    release();
    source_ = new QAudioSource(device, format, parent_);
    return true;
  }

  QIODevice* start() override { return source_ ? source_->start() : nullptr; }

  void stop() override {
    if (source_) source_->stop();
  }

  AudioInputError error() const override {
    if (!source_) return AudioInputError::Open;
    switch (source_->error()) {
      case QAudio::NoError:
        return AudioInputError::None;
      case QAudio::OpenError:
        return AudioInputError::Open;
      case QAudio::IOError:
        return AudioInputError::IO;
      case QAudio::UnderrunError:
        return AudioInputError::Underrun;
      case QAudio::FatalError:
        break;
    }
    return AudioInputError::Fatal;
  }

 private:
  void release() {
    if (!source_) return;
    source_->stop();
    // Possibly let go of while the source's device delivers readyRead.
    source_->deleteLater();
    source_.clear();
  }

  QPointer<QObject> parent_;
  QPointer<QAudioSource> source_;
};

}  // namespace

SUNDREL_BACKEND_ENTRY sundrel::AudioSourcePort* sundrel_make_audio_source(QObject* parent) {
  return new QtAudioSource(parent);
}
