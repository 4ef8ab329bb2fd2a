#pragma once
// The program's side of QAudioDecoder (src/backends/audio_decoder.cpp): one file decoded to PCM,
// the buffers announced as they come.

#include <QUrl>
#include <QtGlobal>
#include <functional>

#include "platform/ports/audio_format.h"

namespace sundrel {

// One decoded buffer. The samples are the decoder's own (nothing is copied): they stay valid until
// the next read() or the decoder's end.
struct DecodedBuffer {
  bool valid = false;
  AudioLayout layout;
  const void* samples = nullptr;  // channels interleaved
  qsizetype sampleCount = 0;      // samples of all channels together
};

class AudioDecoderPort {
 public:
  // Each is called on the decoder's thread; a decoder may be let go of from inside any of them.
  struct Events {
    std::function<void()> bufferReady;  // read() has a buffer
    std::function<void()> finished;     // the whole file is decoded
    std::function<void()> failed;       // the file cannot be decoded
  };

  // Stops decoding; no event comes after.
  virtual ~AudioDecoderPort() = default;

  virtual void setEvents(Events events) = 0;
  // The format the buffers are converted to.
  virtual void setAudioFormat(const AudioLayout& format) = 0;
  virtual void setSource(const QUrl& source) = 0;
  virtual void start() = 0;
  virtual bool bufferAvailable() const = 0;
  // The next buffer; an invalid one when there is none.
  virtual DecodedBuffer read() = 0;
};

}  // namespace sundrel

// AudioDecoderPort* sundrel_make_audio_decoder(QObject* parent): a new decoder, owned by the caller.
// Its Qt object is a child of `parent`, so one still being let go of when `parent` ends goes with it.
