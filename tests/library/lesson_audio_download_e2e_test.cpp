// The running program with the real players and the real network download on a copy of the sample
// folder whose lesson 2 of the textbook has lost its recording. A small HTTP server on the loopback
// address stands for the first download host: opening the lesson shows the download window with
// its progress, the recording lands in Sound\<book>\ and the lesson plays. A sentence of it then
// goes into notebook 1, plays from its source when the notebook is open, and is deleted there.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/download_form.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

const QString kBook = QStringLiteral("入门英语第一册");
const QString kRecording = QStringLiteral("Sound/入门英语第一册/2.mp3");
const QString kNotebook = QStringLiteral("Book/我的笔记本/1.dat");
constexpr int kLesson2Node = 4;     // 入门英语第一册 is node 2, its lessons 3 to 5

// Serves `body` at "/first/rumen1/2.mp3" in pieces of 4 KB every 20 ms; 404 for anything else.
class LoopbackHost {
 public:
  explicit LoopbackHost(QByteArray body) : body_(std::move(body)) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
          *request += socket->readAll();
          if (request->contains("\r\n\r\n")) Answer(socket, request->split(' ').value(1));
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    server_.listen(QHostAddress::LocalHost, 0);
  }
  QString base(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path); }
  bool listening() const { return server_.isListening(); }

 private:
  void Answer(QTcpSocket* socket, const QByteArray& path) {
    if (path != "/first/rumen1/2.mp3") {
      socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      socket->disconnectFromHost();
      return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(body_.size()) +
                  "\r\nConnection: close\r\n\r\n");
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent = qsizetype(0)]() mutable {
      socket->write(body_.mid(sent, 4096));
      if ((sent += 4096) >= body_.size()) {
        timer->stop();
        socket->disconnectFromHost();
      }
    });
    timer->start(20);
  }

  QByteArray body_;
  QTcpServer server_;
};

TEST(LessonAudioDownloadEndToEnd, TheMissingRecordingIsFetchedPlayedAndServesTheNotebook) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QByteArray recording = folder.ReadBytes(kRecording);
  ASSERT_GT(recording.size(), 30000) << "the sample's generated recording";
  folder.Remove(kRecording);
  LoopbackHost host(recording);
  ASSERT_TRUE(host.listening());

  QtPlatform platform;
  ScriptedDialogs dialogs;  // answers the once-only download notice
  App app(folder.Path(), platform);
  app.Start();
  DownLoadForm& window = *app.DownLoadForm;
  window.hosts = {host.base("/first/"), host.base("/download/")};

  // The lesson without its recording: the window shows the progress, then the file is there.
  app.library().TreeView1_NodeClick(kLesson2Node);
  ASSERT_EQ(app.state.CurrentBook, kBook);
  ASSERT_EQ(app.state.LessonIndex, 2);
  EXPECT_TRUE(window.isVisible());
  ASSERT_TRUE(RunEventsUntil([&] { return window.lblProgress->Caption().startsWith(QStringLiteral("已下载")); }, 20000));
  EXPECT_TRUE(window.lblProgress->Caption().endsWith(u'%'));
  EXPECT_TRUE(window.isVisible());
  ASSERT_TRUE(RunEventsUntil([&] { return !window.isVisible() && folder.Exists(kRecording); }, 30000));
  EXPECT_EQ(folder.ReadBytes(kRecording), recording);
  MediaPlayer& player = app.media().WindowsMediaPlayer1();
  EXPECT_TRUE(player.source().endsWith(QStringLiteral("入门英语第一册/2.mp3"))) << player.source().toStdString();
  EXPECT_TRUE(RunEventsUntil([&] { return player.position() > 0.3; }, 10000)) << "the lesson plays";
  // The size check a second later keeps the file.
  RunEventsUntil([] { return false; }, 1300);
  EXPECT_TRUE(folder.Exists(kRecording));
  for (const auto& shown : dialogs.Log()) EXPECT_FALSE(shown.prompt.contains(QStringLiteral("失败"))) << shown.prompt.toStdString();

  // Sentence 2 into notebook 1; in the notebook it plays from this lesson's recording.
  const int before = static_cast<int>(lesson::SplitRecords(folder.ReadText(kNotebook)).size());
  Form2& menus = *app.Form2;
  menus.CurrentNoteIndex_Click(0);
  app.state.f = 2;
  app.presentation().ShowCurrentSen();
  menus.ToNote->Action()->trigger();
  ASSERT_EQ(lesson::SplitRecords(folder.ReadText(kNotebook)).size(), before + 1);
  player.stop();
  app.library().TreeView1_NodeClick(app.Form1->TreeView1->NodeIndex(QStringLiteral("我的笔记本")) + 1);
  ASSERT_EQ(app.state.CurrentBook, QStringLiteral("我的笔记本"));
  ASSERT_EQ(app.state.AllSenCount, before + 1);
  app.state.f = app.state.AllSenCount;
  app.presentation().ShowCurrentSen();
  EXPECT_EQ(app.state.NoteCurrentBook, kBook);
  EXPECT_TRUE(player.source().endsWith(QStringLiteral("入门英语第一册/2.mp3"))) << player.source().toStdString();
  app.modes().SenPlayCommand_Click();
  EXPECT_TRUE(RunEventsUntil([&] { return player.state() == PlayState::Playing && player.position() > 0; }, 10000));

  // Deleted from the notebook by the same item.
  menus.ToNote->Action()->trigger();
  EXPECT_EQ(lesson::SplitRecords(folder.ReadText(kNotebook)).size(), before);
  EXPECT_EQ(dialogs.Log().back().prompt, QStringLiteral("已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"));
}

}  // namespace
}  // namespace sundrel
