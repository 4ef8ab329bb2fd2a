// The running program on a copy of the sample folder, with the real players: the video bar plays
// and pauses the lesson continuously and moves on to the next lesson from the last sentence; the
// word labels and Chinese masks follow a window re-layout; the right button on the sentence play
// button opens the speed menu.
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

class VideoBarProgramTest : public ::testing::Test {
 protected:
  VideoBarProgramTest() : folder(ProgramFolder::CopyOfSample()), app(folder.Path(), platform) {
    app.Start();
    SharedState& s = app.state;
    s.ModeIndex = StudyMode::Video;
    s.GetCurrentPath =
        app.Path(QStringLiteral("Sound\\") + s.CurrentBook + "\\" + QString::number(s.LessonIndex) + ".mp3");
    app.media().VoiceSet();
    app.media().VoiceOpen();
    app.presentation().ShowCurrentSen();
  }

  void Click(CommandButton* button) {
    QAbstractButton* widget = testing::ReachableButton(button);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  ProgramFolder folder;
  QtPlatform platform;
  App app;
};

TEST_F(VideoBarProgramTest, PlayRunsThroughTheSentencesAndPauseStopsWhereItStands) {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  ASSERT_GE(RoundToInt32(Val(form.SenCountLabel->Caption())), 2);
  const double start = s.S1.number();
  form.VideoReadCommand->SetVisible(true);
  form.VideoPauseCommand->SetVisible(false);
  Click(form.VideoReadCommand);
  EXPECT_TRUE(app.video().VideoTimer.enabled());
  EXPECT_TRUE(form.VideoPauseCommand->Visible());
  MediaPlayer& player = app.media().SentencePlayer();
  ASSERT_TRUE(RunEventsUntil([&] { return player.position() > start + 0.3; }, 20000)) << "the lesson never played";
  Click(form.VideoPauseCommand);
  EXPECT_EQ(player.state(), PlayState::Paused);
  EXPECT_FALSE(app.video().VideoTimer.enabled());
  EXPECT_TRUE(form.VideoReadCommand->Visible());
}

TEST_F(VideoBarProgramTest, NextAtTheLastSentenceOpensTheNextLessonAndPlaysOn) {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  const int lesson = s.LessonIndex;
  // Video mode stays on only in a video course, and the sample folder has none: the mode switch
  // takes this one for a video course (the recordings played stay its sound files).
  app.modes().videoRules.videoCourseList = QStringLiteral("$") + s.CurrentBook + QStringLiteral("$");
  s.f = RoundToInt32(Val(form.SenCountLabel->Caption()));
  app.presentation().ShowCurrentSen();
  ASSERT_FALSE(form.SenNextCommand->Enabled());
  app.Form2->AutoNextLesson->SetChecked(true);
  Click(form.VideoNextCommand);
  EXPECT_EQ(s.LessonIndex, lesson + 1);
  EXPECT_EQ(s.f, 1);
  // The loader, finding video mode, starts continuous play in the new lesson.
  EXPECT_TRUE(app.video().VideoTimer.enabled());
  EXPECT_TRUE(form.VideoPauseCommand->Visible());
  MediaPlayer& player = app.media().SentencePlayer();
  EXPECT_TRUE(RunEventsUntil([&] { return player.state() == PlayState::Playing; }, 20000));
}

TEST_F(VideoBarProgramTest, WordLabelsAndMasksFollowAReLayout) {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  s.ModeIndex = StudyMode::SentenceStudy;
  // The lesson's longest sentence, so that a narrow panel needs several lines.
  int longest = 1;
  for (int i = 1; i <= s.AllSenCount; ++i)
    if (form.BasicLabel(i).Caption().count(u'^') > form.BasicLabel(longest).Caption().count(u'^')) longest = i;
  s.f = longest;
  app.presentation().ShowCurrentSen();
  const int n = s.SenWordCount;
  ASSERT_GE(n, 5);
  // The narrowest window of a screen at half the design's ratio: the sentence panel narrower
  // than the sentence's line, so that the sentence needs several lines.
  s.DpiRatio = 0.5f;
  form.SetWidth(12780 * s.DpiRatio);
  app.frame().WinMax();
  ASSERT_LT(form.SenModePicture->Width(), 12780 * s.DpiRatio);
  int breaks = 0;
  for (int i = 2; i <= n; ++i) {
    const DrawnLabel& word = form.SenWordLabel(i);
    const DrawnLabel& before = form.SenWordLabel(i - 1);
    if (word.Top() == before.Top()) continue;
    ++breaks;
    EXPECT_FLOAT_EQ(word.Top(), before.Top() + before.Height() + 30 * s.DpiRatio) << i;
  }
  EXPECT_GE(breaks, 1);
  // The mask covers the Chinese line where the pass put it.
  const Label& mask = form.Label1(114);
  const Label& chinese = *form.SenChineseLabel;
  EXPECT_EQ(QRectF(mask.Left(), mask.Top(), mask.Width(), mask.Height()),
            QRectF(chinese.Left(), chinese.Top(), chinese.Width(), chinese.Height()));
}

TEST_F(VideoBarProgramTest, TheRightButtonOnTheSentencePlayButtonOpensTheSpeedMenu) {
  QStringList opened;
  SetPopupHook([&opened](MenuItem& menu, const QPoint&) { opened << menu.Name(); });
  QAbstractButton* play = testing::ReachableButton(app.Form1->SenPlayCommand);
  ASSERT_NE(play, nullptr);
  QTest::mousePress(play, Qt::RightButton);
  QTest::mouseRelease(play, Qt::RightButton);
  SetPopupHook(nullptr);
  EXPECT_EQ(opened, QStringList{"RightMenu"});
}

}  // namespace
}  // namespace sundrel
