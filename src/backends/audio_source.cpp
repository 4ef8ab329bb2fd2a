// AudioSourcePort* sundrel_make_audio_source(QObject* parent): a new source, owned by the caller.
#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

#include "backends/qt_audio_format.h"
#include "platform/backends.h"
#include "platform/ports/audio_source_port.h"

namespace {

// The program's input errors stand for Qt's of the same values.
static_assert(static_cast<int>(sundrel::AudioInputError::None) == QAudio::NoError);
static_assert(static_cast<int>(sundrel::AudioInputError::Open) == QAudio::OpenError);
static_assert(static_cast<int>(sundrel::AudioInputError::IO) == QAudio::IOError);
static_assert(static_cast<int>(sundrel::AudioInputError::Underrun) == QAudio::UnderrunError);
static_assert(static_cast<int>(sundrel::AudioInputError::Fatal) == QAudio::FatalError);

using sundrel::AudioInputError;
using sundrel::backends::ToQt;

// Holds at most one Qt source at a time: open() puts it in place, and start(), stop() and error()
// act on it or fall back when there is none.
class QtAudioSource : public sundrel::AudioSourcePort {
 public:
  explicit QtAudioSource(QObject* parent) : parent_(parent) {}

  ~QtAudioSource() override { release(); }

  // Both checks come before release(), so a failed open leaves an earlier source in place, still
  // able to run.
  bool open(const sundrel::AudioLayout& layout) override {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return false;
    const QAudioFormat format = ToQt(layout);
    if (!device.isFormatSupported(format)) return false;
    release();
    // The parent may delete this source before the port goes; the QPointer then reads null and
    // release() has nothing left to do. With a null parent, release() alone disposes of it.
    source_ = new QAudioSource(device, format, parent_);
    return true;
  }

  QIODevice* start() override { return source_ ? source_->start() : nullptr; }

  void stop() override {
    if (source_) source_->stop();
  }

  // Without a source the answer is Open, the same as for a device that could not be opened.
  // Otherwise Qt's value is cast directly, which the assertions above make valid.
  AudioInputError error() const override {
    if (!source_) return AudioInputError::Open;
    return static_cast<AudioInputError>(source_->error());
  }

 private:
  void release() {
    if (!source_) return;
    source_->stop();
    // Possibly let go of while the source's device delivers readyRead.
    source_->deleteLater();
    // deleteLater() leaves the object alive until the event loop runs, so the pointer is cleared
    // by hand to make the port count as closed at once.
    source_.clear();
  }

  QPointer<QObject> parent_;
  QPointer<QAudioSource> source_;
};

}  // namespace

SUNDREL_BACKEND_ENTRY sundrel::AudioSourcePort* sundrel_make_audio_source(QObject* parent) {
  return new QtAudioSource(parent);
}
