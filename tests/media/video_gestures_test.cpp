// The mouse on the video in video mode (the caption word under the pointer, pause and resume, the
// double click, the menus) and full-screen video (the toggle, its two layouts, the control bar
// that follows the pointer's movement and rest, and the way back to the windowed places).
#include <gtest/gtest.h>

#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/text_box.h"
#include "platform/controls/video_surface.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;

const QString kOn = QStringLiteral("退出全屏");
const QString kOff = QStringLiteral("全屏播放");

// Video mode on a lesson whose first sentence is a caption of seven tokens, playing, the main
// window maximised on the fake 1920 x 1080 screen.
struct VideoSession : StudySession {
  VideoSession()
      : StudySession({Record({"Where", "is", "the", "station"}, "0", "5"), Record({"Over", "there"}, "5", "9")},
                     StudyMode::Video) {
    app.frame().MaxCommand_Click();
    app.modes().SetMovieSize();
    app.presentation().ShowCurrentSen();
    app.modes().VideoReadCommand_Click();
    Advance(50);
  }
  Form15& bar() { return *app.Form15; }
  VideoForm& host() { return *app.VideoForm; }
  // Points the pointer at screen twips x, y.
  void PointAt(float x, float y) {
    const double perPixel = 15.0 * app.state.DpiRatio;
    app.video().PointerPixels = [x, y, perPixel] { return QPointF(x / perPixel, y / perPixel); };
  }
  // The middle of caption word i.
  void PointAtWord(int i) {
    const DrawnLabel& word = bar().Label1(i);
    PointAt(bar().Left() + word.Left() + word.Width() / 2, bar().Top() + word.Top() + word.Height() / 2);
  }
  void PointAtPicture() { PointAt(host().Left() + host().Width() / 2, host().Top() + 300); }
  bool Playing() { return Player().state() == PlayState::Playing; }
  bool CardShown() {
    const WordPictureForm* card = app.wordCard().Window.IfLoaded();
    return card && card->isVisible();
  }
};

TEST(VideoGesturesTest, APressOnACaptionWordOpensItsCardWithoutPausing) {
  VideoSession session;
  ASSERT_TRUE(session.Playing());
  ASSERT_GE(session.state().SenWordCount, 7);
  session.PointAtWord(3);  // "is"
  session.host().WindowsMediaPlayer1_MouseDown(1);
  EXPECT_EQ(session.bar().VideoIndex, 3);
  EXPECT_TRUE(session.CardShown());
  EXPECT_TRUE(session.Playing()) << "a word does not pause the video";
  EXPECT_TRUE(session.state().VideoWrite);
  session.host().WindowsMediaPlayer1_MouseUp(1);
  EXPECT_FALSE(session.state().VideoWrite);
}

TEST(VideoGesturesTest, APressOnThePictureOutsideTheCaptionPausesAndResumes) {
  VideoSession session;
  session.PointAtPicture();
  session.host().WindowsMediaPlayer1_MouseDown(1);
  EXPECT_FALSE(session.Playing());
  EXPECT_TRUE(session.form().VideoReadCommand->Visible());
  session.host().WindowsMediaPlayer1_MouseUp(1);
  session.host().WindowsMediaPlayer1_MouseDown(1);
  session.Advance(20);
  EXPECT_TRUE(session.Playing());
  EXPECT_TRUE(session.form().VideoPauseCommand->Visible());
  // The right button neither pauses nor picks.
  session.host().WindowsMediaPlayer1_MouseDown(2);
  EXPECT_TRUE(session.Playing());
}

TEST(VideoGesturesTest, InsideTheCaptionButOnNoWordNothingHappens) {
  VideoSession session;
  // The caption area's right edge belongs to the area but not to the last word's rectangle.
  const DrawnLabel& last = session.bar().Label1(session.state().SenWordCount);
  session.PointAt(session.bar().Left() + last.Left() + last.Width(), session.bar().Top() + last.Top() + last.Height() / 2);
  session.host().WindowsMediaPlayer1_MouseDown(1);
  EXPECT_TRUE(session.Playing());
  EXPECT_EQ(session.bar().VideoIndex, 0);
  EXPECT_FALSE(session.CardShown());
}

