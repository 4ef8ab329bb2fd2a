#pragma once
// The program's sample formats as Qt's and back.

#include <QAudioFormat>

#include "platform/ports/audio_format.h"

namespace sundrel::backends {

// The program's sample formats stand for Qt's of the same values.
static_assert(static_cast<int>(AudioSampleFormat::Unknown) == QAudioFormat::Unknown);
static_assert(static_cast<int>(AudioSampleFormat::UInt8) == QAudioFormat::UInt8);
static_assert(static_cast<int>(AudioSampleFormat::Int16) == QAudioFormat::Int16);
static_assert(static_cast<int>(AudioSampleFormat::Int32) == QAudioFormat::Int32);
static_assert(static_cast<int>(AudioSampleFormat::Float) == QAudioFormat::Float);

inline QAudioFormat::SampleFormat ToQt(AudioSampleFormat format) {
  return static_cast<QAudioFormat::SampleFormat>(format);
}

// A format Qt has and the program does not name is unknown to it.
inline AudioSampleFormat FromQt(QAudioFormat::SampleFormat format) {
  return format > QAudioFormat::Float ? AudioSampleFormat::Unknown : static_cast<AudioSampleFormat>(format);
}

inline QAudioFormat ToQt(const AudioLayout& layout) {
  QAudioFormat format;
  format.setSampleFormat(ToQt(layout.sampleFormat));
  format.setSampleRate(layout.sampleRate);
  format.setChannelCount(layout.channelCount);
  return format;
}

inline AudioLayout FromQt(const QAudioFormat& format) {
  return {FromQt(format.sampleFormat()), format.sampleRate(), format.channelCount()};
}

}  // namespace sundrel::backends
