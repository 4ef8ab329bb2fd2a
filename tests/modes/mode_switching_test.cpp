// Switching study modes: the tab click shows exactly the mode's panel and marks its tab, stops
// whatever played, and the video, the course tree and the focus follow the mode.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/app.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

// The panel of each window mode, by the mode's number.
std::vector<std::pair<int, Control*>> Panels(Form1& form) {
  // Mini mode (12) has no entry here. ExpectOnlyPanel called with 12 would therefore demand that
  // every panel is hidden, which is why the mini mode test passes the number of the mode before
  // it.
  return {{1, form.AllWordModePicture},      {2, form.SenModePicture},      {3, form.TextModePicture},
          {4, form.WriteWordModePicture},    {5, form.VideoModePicture},    {6, form.VoiceModePicture},
          {7, form.WriteModePicture},        {8, form.ClickWordModePicture}, {9, form.CurrentWordModePicture},
          {10, form.OrderModePicture},       {11, form.BackModePicture}};
}

// Exactly the panel of `mode` is shown among the eleven.
void ExpectOnlyPanel(Form1& form, int mode) {
  // EXPECT rather than ASSERT, so one run names each wrong panel: both the one left showing and
  // the one that failed to appear.
  for (auto [m, panel] : Panels(form)) EXPECT_EQ(panel->Visible(), m == mode) << "panel of mode " << m;
}

// `mode` is the number of the marked tab, which can differ from the mode the switch ended in. The
// marks hang off that tab's left edge: with r = 1 and a tab at 1000, icon 16 belongs at 1000,
// shape 18 at 970 and shape 27 at 985.
void ExpectTabMarksUnder(Form1& form, int mode, float r) {
  const float left = form.TabImage(mode).Left();
  EXPECT_FLOAT_EQ(form.IconImage(16).Left(), left);
  EXPECT_FLOAT_EQ(form.ModeShape(18).Left(), left - 30 * r);
  EXPECT_FLOAT_EQ(form.ModeShape(27).Left(), form.ModeShape(18).Left() + 15 * r);
}

// A rule that makes every lesson of the session's book a video lesson.
void MakeVideoBook(StudySession& study) {
  // The rule list encloses each book name in dollar signs, and CurrentBook must be the same name
  // for the rule to apply. Nothing is laid out here, so a caller has to follow with a tab click or
  // ModeSelect before it checks anything.
  study.state().CurrentBook = QStringLiteral("看电影学英语");
  study.state().LessonIndex = 1;
  study.app.modes().videoRules.videoCourseList = QStringLiteral("$看电影学英语$");
}

// All cases share one session, so each click starts from the mode and the marks the previous case
// left. Reordering the table changes what is tested.
TEST(ModeSwitchingTest, EachTabShowsItsModeAloneWithTheMarksUnderItsTab) {
  struct Case {
    int tab;
    // Picks the dictation variant behind tabs 4, 7 and 11: 2 ends in mode 4, 1 in mode 7 and 5 in
    // mode 11. The rows for other tabs just carry 2.
    int writeMode;
    int mode;  // where the switch ends
    int markedTab;
  };
  // Mode and marked tab are separate columns because they come apart. {4, 1, 7, 4} clicks tab 4
  // while WriteMode is 1, so the switch ends in mode 7 although the marks are checked against tab
  // 4.
  const Case cases[] = {
      // Each case on the shared dictation place follows one elsewhere, so that the marks must move.
      {1, 2, 1, 1},  {4, 2, 4, 4},   {2, 2, 2, 2},  {4, 1, 7, 4},  {3, 2, 3, 3},   {7, 5, 11, 7},
      {6, 2, 6, 6},  {11, 2, 4, 11}, {8, 2, 8, 8},  {9, 2, 9, 9},  {10, 2, 10, 10},
      {5, 2, 1, 1},  // no video lesson: mode 1, marks on the first tab
  };
  StudySession study(TimedLesson(3), StudyMode::SentenceStudy);
  Form1& form = study.form();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << ", WriteMode " << c.writeMode);
    // Has to be set before the click, because the click reads it to choose among modes 4, 7 and
    // 11.
    study.state().WriteMode = c.writeMode;
    study.app.modes().TabImage_Click(ModeFromNumber(c.tab));
    EXPECT_EQ(ModeNumber(study.state().ModeIndex), c.mode);
    ExpectOnlyPanel(form, c.mode);
    ExpectTabMarksUnder(form, c.markedTab, study.state().DpiRatio);
  }
  // These checks describe the state after the last case, the click on tab 5 that fell back to mode
  // 1.
  EXPECT_FALSE(form.TabImage(5).Visible()) << "no video tab for an audio lesson";
  EXPECT_FALSE(form.Label1(44).Visible());
  EXPECT_TRUE(form.IconImage(20).Visible()) << "the drag image stands in its place";
}

