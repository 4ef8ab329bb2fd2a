/*
 * Downloads one file over HTTP into a QSaveFile, so the target is replaced only by the commit
 * after a complete, accepted body. Starting checks address and target, then gives the request
 * callbacks that write data as it arrives and keep its first bytes to judge the kind. Cancelling,
 * an oversized body and a failed write only record their cause and abort the request; the result
 * is made and emitted in its finished callback. A networkless variant runs the same target, size
 * and kind checks on content handed to it.
 */
#include "platform/services/download.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "platform/backends.h"
#include "platform/text_files.h"

namespace sundrel {

// Only the folder has to exist: the file may be new or already there. A path ending in a slash has
// no file name and is refused.
bool DownloadTargetAllowed(const QString& targetFile) {
  if (targetFile.isEmpty()) return false;
  const QFileInfo info(targetFile);
  if (info.isDir() || info.fileName().isEmpty()) return false;
  return info.absoluteDir().exists();
}

namespace {

// 127.0.0.0/8 in dotted decimal.
bool LoopbackIp4(const QString& address) {
  const QStringList parts = address.split(u'.');
  if (parts.size() != 4 || parts[0] != QLatin1String("127")) return false;
  return std::all_of(parts.begin() + 1, parts.end(), [](const QString& part) {
    const bool digits = std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits && !part.isEmpty() && part.size() <= 3 && part.toInt() <= 255;
  });
}

// A host of a QUrl that is a loopback address. QUrl gives an address in its one spelling: IPv4
// in dotted decimal, IPv6 without brackets, compressed, lower case, an IPv4 address mapped into
// IPv6 ending in dotted decimal, and a zone after '%'.
bool LoopbackHost(const QString& host) {
  if (!host.contains(u':')) return LoopbackIp4(host);
  const QString address = host.section(u'%', 0, 0);
  if (address == QLatin1String("::1")) return true;
  const QLatin1String mapped("::ffff:");
  return address.startsWith(mapped) && LoopbackIp4(address.mid(mapped.size()));
}

}  // namespace

bool DownloadAddressAllowed(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host().toLower();
  return host == QLatin1String("localhost") || LoopbackHost(host);
}

bool LooksLikeMp3(QByteArrayView head) {
  if (head.startsWith("ID3")) return true;
  // An MPEG frame begins with eleven set bits: FF FB passes, since FB & E0 is E0, but FF D8 fails
  // with C0.
  return head.size() >= 2 && static_cast<quint8>(head[0]) == 0xFF && (static_cast<quint8>(head[1]) & 0xE0) == 0xE0;
}

namespace {

constexpr qsizetype kHeadBytes = 16;

bool SameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// Stands for a request when there is no network module: it fails from the event loop as a request
// to an unreachable host does.
class UnavailableRequest : public HttpGetPort {
 public:
  explicit UnavailableRequest(HttpGetEvents events) : events_(std::move(events)) {
    // Queued so that start has stored the request before the end is reported; called directly,
    // onFinished would find no request and return without a result.
    QMetaObject::invokeMethod(&receiver_, [this] { end(); }, Qt::QueuedConnection);
  }
  QByteArray read() override { return {}; }
  void followRedirect() override {}
  void abort() override { end(); }
  HttpAnswer answer() const override {
    return {0, {}, true, QStringLiteral("downloads are not available: the network module could not be loaded")};
  }

 private:
  void end() {
    // An abort may come before the queued call, and the end must be reported once only.
    if (ended_) return;
    ended_ = true;
    // This request may be deleted from inside.
    const std::function<void()> finished = events_.finished;
    if (finished) finished();
  }

