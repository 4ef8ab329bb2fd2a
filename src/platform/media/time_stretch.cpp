/*
 * Turns a 16-bit PCM WAV file into a longer or shorter copy whose sounds keep their pitch.
 * MakeStretchedCopy drives the work: it returns a copy already present at the target, and
 * otherwise reads the recording, stretches its samples in memory and writes them out in the
 * unchanged format. StretchedCopyPath derives the name under which such a copy can be found again,
 * so a caller asks it for the target first. No state is kept between calls; what carries over is
 * the copy on disk.
 */
#include "platform/media/time_stretch.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace sundrel {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The largest WAV file read for stretching: the copy of the longest MP3 the engine copies.
constexpr qint64 kLargestStretchedWavBytes = qint64(512) * 1024 * 1024;

// Reads byte by byte order, whatever the alignment of `p`; the caller must have checked that the
// bytes are there.
quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }

}  // namespace

std::optional<PcmRecording> ReadPcm16Wav(const QString& path) {
  QFile file(path);
  // The size is checked before readAll(), which holds the whole file in memory.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestStretchedWavBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<PcmFormat> format;
  qsizetype at = 12;
  while (at + 8 <= bytes.size()) {
    const char* head = bytes.constData() + at;
    // Kept in 64 bits so that a chunk size near 4 GB cannot turn negative and move the walk
    // backwards.
    const qint64 size = U32(head + 4);
    const qsizetype body = at + 8;
    if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
      const char* f = bytes.constData() + body;
      if (U16(f) != 1 || U16(f + 14) != 16) return std::nullopt;  // integer PCM, 16 bits only
      format = PcmFormat{static_cast<int>(U32(f + 4)), U16(f + 2), 16};
      if (!format->isValid()) return std::nullopt;
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The frame size comes from the format, so a "data" chunk ahead of "fmt " is refused.
      if (!format) return std::nullopt;
      // A data chunk that claims more than the file holds is cut to what is there, then to whole
      // frames: 10 bytes of 16-bit stereo become 8.
      qint64 length = std::min<qint64>(size, bytes.size() - body);
      length -= length % format->blockAlign();
      return PcmRecording{*format, bytes.mid(body, length)};
    }
    // RIFF chunks are padded to an even length: a body of 5 bytes is followed by one byte that its
    // size does not count.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

QByteArray StretchPcm16(const QByteArray& samples, int channels, int sampleRate, double rate) {
  // Written as !(rate > 0) so that NaN is turned away along with zero and negative rates.
  if (!(rate > 0) || rate == 1.0 || channels < 1 || sampleRate <= 0) return samples;
  const qsizetype frames = samples.size() / (2 * channels);
  if (frames == 0) return {};
  std::vector<float> in(static_cast<size_t>(frames * channels));
  for (qsizetype i = 0; i < frames * channels; ++i)
    in[static_cast<size_t>(i)] = qFromLittleEndian<qint16>(samples.constData() + 2 * i);
  // The channels' sum is what the pieces are matched on.
  std::vector<float> mono(static_cast<size_t>(frames), 0.0f);
  for (qsizetype i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) mono[static_cast<size_t>(i)] += in[static_cast<size_t>(i * channels + c)];

  // Pieces of 30 ms, half overlapping (a Hann window over two halves sums to one), each
  // moved at most 5 ms from its nominal place.
  const qsizetype n = std::max<qsizetype>(16, 2 * std::lround(0.015 * sampleRate));
  // n is even, so hop is exactly half a piece, which the window needs to sum to one.
  const qsizetype hop = n / 2;
  const qsizetype tolerance = std::max<qsizetype>(1, std::lround(0.005 * sampleRate));
  std::vector<float> window(static_cast<size_t>(n));
  for (qsizetype i = 0; i < n; ++i)
    window[static_cast<size_t>(i)] = static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n)));

  const qsizetype outFrames = static_cast<qsizetype>(std::llround(double(frames) / rate));
  // The extra n frames let the last pieces be added whole; the result is cut to outFrames below.
  std::vector<float> out(static_cast<size_t>((outFrames + n) * channels), 0.0f);
  const auto at = [&](qsizetype i) { return i >= 0 && i < frames ? mono[static_cast<size_t>(i)] : 0.0f; };
  // How well the piece at `candidate` continues the piece at `natural` (the samples that
  // followed the last piece taken), sampled every `step`.
  const auto likeness = [&](qsizetype candidate, qsizetype natural, qsizetype step) {
    // The small starting energy keeps a silent candidate from dividing by zero. The energy of
    // `natural` is left out because it is the same for every candidate.
    double dot = 0, energy = 1e-9;
    for (qsizetype i = 0; i < n; i += step) {
      const double x = at(candidate + i);
      dot += x * at(natural + i);
      energy += x * x;
    }
    return dot / std::sqrt(energy);
  };

  qsizetype previous = 0;
  for (qsizetype k = 0; k * hop < outFrames; ++k) {
    // Output advances by hop, input by hop * rate. At 16000 Hz and rate 0.5, hop is 240, so piece
    // 3 is laid at frame 720 and nominally taken from 360; with a tolerance of 80 the search
    // covers 280 to 440.
    const qsizetype nominal = static_cast<qsizetype>(std::llround(double(k * hop) * rate));
    qsizetype start = nominal;
    if (k > 0) {
      // Where the previous piece would simply play on. Its second half overlaps this piece's first
      // half, so a similar waveform here adds up in phase.
      const qsizetype natural = previous + hop;
      const qsizetype low = std::max<qsizetype>(0, nominal - tolerance);
      const qsizetype high = std::max(low, std::min(nominal + tolerance, frames - 1));
      double best = -1e300;
      // A coarse search, then a fine one around the best coarse place.
      for (qsizetype c = low; c <= high; c += 4) {
        const double score = likeness(c, natural, 4);
        if (score > best) {
          best = score;
          start = c;
        }
      }
      const qsizetype coarse = start;
      // Reset because scores taken at step 2 cannot be compared with those at step 4. Three frames
      // either way cover the gaps the coarse search left.
      best = -1e300;
      for (qsizetype c = std::max(low, coarse - 3); c <= std::min(high, coarse + 3); ++c) {
        const double score = likeness(c, natural, 2);
        if (score > best) {
          best = score;
          start = c;
        }
      }
    }
    previous = start;
    const qsizetype to = k * hop;
    for (qsizetype i = 0; i < n && to + i < outFrames + n; ++i) {
      const qsizetype from = start + i;
      // Beyond the recording's end a piece adds nothing, which leaves silence there.
      if (from < 0 || from >= frames) continue;
      const float w = window[static_cast<size_t>(i)];
      // Every channel is taken from the same start, so the timing between channels is preserved.
      for (int c = 0; c < channels; ++c)
        out[static_cast<size_t>((to + i) * channels + c)] += w * in[static_cast<size_t>(from * channels + c)];
    }
  }

  QByteArray result(outFrames * channels * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < outFrames * channels; ++i) {
    const long v = std::lround(out[static_cast<size_t>(i)]);
    // Clamped because a sum just over the 16-bit range would wrap to the opposite sign.
    qToLittleEndian(static_cast<qint16>(std::clamp(v, -32768L, 32767L)), result.data() + 2 * i);
  }
  return result;
}

