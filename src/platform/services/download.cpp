#include "platform/services/download.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QHostAddress>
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

bool DownloadAddressAllowed(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host().toLower();
  return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

bool LooksLikeMp3(QByteArrayView head) {
  if (head.startsWith("ID3")) return true;
  return head.size() >= 2 && static_cast<quint8>(head[0]) == 0xFF && (static_cast<quint8>(head[1]) & 0xE0) == 0xE0;
}

namespace {

constexpr qsizetype kHeadBytes = 16;

bool SameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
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
  if (busy() || !DownloadAddressAllowed(url) || !DownloadTargetAllowed(targetFile)) return false;
  auto file = std::make_unique<QSaveFile>(targetFile);
  if (!file->open(QIODevice::WriteOnly)) return false;
  file_ = std::move(file);
  url_ = url;
  head_.clear();
  written_ = 0;
  aborted_ = false;
  failure_.clear();

  QNetworkRequest request(url);
  // A redirect is followed only within the same scheme, host and port.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& to) {
    if (!reply_) return;
    if (SameOrigin(url_, reply_->url().resolved(to))) {
      emit reply_->redirectAllowed();
    } else {
      fail(QStringLiteral("redirect to another host refused"));
    }
  });
  connect(reply_, &QIODevice::readyRead, this, &NetworkDownload::readAvailable);
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    if (total > sizeCap() || received > sizeCap()) {
      fail(QStringLiteral("the file is larger than allowed"));
      return;
    }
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

void NetworkDownload::fail(const QString& why) {
  if (!reply_ || !failure_.isEmpty()) return;
  failure_ = why;
  reply_->abort();  // finished() follows, reporting the failure
}

void NetworkDownload::readAvailable() {
  if (!reply_ || !file_ || !failure_.isEmpty()) return;
  const QByteArray data = reply_->readAll();
  if (head_.size() < kHeadBytes) head_ += data.left(kHeadBytes - head_.size());
  written_ += data.size();
  if (written_ > sizeCap()) {
    fail(QStringLiteral("the file is larger than allowed"));
  } else if (file_->write(data) != data.size()) {
    fail(QStringLiteral("the file could not be written"));
  }
}

void NetworkDownload::onFinished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  if (reply->isOpen()) readAvailable();
  DownloadResult result;
  result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  result.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  const bool httpOk = result.httpStatus >= 200 && result.httpStatus < 300;
  result.ok = !aborted_ && failure_.isEmpty() && reply->error() == QNetworkReply::NoError && httpOk;
  result.aborted = aborted_;
  if (aborted_) {
    result.statusText = QStringLiteral("aborted");
  } else if (!failure_.isEmpty()) {
    result.statusText = failure_;
  } else if (reply->error() != QNetworkReply::NoError && result.statusText.isEmpty()) {
    result.statusText = reply->errorString();
  }
  if (result.ok && !BodyAccepted(head_)) {
    result.ok = false;
    result.statusText = QStringLiteral("the file is not of the expected kind");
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
  finish({false, 0, QStringLiteral("aborted"), true});
}

void FakeDownload::finish(const DownloadResult& result, const QByteArray& content) {
  if (!busy_) return;
  busy_ = false;
  DownloadResult r = result;
  if (r.ok) r.ok = content.size() <= sizeCap() && BodyAccepted(QByteArrayView(content).first(std::min(content.size(), kHeadBytes)));
  if (r.ok) r.ok = WriteFileAtomic(targets.back(), content);
  emit finished(r);
}

}  // namespace sundrel
