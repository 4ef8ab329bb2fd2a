/*
 * Streams PCM samples into a WAV file whose length is not known until the end. open() puts down a
 * header for zero bytes, write() appends and counts, and finish() goes back to rewrite the header
 * from that count before committing. file_ holds the state between them: it is null unless a file
 * is under way, and both cancel() and finish() let go of it.
 */
#include "platform/media/wav_writer.h"

#include <QtEndian>
#include <limits>

namespace sundrel {

namespace {

constexpr int kHeaderBytes = 44;
// The RIFF size field counts everything after itself: it must stay within 32 bits.
constexpr quint64 kMaxDataBytes = std::numeric_limits<quint32>::max() - (kHeaderBytes - 8) - 1;

void Put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

void Put16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

}  // namespace

QByteArray WavHeader(const PcmFormat& format, quint32 dataBytes) {
  // RIFF chunks are padded to an even length. The pad counts in the RIFF size but not in the data
  // size: 5 sample bytes give 36 + 5 + 1 = 42 and 5.
  const quint32 pad = dataBytes % 2;
  QByteArray h;
  h.reserve(kHeaderBytes);
  h.append("RIFF", 4);
  Put32(h, kHeaderBytes - 8 + dataBytes + pad);
  h.append("WAVE", 4);
  h.append("fmt ", 4);
  Put32(h, 16);
  Put16(h, 1);  // integer PCM
  Put16(h, static_cast<quint16>(format.channels));
  Put32(h, static_cast<quint32>(format.sampleRate));
  Put32(h, static_cast<quint32>(format.bytesPerSecond()));
  Put16(h, static_cast<quint16>(format.blockAlign()));
  Put16(h, static_cast<quint16>(format.bitsPerSample));
  h.append("data", 4);
  Put32(h, dataBytes);
  return h;
}

WavWriter::WavWriter(const QString& targetPath) : targetPath_(targetPath) {}

WavWriter::~WavWriter() { cancel(); }

bool WavWriter::open(const PcmFormat& format) {
  cancel();
  if (!format.isValid() || targetPath_.isEmpty()) return false;
  format_ = format;
  dataBytes_ = 0;
  file_ = std::make_unique<QSaveFile>(targetPath_);
  if (!file_->open(QIODevice::WriteOnly) || file_->write(WavHeader(format_, 0)) != kHeaderBytes) {
    cancel();
    return false;
  }
  return true;
}

bool WavWriter::isOpen() const { return file_ && file_->isOpen(); }

bool WavWriter::write(const QByteArray& samples) {
  if (!isOpen()) return false;
  if (samples.isEmpty()) return true;
  // Summed in 64 bits, so the check itself cannot wrap. A block that does not fit is refused
  // whole.
  if (dataBytes_ + static_cast<quint64>(samples.size()) > kMaxDataBytes) return false;
  if (file_->write(samples) != samples.size()) return false;
  dataBytes_ += static_cast<quint32>(samples.size());
  return true;
}

bool WavWriter::finish() {
  if (!isOpen()) return false;
  bool ok = true;
  if (dataBytes_ % 2) ok = file_->write("\0", 1) == 1;
  // The header has the same 44 bytes whatever the count, so it replaces the first one without
  // touching the samples.
  ok = ok && file_->seek(0) && file_->write(WavHeader(format_, dataBytes_)) == kHeaderBytes;
  if (!ok) {
    cancel();
    return false;
  }
  ok = file_->commit();
  file_.reset();
  return ok;
}

void WavWriter::cancel() {
  if (!file_) return;
  file_->cancelWriting();
  file_.reset();  // QSaveFile removes its temporary file without committing
}

bool WriteWavFile(const QString& path, const PcmFormat& format, const QByteArray& samples) {
  WavWriter writer(path);
  return writer.open(format) && writer.write(samples) && writer.finish();
}

}  // namespace sundrel