// Runs each WriteMode against each of the three tabs. The variant wins over the tab clicked: with
// WriteMode 1, a click on tab 4 still ends in mode 7, and of the three only tab 7 stays visible.
TEST(ModeSwitchingTest, TheDictationVariantDecidesWhichOfTheSharedTabsStays) {
  struct Case {
    int writeMode;
    int mode;
    int keptTab;
  };
  for (const Case& c : {Case{5, 11, 11}, Case{2, 4, 4}, Case{1, 7, 7}}) {
    for (int tab : {4, 7, 11}) {
      SCOPED_TRACE(::testing::Message() << "WriteMode " << c.writeMode << ", tab " << tab);
      // A new session for each pair, so the visible tab is the result of this one click and not
      // left over from an earlier variant.
      StudySession study(TimedLesson(2), StudyMode::FullText);
      Form1& form = study.form();
      study.state().WriteMode = c.writeMode;
      study.app.modes().TabImage_Click(ModeFromNumber(tab));
      EXPECT_EQ(ModeNumber(study.state().ModeIndex), c.mode);
      ExpectOnlyPanel(form, c.mode);
      for (int shared : {4, 7, 11}) EXPECT_EQ(form.TabImage(shared).Visible(), shared == c.keptTab) << shared;
    }
  }
}

TEST(ModeSwitchingTest, ATabClickWhilePlayingStopsThePlayerTheWatchAndEveryRepeatTimer) {
  StudySession study(TimedLesson(3), StudyMode::SentenceStudy);
  Form1& form = study.form();
  // Three readings are asked for, so after the first one there is still work for a repeat timer to
  // do.
  study.state().SenReadCount = 3;
  study.app.modes().SenPlayCommand_Click();
  study.Advance(1200);  // past the first reading: counted, the repeat timer running
  ASSERT_EQ(study.state().CurrentReadCount, 1);
  // The first reading has ended by now, so a second press is needed to have the player running at
  // the moment of the tab click.
  study.app.modes().SenPlayCommand_Click();
  study.Advance(100);
  ASSERT_EQ(study.Player().state(), PlayState::Playing);
  std::vector<Timer*> repeat = {form.Timer3, form.Timer4, form.Timer5, form.Timer6,
                                form.Timer7, form.Timer9, form.Timer10, form.Timer12};
  // Switching all eight on by hand keeps the check independent of which timer this mode would have
  // started itself.
  for (Timer* timer : repeat) timer->setEnabled(true);
  study.app.video().VideoTimer.setEnabled(true);
  // A count other than 0, so that the reset made by the click can be seen.
  study.state().CurrentReadCount = 2;

  study.app.modes().TabImage_Click(StudyMode::FullText);

  EXPECT_EQ(study.Player().state(), PlayState::Paused);
  EXPECT_FALSE(form.ReadTimer->enabled());
  EXPECT_FALSE(study.app.video().VideoTimer.enabled());
  for (Timer* timer : repeat) EXPECT_FALSE(timer->enabled()) << timer->objectName().toStdString();
  EXPECT_EQ(study.state().CurrentReadCount, 0);
  EXPECT_TRUE(form.VideoReadCommand->Visible());
  EXPECT_FALSE(form.VideoPauseCommand->Visible());
  // A pause keeps the position, so a later replay would show as a change. The comparison is exact
  // because the position must not move at all, and three seconds is longer than a whole reading.
  const double paused = study.Player().position();
  study.Advance(3000);
  EXPECT_EQ(study.Player().position(), paused) << "nothing replays in the new mode";
  EXPECT_EQ(study.state().CurrentReadCount, 0);
}

