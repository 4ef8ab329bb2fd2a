#pragma once
// Downloading one URL into one file, asynchronously, with progress. Only one
// download runs at a time on an object; a second start is refused while it runs.
//
// The data goes into a temporary file beside the target and is renamed to the
// target only when the whole download has succeeded: a failed or aborted download
// leaves the target as it was and no partial file behind. The file written is
// always the one the caller named (never a name taken from the server). Only https
// addresses are fetched, and plain http only from the loopback address; a redirect
// is followed only to the same scheme, host and port. A body longer than the size
// cap is refused, and a body check set by the caller (for example LooksLikeMp3)
// must accept the body's first bytes before the rename.

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/ports/network_port.h"

namespace sundrel {

struct DownloadResult {
  bool ok = false;
  int httpStatus = 0;  // 0 when no answer came
  QString statusText;  // the server's reason phrase, or what went wrong
  bool aborted = false;  // stopped by abort(), not failed
};

// The largest body a download accepts unless told otherwise.
inline constexpr qint64 kDefaultDownloadSizeCap = 64 * 1024 * 1024;

// An https address, or an http one on the loopback address (127.0.0.0/8, ::1,
// "localhost").
bool DownloadAddressAllowed(const QUrl& url);

// The first bytes of an MP3 file: an ID3 tag ("ID3") or a frame sync (eleven set bits).
bool LooksLikeMp3(QByteArrayView head);

class Download : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~Download() override = default;

  // Starts downloading `url` into `targetFile`. False, and nothing started, while
  // a download runs, or when the address or the target is refused.
  virtual bool start(const QUrl& url, const QString& targetFile) = 0;
  // Stops a running download; finished() reports it failed. Nothing when idle.
  virtual void abort() = 0;
  virtual bool busy() const = 0;

  // The most bytes a body may have; a longer one fails the download.
  void setSizeCap(qint64 bytes) { sizeCap_ = bytes; }
  qint64 sizeCap() const { return sizeCap_; }
  // A test of the body's first bytes (at most 16), made before the file is renamed
  // to the target; a body it refuses fails the download. None by default.
  using BodyCheck = std::function<bool(QByteArrayView head)>;
  void setBodyCheck(BodyCheck check) { bodyCheck_ = std::move(check); }

 signals:
  // Bytes received so far and the expected total (0 when the server gave none).
  void progress(qint64 received, qint64 total);
  // Once per started download.
  void finished(const sundrel::DownloadResult& result);

 protected:
  // Whether a complete body whose first bytes are `head` may become the target.
  bool BodyAccepted(QByteArrayView head) const { return !bodyCheck_ || bodyCheck_(head); }

 private:
  qint64 sizeCap_ = kDefaultDownloadSizeCap;
  BodyCheck bodyCheck_;
};

// Whether `targetFile` can take a download: a non-empty path whose folder exists
// and which is not itself a folder.
bool DownloadTargetAllowed(const QString& targetFile);

// Downloads over the network module's access point (platform/backends.h), made with the first
// download. Without the module a download fails as one to an unreachable host does.
class NetworkDownload : public Download {
  Q_OBJECT

 public:
  using AccessMaker = std::function<std::unique_ptr<NetworkAccessPort>()>;

  explicit NetworkDownload(QObject* parent = nullptr);
  // Takes its access point from `makeAccess` (null when there is none).
  explicit NetworkDownload(AccessMaker makeAccess, QObject* parent = nullptr);
  ~NetworkDownload() override;

  bool start(const QUrl& url, const QString& targetFile) override;
  void abort() override;
  bool busy() const override { return request_ != nullptr; }

 private:
  void readAvailable();
  void onFinished();
  // Ends the running transfer as failed with `why`.
  void fail(const QString& why);

  AccessMaker makeAccess_;
  std::unique_ptr<NetworkAccessPort> access_;
  std::unique_ptr<HttpGetPort> request_;  // the running transfer, ended before access_
  std::unique_ptr<QSaveFile> file_;
  QUrl url_;
  QByteArray head_;
  qint64 written_ = 0;
  bool aborted_ = false;
  QString failure_;
};

// A download for tests: records what it was asked for and finishes when told.
class FakeDownload : public Download {
  Q_OBJECT

 public:
  using Download::Download;

  bool start(const QUrl& url, const QString& targetFile) override;
  void abort() override;
  bool busy() const override { return busy_; }

  // Drives the running download.
  void sendProgress(qint64 received, qint64 total) { emit progress(received, total); }
  // Ends it; a successful end writes `content` to the target unless it is longer
  // than the size cap or the body check refuses it.
  void finish(const DownloadResult& result, const QByteArray& content = {});

  QList<QUrl> urls;
  QStringList targets;
  int aborts = 0;

 private:
  bool busy_ = false;
};

}  // namespace sundrel
