#pragma once
// Slow playback that keeps the pitch.
//
// GStreamer (as Qt 6.4 drives it) plays a recording at another rate by stretching each
// buffer over more time, which lowers every sound by the same factor: at half speed a
// voice sounds an octave lower. The default engine therefore plays a PCM recording at a
// rate other than 1 from a copy stretched in time by waveform-similarity overlap-add: short
// overlapping pieces of the recording, each chosen near its nominal place where it best
// continues the piece before, laid out 1/rate times as far apart. The copy is 1/rate times
// as long, its sounds keep their pitch, and a position in it times the rate is the position
// in the recording, to within one piece (30 ms plus the 5 ms a piece may move). The copy is
// played at rate 1.

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/media/wav_writer.h"

namespace sundrel {

struct PcmRecording {
  PcmFormat format;
  QByteArray samples;  // interleaved, little-endian
};

// The samples of a 16-bit PCM WAV file; nullopt for anything else.
std::optional<PcmRecording> ReadPcm16Wav(const QString& path);

// 16-bit interleaved samples played at `rate` (0 < rate) but with their pitch kept:
// about size / rate bytes. Rate 1 returns the samples as they are.
QByteArray StretchPcm16(const QByteArray& samples, int channels, int sampleRate, double rate);

// Where the stretched copy of the 16-bit PCM WAV file `wavPath` for `rate` is kept: a name of
// its own, from the file's path, size and modification time and the rate, in `folder`.
QString StretchedCopyPath(const QString& folder, const QString& wavPath, double rate);

// Makes the stretched copy at `target` unless it is there already; the copy's path, or
// nullopt when the file is not a 16-bit PCM WAV file or the copy cannot be written. Safe to
// run on a worker thread.
std::optional<QString> MakeStretchedCopy(const QString& wavPath, double rate, const QString& target);

}  // namespace sundrel
