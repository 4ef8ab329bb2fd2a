// The navigation controls of every panel at the first and the last sentence of a lesson.

#include "sentence_fixture.h"
#include "window/design/form1.h"
#include "modes/study_mode.h"

namespace sundrel::testing {
namespace {

// The tests open a lesson of a given length, show a sentence and check the buttons that lead
// backwards, forwards or on from the end of the lesson. One table of positions drives the checks
// across the panels; the other tests cover the mini menu's caption, the hints that flash at the
// last sentence and a button tied to the dictation test. Hints are timed on a manual clock, so
// they go away only when a test advances it or another sentence is shown.
QStringList Lesson(int sentences) {
  QStringList records;
  for (int i = 1; i <= sentences; ++i) records << Record({"Line", QString::number(i)}, "句", "1", "2");
  return records;
}

// The two flags are the expected answers: previous holds when f is above 1, next when f is below
// sentences.
struct PositionCase {
  int f, sentences;
  bool previous, next;
};

class LessonEndsTest : public SentenceTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(LessonEndsTest, ButtonsOfEveryPanelFollowThePosition) {
  const PositionCase& c = GetParam();
  app.state.ModeIndex = StudyMode::TextRecall;
  app.state.MiniNextLesson = 0;  // mini mode starts the lesson over: "首句" at its end
  OpenLesson(Lesson(c.sentences));
  Show(c.f);
  Form1& f = form();
  // The casts give the list one element type, which the loop needs because the buttons are of
  // different control classes. These four are hidden as well as disabled at the first sentence.
  for (Control* button : {static_cast<Control*>(f.SenBackCommand), static_cast<Control*>(f.WriteSenBackCommand),
                          static_cast<Control*>(f.WordBackCommand), static_cast<Control*>(&f.WriteCommand(1))}) {
    EXPECT_EQ(button->Enabled(), c.previous) << button->objectName().toStdString();
    EXPECT_EQ(button->Visible(), c.previous) << button->objectName().toStdString();
  }
  for (Control* button : {static_cast<Control*>(f.SenNextCommand), static_cast<Control*>(f.WriteSenNextCommand),
                          static_cast<Control*>(f.WordNextCommand), static_cast<Control*>(&f.WriteCommand(2))}) {
    // Only the enabled state is checked here; at the last sentence the end buttons further down
    // cover these.
    EXPECT_EQ(button->Enabled(), c.next) << button->objectName().toStdString();
  }
  // Mirrors of the reference buttons; the video panel's next button stays enabled.
  for (Control* button : {static_cast<Control*>(f.VideoBackCommand), static_cast<Control*>(&f.OrderModeCommand(1)),
                          static_cast<Control*>(&f.BackModeCommand(1))}) {
    EXPECT_EQ(button->Enabled(), c.previous) << button->objectName().toStdString();
  }
  EXPECT_EQ(f.OrderModeCommand(2).Enabled(), c.next);
  EXPECT_EQ(f.BackModeCommand(2).Enabled(), c.next);
  EXPECT_TRUE(f.VideoNextCommand->Enabled());
  EXPECT_EQ(menus().MiniBack->Enabled(), c.previous);
  // It stays enabled at the last sentence because it then leads back to the first one, as its
  // caption says.
  EXPECT_TRUE(menus().MiniNext->Enabled());
  EXPECT_EQ(menus().MiniNext->Caption(), c.next ? "下一句" : "首句");
  // The first-sentence twins stand in for the previous-sentence buttons.
  for (Control* twin : {static_cast<Control*>(&f.WriteCommand(9)), static_cast<Control*>(&f.WriteModeCommand(2)),
                        static_cast<Control*>(&f.BackModeCommand(6)), static_cast<Control*>(&f.OrderModeCommand(5)),
                        static_cast<Control*>(&f.ClickWordModeCommand(1)), static_cast<Control*>(f.Command2)}) {
    // A twin is visible exactly when its previous button is not, so the place is never empty or
    // doubled.
    EXPECT_EQ(twin->Visible(), !c.previous) << twin->objectName().toStdString();
  }
  // Every panel's end-of-lesson button stands over its next button at the last sentence.
  for (Control* end : {static_cast<Control*>(f.SenBegainCommand), static_cast<Control*>(&f.WriteModeCommand(3)),
                       static_cast<Control*>(&f.OrderModeCommand(0)), static_cast<Control*>(f.WordBegainCommand),
                       static_cast<Control*>(&f.BackModeCommand(0)), static_cast<Control*>(&f.WriteCommand(0))}) {
    EXPECT_EQ(end->Visible(), !c.next) << end->objectName().toStdString();
  }
  // These three have the same state at every position in the table.
  EXPECT_FALSE(f.UserVoiceCommand->Enabled());
  EXPECT_TRUE(f.WriteCommand(5).Enabled());
  EXPECT_FALSE(f.WriteCommand(6).Enabled());
}

// First, middle and last of five, then a lesson of one sentence, where both ends apply at once and
// neither direction is open.
INSTANTIATE_TEST_SUITE_P(Positions, LessonEndsTest,
                         ::testing::Values(PositionCase{1, 5, false, true}, PositionCase{3, 5, true, true},
                                           PositionCase{5, 5, true, false}, PositionCase{1, 1, false, false}));

TEST_F(SentenceTest, TheMiniMenuGoesOnThroughTheBookWhenItsModeSaysSo) {
  OpenLesson(Lesson(2));
  app.state.MiniNextLesson = 1;
  Show(2);
  EXPECT_EQ(menus().MiniNext->Caption(), "下一课");
  // The same sentence is shown again with the other setting, so the caption must be worked out on
  // each showing and not only when the sentence changes.
  app.state.MiniNextLesson = 0;
  Show(2);
  EXPECT_EQ(menus().MiniNext->Caption(), "首句");
}

// At the last sentence the hint flashes for 1500 ms; it is in view only with the automatic next
// lesson on.
TEST_F(SentenceTest, TheEndOfLessonHintShowsAndHidesAfterOneAndAHalfSeconds) {
  OpenLesson(Lesson(3));
  app.state.ModeIndex = StudyMode::SentenceStudy;
  menus().AutoNextLesson->SetChecked(true);
  Show(3);
  PictureBox& hint = form().Picture7(17);
  EXPECT_TRUE(hint.Visible());
  EXPECT_EQ(hint.Top(), 2085);
  EXPECT_FALSE(form().Picture7(15).Visible());
  // The two steps pin the limit exactly: still visible at 1499 ms, gone at 1500 ms.
  platform.manualClock.advance(1499);
  EXPECT_TRUE(hint.Visible());
  platform.manualClock.advance(1);
  EXPECT_FALSE(hint.Visible());

  menus().AutoNextLesson->SetChecked(false);
  Show(3);
  // Visible() stays true even though the hint is placed above the panel, so it is the top that
  // tells whether the user can see it.
  EXPECT_TRUE(hint.Visible());
  EXPECT_EQ(hint.Top(), -3085) << "out of view";
  // The clock has not moved since the last Show, so it is the sentence change that hides the hint
  // and not the timer.
  Show(2);
  EXPECT_FALSE(hint.Visible()) << "a sentence change hides the hint of the previous one";
}

TEST_F(SentenceTest, VideoModeFlashesItsOwnHintAndSomeModesNone) {
  OpenLesson(Lesson(2));
  menus().AutoNextLesson->SetChecked(true);
  app.state.ModeIndex = StudyMode::Video;
  Show(2);
  EXPECT_TRUE(form().Picture7(15).Visible());
  EXPECT_FALSE(form().Picture7(17).Visible());
  platform.manualClock.advance(1500);
  EXPECT_FALSE(form().Picture7(15).Visible());
  // The lesson stays at its last sentence with the automatic next lesson on, so the mode alone
  // suppresses the hints. Both are hidden when the loop starts, so a new flash in one of these
  // modes would be seen.
  for (int mode : {1, 3, 9, 12}) {
    app.state.ModeIndex = ModeFromNumber(mode);
    Show(2);
    EXPECT_FALSE(form().Picture7(15).Visible()) << mode;
    EXPECT_FALSE(form().Picture7(17).Visible()) << mode;
  }
  // A mode that does flash a hint, so its absence at sentence 1 of 2 comes from the position.
  app.state.ModeIndex = StudyMode::SentenceStudy;
  Show(1);
  EXPECT_FALSE(form().Picture7(17).Visible()) << "not at the last sentence";
}

TEST_F(SentenceTest, TheSecondFillButtonShowsInTheDictationTest) {
  OpenLesson(Lesson(2));
  app.state.WriteTestMode = 1;
  Show(1);
  EXPECT_TRUE(form().WriteCommand(4).Visible());
  // The button was just made visible, so leaving the test mode has to hide it again on the next
  // Show.
  app.state.WriteTestMode = 0;
  Show(1);
  EXPECT_FALSE(form().WriteCommand(4).Visible());
}

}  // namespace
}  // namespace sundrel::testing
