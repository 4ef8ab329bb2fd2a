// AudioDecoderPort* sundrel_make_audio_decoder(QObject* parent): a new decoder, owned by the caller.
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QPointer>
#include <array>

#include "backends/qt_audio_format.h"
#include "platform/backends.h"
#include "platform/ports/audio_decoder_port.h"

namespace {

using sundrel::backends::FromQt;
using sundrel::backends::ToQt;

// The program may let go of the decoder from inside an event, which ends the decoder's copy of
// the callback: the call runs on one of its own.
void Report(const std::function<void()>& event) {
  if (!event) return;
  const std::function<void()> call = event;
  call();
}

class QtAudioDecoder : public sundrel::AudioDecoderPort {
 public:
  explicit QtAudioDecoder(QObject* parent) : decoder_(new QAudioDecoder(parent)) {
    connections_ = {
        QObject::connect(decoder_, &QAudioDecoder::bufferReady, decoder_, [this] { Report(events_.bufferReady); }),
        QObject::connect(decoder_, &QAudioDecoder::finished, decoder_, [this] { Report(events_.finished); }),
        QObject::connect(decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder_,
                         [this] { Report(events_.failed); }),
    };
  }

  ~QtAudioDecoder() override {
    if (!decoder_) return;
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
    decoder_->stop();
    // Possibly let go of while the decoder delivers one of its signals.
    decoder_->deleteLater();
  }

  void setEvents(Events events) override { events_ = std::move(events); }

  void setAudioFormat(const sundrel::AudioLayout& layout) override {
    if (decoder_) decoder_->setAudioFormat(ToQt(layout));
  }

  void setSource(const QUrl& source) override {
    if (decoder_) decoder_->setSource(source);
  }

  void start() override {
    if (decoder_) decoder_->start();
  }

  bool bufferAvailable() const override { return decoder_ && decoder_->bufferAvailable(); }

  sundrel::DecodedBuffer read() override {
    // The buffer is kept until the next one: the program reads its samples where they are.
    current_ = decoder_ ? decoder_->read() : QAudioBuffer();
    sundrel::DecodedBuffer buffer;
    buffer.valid = current_.isValid();
    if (!buffer.valid) return buffer;
    buffer.layout = FromQt(current_.format());
    buffer.samples = current_.constData<void>();
    buffer.sampleCount = current_.sampleCount();
    return buffer;
  }

 private:
  QPointer<QAudioDecoder> decoder_;
  std::array<QMetaObject::Connection, 3> connections_;
  Events events_;
  QAudioBuffer current_;
};

}  // namespace

SUNDREL_BACKEND_ENTRY sundrel::AudioDecoderPort* sundrel_make_audio_decoder(QObject* parent) {
  return new QtAudioDecoder(parent);
}
