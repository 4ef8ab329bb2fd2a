#include "platform/services/download.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/text_files.h"

namespace sundrel {

bool DownloadTargetAllowed(const QString& targetFile) {
  if (targetFile.isEmpty()) return false;
  const QFileInfo info(targetFile);
  if (info.isDir() || info.fileName().isEmpty()) return false;
  return info.absoluteDir().exists();
}

namespace {

bool SchemeAllowed(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

NetworkDownload::NetworkDownload(QNetworkAccessManager* manager, QObject* parent)
    : Download(parent), manager_(manager ? manager : new QNetworkAccessManager(this)) {}

NetworkDownload::~NetworkDownload() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
  if (file_) file_->cancelWriting();
}

bool NetworkDownload::start(const QUrl& url, const QString& targetFile) {
  if (busy() || !SchemeAllowed(url) || !DownloadTargetAllowed(targetFile)) return false;
  auto file = std::make_unique<QSaveFile>(targetFile);
  if (!file->open(QIODevice::WriteOnly)) return false;
  file_ = std::move(file);
  aborted_ = false;
  writeFailed_ = false;

  QNetworkRequest request(url);
  // Redirects are followed, but never from https down to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  reply_ = manager_->get(request);
  connect(reply_, &QIODevice::readyRead, this, &NetworkDownload::readAvailable);
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    emit progress(received, total > 0 ? total : 0);
  });
  connect(reply_, &QNetworkReply::finished, this, &NetworkDownload::onFinished);
  return true;
}

void NetworkDownload::abort() {
  if (!reply_) return;
  aborted_ = true;
  reply_->abort();  // finished() follows, reporting the failure
}

void NetworkDownload::readAvailable() {
  if (!reply_ || !file_) return;
  const QByteArray data = reply_->readAll();
  if (!writeFailed_ && file_->write(data) != data.size()) {
    writeFailed_ = true;
    reply_->abort();
  }
}

void NetworkDownload::onFinished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  readAvailable();
  DownloadResult result;
  result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  result.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  const bool httpOk = result.httpStatus >= 200 && result.httpStatus < 300;
  result.ok = !aborted_ && !writeFailed_ && reply->error() == QNetworkReply::NoError && httpOk;
  if (aborted_) {
    result.statusText = QStringLiteral("aborted");
  } else if (writeFailed_) {
    result.statusText = QStringLiteral("the file could not be written");
  } else if (reply->error() != QNetworkReply::NoError && result.statusText.isEmpty()) {
    result.statusText = reply->errorString();
  }
  if (result.ok) {
    result.ok = file_->commit();
    if (!result.ok) result.statusText = QStringLiteral("the file could not be written");
  } else {
    file_->cancelWriting();
  }
  file_.reset();
  reply_ = nullptr;
  reply->deleteLater();
  emit finished(result);
}

bool FakeDownload::start(const QUrl& url, const QString& targetFile) {
  if (busy_ || !DownloadTargetAllowed(targetFile)) return false;
  urls.append(url);
  targets.append(targetFile);
  busy_ = true;
  return true;
}

void FakeDownload::abort() {
  if (!busy_) return;
  ++aborts;
  finish({false, 0, QStringLiteral("aborted")});
}

void FakeDownload::finish(const DownloadResult& result, const QByteArray& content) {
  if (!busy_) return;
  busy_ = false;
  DownloadResult r = result;
  if (r.ok) r.ok = WriteFileAtomic(targets.back(), content);
  emit finished(r);
}

}  // namespace sundrel
