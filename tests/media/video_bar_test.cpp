// The control bar under the video: play starts or resumes continuous play (from sentence 1 once
// the stored position lies past the lesson), pause stops it, and the step buttons end it with a
// single reading under the sentence-end watch. The play and pause buttons take turns.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "support/study_fixture.h"
#include "library/lesson_library.h"
#include "media/form17.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/image.h"
#include "platform/controls/menu_item.h"
#include "platform/media/fake_media_player.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

// Four sentences, sentence i from 2i to 2i + 1 s, in video mode; the lesson range as the loader
// sets it when the lesson opens at sentence 1: from 2 s, 7 s long.
struct VideoSession : StudySession {
  explicit VideoSession(int f = 1, bool backupEngine = false) : StudySession({}, StudyMode::Video, backupEngine) {
    SetLesson(TimedLesson(4), f);
    const double unit = backupEngine ? 1000 : 1;
    app.library().LessonSpanStart = 2 * unit;
    app.library().LessonEndSpan = 7 * unit;
    Player().clearCalls();
  }
  bool Continuous() { return app.video().VideoTimer.enabled(); }
  bool PlayShown() {
    EXPECT_NE(form().VideoReadCommand->Visible(), form().VideoPauseCommand->Visible()) << "exactly one shows";
    return form().VideoReadCommand->Visible();
  }
};

void Click(CommandButton* button) {
  QAbstractButton* widget = testing::ReachableButton(button);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
}

