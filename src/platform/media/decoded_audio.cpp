#include "platform/media/decoded_audio.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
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

#include "platform/media/wav_writer.h"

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

// One file, one copy: the name is a digest of the recording's absolute path, size and
// modification time, so a file changed on disk gets a copy of its own. Empty for a source
// that is no file.
QString CopyPathOf(const QString& source) {
  const QFileInfo info(source);
  if (!info.isFile()) return QString();
  const QString key = QStringLiteral("%1|%2|%3")
                          .arg(info.absoluteFilePath())
                          .arg(info.size())
                          .arg(info.lastModified().toMSecsSinceEpoch());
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
QByteArray Int16Samples(const QAudioBuffer& buffer) {
  const QAudioFormat format = buffer.format();
  const qsizetype count = buffer.sampleCount();
  QByteArray out(count * 2, Qt::Uninitialized);
  char* to = out.data();
  switch (format.sampleFormat()) {
    case QAudioFormat::Int16: {
      const qint16* from = buffer.constData<qint16>();
      for (qsizetype i = 0; i < count; ++i) qToLittleEndian(from[i], to + 2 * i);
      break;
    }
    case QAudioFormat::Int32: {
      const qint32* from = buffer.constData<qint32>();
      for (qsizetype i = 0; i < count; ++i) qToLittleEndian(static_cast<qint16>(from[i] >> 16), to + 2 * i);
      break;
    }
    case QAudioFormat::Float: {
      const float* from = buffer.constData<float>();
      for (qsizetype i = 0; i < count; ++i) qToLittleEndian(ToInt16(from[i]), to + 2 * i);
      break;
    }
    case QAudioFormat::UInt8: {
      const quint8* from = buffer.constData<quint8>();
      for (qsizetype i = 0; i < count; ++i)
        qToLittleEndian(static_cast<qint16>((int(from[i]) - 128) << 8), to + 2 * i);
      break;
    }
    default:
      return QByteArray();
  }
  return out;
}

// The sample rate and channel count of an MP3 file, from its first frame header
// (after an ID3v2 tag). The decoder is told them, so that it converts nothing.
std::optional<std::pair<int, int>> Mp3Format(const QString& path) {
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
    const int layer = (b1 >> 1) & 3;
    const int bitrate = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == 1 || layer == 0 || bitrate == 0 || bitrate == 15 || rateIndex == 3) continue;
    const int rate = kRates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    const int channels = (b3 >> 6) == 3 ? 1 : 2;
    return std::pair{rate, channels};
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
  decoder_ = new QAudioDecoder(this);
  connect(decoder_, &QAudioDecoder::bufferReady, this, &DecodedAudio::onBuffer);
  connect(decoder_, &QAudioDecoder::finished, this, &DecodedAudio::onFinished);
  connect(decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, &DecodedAudio::onError);
  const auto native = Mp3Format(source);
  if (!native) {
    cancel();
    failLater();
    return;
  }
  QAudioFormat format;
  format.setSampleFormat(QAudioFormat::Int16);
  format.setSampleRate(native->first);
  format.setChannelCount(native->second);
  decoder_->setAudioFormat(format);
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
  if (decoder_) {
    disconnect(decoder_, nullptr, this, nullptr);
    decoder_->stop();
    decoder_->deleteLater();
    decoder_.clear();
  }
  if (writer_) writer_->cancel();
  writer_.reset();
}

void DecodedAudio::onBuffer() {
  if (!decoder_) return;
  while (decoder_->bufferAvailable()) {
    const QAudioBuffer buffer = decoder_->read();
    if (!buffer.isValid() || writeFailed_) continue;
    if (!formatKnown_) {
      const PcmFormat format{buffer.format().sampleRate(), buffer.format().channelCount(), 16};
      formatKnown_ = true;
      if (!format.isValid() || !writer_->open(format)) writeFailed_ = true;
    }
    const QByteArray samples = Int16Samples(buffer);
    if (samples.isEmpty() && buffer.sampleCount() > 0) writeFailed_ = true;
    if (!writeFailed_ && !writer_->write(samples)) writeFailed_ = true;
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