QString StretchedCopyPath(const QString& folder, const QString& wavPath, double rate) {
  const QFileInfo info(wavPath);
  // Size and modification time are in the key so that a changed recording gets a new name instead
  // of its old copy. Rates that agree to 10 significant digits share one.
  const QString key = QStringLiteral("%1|%2|%3|%4")
                          .arg(info.absoluteFilePath())
                          .arg(info.size())
                          .arg(info.lastModified().toMSecsSinceEpoch())
                          .arg(rate, 0, 'g', 10);
  const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QDir(folder).filePath(QString::fromLatin1(digest) + QStringLiteral(".wav"));
}

std::optional<QString> MakeStretchedCopy(const QString& wavPath, double rate, const QString& target) {
  if (target.isEmpty()) return std::nullopt;
  // An existing target is returned without a look at `wavPath` or `rate`, so the name must already
  // stand for both.
  if (QFileInfo::exists(target)) {
    QFile file(target);
    // ReadWrite does not truncate, so only the modification time changes. If the file cannot be
    // opened, its path is still returned.
    if (file.open(QIODevice::ReadWrite)) file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return target;
  }
  const std::optional<PcmRecording> pcm = ReadPcm16Wav(wavPath);
  if (!pcm) return std::nullopt;
  if (!QDir().mkpath(QFileInfo(target).absolutePath())) return std::nullopt;
  const QByteArray stretched = StretchPcm16(pcm->samples, pcm->format.channels, pcm->format.sampleRate, rate);
  if (!WriteWavFile(target, pcm->format, stretched)) return std::nullopt;
  return target;
}

}  // namespace sundrel
