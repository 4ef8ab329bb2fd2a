// The running program on a copy of the sample folder, with the real backends: each mode tab,
// clicked as the learner clicks it, shows its mode's panel alone with the tab marks under it and
// the keyboard focus on the mode's control; a click while a sentence plays pauses it; the next
// start comes back in the mode last chosen.
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/start_up.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

struct Running {
  explicit Running(const QString& folder) : app(folder, platform) {
    app.Start();
    RunEventsUntil([] { return false; }, 50);  // the first view's own timers
  }
  Form1& form() { return *app.Form1; }
  QtPlatform platform;
  App app;
};

void ClickTab(Form1& form, int mode) {
  Image& tab = form.TabImage(mode);
  ASSERT_TRUE(tab.Visible()) << "tab " << mode;
  QTest::mouseClick(&tab, Qt::LeftButton, {}, QPoint(10, 6));
}

std::vector<std::pair<int, Control*>> Panels(Form1& form) {
  return {{1, form.AllWordModePicture},   {2, form.SenModePicture},       {3, form.TextModePicture},
          {4, form.WriteWordModePicture}, {5, form.VideoModePicture},     {6, form.VoiceModePicture},
          {7, form.WriteModePicture},     {8, form.ClickWordModePicture}, {9, form.CurrentWordModePicture},
          {10, form.OrderModePicture},    {11, form.BackModePicture}};
}

// The mode's panel alone, the marks under the tab, the focus where the mode wants it.
void ExpectInMode(Form1& form, int mode, const QWidget* focus) {
  for (auto [m, panel] : Panels(form)) EXPECT_EQ(panel->isVisible(), m == mode) << "panel of mode " << m;
  const float left = form.TabImage(mode).Left();
  EXPECT_FLOAT_EQ(form.IconImage(16).Left(), left);
  EXPECT_LT(form.ModeShape(18).Left(), left);
  EXPECT_GT(form.ModeShape(27).Left(), form.ModeShape(18).Left());
  EXPECT_TRUE(form.TabImage(mode).Visible());
  if (focus) {
    const QWidget* focused = form.focusWidget();
    EXPECT_TRUE(focused && (focused == focus || focus->isAncestorOf(focused)))
        << "focus on " << (focused ? focused->objectName().toStdString() : "nothing");
  }
}

TEST(ModeTabsTest, EachTabInTurnShowsItsPanelMarksItsTabAndTakesTheFocus) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Running run(folder.Path());
  Form1& form = run.form();
  EXPECT_FALSE(form.TabImage(ModeNumber(StudyMode::Video)).Visible()) << "the sample lessons are audio lessons";
  EXPECT_TRUE(form.IconImage(20).Visible());
  const std::pair<int, QWidget*> tabs[] = {
      {1, form.Combo2},   {3, form.Combo1}, {2, form.SenModePicture}, {10, nullptr}, {8, nullptr},
      {6, &form.Text1(3)}, {9, nullptr},    {1, form.Combo2},
  };
  for (auto [mode, focus] : tabs) {
    SCOPED_TRACE(mode);
    ClickTab(form, mode);
    EXPECT_EQ(ModeNumber(run.app.state.ModeIndex), mode);
    ExpectInMode(form, mode, focus);
  }
  // The dictation tab: which of the three modes it opens is the dictation variant's. (The
  // reverse-dictation typing box stays hidden until that exercise shows it.)
  for (auto [writeMode, mode, focus] : {std::tuple{1, 7, static_cast<QWidget*>(form.WriteText)},
                                         std::tuple{5, 11, static_cast<QWidget*>(nullptr)}}) {
    SCOPED_TRACE(mode);
    run.app.state.WriteMode = writeMode;
    form.TabImage(mode).SetVisible(true);  // as the variant menu shows it
    ClickTab(form, mode);
    EXPECT_EQ(ModeNumber(run.app.state.ModeIndex), mode);
    ExpectInMode(form, mode, focus);
  }
}

// Where a learner clicks a tab, on its caption, the click is the tab's.
TEST(ModeTabsTest, AClickOnATabsCaptionChoosesItsTab) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Running run(folder.Path());
  Form1& form = run.form();
  form.show();
  const struct {
    int mode;
    int caption;  // its Label1 element
  } tabs[] = {{3, 18}, {1, 17}, {10, 54}, {2, 21}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.mode);
    const QPoint at = form.Label1(tab.caption).geometry().center();
    QWidget* under = form.childAt(at);
    ASSERT_EQ(under, &form.TabImage(tab.mode));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&form, at));
    EXPECT_EQ(ModeNumber(run.app.state.ModeIndex), tab.mode);
  }
}

TEST(ModeTabsTest, ATabClickWhileTheSentencePlaysPausesThePlayer) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Running run(folder.Path());
  Form1& form = run.form();
  ClickTab(form, ModeNumber(StudyMode::SentenceStudy));
  run.app.state.SenReadCount = 3;
  run.app.modes().SenPlayCommand_Click();
  MediaPlayer& player = run.app.media().SentencePlayer();
  ASSERT_TRUE(RunEventsUntil([&] { return player.state() == PlayState::Playing; }, 10000));
  ClickTab(form, ModeNumber(StudyMode::FullText));
  EXPECT_TRUE(RunEventsUntil([&] { return player.state() != PlayState::Playing; }, 10000));
  EXPECT_FALSE(form.ReadTimer->enabled());
  EXPECT_EQ(run.app.state.CurrentReadCount, 0);
  const double position = player.position();
  RunEventsUntil([] { return false; }, 1500);
  EXPECT_NEAR(player.position(), position, 0.05) << "nothing plays on in the new mode";
}

TEST(ModeTabsTest, ARestartComesBackInTheModeLastChosen) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  {
    Running run(folder.Path());
    ClickTab(run.form(), ModeNumber(StudyMode::TextRecall));
    run.app.startUp().SetDat();
  }
  Running again(folder.Path());
  EXPECT_EQ(again.app.state.ModeIndex, StudyMode::TextRecall);
  ASSERT_TRUE(RunEventsUntil([&] { return !again.form().SetFocusTimer->enabled(); }, 10000));
  ExpectInMode(again.form(), ModeNumber(StudyMode::TextRecall), again.form().Combo1);
}

}  // namespace
}  // namespace sundrel