  HttpGetEvents events_;
  bool ended_ = false;
  QObject receiver_;  // the queued end goes with this request
};

}  // namespace

NetworkDownload::NetworkDownload(QObject* parent)
    : NetworkDownload([] { return MakeBackend<NetworkAccessPort>("sundrel_make_network_access"); }, parent) {}

NetworkDownload::NetworkDownload(AccessMaker makeAccess, QObject* parent)
    : Download(parent), makeAccess_(std::move(makeAccess)) {}

NetworkDownload::~NetworkDownload() {
  request_.reset();  // stops a running transfer without a word
  if (file_) file_->cancelWriting();
}

bool NetworkDownload::start(const QUrl& url, const QString& targetFile) {
  if (busy() || !DownloadAddressAllowed(url) || !DownloadTargetAllowed(targetFile)) return false;
  // Held locally until it opens, so a refused start leaves the members as they were.
  auto file = std::make_unique<QSaveFile>(targetFile);
  if (!file->open(QIODevice::WriteOnly)) return false;
  file_ = std::move(file);
  url_ = url;
  head_.clear();
  written_ = 0;
  aborted_ = false;
  failure_.clear();

  HttpGetEvents events;
  // A redirect is followed only within the same scheme, host and port.
  events.redirected = [this](const QUrl& to) {
    if (!request_) return;
    if (SameOrigin(url_, to)) {
      request_->followRedirect();
    } else {
      fail(QStringLiteral("redirect to another host refused"));
    }
  };
  events.readyRead = [this] { readAvailable(); };
  events.progress = [this](qint64 received, qint64 total) {
    // An announced total above the cap ends the transfer before that much has arrived; the
    // received count covers an unknown total.
    if (total > sizeCap() || received > sizeCap()) {
      fail(QStringLiteral("the file is larger than allowed"));
      return;
    }
    emit progress(received, total > 0 ? total : 0);
  };
  events.finished = [this] { onFinished(); };
  // The access point comes with the first download: the program's start needs no network.
  if (!access_ && makeAccess_) access_ = makeAccess_();
  if (access_) {
    request_ = access_->get(url, std::move(events));
  } else {
    request_ = std::make_unique<UnavailableRequest>(std::move(events));
  }
  return true;
}

void NetworkDownload::abort() {
  if (!request_) return;
  aborted_ = true;
  request_->abort();  // finished follows, reporting the failure
}

// The first cause wins. It is stored before the abort because finished may run inside that call
// and reads it there.
void NetworkDownload::fail(const QString& why) {
  if (!request_ || !failure_.isEmpty()) return;
  failure_ = why;
  request_->abort();  // finished follows, reporting the failure
}

void NetworkDownload::readAvailable() {
  if (!request_ || !file_ || !failure_.isEmpty()) return;
  const QByteArray data = request_->read();
  if (data.isEmpty()) return;
  // The head fills across chunks: pieces of 10 and 20 bytes add 10 and then 6.
  if (head_.size() < kHeadBytes) head_ += data.left(kHeadBytes - head_.size());
  written_ += data.size();
  if (written_ > sizeCap()) {
    fail(QStringLiteral("the file is larger than allowed"));
  } else if (file_->write(data) != data.size()) {
    fail(QStringLiteral("the file could not be written"));
  }
}

void NetworkDownload::onFinished() {
  if (!request_) return;
  // Takes in what is still unread before the outcome is judged, as this last piece can itself
  // exceed the cap or fail to be written.
  readAvailable();
  const HttpAnswer answer = request_->answer();
  DownloadResult result;
  result.httpStatus = answer.status;
  result.statusText = answer.reasonPhrase;
  const bool httpOk = result.httpStatus >= 200 && result.httpStatus < 300;
  result.ok = !aborted_ && failure_.isEmpty() && !answer.failed && httpOk;
  result.aborted = aborted_;
  // An abort outranks a recorded failure, and that outranks the server's reason phrase; the
  // network's error text is used only when the phrase is empty.
  if (aborted_) {
    result.statusText = QStringLiteral("aborted");
  } else if (!failure_.isEmpty()) {
    result.statusText = failure_;
  } else if (answer.failed && result.statusText.isEmpty()) {
    result.statusText = answer.errorText;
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
  // File and request are released before the signal, so a slot finds nothing left of this
  // transfer.
  file_.reset();
  request_.reset();  // we are inside its finished event, which allows it
  emit finished(result);
}

// Only records the call; the download stays busy until finish or abort is called.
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
  // A result passed in as ok can still turn into a failure here; one passed in as failed writes
  // nothing. The minimum keeps first() within content shorter than 16 bytes.
  if (r.ok) r.ok = content.size() <= sizeCap() && BodyAccepted(QByteArrayView(content).first(std::min(content.size(), kHeadBytes)));
  if (r.ok) r.ok = WriteFileAtomic(targets.back(), content);
  emit finished(r);
}

}  // namespace sundrel