// The counterpart of the tab click: ModeSelect called directly must leave the player and ReadTimer
// alone and clear only the repeat timers. If it stopped playback as TabImage_Click does, a reading
// begun before the layout pass would be cut off.
TEST(ModeSwitchingTest, AfterALessonLoadTheStartedReadingGoesOnThroughModeSelect) {
  StudySession study(TimedLesson(3), StudyMode::SentenceStudy);
  study.app.modes().SenPlayCommand_Click();
  study.Advance(200);
  // No repeat is pending this early in the reading, so the timer is started by hand to give
  // ModeSelect something to stop.
  study.form().Timer3->setEnabled(true);
  study.app.modes().ModeSelect();
  EXPECT_EQ(study.Player().state(), PlayState::Playing);
  EXPECT_TRUE(study.form().ReadTimer->enabled());
  EXPECT_FALSE(study.form().Timer3->enabled()) << "only the repeat timers stop";
  EXPECT_TRUE(study.AdvanceUntil([&] { return study.state().CurrentReadCount == 1; }, 2000))
      << "the reading ends and is counted as usual";
}

TEST(ModeSwitchingTest, MiniModeKeepsThePanelsButResetsTheHintPanelAndTheRepeatTimers) {
  StudySession study(TimedLesson(2), StudyMode::ByEar);
  Form1& form = study.form();
  // Lays out the ByEar mode first, so that its panel is the one showing when mini mode begins.
  study.app.modes().ModeSelect();
  // Both widths are spoiled on purpose. Without that, a ModeSelect that skipped the reset could
  // still pass.
  form.WordCuePicture->SetWidth(4000);
  form.Shape1->SetWidth(4000);
  form.Timer12->setEnabled(true);
  study.state().ModeIndex = StudyMode::Mini;
  study.app.modes().ModeSelect();
  ExpectOnlyPanel(form, ModeNumber(StudyMode::ByEar));
  EXPECT_FLOAT_EQ(form.WordCuePicture->Width(), 1935 * study.state().DpiRatio);
  EXPECT_FLOAT_EQ(form.Shape1->Width(), form.WordCuePicture->Width()) << "the outline with it";
  EXPECT_FALSE(form.Timer12->enabled());
}

TEST(ModeSwitchingTest, AVideoLessonInVideoModeLiesOverTheVideoAreaWithTheTreeAtTheTop) {
  StudySession study(TimedLesson(2), StudyMode::FullText);
  MakeVideoBook(study);
  Form1& form = study.form();
  const float r = study.state().DpiRatio;
  // Moves the main window away from its starting place. The expected positions below add
  // form.Left() and form.Top(), so a video window placed without the main window's offset would be
  // caught.
  form.Move(600, 450);
  study.state().ModeIndex = StudyMode::Video;
  study.app.modes().ModeSelect();

  EXPECT_EQ(study.state().ModeIndex, StudyMode::Video);
  ExpectOnlyPanel(form, ModeNumber(StudyMode::Video));
  EXPECT_TRUE(form.TabImage(5).Visible());
  EXPECT_FALSE(form.IconImage(20).Visible());
  VideoForm& window = *study.app.VideoForm;
  EXPECT_TRUE(window.Visible());
  EXPECT_FLOAT_EQ(window.Left(), form.Left() + form.VideoModePicture->Left() + 75 * r);
  EXPECT_FLOAT_EQ(window.Top(), form.Top() + 1385 * r);
  EXPECT_FLOAT_EQ(window.Width(), form.Picture8->Width());
  EXPECT_FLOAT_EQ(form.Picture8->Height(),
                  form.VideoModePicture->Height() - form.Picture4->Height() - 520 * r);
  Form15& bar = *study.app.Form15;
  EXPECT_TRUE(bar.Visible());
  // Compares bottom edges rather than tops, so the check holds whatever height the caption bar
  // has.
  EXPECT_FLOAT_EQ(bar.Top() + bar.Height(), window.Top() + window.Height()) << "caption bar flush with the bottom";
  EXPECT_FALSE(form.Picture6->Visible());
  // With the preview hidden the tree starts at 1020 * r. The audio and backup engine tests expect
  // the same top.
  EXPECT_FLOAT_EQ(form.TreeView1->Top(), 1020 * r);

  // Any other mode keeps the preview above the tree and the window visible; mini mode hides it.
  study.app.modes().TabImage_Click(StudyMode::SentenceStudy);
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(form.Picture6->Visible());
  EXPECT_FLOAT_EQ(form.TreeView1->Top(), form.Picture6->Top() + form.Picture6->Height() + 15 * r);
  // The tree fills what is left below its top, less 400 * r. With r = 1, a form 9000 high and the
  // tree at 3000, that is 9000 - 400 - 3000 = 5600.
  EXPECT_FLOAT_EQ(form.TreeView1->Height(), form.Height() - 400 * r - form.TreeView1->Top());
  const float treeHeight = form.TreeView1->Height();
  study.state().ModeIndex = StudyMode::Mini;
  study.app.modes().ModeSelect();
  EXPECT_FALSE(window.Visible());
  EXPECT_FLOAT_EQ(form.TreeView1->Height(), treeHeight) << "mini mode leaves the tree's height";
}

