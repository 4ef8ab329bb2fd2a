// Downloads against a small HTTP server on the loopback address, started by the
// test: success, a server error, an abort, refused targets, and that no partial
// file is ever left under the target's name; and downloads without the network module.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/backends.h"
#include "platform/services/download.h"

namespace sundrel {
namespace {

// Byte i is the letter at i % 26, so a lost or shifted stretch shows up in a comparison unless its
// length is a multiple of 26. The first letters are "abc", which is why this body also serves as
// one that is no MP3.
QByteArray Body(int size) {
  QByteArray b(size, '\0');
  for (int i = 0; i < size; ++i) b[i] = static_cast<char>('a' + i % 26);
  return b;
}

// Answers GET requests on 127.0.0.1: "/lesson.mp3" (20000 bytes), "/slow.mp3"
// (100000 bytes, slowly), "/here" (a redirect to /lesson.mp3 on the same server),
// "/away" (a redirect to another host), anything else 404. It ends with the test.
class LoopbackServer {
 public:
  LoopbackServer() {
    // One signal may stand for several waiting connections, so the loop takes them until
    // nextPendingConnection() returns null. The server runs on the test's own thread: it answers
    // only while the test spins the event loop, as QTest::qWaitFor does.
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Each connection keeps its own request text: a new socket may reuse a freed one's address.
        auto request = std::make_shared<QByteArray>();
        // The lambda's copy of the pointer keeps the request text alive between signals. With the
        // socket as context object, the connection and the text go when the socket does.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request] { Answer(socket, *request); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    // Port 0 lets the system choose a free port, so parallel runs do not collide. url() asks the
    // server for the number afterwards.
    server_.listen(QHostAddress::LocalHost, 0);
  }
  QUrl url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
  }
  bool listening() const { return server_.isListening(); }

 private:
  static void Answer(QTcpSocket* socket, QByteArray& request) {
    // A request may arrive in pieces. readAll() takes out only what has come so far, so the pieces
    // are gathered until the blank line that ends the headers.
    request += socket->readAll();
    if (!request.contains("\r\n\r\n")) return;
    // "GET /here HTTP/1.1" split at the spaces gives "/here" at position 1. value() yields an
    // empty array when there is no such part, and that falls through to the 404.
    const QByteArray path = request.split(' ').value(1);
    if (path == "/lesson.mp3") {
      const QByteArray body = Body(20000);
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 20000\r\nConnection: close\r\n\r\n" + body);
      // disconnectFromHost() first sends what is still buffered and then closes, so the body is
      // not cut short here.
      socket->disconnectFromHost();
    } else if (path == "/here" || path == "/away") {
      // "/here" answers with a bare path, which the client resolves against the address it asked.
      // "/away" keeps the port and a path this server knows but changes the host name, so the two
      // cases differ in the host alone.
      const QByteArray to = path == "/here" ? QByteArray("/lesson.mp3")
                                            : "http://localhost:" + QByteArray::number(socket->localPort()) + "/lesson.mp3";
      socket->write("HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      socket->disconnectFromHost();
    } else if (path == "/slow.mp3") {
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n");
      // 1000 bytes every 50 ms: about five seconds for the whole file.
      auto* timer = new QTimer(socket);
      // The count lives inside the lambda and carries over from tick to tick, which needs mutable.
      // The 100th tick brings it to 100000, the promised Content-Length, and closes the
      // connection.
      QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent = 0]() mutable {
        socket->write(Body(1000));
        if ((sent += 1000) >= 100000) {
          timer->stop();
          socket->disconnectFromHost();
        }
      });
      timer->start(50);
    } else {
      socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
      socket->disconnectFromHost();
    }
  }
  QTcpServer server_;
};

// Collects what a download signals. The lambdas hold this object's address, so it must stay where
// it was built. The tests declare it after the download, so it is destroyed first, and the
// download must emit nothing from its destructor.
struct Outcome {
  explicit Outcome(Download& d) {
    QObject::connect(&d, &Download::progress, [this](qint64 r, qint64 t) { progress.append({r, t}); });
    QObject::connect(&d, &Download::finished, [this](const DownloadResult& r) {
      result = r;
      ++finished;
    });
  }
  QList<QPair<qint64, qint64>> progress;
  DownloadResult result;
  // A count rather than a flag, so that a second finished signal for the same download is noticed.
  int finished = 0;
};

