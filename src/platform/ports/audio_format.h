#pragma once
// How samples are laid out where the program and Qt's audio classes (src/backends/) meet: the
// decoder's requested and delivered formats, the sound input's recording format.

namespace sundrel {

enum class AudioSampleFormat { Unknown, UInt8, Int16, Int32, Float };

struct AudioLayout {
  AudioSampleFormat sampleFormat = AudioSampleFormat::Unknown;
  int sampleRate = 0;
  int channelCount = 0;
};

}  // namespace sundrel
