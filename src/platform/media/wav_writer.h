#pragma once
// Our own WAV writer: a RIFF file with one "fmt " chunk (integer PCM, 8 or 16 bits)
// and one "data" chunk. The header's sizes are fixed up when the file is finished.
// The file is written under a temporary name beside the target and renamed over it
// only when it is complete, so a failed or cancelled recording never leaves a
// broken file under the target's name.

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace sundrel {

struct PcmFormat {
  int sampleRate = 11025;
  int channels = 1;
  int bitsPerSample = 16;  // 8 (unsigned samples) or 16 (signed, little-endian)

  int blockAlign() const { return channels * bitsPerSample / 8; }
  int bytesPerSecond() const { return blockAlign() * sampleRate; }
  bool isValid() const {
    return sampleRate > 0 && channels >= 1 && channels <= 8 && (bitsPerSample == 8 || bitsPerSample == 16);
  }
  bool operator==(const PcmFormat&) const = default;
};

// The 44-byte header of a PCM WAV file holding `dataBytes` bytes of samples.
QByteArray WavHeader(const PcmFormat& format, quint32 dataBytes);

class WavWriter {
 public:
  explicit WavWriter(const QString& targetPath);
  ~WavWriter();  // an unfinished file is discarded

  // Starts the temporary file with a header for no data. False when the format is
  // not PCM 8/16 bits or the folder cannot be written.
  bool open(const PcmFormat& format);
  bool isOpen() const;
  // Appends samples; false once the file is not open or would pass 4 GiB.
  bool write(const QByteArray& samples);
  // Writes the final header (and a pad byte after an odd-sized data chunk) and
  // renames the file over the target. False when nothing was committed.
  bool finish();
  // Drops the temporary file; the target keeps what it had.
  void cancel();

  quint32 dataBytes() const { return dataBytes_; }
  const PcmFormat& format() const { return format_; }
  const QString& targetPath() const { return targetPath_; }

 private:
  QString targetPath_;
  std::unique_ptr<QSaveFile> file_;
  PcmFormat format_;
  quint32 dataBytes_ = 0;
};

// Writes a whole WAV file at once (atomically).
bool WriteWavFile(const QString& path, const PcmFormat& format, const QByteArray& samples);

}  // namespace sundrel
