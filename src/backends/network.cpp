// NetworkAccessPort* sundrel_make_network_access(): a new access point, owned by the caller.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/backends.h"
#include "platform/ports/network_port.h"

namespace {

// Calls `event` through a copy of it: the program may delete the request from inside it, and the
// function it gave with it.
template <typename... Arguments>
void Report(const std::function<void(Arguments...)>& event, std::type_identity_t<Arguments>... arguments) {
  const std::function<void(Arguments...)> copy = event;
  if (copy) copy(arguments...);
}

class QtHttpGet : public sundrel::HttpGetPort {
 public:
  QtHttpGet(QNetworkReply* reply, sundrel::HttpGetEvents events) : reply_(reply), events_(std::move(events)) {
    // Nothing of this object is touched after an event: it may be gone by then.
    QObject::connect(reply, &QNetworkReply::redirected, &receiver_, [this](const QUrl& to) {
      Report(events_.redirected, reply_->url().resolved(to));
    });
    QObject::connect(reply, &QIODevice::readyRead, &receiver_, [this] { Report(events_.readyRead); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &receiver_,
                     [this](qint64 received, qint64 total) { Report(events_.progress, received, total); });
    QObject::connect(reply, &QNetworkReply::finished, &receiver_, [this] {
      finished_ = true;
      Report(events_.finished);
    });
  }

  ~QtHttpGet() override {
    if (!reply_) return;
    reply_->disconnect(&receiver_);
    if (!finished_) reply_->abort();
    // The reply may be in the middle of a signal of its own.
    reply_->deleteLater();
  }

  QByteArray read() override { return reply_ && reply_->isOpen() ? reply_->readAll() : QByteArray(); }

  void followRedirect() override {
    if (reply_ && !finished_) emit reply_->redirectAllowed();
  }

  void abort() override {
    // finished comes from inside: the reply reports its end before it returns.
    if (reply_ && !finished_) reply_->abort();
  }

  sundrel::HttpAnswer answer() const override {
    if (!reply_) return {0, {}, true, QStringLiteral("the request was dropped")};
    sundrel::HttpAnswer result;
    result.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.reasonPhrase = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    result.failed = reply_->error() != QNetworkReply::NoError;
    if (result.failed) result.errorText = reply_->errorString();
    return result;
  }

 private:
  QPointer<QNetworkReply> reply_;
  sundrel::HttpGetEvents events_;
  bool finished_ = false;
  QObject receiver_;  // the reply's signals reach this request through it, and end with it
};

class QtNetworkAccess : public sundrel::NetworkAccessPort {
 public:
  std::unique_ptr<sundrel::HttpGetPort> get(const QUrl& url, sundrel::HttpGetEvents events) override {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return std::make_unique<QtHttpGet>(manager_.get(request), std::move(events));
  }

 private:
  QNetworkAccessManager manager_;
};

}  // namespace

SUNDREL_BACKEND_ENTRY sundrel::NetworkAccessPort* sundrel_make_network_access() { return new QtNetworkAccess; }
