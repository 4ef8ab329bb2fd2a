#pragma once
// The program's side of QNetworkAccessManager and its replies (src/backends/network.cpp): GET
// requests whose redirects wait for the program's word, as NetworkDownload needs them. The
// module's sundrel_make_network_access() makes a NetworkAccessPort, owned by the caller.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace sundrel {

// How a request ended.
struct HttpAnswer {
  int status = 0;        // the HTTP status code; 0 when no answer came
  QString reasonPhrase;  // the server's text with the status
  bool failed = false;   // no answer, an error status, an abort, a transfer that broke off...
  QString errorText;     // what went wrong, when failed
};

// What a request reports, each from the event loop (finished also from inside abort()). The
// request may be deleted from inside any of them.
struct HttpGetEvents {
  // The server sends the request on to `target` (resolved against the address it answered
  // for); the request waits for followRedirect() or abort().
  std::function<void(const QUrl& target)> redirected;
  // Body bytes wait in read().
  std::function<void()> readyRead;
  // Body bytes received so far and the expected total (-1 when the server gave none).
  std::function<void(qint64 received, qint64 total)> progress;
  // The request has ended, once; answer() and the last of read() stay until it is deleted.
  std::function<void()> finished;
};

// One running GET. Deleting it while it runs drops it without finished.
class HttpGetPort {
 public:
  virtual ~HttpGetPort() = default;
  // The body bytes received and not yet read; none once aborted.
  virtual QByteArray read() = 0;
  // Follows the redirect just reported.
  virtual void followRedirect() = 0;
  // Stops the request; finished follows at once. Nothing once it has ended.
  virtual void abort() = 0;
  // How it ended; meaningful once finished has come.
  virtual HttpAnswer answer() const = 0;
};

class NetworkAccessPort {
 public:
  virtual ~NetworkAccessPort() = default;
  // Starts a GET of `url`, owned by the caller, that reports through `events`. Its requests are
  // deleted before it is.
  virtual std::unique_ptr<HttpGetPort> get(const QUrl& url, HttpGetEvents events) = 0;
};

}  // namespace sundrel
