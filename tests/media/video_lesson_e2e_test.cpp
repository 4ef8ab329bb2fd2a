// The sample folder's video lesson: the real default engine shows its pictures, and in video
// mode the program plays it through sentence by sentence, over the video panel, into the next
// lesson or to a pause at its end.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_library.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "platform/media/fake_media_player.h"
#include "platform/media/qt_media_player.h"
#include "platform/run_events.h"
#include "platform/controls/video_surface.h"
#include "support/machine_needs.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "build_paths.h"

namespace sundrel {
namespace {

const QString kVideoBook = QStringLiteral("情景英语第一册视频版");

QString SampleVideo(int lesson) {
  return QStringLiteral(SUNDREL_PROGRAM_DIR "/Sound/") + kVideoBook + QStringLiteral("/%1.wmv").arg(lesson);
}

// Counts the pictures a video sink receives after the first whose time and content differ from
// it: the picture moves.
struct PictureChanges {
  explicit PictureChanges(QVideoSink* sink) {
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &context, [this](const QVideoFrame& frame) {
      if (!frame.isValid()) return;
      const QImage image = frame.toImage();
      if (firstTime < 0) {
        first = image;
        firstTime = frame.startTime();
      } else if (frame.startTime() != firstTime && image != first) {
        ++count;
      }
    });
  }
  QObject context;
  QImage first;
  qint64 firstTime = -1;
  int count = 0;
};

TEST(VideoLessonTest, TheDefaultEngineShowsThePicturesOfTheSampleVideo) {
  QWidget window;
  window.resize(320, 240);
  VideoSurface surface(&window, QStringLiteral("surface"));
  surface.setGeometry(window.rect());
  window.show();
  PictureChanges changes(surface.Output()->findChild<QVideoSink*>());
  DefaultEnginePlayer player;
  player.setVideoOutput(&surface);
  bool failed = false;
  QObject::connect(&player, &MediaPlayer::failed, &window, [&failed] { failed = true; });
  player.open(SampleVideo(1));
  if (!QTest::qWaitFor([&] { return player.status() == MediaStatus::Loaded || failed; }, 10000) || failed)
    return testing::NotOnThisMachine("the media service cannot open the sample video here (GStreamer's asfdemux missing?)");
  player.play();
  // 25 pictures a second: well over ten in the first second and a half, however busy the machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return changes.count >= 10; }, 5000)) << "changed pictures: " << changes.count;
  EXPECT_GT(player.position(), 0.3) << "the video plays on";
  EXPECT_FALSE(changes.first.isNull()) << "the first picture reaches the widget";
}

// The running program with the real players: the video lesson's tab, then its play button; the
// picture moves in the host window over the video panel.
TEST(VideoLessonTest, TheProgramPlaysTheMovingPictureOverTheVideoPanel) {
  testing::ProgramFolder folder(testing::ProgramFolder::CopyOfSample());
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  app.library().TreeView1_NodeClick(form.TreeView1->NodeIndex(kVideoBook) + 1);
  ASSERT_EQ(app.state.CurrentBook, kVideoBook);
  app.modes().TabImage_Click(StudyMode::Video);
  const VideoForm& window = *app.VideoForm;
  PictureChanges changes(window.WindowsMediaPlayer1->Output()->findChild<QVideoSink*>());
  app.modes().VideoReadCommand_Click();
  EXPECT_TRUE(RunEventsUntil([&] { return changes.count >= 10; }, 20000)) << "changed pictures: " << changes.count;
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Left(), form.Left() + form.VideoModePicture->Left() + 75 * app.state.DpiRatio);
  EXPECT_EQ(window.Top(), form.Top() + 1385 * app.state.DpiRatio);
  EXPECT_EQ(window.Width(), form.Picture8->Width());
  EXPECT_EQ(window.WindowsMediaPlayer1->Width(), window.Width()) << "the player fills the window";
}

// The program on a copy of the sample folder with the fake players, on the video book's first
// lesson in video mode.
struct VideoLesson : testing::StudySession {
  explicit VideoLesson(bool autoNext)
      : StudySession({}, StudyMode::Video, false,
                     std::make_unique<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample())) {
    app.Form2->AutoNextLesson->SetChecked(autoNext);
    const int book = form().TreeView1->NodeIndex(kVideoBook);
    EXPECT_NE(book, 0);
    app.library().TreeView1_NodeClick(book + 1);
  }
};

TEST(VideoLessonTest, VideoModeFollowsTheLessonOverTheVideoPanel) {
  VideoLesson session(/*autoNext=*/false);
  SharedState& s = session.state();
  Form1& form = session.form();
  ASSERT_EQ(s.CurrentBook, kVideoBook);
  ASSERT_EQ(s.LessonIndex, 1);
  const VideoForm& window = *session.app.VideoForm;
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Left(), form.Left() + form.VideoModePicture->Left() + 75 * s.DpiRatio);
  EXPECT_EQ(window.Top(), form.Top() + 1385 * s.DpiRatio);
  EXPECT_EQ(window.Width(), form.Picture8->Width());
  EXPECT_EQ(window.Height(), form.Picture8->Height());
  EXPECT_TRUE(session.app.video().VideoTimer.enabled()) << "the lesson plays as it opens";

  // Each sentence becomes current once the video has passed the one before.
  QList<int> sentences{s.f};
  ASSERT_TRUE(session.AdvanceUntil(
      [&] {
        if (sentences.last() != s.f) sentences << s.f;
        return !session.app.video().VideoTimer.enabled();
      },
      60000));
  EXPECT_EQ(sentences, (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(session.Player().state(), PlayState::Paused) << "the lesson's end pauses the video";
  EXPECT_TRUE(form.VideoReadCommand->Visible());
  EXPECT_EQ(s.LessonIndex, 1);
}

TEST(VideoLessonTest, TheLessonsEndOpensTheNextLessonWhenAsked) {
  VideoLesson session(/*autoNext=*/true);
  SharedState& s = session.state();
  ASSERT_TRUE(session.AdvanceUntil([&] { return s.LessonIndex == 2; }, 60000));
  EXPECT_EQ(s.f, 1);
  EXPECT_TRUE(session.app.video().VideoTimer.enabled());
  EXPECT_EQ(session.Player().state(), PlayState::Playing) << "the next lesson plays on";
}

}  // namespace
}  // namespace sundrel