// A file that cannot be opened reads as empty, the same as an empty file. Comparing with non-empty
// content therefore also proves that the file exists.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh server and an empty folder. A failed ASSERT in SetUp() keeps the test
// body from running, and target_ is only a name until something writes it.
class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.listening());
    ASSERT_TRUE(dir_.isValid());
    target_ = dir_.filePath("3.mp3");
  }
  // Lists the folder's files rather than looking at target_ alone, so a partial file left under
  // another, non-hidden name is seen too.
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files); }

  LoopbackServer server_;
  QTemporaryDir dir_;
  QString target_;
};

TEST_F(DownloadTest, WritesTheWholeFileAndReportsProgressUpToTheTotal) {
  NetworkDownload download;
  Outcome outcome(download);
  ASSERT_TRUE(download.start(server_.url("/lesson.mp3"), target_));
  EXPECT_TRUE(download.busy());
  // The refused call must not disturb the running download: the content and the single finished
  // signal checked below belong to the first start().
  EXPECT_FALSE(download.start(server_.url("/lesson.mp3"), target_)) << "a second download while one runs";
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished > 0; }, 10000));
  EXPECT_TRUE(outcome.result.ok) << outcome.result.statusText.toStdString();
  EXPECT_EQ(outcome.result.httpStatus, 200);
  ASSERT_FALSE(outcome.progress.isEmpty());
  EXPECT_EQ(outcome.progress.back(), (QPair<qint64, qint64>{20000, 20000}));
  EXPECT_EQ(ReadAll(target_), Body(20000));
  EXPECT_EQ(Files(), QStringList{"3.mp3"});
  EXPECT_FALSE(download.busy());
  EXPECT_EQ(outcome.finished, 1);
}

TEST_F(DownloadTest, AServerErrorLeavesTheOldFileAndNoPartialFile) {
  {
    // The inner scope closes the file, which flushes it to disk before the download starts.
    QFile old(target_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old recording");
  }
  NetworkDownload download;
  Outcome outcome(download);
  ASSERT_TRUE(download.start(server_.url("/missing.mp3"), target_));
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished > 0; }, 10000));
  EXPECT_FALSE(outcome.result.ok);
  EXPECT_EQ(outcome.result.httpStatus, 404);
  EXPECT_EQ(outcome.result.statusText, "Not Found");
  EXPECT_EQ(ReadAll(target_), "old recording");
  EXPECT_EQ(Files(), QStringList{"3.mp3"});
}

TEST_F(DownloadTest, AbortStopsARunningDownloadAndLeavesNothingBehind) {
  NetworkDownload download;
  Outcome outcome(download);
  // This aborts from inside the download's own progress signal, so abort() must cope with being
  // called while the download is emitting. Waiting for received > 0 makes sure that data has
  // already arrived.
  QObject::connect(&download, &Download::progress, [&](qint64 received, qint64) {
    if (received > 0) download.abort();
  });
  ASSERT_TRUE(download.start(server_.url("/slow.mp3"), target_));
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished > 0; }, 10000));
  EXPECT_FALSE(outcome.result.ok);
  EXPECT_EQ(outcome.result.statusText, "aborted");
  EXPECT_FALSE(download.busy());
  EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
  download.abort();  // idle: nothing happens
  EXPECT_EQ(outcome.finished, 1);
}