TEST(ModeSwitchingTest, TheBackupEngineShowsItsFrameOutsideVideoModeAndNeverTheMediaPlayerWindow) {
  StudySession study(TimedLesson(2), StudyMode::FullText, /*backupEngine=*/true);
  // Without the video book the click on tab 5 would fall back to mode 1, and the hidden frame of
  // mode 5 could not be tested.
  MakeVideoBook(study);
  Form1& form = study.form();
  // Video mode stands in the middle, so the frame has to disappear and then come back within the
  // same session.
  for (auto [mode, frameShown] : {std::pair{1, true}, std::pair{5, false}, std::pair{2, true}}) {
    SCOPED_TRACE(mode);
    study.app.modes().TabImage_Click(ModeFromNumber(mode));
    EXPECT_EQ(ModeNumber(study.state().ModeIndex), mode);
    EXPECT_EQ(form.Picture13->Visible(), frameShown);
    EXPECT_FALSE(form.Picture6->Visible()) << "no preview with the backup engine";
    EXPECT_FLOAT_EQ(form.TreeView1->Top(), 1020 * study.state().DpiRatio);
  }
  // Stronger than hidden: after all three clicks the window has never been loaded.
  EXPECT_FALSE(study.app.VideoForm.IsLoaded());
}

// CurrentBook names the notebook itself, so the choice between video and audio layout has to come
// from NoteCurrentBook. The two cases differ only in that source book, and only the first is in
// the rule list.
TEST(ModeSwitchingTest, TheNotebookPlacesTheVideoByTheLessonItsSentenceComesFrom) {
  struct Case {
    const char* source;
    bool preview;
  };
  for (const Case& c : {Case{"看电影学英语", true}, Case{"入门英语第一册", false}}) {
    SCOPED_TRACE(c.source);
    StudySession study(TimedLesson(2), StudyMode::SentenceStudy);
    study.app.modes().videoRules.videoCourseList = QStringLiteral("$看电影学英语$");
    Form1& form = study.form();
    const float r = study.state().DpiRatio;
    study.state().CurrentBook = QStringLiteral("我的笔记本");
    study.state().NoteCurrentBook = QString::fromUtf8(c.source);
    study.state().NoteLessonIndex = 3;
    // For an ordinary audio lesson ViewMode 1 leaves the window showing, as the next test checks.
    // Hiding it here therefore has to come from the notebook's source lesson.
    study.state().ViewMode = 1;
    study.app.VideoForm->Show(form);
    study.app.modes().ModeSelect();
    EXPECT_EQ(form.Picture6->Visible(), c.preview);
    EXPECT_EQ(study.app.VideoForm->Visible(), c.preview) << "hidden for an audio source whatever ViewMode holds";
    EXPECT_FLOAT_EQ(form.TreeView1->Top(),
                    c.preview ? form.Picture6->Top() + form.Picture6->Height() + 15 * r : 1020 * r);
    // The notebook's own video steps place its window; SetMovieSize leaves it where it is.
    study.app.VideoForm->Move(1234, 2345);
    // If SetMovieSize placed the window for a notebook sentence, Left would no longer be the
    // arbitrary 1234 set just before.
    study.app.modes().SetMovieSize();
    EXPECT_FLOAT_EQ(study.app.VideoForm->Left(), 1234);
  }
}

TEST(ModeSwitchingTest, AnAudioLessonHidesTheMediaPlayerWindowOnlyForASelectionFromTheWordList) {
  for (auto [viewMode, stillShown] : {std::pair{1, true}, std::pair{2, false}}) {
    SCOPED_TRACE(viewMode);
    StudySession study(TimedLesson(2), StudyMode::SentenceStudy);
    // Shown beforehand, since only a visible window can tell "left alone" from "hidden". No video
    // rule is set, so the lesson counts as audio.
    study.app.VideoForm->Show(study.form());
    study.state().ViewMode = viewMode;
    study.app.modes().SetVideoLayout();
    EXPECT_EQ(study.app.VideoForm->Visible(), stillShown);
    EXPECT_FALSE(study.form().Picture6->Visible());
  }
}

