#pragma once
// The program's side of QAudioSource on the machine's default sound input
// (src/backends/audio_source.cpp): one recording.

#include "platform/ports/audio_format.h"

class QIODevice;

namespace sundrel {

enum class AudioInputError { None, Open, IO, Underrun, Fatal };

class AudioSourcePort {
 public:
  // Stops recording.
  virtual ~AudioSourcePort() = default;

  // Takes the default sound input for samples in `format`. False when the machine has no sound
  // input or the input does not take the format.
  virtual bool open(const AudioLayout& format) = 0;
  // Starts recording: the device gives the samples as they come and announces them with
  // readyRead. It belongs to the source and is not to be used once the port is gone. Null when
  // the source cannot start.
  virtual QIODevice* start() = 0;
  virtual void stop() = 0;
  virtual AudioInputError error() const = 0;
};

}  // namespace sundrel

// AudioSourcePort* sundrel_make_audio_source(QObject* parent): a new source, owned by the caller.
// Its Qt object is a child of `parent`, so one still being let go of when `parent` ends goes with it.
