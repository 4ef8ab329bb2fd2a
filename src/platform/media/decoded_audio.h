#pragma once
// MP3 recordings are played from a PCM copy.
//
// GStreamer (1.22, the version of this platform) seeks inside an MP3 file only to a
// frame near the requested time and then stamps the first buffer with the requested
// time itself: the player reports the sentence start while the sound it plays begins
// up to one frame (26 ms at 44.1 kHz) earlier, differently for every start. Decoding
// the whole file from its beginning is exact, and a seek in a WAV file is plain
// arithmetic on the sample count, so the engines decode a local MP3 file once, keep the
// result as a WAV file in the user's cache folder and play that.
//
// The copy holds the sound where the recording had it: the encoder's delay and padding
// that a Xing/Info tag's LAME extension states (with the decoder's own delay) are left
// out, by GStreamer's parser for LAME's files and by the copy itself for ffmpeg's, as
// ffmpeg's decoder leaves them out. A file without such a tag is copied as decoded.
//
// A decode runs asynchronously on Qt's audio decoder; a file decoded before, in this
// run or an earlier one, is taken from the cache at once. A copy is named after the
// recording's path, size and modification time, so a recording changed on disk is
// decoded again. The folder holds at most a set number of bytes: after each new copy
// the least recently used copies are removed until the rest fits.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace sundrel {

class AudioDecoderPort;
class WavWriter;

// The largest MP3 file played from a copy: 16 MB, some 17 minutes at 128 kbit/s, whose
// copy is at most about 180 MB.
inline constexpr qint64 kLargestCopiedMp3Bytes = 16 * 1024 * 1024;

// The default bound of the cache folder: 1 GiB, the copies of some 90 minutes of
// stereo sound.
inline constexpr qint64 kDecodedCopiesBytes = qint64(1) << 30;

// Whether a source is played from a PCM copy: a local file named *.mp3 of at most
// kLargestCopiedMp3Bytes.
bool PlaysFromPcmCopy(const QString& source);

class DecodedAudio : public QObject {
  Q_OBJECT

 public:
  explicit DecodedAudio(QObject* parent = nullptr);
  ~DecodedAudio() override;

  // Starts making the PCM copy of `source` (cancelling a decode still running).
  // Emits ready() with the copy's path, possibly before this returns when the copy
  // is cached, or failed() when the file cannot be decoded (as when the program's
  // media module, platform/backends.h, is missing).
  void start(const QString& source);
  void cancel();
  bool running() const { return decoder_ != nullptr; }

  // The cached copy of `source`, when one was made before; taking it counts as a use.
  static std::optional<QString> CachedCopy(const QString& source);

  // The folder that holds the copies and its bound in bytes. The default is the
  // "decoded" folder in QStandardPaths::CacheLocation and kDecodedCopiesBytes.
  static void SetCacheFolder(const QString& folder, qint64 limitBytes = kDecodedCopiesBytes);
  static QString CacheFolder();
  // Brings the folder back within its bound after `kept` (a copy just made there, also
  // another kind of copy) was added; `kept` stays.
  static void KeepWithinBound(const QString& kept);

 signals:
  void ready(const QString& wavPath);
  void failed();

 private:
  void onBuffer();
  void onFinished();
  void onError();
  void finishWith(bool ok);
  void failLater();

  std::unique_ptr<AudioDecoderPort> decoder_;
  std::unique_ptr<WavWriter> writer_;
  QString target_;
  bool formatKnown_ = false;
  bool writeFailed_ = false;
  qint64 dropFrames_ = 0;   // the encoder's delay still to be left out
  qint64 keepFrames_ = -1;  // the frames still to be written; -1: all
  quint64 generation_ = 0;  // a cancel makes pending reports stale
};

}  // namespace sundrel