TEST(ModeSwitchingTest, AResizeReshowsTheMediaPlayerWindowATenthOfASecondLaterButNotInMiniMode) {
  StudySession study(TimedLesson(2), StudyMode::SentenceStudy);
  MakeVideoBook(study);
  Form1& form = study.form();
  study.app.modes().ModeSelect();
  VideoForm& window = *study.app.VideoForm;
  for (auto [mode, shown] : {std::pair{2, true}, std::pair{12, false}}) {
    SCOPED_TRACE(mode);
    study.state().ModeIndex = ModeFromNumber(mode);
    // Each mode starts from the state its check must see changed: outside mini mode the window is
    // hidden and has to come back, in mini mode it is shown again and the resize has to hide it.
    window.Hide();
    if (ModeFromNumber(mode) == StudyMode::Mini) window.Show(form);
    form.SetWidth(form.Width() + 150);
    // 90 ms and then 20 ms more bracket the tenth of a second: at 90 the window must still be
    // hidden, at 110 the delayed step has run.
    study.Advance(90);
    // The resize itself hides it at once in every case; a video lesson outside mini mode gets
    // it back from the watch.
    EXPECT_FALSE(window.Visible()) << "not yet";
    study.Advance(20);
    EXPECT_EQ(window.Visible(), shown);
  }
}

// Whether the window's focus is in `control` (or the Qt widget it wraps).
bool HasFocus(Form1& form, const QWidget* control) {
  // focusWidget() reports the child that holds the focus within this window even when the window
  // is not active, so most focus tests need no activation. `control` must not be null, and a
  // window without any focus child gives false.
  const QWidget* focused = form.focusWidget();
  return focused && (focused == control || control->isAncestorOf(focused));
}

TEST(ModeFocusTest, TheTabClickPutsTheFocusOnTheModesControl) {
  StudySession study(TimedLesson(2), StudyMode::FullText);
  Form1& form = study.form();
  // A hidden box does not take the focus, as the next test shows, so the three typing boxes are
  // made visible first.
  form.WriteWordText->SetVisible(true);
  form.CurrentWordWriteText->SetVisible(true);
  form.BackText->SetVisible(true);
  const std::pair<int, QWidget*> cases[] = {
      {1, form.Combo2},      {2, form.SenModePicture}, {3, form.Combo1},   {4, form.WriteWordText},
      {6, &form.Text1(3)},   {9, form.CurrentWordWriteText}, {11, form.BackText}, {7, form.WriteText},
  };
  for (auto [mode, control] : cases) {
    SCOPED_TRACE(mode);
    // Modes 4, 7 and 11 are reached only with their own WriteMode. With the wrong value the click
    // would end in another dictation mode and focus that mode's box.
    study.state().WriteMode = mode == 11 ? 5 : mode == 7 ? 1 : 2;
    form.TreeView1->SetFocus();
    ASSERT_TRUE(HasFocus(form, form.TreeView1));
    study.app.modes().TabImage_Click(ModeFromNumber(mode));
    EXPECT_TRUE(HasFocus(form, control)) << (form.focusWidget() ? form.focusWidget()->objectName().toStdString() : "none");
  }
}