TEST(VideoGesturesTest, TheReleaseOpensTheVideoMenusAndADoubleClickSwitchesFullScreen) {
  VideoSession session;
  std::vector<QString> popped;
  SetPopupHook([&popped](MenuItem& menu, const QPoint&) { popped.push_back(menu.Caption()); });
  session.host().WindowsMediaPlayer1_MouseUp(2);
  session.host().WindowsMediaPlayer1_MouseUp(1);
  session.state().ModeIndex = StudyMode::SentenceStudy;
  session.host().WindowsMediaPlayer1_MouseUp(1);
  session.state().ModeIndex = StudyMode::Video;
  SetPopupHook({});
  EXPECT_EQ(popped, (std::vector<QString>{QStringLiteral("视频播放设置"), QStringLiteral("视频窗口")}));

  session.PointAtPicture();
  session.host().WindowsMediaPlayer1_MouseDown(1);  // the first press of the double click pauses
  session.host().WindowsMediaPlayer1_DblClick();
  session.Advance(20);
  EXPECT_EQ(session.app.Form2->AllScreen->Caption(), kOn);
  EXPECT_TRUE(session.Playing()) << "the double click resumes";
  const WindowFrame& frame = session.app.frame();
  EXPECT_FLOAT_EQ(session.host().Left(), 0);
  EXPECT_FLOAT_EQ(session.host().Width(), frame.ScreenWidth());
  EXPECT_FLOAT_EQ(session.host().Height(), frame.ScreenHeight()) << "over the taskbar";
  EXPECT_FLOAT_EQ(session.bar().Width(), frame.ScreenWidth());
  EXPECT_FLOAT_EQ(session.bar().Top() + session.bar().Height(), frame.ScreenHeight());
  session.host().WindowsMediaPlayer1_DblClick();
  EXPECT_EQ(session.app.Form2->AllScreen->Caption(), kOff);
}

TEST(FullScreenTest, TheBackupEngineOnlySaysWhyNot) {
  StudySession session({Record({"One"}, "0", "1")}, StudyMode::Video, /*backupEngine=*/true);
  ScriptedDialogs dialogs;
  const float width = session.app.Form15->Width();
  emit session.app.Form2->AllScreen->Click(0);
  ASSERT_EQ(dialogs.Log().size(), 1u);
  EXPECT_EQ(dialogs.Log()[0].title, QStringLiteral("提示"));
  EXPECT_EQ(dialogs.Log()[0].Icon(), vbInformation);
  EXPECT_TRUE(dialogs.Log()[0].prompt.startsWith(QStringLiteral("您当前使用的备用发音引擎不支持全屏播放")));
  EXPECT_EQ(session.app.Form2->AllScreen->Caption(), kOff);
  EXPECT_FLOAT_EQ(session.app.Form15->Width(), width) << "the caption stays";
}

TEST(FullScreenTest, EnteringFromANormalWindowMaximisesItFirstAndLeavingKeepsItMaximised) {
  VideoSession session;
  session.app.frame().NormalCommand_Click();
  ASSERT_EQ(session.state().WindowsMode, QStringLiteral("0"));
  session.app.Form2->xxcc();
  EXPECT_EQ(session.state().WindowsMode, QStringLiteral("1"));
  EXPECT_FLOAT_EQ(session.form().Height(), session.app.frame().ScreenHeight());
  session.app.Form2->xxcc();
  EXPECT_EQ(session.state().WindowsMode, QStringLiteral("1"));
  EXPECT_FLOAT_EQ(session.form().Height(), session.app.frame().MaximisedHeight());
  EXPECT_FALSE(session.host().ExitCommand->Visible());
}

// On entering full screen the caption bar lies along the bottom of the video over the whole
// screen at once, from a normal window as from a maximised one: laid out before the video was, it
// kept the windowed video's left and bottom edge until the pointer moved.
TEST(FullScreenTest, EnteringLaysTheCaptionBarAlongTheBottomOfTheScreenAtOnce) {
  for (const bool fromNormal : {false, true}) {
    SCOPED_TRACE(fromNormal ? "from a normal window" : "from the maximised window");
    VideoSession session;
    if (fromNormal) session.app.frame().NormalCommand_Click();
    session.Advance(600);
    session.app.Form2->xxcc();
    const float S = session.app.frame().ScreenWidth();
    const float H = session.app.frame().ScreenHeight();
    const VideoForm& host = session.host();
    const Form15& bar = session.bar();
    EXPECT_EQ(QRectF(host.Left(), host.Top(), host.Width(), host.Height()), QRectF(0, 0, S, H));
    EXPECT_EQ(QRectF(bar.Left(), bar.Top(), bar.Width(), bar.Height()), QRectF(0, H - bar.Height(), S, bar.Height()));
  }
}

// The maximise on the way in from a normal window starts the focus timer, whose video placement put
// the picture back in the windowed video area half a second later (a black band above it, the
// caption bar below the screen). Full screen stays as entered; once it is left, the timer places
// the video over the windowed video area again.
TEST(FullScreenTest, TheFocusTimerLeavesTheFullScreenVideoInPlace) {
  VideoSession session;
  session.app.frame().NormalCommand_Click();
  session.Advance(600);
  session.app.Form2->xxcc();
  const VideoForm& host = session.host();
  const Form15& bar = session.bar();
  const auto place = [](const Form& window) {
    return QRectF(window.Left(), window.Top(), window.Width(), window.Height());
  };
  const QRectF video = place(host), captions = place(bar);
  ASSERT_TRUE(session.form().SetFocusTimer->enabled());
  session.Advance(600);
  EXPECT_FALSE(session.form().SetFocusTimer->enabled());
  EXPECT_EQ(place(host), video);
  EXPECT_EQ(place(bar), captions);
  EXPECT_FLOAT_EQ(session.form().Picture8->Width(), session.app.frame().ScreenWidth());
  session.app.Form2->xxcc();
  session.form().SetFocusTimer->setEnabled(true);
  session.Advance(600);
  EXPECT_FLOAT_EQ(host.Left(), session.form().Left() + session.form().VideoModePicture->Left() + 75);
  EXPECT_FLOAT_EQ(host.Top(), session.form().Top() + 1385);
}

