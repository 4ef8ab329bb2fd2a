#include "platform/media/decoded_audio.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "platform/backends.h"
#include "platform/entry_names.h"
#include "platform/media/wav_writer.h"
#include "platform/ports/audio_decoder_port.h"

namespace sundrel {

namespace {

struct Cache {
  QString folder;  // empty: the default, made on first use
  qint64 limitBytes = kDecodedCopiesBytes;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

QString Folder() {
  Cache& cache = TheCache();
  if (cache.folder.isEmpty()) {
    cache.folder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                       .filePath(QStringLiteral("decoded"));
  }
  return cache.folder;
}

// The way copies are made. Copies made before version 2 keep the encoder delay of files made
// by ffmpeg; a new version gives every copy a new name, and the old ones leave the folder as
// the least recently used.
constexpr int kCopyVersion = 2;

// One file, one copy: the name is a digest of the recording's absolute path (as the file system
// spells it, the same in every run also below a folder named in GBK), size and modification time,
// so a file changed on disk gets a copy of its own. Empty for a source
// that is no file.
QString CopyPathOf(const QString& source) {
  const QFileInfo info(source);
  if (!info.isFile()) return QString();
  // The key of the first version had no version field.
  const QString key = QStringLiteral("%1|%2|%3|v%4")
                          .arg(LastingPathOf(info.absoluteFilePath()), QString::number(info.size()),
                               QString::number(info.lastModified().toMSecsSinceEpoch()),
                               QString::number(kCopyVersion));
  const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QDir(Folder()).filePath(QString::fromLatin1(digest) + QStringLiteral(".wav"));
}

// Marks a copy as just used: the bound removes the least recently used copies first.
void Touch(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::ReadWrite)) file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

// Removes the least recently used files of the folder until the rest fits the bound; `keep`
// (the copy just made) stays even when it alone passes the bound.
void Evict(const QString& keep) {
  QFileInfoList files = QDir(Folder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
  qint64 total = 0;
  for (const QFileInfo& file : files) total += file.size();
  for (const QFileInfo& file : files) {
    if (total <= TheCache().limitBytes) break;
    if (file.absoluteFilePath() == QFileInfo(keep).absoluteFilePath()) continue;
    if (QFile::remove(file.absoluteFilePath())) total -= file.size();
  }
}

qint16 ToInt16(float v) {
  return static_cast<qint16>(std::clamp(std::lround(v * 32767.0f), -32768L, 32767L));
}

// The samples of a decoded buffer as 16-bit little-endian PCM, channels interleaved.
QByteArray Int16Samples(const DecodedBuffer& buffer) {
  const qsizetype count = buffer.sampleCount;
  QByteArray out(count * 2, Qt::Uninitialized);
  char* to = out.data();
  switch (buffer.layout.sampleFormat) {
    case AudioSampleFormat::Int16: {
      const auto* from = static_cast<const qint16*>(buffer.samples);
      for (qsizetype i = 0; i < count; ++i) qToLittleEndian(from[i], to + 2 * i);
      break;
    }
    case AudioSampleFormat::Int32: {
      const auto* from = static_cast<const qint32*>(buffer.samples);
      for (qsizetype i = 0; i < count; ++i) qToLittleEndian(static_cast<qint16>(from[i] >> 16), to + 2 * i);
      break;
    }
    case AudioSampleFormat::Float: {
      const auto* from = static_cast<const float*>(buffer.samples);
      for (qsizetype i = 0; i < count; ++i) qToLittleEndian(ToInt16(from[i]), to + 2 * i);
      break;
    }
    case AudioSampleFormat::UInt8: {
      const auto* from = static_cast<const quint8*>(buffer.samples);
      for (qsizetype i = 0; i < count; ++i)
        qToLittleEndian(static_cast<qint16>((int(from[i]) - 128) << 8), to + 2 * i);
      break;
    }
    case AudioSampleFormat::Unknown:
      return QByteArray();
  }
  return out;
}

// What the copy of an MP3 file is made from, read from its first frame (after an ID3v2 tag):
// the format, which the decoder is told so that it converts nothing, and what the copy
// leaves out of the decoded sound.
//
// LAME's encoder (also inside ffmpeg, as libmp3lame) starts the sound `delay` samples into the
// first audio frame and fills the last frame up with `padding` samples; the decoder delays
// everything by another 529 samples. Both are stated in the LAME extension of the Xing/Info
// tag that takes the place of the first frame, under the encoder's name: "LAME", or "Lavc"
// and "Lavf" from ffmpeg. ffmpeg's decoder, the reference for where a recording's sound lies,
// leaves out both delays and the padding for all three names; GStreamer's parser (1.22) does
// so only for "LAME", so for ffmpeg's names the copy does it itself.
struct Mp3Stream {
  int rate = 0;
  int channels = 0;
  qint64 dropFrames = 0;   // samples per channel the copy leaves out at the start
  qint64 keepFrames = -1;  // and how many it keeps after them; -1: all
};

// The delay of the MP3 decoder itself (the synthesis filter bank's 528 samples and one).
constexpr qint64 kDecoderDelayFrames = 529;

// What a Xing/Info tag and its LAME extension say; `frame` points at the header of the frame
// that holds the tag, `size` bytes from it are read.
struct StatedDelay {
  qint64 frames = 0;  // audio frames of the file, the tag's own frame not counted
  int delay = 0;
  int padding = 0;
  QByteArray encoder;
};

std::optional<StatedDelay> XingTag(const char* frame, qsizetype size, bool mpeg1, bool mono, bool crc) {
  const auto u8 = [&](qsizetype i) { return static_cast<quint8>(frame[i]); };
  qsizetype at = 4 + (crc ? 2 : 0) + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
  if (at + 8 > size) return std::nullopt;
  const QByteArray id(frame + at, 4);
  if (id != "Xing" && id != "Info") return std::nullopt;
  const quint32 flags = qFromBigEndian<quint32>(frame + at + 4);
  at += 8;
  if (!(flags & 1)) return std::nullopt;  // no frame count: the padding cannot be placed
  StatedDelay stated;
  if (at + 4 > size) return std::nullopt;
  stated.frames = qFromBigEndian<quint32>(frame + at);
  if (stated.frames == 0) return std::nullopt;  // a stream's tag, written before its end
  at += 4;
  if (flags & 2) at += 4;    // byte count
  if (flags & 4) at += 100;  // seek table
  if (flags & 8) at += 4;    // quality
  if (at + 24 > size) return std::nullopt;
  stated.encoder = QByteArray(frame + at, 4);
  stated.delay = (u8(at + 21) << 4) | (u8(at + 22) >> 4);
  stated.padding = ((u8(at + 22) & 0x0f) << 8) | u8(at + 23);
  return stated;
}

std::optional<Mp3Stream> FirstFrame(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray head = file.read(10);
  qint64 offset = 0;
  if (head.size() == 10 && head.startsWith("ID3")) {
    const auto b = [&](int i) { return static_cast<quint8>(head[i]) & 0x7f; };
    offset = 10 + ((b(6) << 21) | (b(7) << 14) | (b(8) << 7) | b(9)) + ((head[5] & 0x10) ? 10 : 0);
  }
  if (!file.seek(offset)) return std::nullopt;
  const QByteArray bytes = file.read(64 * 1024);
  static constexpr int kRates[3] = {44100, 48000, 32000};
  for (qsizetype i = 0; i + 4 <= bytes.size(); ++i) {
    const auto b0 = static_cast<quint8>(bytes[i]), b1 = static_cast<quint8>(bytes[i + 1]);
    const auto b2 = static_cast<quint8>(bytes[i + 2]), b3 = static_cast<quint8>(bytes[i + 3]);
    if (b0 != 0xff || (b1 & 0xe0) != 0xe0) continue;
    const int version = (b1 >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5, 1 reserved
    const int layer = (b1 >> 1) & 3;    // 1 Layer III
    const int bitrate = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == 1 || layer == 0 || bitrate == 0 || bitrate == 15 || rateIndex == 3) continue;
    Mp3Stream stream;
    stream.rate = kRates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    const bool mono = (b3 >> 6) == 3;
    stream.channels = mono ? 1 : 2;
    if (layer != 1) return stream;
    const auto stated = XingTag(bytes.constData() + i, bytes.size() - i, version == 3, mono, !(b1 & 1));
    if (!stated || (stated->encoder != "Lavc" && stated->encoder != "Lavf")) return stream;
    const qint64 frameSamples = version == 3 ? 1152 : 576;
    const qint64 sound = stated->frames * frameSamples - stated->delay - stated->padding;
    if (sound <= 0) return stream;  // a tag that contradicts itself: nothing is left out
    stream.dropFrames = stated->delay + kDecoderDelayFrames;
    stream.keepFrames = sound;
    return stream;
  }
  return std::nullopt;
}

}  // namespace

bool PlaysFromPcmCopy(const QString& source) {
  if (source.isEmpty() || source.contains(QLatin1String("://"))) return false;
  const QFileInfo info(source);
  if (info.suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) != 0) return false;
  // A recording of hours would make a copy of gigabytes: that one is played as it is.
  return !info.exists() || info.size() <= kLargestCopiedMp3Bytes;
}

DecodedAudio::DecodedAudio(QObject* parent) : QObject(parent) {}

DecodedAudio::~DecodedAudio() { cancel(); }

void DecodedAudio::SetCacheFolder(const QString& folder, qint64 limitBytes) {
  TheCache().folder = folder;
  TheCache().limitBytes = limitBytes;
}

QString DecodedAudio::CacheFolder() { return Folder(); }

void DecodedAudio::KeepWithinBound(const QString& kept) { Evict(kept); }

std::optional<QString> DecodedAudio::CachedCopy(const QString& source) {
  const QString copy = CopyPathOf(source);
  if (copy.isEmpty() || !QFileInfo::exists(copy)) return std::nullopt;
  Touch(copy);
  return copy;
}

void DecodedAudio::start(const QString& source) {
  cancel();
  if (const auto cached = CachedCopy(source)) {
    emit ready(*cached);
    return;
  }
  target_ = CopyPathOf(source);
  if (target_.isEmpty() || !QDir().mkpath(Folder())) {
    failLater();
    return;
  }
  writer_ = std::make_unique<WavWriter>(target_);
  formatKnown_ = false;
  writeFailed_ = false;
  decoder_ = MakeBackend<AudioDecoderPort>("sundrel_make_audio_decoder", static_cast<QObject*>(this));
  const auto native = decoder_ ? FirstFrame(source) : std::nullopt;
  if (!native) {
    cancel();
    failLater();
    return;
  }
  decoder_->setEvents({[this] { onBuffer(); }, [this] { onFinished(); }, [this] { onError(); }});
  dropFrames_ = native->dropFrames;
  keepFrames_ = native->keepFrames;
  decoder_->setAudioFormat({AudioSampleFormat::Int16, native->rate, native->channels});
  decoder_->setSource(QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath()));
  decoder_->start();
}