TEST(ModeFocusTest, TheFocusStaysWhereItIsWhenTheModesControlCannotOrNeedNotTakeIt) {
  struct Case {
    const char* what;
    int mode;
    // Runs after ModeIndex is set and before ModeSelect. Mode 5 depends on this: without the video
    // book ModeSelect would fall back to mode 1, whose Combo2 does take the focus.
    std::function<void(StudySession&)> setUp;
  };
  const Case cases[] = {
      {"mode 4, typing box hidden", 4, [](StudySession& st) { st.form().WriteWordText->SetVisible(false); }},
      {"mode 9, typing box hidden", 9, [](StudySession& st) { st.form().CurrentWordWriteText->SetVisible(false); }},
      {"mode 5", 5, [](StudySession& st) { MakeVideoBook(st); }},
      {"mode 8", 8, [](StudySession&) {}},
      {"mode 10", 10, [](StudySession&) {}},
      {"mode 12", 12, [](StudySession&) {}},
      {"mode 7, typing box disabled", 7, [](StudySession& st) { st.form().WriteText->SetEnabled(false); }},
      {"mode 1, window minimised", 1, [](StudySession& st) { st.form().SetWindowState(vbMinimized); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudySession study(TimedLesson(2), StudyMode::SentenceStudy);
    Form1& form = study.form();
    study.state().WriteMode = c.mode == 7 ? 1 : 2;
    study.state().ModeIndex = ModeFromNumber(c.mode);
    c.setUp(study);
    study.app.modes().ModeSelect();
    // Set after ModeSelect, so that whatever the layout did to the focus cannot influence the
    // check.
    form.TreeView1->SetFocus();
    ASSERT_TRUE(HasFocus(form, form.TreeView1));
    study.app.modes().SetFoc();
    EXPECT_TRUE(HasFocus(form, form.TreeView1));
    // Tests the second way in: SetFoc was called directly above, here the timer's tick half a
    // second later has to leave the focus alone as well.
    form.SetFocusTimer->setEnabled(true);
    study.Advance(600);
    EXPECT_TRUE(HasFocus(form, form.TreeView1)) << "the timer's tick neither";
  }
}

// The focus timer ticks half a second after a layout pass or a lesson load, whatever the learner is
// doing then. A button held down when it ticks (the minimise button, pressed a moment before) keeps
// the focus until it is let go, so its click goes through; the mode's control takes the focus just
// after.
TEST(ModeFocusTest, AButtonHeldDownWhenTheFocusTimerTicksIsStillClickedAndTheFocusMovesAfterwards) {
  StudySession study(TimedLesson(2), StudyMode::SentenceStudy);
  Form1& form = study.form();
  study.app.modes().ModeSelect();
  // The window has the keyboard, as on screen: the focus moves with focus events then.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // MiniCommand wraps a Qt button, and the press has to reach that inner widget to put it in the
  // down state.
  auto* button = form.MiniCommand->findChild<QToolButton*>();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(form.WindowState(), vbMinimized);
  // Started just before the press, so the tick at 500 ms falls inside the 600 ms for which the
  // button is held.
  form.SetFocusTimer->setEnabled(true);
  // On screen the press gives the button the focus.
  button->setFocus(Qt::MouseFocusReason);
  QTest::mousePress(button, Qt::LeftButton);
  ASSERT_TRUE(button->isDown());
  ASSERT_TRUE(HasFocus(form, button));
  study.Advance(600);
  EXPECT_TRUE(HasFocus(form, button)) << "the focus left the button while it was held";
  // A Qt button that loses the focus while down drops its pressed state, and the release then
  // gives no click. The minimised window proves that the focus stayed until the release.
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_EQ(form.WindowState(), vbMinimized) << "the click was broken off";
  form.SetWindowState(vbNormal);
  study.Advance(600);
  EXPECT_TRUE(HasFocus(form, form.SenModePicture)) << "the mode's control never took the focus";
}

// Enabling a timer that already runs must not restart it. The requests come at 0, 200 and 400 ms:
// the tick is due at 500, between the checks at 490 and 510, whereas a restart by the last request
// would put it off to 900.
TEST(ModeFocusTest, SeveralFocusRequestsWithinHalfASecondGiveOneFocusChangeAndOnePlacement) {
  StudySession study(TimedLesson(2), StudyMode::FullText);
  MakeVideoBook(study);
  Form1& form = study.form();
  study.app.modes().ModeSelect();
  form.TreeView1->SetFocus();
  form.SetFocusTimer->setEnabled(true);
  study.Advance(200);
  form.SetFocusTimer->setEnabled(true);
  study.Advance(200);
  form.SetFocusTimer->setEnabled(true);
  // Puts the tree out of place, so the tick's placement shows as well as its focus change.
  form.TreeView1->SetTop(5000);
  study.Advance(90);
  EXPECT_TRUE(HasFocus(form, form.TreeView1)) << "not before half a second from the first request";
  study.Advance(20);
  EXPECT_TRUE(HasFocus(form, form.Combo2));
  EXPECT_FLOAT_EQ(form.TreeView1->Top(), form.Picture6->Top() + form.Picture6->Height() + 15 * study.state().DpiRatio)
      << "the tree placed below the preview";
  // Undoes both effects of the tick. If the three requests had queued further ticks, one of them
  // would take the focus or move the tree within the next 1.5 seconds.
  form.TreeView1->SetFocus();
  form.TreeView1->SetTop(5000);
  study.Advance(1500);
  EXPECT_TRUE(HasFocus(form, form.TreeView1)) << "one tick only";
  EXPECT_FLOAT_EQ(form.TreeView1->Top(), 5000);
}

}  // namespace
}  // namespace sundrel
