// The lesson-audio download window on the fake platform: a lesson whose recording is missing opens
// it, the first host is asked 300 ms later, the file's size is checked a second after a success,
// the second host follows a failure, and a stop or a closed window ends the download for good.

#include <QFileInfo>
#include <gtest/gtest.h>

#include "library/download_form.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "platform/manual_clock.h"
#include "platform/media/media_player.h"
#include "platform/services/download_progress.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"

namespace sundrel::testing {
namespace {

// Compared in full with the prompt shown, so a change of wording in the program has to be repeated
// here.
const QString kFailure = QStringLiteral("下载语音文件失败，请检查网络状态，或关闭本软件重新运行后再试。");
// Relative to the program folder; the checks on the full target path therefore look only at its
// end.
const QString kRecording = QStringLiteral("Sound/入门英语第一册/1.mp3");

// Replacing three bytes by three keeps the length at exactly size, which the tests at the size
// thresholds depend on.
QByteArray Mp3OfSize(qint64 size) {
  QByteArray body(size, '\0');
  body.replace(0, 3, "ID3");
  return body;
}

// Every test begins with the window open for lesson 1 and its first request still waiting for the
// 300 ms to pass on the manual clock.
class DownloadFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.Start();
    ASSERT_TRUE(program.app().DownLoadForm.IsLoaded()) << "the missing recording opens the window";
    // Must happen before the clock advances, as the first request is built from these hosts.
    Window().hosts = {QStringLiteral("http://127.0.0.1:1/first/"), QStringLiteral("http://127.0.0.1:1/download/")};
    // Drops the messages of the start, so Prompts reports only what the test itself causes.
    program.TakeMessages();
  }
  // Fetched anew on each call, because opening another lesson can replace the window.
  DownLoadForm& Window() { return *program.app().DownLoadForm; }
  void Advance(int ms) { program.platform.manualClock.advance(ms); }
  // The newest download, or null before the first one is created.
  FakeDownload* Running() { return program.platform.downloads.empty() ? nullptr : program.platform.downloads.back().data(); }
  std::vector<QString> Prompts() {
    std::vector<QString> prompts;
    for (const auto& shown : program.TakeMessages()) prompts.push_back(shown.prompt);
    return prompts;
  }
  QString Opened() { return program.app().media().WindowsMediaPlayer1().source(); }

  LessonProgram program;
};

// Follows a file through both hosts. The first accepts 10000 bytes and the second 30000, so a
// 9999-byte file is deleted and asked for again.
TEST_F(DownloadFormTest, TheSizeCheckOfEachHost) {
  struct Case {
    qint64 firstSize;   // 0: the first host fails
    qint64 secondSize;  // 0: not asked
    bool kept;
  };
  const Case cases[] = {
      {10000, 0, true},       // at the first host's threshold
      {9999, 30000, true},    // one byte under: deleted, the second host at its threshold
      {0, 29999, false},      // the second host one byte under its threshold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstSize);
    // Without this, a recording kept by the previous case would still be there and the click would
    // have nothing to download.
    program.folder.Remove(kRecording);
    program.Click(kTextbookNode + 1);
    FakeDownload* first = Running();
    ASSERT_TRUE(first);
    // Requests are counted from here, since a download object may already hold those of earlier
    // cases.
    const qsizetype asked = first->urls.size();
    Advance(300);
    ASSERT_EQ(first->urls.size(), asked + 1);
    ASSERT_TRUE(first->busy());
    EXPECT_EQ(first->urls.back().toString(), QStringLiteral("http://127.0.0.1:1/first/rumen1/1.mp3"));
    EXPECT_TRUE(first->targets.back().endsWith(kRecording));
    EXPECT_FALSE(Window().cmdStart->Enabled());
    EXPECT_EQ(Window().Caption(), QStringLiteral("下载中……"));
    if (c.firstSize > 0) {
      first->finish({true, 200, "OK"}, Mp3OfSize(c.firstSize));
      EXPECT_TRUE(Opened().endsWith(kRecording)) << "the lesson plays at once";
      // Runs the delayed size check. Until then the file is in place and already playing, even if
      // it turns out too short.
      Advance(1000);
    } else {
      first->finish({false, 404, "Not Found"});
    }
    EXPECT_FALSE(Window().isVisible());
    if (c.secondSize > 0) {
      // No clock advance is needed here: the second request goes out as soon as the first fails or
      // its file is found too short.
      ASSERT_TRUE(first->busy());
      EXPECT_EQ(first->urls.back().toString(), QStringLiteral("http://127.0.0.1:1/download/rumen1/1.mp3"));
      EXPECT_FALSE(program.folder.Exists(kRecording)) << "the short file is gone before the second host";
      first->finish({true, 200, "OK"}, Mp3OfSize(c.secondSize));
      Advance(1000);
    }
    EXPECT_EQ(program.folder.Exists(kRecording), c.kept);
    // The failure prompt appears only once the second host has failed too; a short file from the
    // first host passes silently.
    EXPECT_EQ(Prompts(), c.kept ? std::vector<QString>{} : std::vector<QString>{kFailure});
    EXPECT_TRUE(Window().cmdStart->Enabled());
    EXPECT_EQ(Window().Caption(), QStringLiteral("空闲中"));
  }
}

