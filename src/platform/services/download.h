#pragma once
// Downloading one URL into one file, asynchronously, with progress. Only one
// download runs at a time on an object; a second start is refused while it runs.
//
// The data goes into a temporary file beside the target and is renamed to the
// target only when the whole download has succeeded: a failed or aborted download
// leaves the target as it was and no partial file behind. The file written is
// always the one the caller named (never a name taken from the server), and only
// http and https addresses are fetched.

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;

namespace sundrel {

struct DownloadResult {
  bool ok = false;
  int httpStatus = 0;  // 0 when no answer came
  QString statusText;  // the server's reason phrase, or what went wrong
};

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

 signals:
  // Bytes received so far and the expected total (0 when the server gave none).
  void progress(qint64 received, qint64 total);
  // Once per started download.
  void finished(const sundrel::DownloadResult& result);
};

// Whether `targetFile` can take a download: a non-empty path whose folder exists
// and which is not itself a folder.
bool DownloadTargetAllowed(const QString& targetFile);

class NetworkDownload : public Download {
  Q_OBJECT

 public:
  // Uses `manager` when given (not owned), else its own.
  explicit NetworkDownload(QNetworkAccessManager* manager = nullptr, QObject* parent = nullptr);
  ~NetworkDownload() override;

  bool start(const QUrl& url, const QString& targetFile) override;
  void abort() override;
  bool busy() const override { return reply_ != nullptr; }

 private:
  void readAvailable();
  void onFinished();

  QNetworkAccessManager* manager_ = nullptr;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  bool aborted_ = false;
  bool writeFailed_ = false;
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
  // Ends it; a successful end writes `content` to the target.
  void finish(const DownloadResult& result, const QByteArray& content = {});

  QList<QUrl> urls;
  QStringList targets;
  int aborts = 0;

 private:
  bool busy_ = false;
};

}  // namespace sundrel