TEST_F(DownloadTest, NoServerFailsWithoutAStatus) {
  quint16 closedPort = 0;
  {
    // Listening for a moment yields a port that was free, and leaving the scope closes it again. A
    // connection there finds no listener, so there is no HTTP answer and the status stays 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    closedPort = probe.serverPort();
  }
  NetworkDownload download;
  Outcome outcome(download);
  ASSERT_TRUE(download.start(QUrl(QStringLiteral("http://127.0.0.1:%1/a.mp3").arg(closedPort)), target_));
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished > 0; }, 10000));
  EXPECT_FALSE(outcome.result.ok);
  EXPECT_EQ(outcome.result.httpStatus, 0);
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(DownloadTest, RefusesTargetsThatAreNotAFileAndAddressesThatAreNotWeb) {
  NetworkDownload download;
  struct Case {
    QUrl url;
    QString target;
  };
  // The first three cases pair a good address with a bad target, the others a good target with a
  // bad address, so each refusal has one cause. One download object serves them all and must stay
  // idle after each refusal.
  const Case cases[] = {
      {server_.url("/lesson.mp3"), dir_.path()},                         // a folder
      {server_.url("/lesson.mp3"), QString()},                           // no name
      {server_.url("/lesson.mp3"), dir_.filePath("no/such/dir/3.mp3")},  // no folder
      {QUrl("file:///etc/hostname"), target_},
      {QUrl("ftp://127.0.0.1/3.mp3"), target_},
      {QUrl("http://example.com/3.mp3"), target_},  // plain http only to the loopback address
      {QUrl("not a url"), target_},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(download.start(c.url, c.target)) << c.url.toString().toStdString() << " -> " << c.target.toStdString();
    EXPECT_FALSE(download.busy());
  }
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(DownloadTest, RedirectsOnlyWithinTheSameHostAndBodiesWithinTheCapAndCheck) {
  struct Case {
    const char* path;
    qint64 cap;
    bool mp3Only;
    bool ok;
  };
  // The body has 20000 bytes, so a cap of 19999 is one byte too small while 20000 just fits: the
  // cap itself is allowed.
  const Case cases[] = {
      {"/here", kDefaultDownloadSizeCap, false, true},
      {"/away", kDefaultDownloadSizeCap, false, false},  // localhost is another host name
      {"/lesson.mp3", 19999, false, false},
      {"/lesson.mp3", 20000, false, true},
      {"/lesson.mp3", kDefaultDownloadSizeCap, true, false},  // the body is no MP3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Clears the file of an earlier successful case, which would otherwise show up in the Files()
    // check of a failing one.
    QFile::remove(target_);
    NetworkDownload download;
    download.setSizeCap(c.cap);
    if (c.mp3Only) download.setBodyCheck(LooksLikeMp3);
    Outcome outcome(download);
    // start() accepts the failing cases as well. Redirects, size and content are known only once
    // the server answers, so those failures come through finished.
    ASSERT_TRUE(download.start(server_.url(c.path), target_));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished > 0; }, 10000));
    EXPECT_EQ(outcome.result.ok, c.ok) << outcome.result.statusText.toStdString();
    EXPECT_EQ(Files(), c.ok ? QStringList{"3.mp3"} : QStringList{});
  }
}

TEST_F(DownloadTest, ADownloadReleasedMidTransferLeavesNothingBehind) {
  {
    NetworkDownload download;
    Outcome outcome(download);
    ASSERT_TRUE(download.start(server_.url("/slow.mp3"), target_));
    // Waits until bytes have arrived, so that the scope ends in the middle of the transfer and not
    // before it began.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcome.progress.isEmpty() && outcome.progress.back().first > 0; }, 10000));
  }
  // Runs the event loop for about four more ticks of the server's timer, giving late socket events
  // and deferred deletions the chance to leave a file behind.
  QTest::qWait(200);
  EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
}

TEST_F(DownloadTest, TheAccessPointComesWithTheFirstDownloadAndServesTheNext) {
  int made = 0;
  // The factory counts its calls: none at construction, one at the first start(), and no more for
  // the second round, which reuses the access point.
  NetworkDownload download([&made] {
    ++made;
    return MakeBackend<NetworkAccessPort>("sundrel_make_network_access");
  });
  Outcome outcome(download);
  EXPECT_EQ(made, 0) << "made before it is needed";
  for (int round = 1; round <= 2; ++round) {
    QFile::remove(target_);
    ASSERT_TRUE(download.start(server_.url("/lesson.mp3"), target_));
    // One Outcome counts over both rounds, so the wait compares with the round number. A test for
    // more than zero would hold at once in round 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished == round; }, 10000));
    EXPECT_TRUE(outcome.result.ok) << outcome.result.statusText.toStdString();
    EXPECT_EQ(ReadAll(target_), Body(20000));
  }
  EXPECT_EQ(made, 1);
}

// Without the network module a download starts and fails from the event loop, as one to a host
// that does not answer: no status, a message that says why, the old file as it was.
TEST(DownloadWithoutModuleTest, FailsSoonWithAReasonAndLeavesTheTargetAlone) {
  QTemporaryDir dir;
  const QString target = dir.filePath("3.mp3");
  {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old recording");
  }
  for (const bool abortFirst : {false, true}) {
    SCOPED_TRACE(abortFirst ? "aborted" : "left to fail");
    // A factory that returns null stands for the absent module. start() still returns true, and
    // the failure is reported later.
    NetworkDownload download([] { return std::unique_ptr<NetworkAccessPort>(); });
    Outcome outcome(download);
    ASSERT_TRUE(download.start(QUrl("https://audio.sundrel.example/3.mp3"), target));
    EXPECT_TRUE(download.busy());
    EXPECT_EQ(outcome.finished, 0) << "finished came from inside start()";
    if (abortFirst) {
      download.abort();
      // No event loop runs between abort() and this check, so abort() itself must emit finished
      // before it returns.
      EXPECT_EQ(outcome.finished, 1);
      EXPECT_TRUE(outcome.result.aborted);
      EXPECT_EQ(outcome.result.statusText, "aborted");
    } else {
      ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished > 0; }, 10000));
      EXPECT_FALSE(outcome.result.aborted);
      EXPECT_TRUE(outcome.result.statusText.contains("network module")) << outcome.result.statusText.toStdString();
    }
    EXPECT_FALSE(outcome.result.ok);
    EXPECT_EQ(outcome.result.httpStatus, 0);
    EXPECT_FALSE(download.busy());
    // Lets a failure still queued from start() run. After an abort it must not produce a second
    // finished signal.
    QCoreApplication::processEvents();
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(ReadAll(target), "old recording");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"3.mp3"});
  }
}