TEST_F(DownloadFormTest, ProgressAndASecondStartWhileBusy) {
  Advance(300);
  FakeDownload* running = Running();
  ASSERT_TRUE(running);
  // A total of 0, as when the size is not known yet, has to give 0% and not a division by zero.
  running->sendProgress(0, 0);
  EXPECT_EQ(Window().lblProgress->Caption(), QStringLiteral("已下载0%"));
  EXPECT_EQ(Window().pb->Value(), 0);
  // 2999 of 4000 is 74.975 percent; the expected 74 shows that the value is cut off, not rounded.
  running->sendProgress(2999, 4000);
  EXPECT_EQ(Window().lblProgress->Caption(), QStringLiteral("已下载74%"));
  EXPECT_EQ(Window().pb->Value(), 74);
  // The second start is refused with false, and the running download receives no further address.
  EXPECT_FALSE(Window().m_oFileDownload->StartDownloading(QStringLiteral("http://127.0.0.1:1/x.mp3"),
                                                          program.folder.FilePath("x.mp3")));
  EXPECT_EQ(running->urls.size(), 1);
}

TEST_F(DownloadFormTest, StopIsNotFailureAndAClosedWindowEndsItsDownload) {
  Advance(300);
  // A QPointer turns null when its object is deleted, which is how the test later sees that the
  // download went with its window.
  QPointer<FakeDownload> first = Running();
  ASSERT_TRUE(first);
  Window().cmdStop_Click();
  EXPECT_EQ(first->aborts, 1);
  // Longer than both the 300 ms start delay and the one-second size check, so a timer left running
  // would have fired.
  Advance(2000);
  EXPECT_EQ(first->urls.size(), 1) << "no second host after a stop";
  EXPECT_TRUE(Prompts().empty());
  EXPECT_TRUE(Window().cmdStart->Enabled());

  // A lesson opened while a download runs closes the window and its download.
  Window().cmdStart_Click();
  // A start by the button asks at once, without the 300 ms delay, and uses the same download
  // object again.
  ASSERT_TRUE(first->busy());
  program.WriteLesson(kTextbook, 2, LessonOf(2));
  program.Click(kTextbookNode + 2);
  EXPECT_TRUE(first.isNull()) << "the old window released its download";
  EXPECT_FALSE(program.folder.Exists(kRecording));
  // The window for lesson 2 waits its own 300 ms before asking.
  Advance(300);
  ASSERT_TRUE(Running());
  EXPECT_TRUE(Running()->urls.back().toString().endsWith(QStringLiteral("/rumen1/2.mp3")));
}

TEST_F(DownloadFormTest, ABookWithoutAnAddressCodeDownloadsNothing) {
  Advance(300);
  const size_t before = program.platform.downloads.size();
  // Ends the running request first, so that what follows is due to the missing code and not to a
  // busy download.
  Window().cmdStop_Click();
  Window().ForLesson(QStringLiteral("没有地址的课本"), 1);
  Window().cmdStart_Click();
  EXPECT_EQ(program.platform.downloads.size(), before);
  // The single address is the one asked for before the stop; the start for this book added none
  // and created no new download.
  EXPECT_EQ(Running()->urls.size(), 1);
  const auto prompts = Prompts();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_TRUE(prompts[0].contains(QStringLiteral("下载离线语音包")));
  // The start button must stay usable after the refusal, as no download will finish later to
  // enable it again.
  EXPECT_TRUE(Window().cmdStart->Enabled());
}

}  // namespace
}  // namespace sundrel::testing