void DecodedAudio::failLater() {
  // Reported from the event loop, as a decoder reports a file it cannot read.
  const quint64 generation = generation_;
  QMetaObject::invokeMethod(
      this, [this, generation] { if (generation == generation_) emit failed(); }, Qt::QueuedConnection);
}

void DecodedAudio::cancel() {
  ++generation_;
  // The decoder reports nothing once it is let go of, also from inside one of its reports.
  decoder_.reset();
  if (writer_) writer_->cancel();
  writer_.reset();
}

void DecodedAudio::onBuffer() {
  if (!decoder_) return;
  while (decoder_->bufferAvailable()) {
    const DecodedBuffer buffer = decoder_->read();
    if (!buffer.valid || writeFailed_) continue;
    if (!formatKnown_) {
      const PcmFormat format{buffer.layout.sampleRate, buffer.layout.channelCount, 16};
      formatKnown_ = true;
      if (!format.isValid() || !writer_->open(format)) writeFailed_ = true;
    }
    QByteArray samples = Int16Samples(buffer);
    if (samples.isEmpty() && buffer.sampleCount > 0) writeFailed_ = true;
    if (writeFailed_) continue;
    // The encoder's delay and padding, where the decoder left them in.
    const qint64 frameBytes = 2 * qint64(buffer.layout.channelCount);
    const qint64 dropped = std::min(dropFrames_, samples.size() / frameBytes);
    dropFrames_ -= dropped;
    samples.remove(0, dropped * frameBytes);
    if (keepFrames_ >= 0) {
      const qint64 kept = std::min(keepFrames_, samples.size() / frameBytes);
      keepFrames_ -= kept;
      samples.truncate(kept * frameBytes);
    }
    if (!writer_->write(samples)) writeFailed_ = true;
  }
}

void DecodedAudio::onFinished() {
  onBuffer();
  finishWith(formatKnown_ && !writeFailed_ && writer_->finish());
}

void DecodedAudio::onError() { finishWith(false); }

void DecodedAudio::finishWith(bool ok) {
  const QString target = target_;
  cancel();
  if (!ok) {
    emit failed();
    return;
  }
  Evict(target);
  emit ready(target);
}

}  // namespace sundrel