TEST(FullScreenTest, TheLayoutWithTheBarShortensTheVideoByTheBars) {
  VideoSession session;
  Form1& form = session.form();
  session.app.Form2->xxcc();
  form.Picture4->SetHeight(730);
  session.app.Form2->AllBar();
  const float S = session.app.frame().ScreenWidth();
  const float H = session.app.frame().ScreenHeight();
  EXPECT_FLOAT_EQ(form.Picture8->Width(), S);
  EXPECT_FLOAT_EQ(form.Picture8->Height(), H - 930);
  EXPECT_FLOAT_EQ(session.host().Width(), S);
  EXPECT_FLOAT_EQ(session.host().Height(), H - 930);
  EXPECT_FLOAT_EQ(form.Label3(1).Top(), H - 930) << "the segment bar under the video";
  EXPECT_FLOAT_EQ(form.Picture4->Top(), H - 775);
  EXPECT_TRUE(session.host().ExitCommand->Visible());
  // Bare: the control bar just below the screen.
  session.app.Form2->AllScr();
  EXPECT_FLOAT_EQ(form.Picture4->Top(), H);
  EXPECT_FLOAT_EQ(session.host().Height(), H);
  EXPECT_FALSE(session.host().ExitCommand->Visible());
}

TEST(FullScreenTest, LeavingPutsThePanelTheVideoAndTheBarsBack) {
  VideoSession session;
  Form1& form = session.form();
  session.app.Form2->xxcc();
  form.BackModePicture->Move(3045, 1020);
  session.app.Form2->xxcc();
  EXPECT_FLOAT_EQ(form.Left(), 0);
  EXPECT_FLOAT_EQ(form.Top(), 0);
  EXPECT_FLOAT_EQ(form.VideoModePicture->Left(), 3000);
  EXPECT_FLOAT_EQ(form.Picture8->Left(), 75);
  EXPECT_FLOAT_EQ(form.Picture8->Top(), 360);
  EXPECT_FLOAT_EQ(session.host().Left(), 3075);
  EXPECT_FLOAT_EQ(session.host().Top(), 1385);
  EXPECT_FLOAT_EQ(session.host().Width(), form.Picture8->Width());
  EXPECT_FLOAT_EQ(session.host().Height(), form.Picture8->Height());
  EXPECT_FLOAT_EQ(session.bar().Left(), session.host().Left());
  EXPECT_FLOAT_EQ(session.bar().Width(), session.host().Width());
  EXPECT_FLOAT_EQ(session.bar().Top() + session.bar().Height(), session.host().Top() + session.host().Height());
}

TEST(FullScreenTest, TheControlBarFollowsThePointersMovementAndRest) {
  VideoSession session;
  // A video lesson: the main window's layouts keep the video's window shown, which the poll watches.
  session.app.modes().videoRules.videoCourseList = u'$' + session.state().CurrentBook + u'$';
  session.app.Form2->xxcc();
  const float H = session.app.frame().ScreenHeight();
  VideoForm& host = session.host();
  int layouts = 0;
  QObject::connect(host.Text1, &Control::Change, [&layouts] { ++layouts; });
  session.PointAt(3000, 3000);
  host.WindowsMediaPlayer1_MouseMove();
  EXPECT_EQ(host.Text1->Text(), QStringLiteral("显示工具栏"));
  EXPECT_LT(session.form().Picture4->Top(), H) << "the control bar shows";
  host.WindowsMediaPlayer1_MouseMove();
  EXPECT_EQ(host.Text1->Text(), QStringLiteral("全屏模式"));
  EXPECT_FLOAT_EQ(session.form().Picture4->Top(), H);
  host.WindowsMediaPlayer1_MouseMove();
  EXPECT_EQ(layouts, 2) << "the same state again lays nothing out";
  // The pointer at rest: the poll stands in for the player's moves.
  session.PointAt(4000, 3000);
  host.WindowsMediaPlayer1_MouseMove();
  EXPECT_EQ(host.Text1->Text(), QStringLiteral("显示工具栏"));
  session.Advance(1100);
  EXPECT_EQ(host.Text1->Text(), QStringLiteral("全屏模式"));
  // Over the caption words the bar does not change.
  session.PointAtWord(1);
  host.WindowsMediaPlayer1_MouseMove();
  EXPECT_EQ(host.Text1->Text(), QStringLiteral("全屏模式"));
}

TEST(FullScreenTest, ExitCommandLeavesFullScreenAndResumes) {
  VideoSession session;
  session.app.Form2->xxcc();
  session.app.video().VideoPauseCommand_Click();
  emit session.host().ExitCommand->Click(0);
  session.Advance(20);
  EXPECT_EQ(session.app.Form2->AllScreen->Caption(), kOff);
  EXPECT_TRUE(session.Playing());
}

}  // namespace
}  // namespace sundrel