// Plain http goes only to the loopback address, however the address is written; QHostAddress
// judges the same.
TEST(DownloadRulesTest, PlainHttpOnlyToTheLoopbackAddress) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"http://127.0.0.1/a.mp3", true},
      {"http://127.255.255.254:8080/a.mp3", true},
      {"http://127.1/a.mp3", true},
      {"http://0x7f.1/a.mp3", true},
      {"http://2130706433/a.mp3", true},
      {"http://localhost/a.mp3", true},
      {"http://LocalHost/a.mp3", true},
      {"http://[::1]/a.mp3", true},
      {"http://[0:0:0:0:0:0:0:1]:8080/a.mp3", true},
      {"http://[::1%25lo]/a.mp3", true},
      {"http://[::ffff:127.0.0.1]/a.mp3", true},
      {"http://[::ffff:7f00:1]/a.mp3", true},
      {"http://128.0.0.1/a.mp3", false},
      {"http://126.255.255.255/a.mp3", false},
      {"http://0/a.mp3", false},
      {"http://127.0.0.256/a.mp3", false},
      {"http://127.0.0.1./a.mp3", false},
      {"http://127.0.0.1.example.com/a.mp3", false},
      {"http://localhost.example.com/a.mp3", false},
      {"http://[::]/a.mp3", false},
      {"http://[::2]/a.mp3", false},
      {"http://[::127.0.0.1]/a.mp3", false},
      {"http://[::ffff:128.0.0.1]/a.mp3", false},
      {"http://[fe80::1%25lo]/a.mp3", false},
      {"http://[1::1]/a.mp3", false},
      {"https://example.com/a.mp3", true},
      {"https://[2001:db8::1]/a.mp3", true},
      {"ftp://127.0.0.1/a.mp3", false},
      {"file:///tmp/a.mp3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const QUrl url(QString::fromLatin1(c.url));
    EXPECT_EQ(DownloadAddressAllowed(url), c.allowed);
    // QHostAddress reads literal addresses and looks up no names, so localhost is left out. QUrl
    // lowercases the host, which covers LocalHost too. Other names give a null address, not
    // loopback, which agrees with their refusal.
    if (url.scheme() == "http" && url.host() != "localhost") {
      EXPECT_EQ(QHostAddress(url.host()).isLoopback(), c.allowed);
    }
  }
}

TEST(DownloadRulesTest, Mp3Starts) {
  EXPECT_TRUE(LooksLikeMp3("ID3\x04"));
  EXPECT_TRUE(LooksLikeMp3("\xFF\xFB\x90"));
  EXPECT_FALSE(LooksLikeMp3("<html>"));
  // A lone first byte is too short to decide on, so it is refused, as is the empty body below.
  EXPECT_FALSE(LooksLikeMp3("\xFF"));
  EXPECT_FALSE(LooksLikeMp3(""));
}

// The fake touches no network: the test plays the server through sendProgress() and finish(). Only
// a finish() with ok set writes the content to the target.
TEST(FakeDownloadTest, RecordsTheRequestAndWritesTheContentOnlyOnSuccess) {
  QTemporaryDir dir;
  FakeDownload download;
  Outcome outcome(download);
  const QString target = dir.filePath("1.mp3");
  ASSERT_TRUE(download.start(QUrl("http://example.invalid/1.mp3"), target));
  EXPECT_FALSE(download.start(QUrl("http://example.invalid/2.mp3"), target));
  download.sendProgress(10, 0);
  download.abort();
  EXPECT_FALSE(outcome.result.ok);
  EXPECT_FALSE(QFile::exists(target));
  ASSERT_TRUE(download.start(QUrl("http://example.invalid/1.mp3"), target));
  download.finish({true, 200, "OK"}, "data");
  EXPECT_TRUE(outcome.result.ok);
  EXPECT_EQ(ReadAll(target), "data");
  // Two addresses, not three: the start() refused while the first download ran is not recorded.
  EXPECT_EQ(download.urls.size(), 2);
  EXPECT_EQ(outcome.progress, (QList<QPair<qint64, qint64>>{{10, 0}}));
}

}  // namespace
}  // namespace sundrel