TEST(VideoBarTest, PlayPastTheLessonStartsAgainAtSentenceOneElseRunsOnFromThePause) {
  struct Case {
    const char* what;
    bool backupEngine;
    double stored;  // seconds
    int expectedF;
    QList<double> seeks;
  };
  const Case cases[] = {
      {"past the last sentence's end", false, 9.5, 1, {2}},
      {"past it on the backup engine", true, 9.5, 1, {2000}},
      {"paused inside the lesson", false, 6.5, 3, {}},
      {"exactly at the lesson's end", false, 9.0, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VideoSession session(3, c.backupEngine);
    session.state().GetCurrentPosition = c.stored * (c.backupEngine ? 1000 : 1);
    session.form().ReadTimer->setEnabled(true);
    session.form().VideoReadCommand->SetVisible(true);
    session.form().VideoPauseCommand->SetVisible(false);
    Click(session.form().VideoReadCommand);
    EXPECT_EQ(session.state().f, c.expectedF);
    EXPECT_EQ(session.Player().seeks(), c.seeks);
    EXPECT_EQ(session.Player().state(), PlayState::Playing);
    EXPECT_TRUE(session.Continuous());
    EXPECT_FALSE(session.form().ReadTimer->enabled()) << "continuous play has no sentence-end watch";
    EXPECT_FALSE(session.PlayShown());
  }
}

TEST(VideoBarTest, PauseStopsContinuousPlayAndLeavesASingleReadingsWatch) {
  VideoSession session;
  session.app.modes().VideoReadCommand_Click();
  session.Advance(300);
  session.form().ReadTimer->setEnabled(true);
  Click(session.form().VideoPauseCommand);
  EXPECT_EQ(session.Player().state(), PlayState::Paused);
  EXPECT_FALSE(session.Continuous());
  EXPECT_TRUE(session.PlayShown());
  EXPECT_TRUE(session.form().ReadTimer->enabled());
}

TEST(VideoBarTest, StepsEndContinuousPlayWithOneReading) {
  struct Case {
    const char* what;
    CommandButton* Form1::*button;
    int from;
    int to;
    bool playShownAtOnce;
  };
  const Case cases[] = {
      {"next", &Form1::VideoNextCommand, 2, 3, false},
      {"previous", &Form1::VideoBackCommand, 3, 2, false},
      {"replay", &Form1::VideoPlayCommand, 2, 2, false},
      {"first", &Form1::VideoBegainCommand, 3, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VideoSession session(c.from);
    session.app.modes().VideoReadCommand_Click();
    session.Player().clearCalls();
    Click(session.form().*c.button);
    EXPECT_FALSE(session.Continuous());
    EXPECT_EQ(session.state().f, c.to);
    EXPECT_EQ(session.PlayShown(), c.playShownAtOnce);
    // The reading starts at once, or half a second later from the first sentence.
    session.Advance(600);
    const double start = 2.0 * c.to;
    ASSERT_FALSE(session.Player().seeks().isEmpty());
    EXPECT_EQ(session.Player().seeks().back(), start);
    EXPECT_TRUE(session.form().ReadTimer->enabled());
    // Its end pauses and offers the play button again.
    ASSERT_TRUE(session.AdvanceUntil([&] { return !session.form().ReadTimer->enabled(); }, 3000));
    EXPECT_EQ(session.Player().state(), PlayState::Paused);
    EXPECT_TRUE(session.PlayShown());
    EXPECT_FALSE(session.Continuous());
  }
}

TEST(VideoBarTest, PreviousAtTheFirstSentenceDoesNothing) {
  VideoSession session(1);
  session.app.video().VideoBackCommand_Click();
  EXPECT_EQ(session.state().f, 1);
  EXPECT_TRUE(session.Player().seeks().isEmpty());
}

TEST(VideoBarTest, NextAtTheLastSentenceWithoutNextLessonGoesBackToSentenceOne) {
  VideoSession session(4);
  session.app.Form2->AutoNextLesson->SetChecked(false);
  const int lesson = session.state().LessonIndex;
  Click(session.form().VideoNextCommand);
  EXPECT_EQ(session.state().f, 1);
  EXPECT_EQ(session.state().LessonIndex, lesson);
  session.Advance(600);
  ASSERT_FALSE(session.Player().seeks().isEmpty());
  EXPECT_EQ(session.Player().seeks().back(), 2.0);
}

TEST(VideoBarTest, EveryBarButtonHidesTheSubtitleTip) {
  for (CommandButton* Form1::*button : {&Form1::VideoReadCommand, &Form1::VideoPauseCommand, &Form1::VideoPlayCommand,
                                        &Form1::VideoBegainCommand, &Form1::VideoBackCommand, &Form1::VideoNextCommand}) {
    VideoSession session(2);
    CommandButton* pressed = session.form().*button;
    SCOPED_TRACE(pressed->objectName().toStdString());
    PictureBox& tip = session.form().Picture7(elements::kVideoSubtitleTip);
    tip.SetVisible(true);
    session.form().VideoPauseCommand->SetVisible(false);  // it lies over the play button
    pressed->SetVisible(true);
    Click(pressed);
    EXPECT_FALSE(tip.Visible());
  }
}

// The right button on either play button opens the speed menu, except on the backup engine,
// whose speed is fixed.
TEST(VideoBarTest, TheRightButtonOnAPlayButtonOpensTheSpeedMenuOnTheDefaultEngine) {
  struct Case {
    CommandButton* Form1::*button;
    bool backupEngine;
    Qt::MouseButton mouse;
    bool opens;
  };
  const Case cases[] = {
      {&Form1::SenPlayCommand, false, Qt::RightButton, true},  {&Form1::SenPlayCommand, true, Qt::RightButton, false},
      {&Form1::SenPlayCommand, false, Qt::LeftButton, false},  {&Form1::VideoPlayCommand, false, Qt::RightButton, true},
      {&Form1::VideoPlayCommand, true, Qt::RightButton, false},
  };
  for (const Case& c : cases) {
    VideoSession session(1, c.backupEngine);
    CommandButton* button = session.form().*c.button;
    SCOPED_TRACE(button->objectName().toStdString() + (c.backupEngine ? " backup" : " default"));
    QStringList opened;
    SetPopupHook([&opened](MenuItem& menu, const QPoint&) {
      QStringList items;
      for (MenuItem* item : menu.Items()) items << item->Caption();
      opened << menu.Name() + ":" + items.join(',');
    });
    QAbstractButton* widget = testing::ReachableButton(button);
    ASSERT_NE(widget, nullptr);
    QTest::mousePress(widget, c.mouse);
    QTest::mouseRelease(widget, c.mouse);
    SetPopupHook(nullptr);
    EXPECT_EQ(opened, c.opens ? QStringList{"RightMenu:常速,慢速"} : QStringList{});
  }
}

// The bar's row ends with the volume icon, after the subtitle check images and inside the bar; a
// press on it opens the volume dialog, modeless, over the video window.
TEST(VideoBarTest, TheVolumeIconEndsTheRowAndAPressOpensTheVolumeDialogOverTheVideo) {
  VideoSession session;
  Form1& form = session.form();
  Image* volume = form.IconImage[18];
  ASSERT_NE(volume, nullptr) << "the bar has no volume icon";
  EXPECT_EQ(volume->parentWidget(), form.Picture4);
  EXPECT_TRUE(volume->Visible());
  EXPECT_GE(volume->Left(), form.Image13->Left() + form.Image13->Width());
  EXPECT_LE(volume->Left() + volume->Width(), form.Picture4->Width());
  EXPECT_LE(volume->Top() + volume->Height(), form.Picture4->Height());
  ASSERT_FALSE(session.app.Form17.IsLoaded());
  QTest::mousePress(volume, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseRelease(volume, Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_TRUE(session.app.Form17.IsLoaded());
  EXPECT_TRUE(session.app.Form17->isVisible());
  EXPECT_FALSE(session.app.Form17->isModal());
  EXPECT_EQ(session.app.Form17->parentWidget(), &session.app.VideoForm.Get());
}

}  // namespace
}  // namespace sundrel
