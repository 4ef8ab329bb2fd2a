#pragma once
// The program's sample formats as Qt's and back.

#include <QAudioFormat>

#include "platform/ports/audio_format.h"

namespace sundrel::backends {

inline QAudioFormat::SampleFormat ToQt(AudioSampleFormat format) {
  switch (format) {
    case AudioSampleFormat::UInt8:
      return QAudioFormat::UInt8;
    case AudioSampleFormat::Int16:
      return QAudioFormat::Int16;
    case AudioSampleFormat::Int32:
      return QAudioFormat::Int32;
    case AudioSampleFormat::Float:
      return QAudioFormat::Float;
    case AudioSampleFormat::Unknown:
      break;
  }
  return QAudioFormat::Unknown;
}

inline AudioSampleFormat FromQt(QAudioFormat::SampleFormat format) {
  switch (format) {
    case QAudioFormat::UInt8:
      return AudioSampleFormat::UInt8;
    case QAudioFormat::Int16:
      return AudioSampleFormat::Int16;
    case QAudioFormat::Int32:
      return AudioSampleFormat::Int32;
    case QAudioFormat::Float:
      return AudioSampleFormat::Float;
    default:
      return AudioSampleFormat::Unknown;
  }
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
