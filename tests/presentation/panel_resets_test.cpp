// What a sentence change resets and starts in the exercise panels.

#include "library/lesson_file.h"
#include "sentence_fixture.h"
#include "library/lesson_library.h"
#include "modes/study_mode.h"

namespace sundrel::testing {
namespace {

// A sentence of punctuation only has no word to order: showing it must leave its record alone, even
// while the wrong clicks of the sentence before are still counted.
TEST_F(SentenceTest, ASentenceWithoutOrderingSlotsGetsNoOrderingScore) {
  // The English field holds one piece without any $ parts, so it counts as punctuation and not as
  // a word.
  const QString noWords = QStringLiteral("^...^#……#1#2##############");
  OpenLesson({Record({"One"}, "一", "0", "1"), noWords});
  Show(1);
  // Set after the first Show, because a sentence change puts this count back to 0.
  app.state.OrderWrongClicks = 3;
  app.state.SenBlankCount = 0;
  app.state.ModeIndex = StudyMode::WordOrdering;
  // The record lives in the sentence's caption and in the lesson text, so the test compares both
  // with their state before the change.
  const QString lessonText = app.library().LessonText;
  Show(2);
  EXPECT_EQ(form().BasicLabel(2).Caption(), noWords);
  EXPECT_EQ(lesson::Field(form().BasicLabel(2).Caption(), 13), QString());
  EXPECT_EQ(app.library().LessonText, lessonText);
  EXPECT_FALSE(form().Picture7(1).Visible());
  EXPECT_EQ(app.state.OrderWrongClicks, 0);
  EXPECT_EQ(app.state.OrderSlotIndex, 0);
}

TEST_F(SentenceTest, TheWordBankLosesItsClickMarks) {
  OpenLesson({Record({"One", "two"}, "一二", "0", "1")});
  for (int i = 1; i <= 2; ++i) {
    form().ShowClickLabel.Load(i);
    form().ShowClickLabel(i).SetBackColor(RGB(255, 0, 0));
  }
  // One element more than the sentence has words. Only slots 1 to SenBlankCount, here 2, get the
  // panel's background back; the third must stay red.
  form().ShowClickLabel.Load(3);
  form().ShowClickLabel(3).SetBackColor(RGB(255, 0, 0));
  app.state.SenBlankCount = 2;
  app.state.HoverBankIndex = 2;
  Show(1);
  EXPECT_EQ(form().ShowClickLabel(1).BackColor(), form().AllWordTextPicture->BackColor());
  EXPECT_EQ(form().ShowClickLabel(2).BackColor(), form().AllWordTextPicture->BackColor());
  EXPECT_EQ(form().ShowClickLabel(3).BackColor(), RGB(255, 0, 0)) << "not a slot of this sentence";
  EXPECT_EQ(app.state.HoverBankIndex, 0);
}

// One row: the mode and cue setting before the sentence is shown, and which of the two timers must
// then be running.
struct DelayCase {
  int mode;
  int autoCue;
  bool standAtStart;  // Timer19
  bool currentBlank;  // Timer25 slot 9
};

class DelayedActionsTest : public SentenceTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedActionsTest, TheWordAndDictationModesStartTheirDelayedActions) {
  const DelayCase& c = GetParam();
  OpenLesson({Record({"One"}, "一", "0", "1")});
  app.state.ModeIndex = ModeFromNumber(c.mode);
  app.state.AutoCueMode = c.autoCue;
  Show(1);
  EXPECT_EQ(form().Timer19->enabled(), c.standAtStart);
  EXPECT_EQ(form().Timer25[Form1::kBlankWordCurrent]->enabled(), c.currentBlank);
  // The clock is moved by hand, so nothing waits in real time. 300 ms is enough for either timer
  // to fire and switch itself off.
  platform.manualClock.advance(300);
  EXPECT_FALSE(form().Timer19->enabled()) << "one-shot";
  EXPECT_FALSE(form().Timer25[Form1::kBlankWordCurrent]->enabled()) << "one-shot";
}

// Modes 6 and 9 start only Timer19. Mode 4 starts only the blank-word slot, and only while the cue
// setting is 0; mode 2 starts neither.
INSTANTIATE_TEST_SUITE_P(Modes, DelayedActionsTest,
                         ::testing::Values(DelayCase{6, 0, true, false}, DelayCase{9, 0, true, false},
                                           DelayCase{4, 0, false, true}, DelayCase{4, 1, false, false},
                                           DelayCase{2, 0, false, false}));

TEST_F(SentenceTest, TipsOfThePreviousSentenceAreHidden) {
  OpenLesson({Record({"One"}, "一", "0", "1"), Record({"Two"}, "二", "1", "2"), Record({"Three"}, "三", "2", "3")});
  Show(1);
  // Made visible after the first Show, so that the second one has something to hide.
  for (int i : {1, 2, 6, 15, 17, 19, 26, 28, 29, 31, 33, 39, 43}) form().Picture7(i).SetVisible(true);
  form().Text1(2).SetVisible(true);
  Show(2);
  for (int i : {1, 2, 6, 15, 17, 19, 26, 28, 29, 31, 33, 39, 43}) EXPECT_FALSE(form().Picture7(i).Visible()) << i;
  EXPECT_FALSE(form().Text1(2).Visible());
}

TEST_F(SentenceTest, TimingBoxesHoldSecondsOnEitherEngine) {
  OpenLesson({Record({"One"}, "一", "2.5", "4")});
  UseBackupEngine(true);
  Show(1);
  // The backup engine counts in milliseconds, so the record's 2.5 becomes 2500 here, while the
  // boxes below still show seconds.
  EXPECT_EQ(app.state.S1, 2500);
  EXPECT_EQ(form().Text1(0).Text(), "2.5");
  EXPECT_EQ(form().Text1(1).Text(), "4");
  EXPECT_EQ(app.state.TimingOldStart, 2.5);
  EXPECT_EQ(app.state.TimingOldEnd, 4);
  UseBackupEngine(false);
  Show(1);
  EXPECT_EQ(form().Text1(0).Text(), "2.5");
  // Expected as text here, but as the number 2.5 with the backup engine above: code that reads the
  // old times has to cope with both forms.
  EXPECT_EQ(app.state.TimingOldStart, "2.5");
}

// Free spelling: the check starts again and the red underline of a wrong letter goes.
TEST_F(SentenceTest, FreeSpellingStartsItsCheckAgain) {
  OpenLesson({Record({"Hello", "world"}, "你好", "0", "1")});
  app.state.ModeIndex = StudyMode::FreeSpelling;
  app.state.WriteEnglishCheck = 0;  // the letter mask in the mask font
  app.state.SpellMismatchPos = 4;
  app.state.SpellChecked = true;
  RichTextBox& view = *form().RichTextBox2;
  view.SetText("_____ _____.");
  // Marks the third letter as a wrong one, underlined and red; selection starts count from 0.
  view.SetSelStart(2);
  view.SetSelLength(1);
  view.SetSelUnderline(true);
  view.SetSelColor(RGB(255, 0, 0));
  Show(1);
  EXPECT_EQ(app.state.SpellMismatchPos, 1);
  EXPECT_FALSE(app.state.SpellChecked);
  // Checked before the loop below, which moves the selection itself.
  EXPECT_EQ(view.SelStart(), 0);
  EXPECT_EQ(view.SelLength(), 0);
  // The first character, the one marked above and the closing full stop, the last of twelve: the
  // reset must reach the whole text, not just the marked letter.
  for (int i : {0, 2, 11}) {
    view.SetSelStart(i);
    view.SetSelLength(1);
    EXPECT_FALSE(view.SelUnderline()) << i;
    EXPECT_EQ(view.SelColor(), 0) << i;
    EXPECT_EQ(view.SelFontName(), "Times New Roman") << i;
  }
}

}  // namespace
}  // namespace sundrel::testing
