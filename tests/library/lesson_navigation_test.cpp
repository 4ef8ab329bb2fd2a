// Stepping to the next and the previous lesson of a book, the end-of-lesson captions that follow
// "自动跳转下一课", the word panels' end buttons and the first-sentence notice.

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/fake_platform.h"
#include "support/program_folder.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "modes/study_mode.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// The sample book "入门英语第一册" is node 2; its lessons 1 to 3 are nodes 3 to 5.
constexpr int kBookNode = 2;
const QString kBook = QStringLiteral("入门英语第一册");

// Each test runs a whole App against its own copy of the sample folder and a fake platform, so
// writing results files or moving between lessons leaves nothing behind for the next test. The
// helpers set the listed lesson count, open a lesson through the tree, and compare the state with
// the tree.
class LessonNavigationTest : public ::testing::Test {
 protected:
  LessonNavigationTest() : folder(ProgramFolder::CopyOfSample()), app(folder.Path(), platform) {
    app.Form1.Get();
  }

  // The book's results file lists `lessons` lessons; the loader takes that count from it.
  void ListLessons(int lessons) {
    // Entries are separated by "^", with one before the first and one after the last: for two
    // lessons the text is "^☆Lesson 1^☆Lesson 2^".
    QString results = QStringLiteral("^");
    for (int i = 1; i <= lessons; ++i) results += QStringLiteral("☆Lesson %1^").arg(i);
    folder.WriteRtf(QStringLiteral("SETTING\\Results\\%1.dat").arg(kBook), results);
    // A test that calls this after Open() has its lesson loaded already, so the label is given the
    // new count directly as well.
    app.Form1->BookLessonCountLabel->SetCaption(QString::number(lessons));
  }
  void Open(int lesson) {
    // Lessons follow their book in the tree, so lesson 3 is node 2 + 3 = 5. The assertion below
    // ends this helper but not the test that called it.
    app.library().TreeView1_NodeClick(kBookNode + lesson);
    ASSERT_EQ(app.state.LessonIndex, lesson);
  }
  // The book, the lesson number, the node index and the tree's own selection have to agree. A step
  // that changed the state without moving the selection would fail here.
  void ExpectAt(int lesson) {
    EXPECT_EQ(app.state.CurrentBook, kBook);
    EXPECT_EQ(app.state.LessonIndex, lesson);
    EXPECT_EQ(app.state.NodeIndex, kBookNode + lesson);
    EXPECT_TRUE(app.Form1->TreeView1->Nodes(kBookNode + lesson).Selected());
  }

  // Members are built in this order: the folder and the platform must exist before the app, which
  // takes both in its constructor, and they must outlive it.
  ProgramFolder folder;
  FakePlatform platform;
  App app;
};

// Lessons listed in the results file, the lesson to start from, and the lesson expected after one
// step forward.
struct StepCase {
  int listed, from, to;
};

class NextLessonTest : public LessonNavigationTest, public ::testing::WithParamInterface<StepCase> {};

// After the last lesson the results file lists (which may be fewer than the tree holds) comes
// lesson 1 of the same book; a stepped-to lesson always opens at sentence 1.
TEST_P(NextLessonTest, StepsThroughTheBookAndWrapsAfterTheLastListedLesson) {
  const StepCase& c = GetParam();
  Open(c.from);
  // Called after the lesson is open, so that the step works with this count and not with one set
  // while opening.
  ListLessons(c.listed);
  // Leaves sentence 1 on purpose: without this, the check that the new lesson opens at sentence 1
  // would pass even if the index were left alone.
  app.state.f = 2;
  app.presentation().ShowCurrentSen();
  app.library().IntoNextLesson();
  ExpectAt(c.to);
  EXPECT_EQ(app.state.SavedSenIndex, 1);
  EXPECT_EQ(app.state.f, 1);
  EXPECT_TRUE(app.Form1->SetFocusTimer->enabled());
  // The wrap to lesson 1 is silent, unlike a step back from lesson 1, which shows a message.
  EXPECT_TRUE(platform.dialogs.Log().empty());
}

// The last case lists two lessons while the tree still holds three: from lesson 2 the step must go
// to lesson 1, not to the unlisted lesson 3.
INSTANTIATE_TEST_SUITE_P(Steps, NextLessonTest,
                         ::testing::Values(StepCase{3, 1, 2}, StepCase{3, 2, 3}, StepCase{3, 3, 1},
                                           StepCase{2, 2, 1}));

// Sentence 2 and a stopped timer serve as tell-tales: opening a lesson would put the sentence back
// to 1 and start the timer again, so both staying as they were shows that the lesson was left
// alone.
TEST_F(LessonNavigationTest, PreviousLessonAtLessonOneSaysSoAndReloadsNothing) {
  Open(1);
  ListLessons(3);
  app.state.f = 2;
  app.presentation().ShowCurrentSen();
  app.Form1->SetFocusTimer->setEnabled(false);  // started by opening the lesson from the tree
  app.library().IntoBackLesson();
  // Asserted, not just expected, because the next line reads the first entry of the log.
  ASSERT_EQ(platform.dialogs.Log().size(), 1u);
  const auto& shown = platform.dialogs.Log()[0];
  EXPECT_EQ(shown.prompt, "当前已经是第1课");
  EXPECT_EQ(shown.title, "提示");
  EXPECT_EQ(shown.Icon(), vbInformation);
  ExpectAt(1);
  EXPECT_EQ(app.state.f, 2) << "the lesson was not reloaded";
  EXPECT_FALSE(app.Form1->SetFocusTimer->enabled());
}

TEST_F(LessonNavigationTest, PreviousLessonOpensAtSentenceOne) {
  Open(3);
  ListLessons(3);
  // Sentence 2 of lesson 3 is current before the step, so the 1 expected below must come from the
  // step itself.
  app.state.f = 2;
  app.presentation().ShowCurrentSen();
  app.library().IntoBackLesson();
  ExpectAt(2);
  EXPECT_EQ(app.state.f, 1);
  EXPECT_TRUE(platform.dialogs.Log().empty());
}

// The full-text page's "上一课" and "下一课" stand where the text-recall page has "重置": the mode
// switch shows each page's own, and the two step through the book.
TEST_F(LessonNavigationTest, TheFullTextPageStepsThroughLessonsWhereTheTextRecallPageResets) {
  Open(2);
  ListLessons(3);
  Form1& form = *app.Form1;
  CommandButton& previous = form.Command12(elements::kPreviousLessonButton);
  CommandButton& next = form.Command12(elements::kNextLessonButton);
  EXPECT_EQ(previous.Caption(), QStringLiteral("上一课"));
  EXPECT_EQ(next.Caption(), QStringLiteral("下一课"));
  struct Case {
    StudyMode mode;
    bool lessonSteps;  // else the reset button
  };
  // Full text comes twice: the second time follows the recall page, which hid the lesson buttons
  // and showed the reset button, so the switch has to undo both.
  for (const Case& c : {Case{StudyMode::FullText, true}, Case{StudyMode::TextRecall, false},
                        Case{StudyMode::FullText, true}}) {
    SCOPED_TRACE(c.mode);
    // Both are made visible before each switch, so that finding them hidden afterwards proves
    // ModeSelect() hid them.
    form.AllChineseCheckImage->SetVisible(true);
    form.AllChineseCheckLabel->SetVisible(true);
    app.state.ModeIndex = c.mode;
    app.modes().ModeSelect();
    EXPECT_EQ(previous.Visible(), c.lessonSteps);
    EXPECT_EQ(next.Visible(), c.lessonSteps);
    EXPECT_EQ(form.ResetCommand->Visible(), !c.lessonSteps);
    EXPECT_FALSE(form.AllChineseCheckImage->Visible()) << "the text-style menu switches the Chinese";
    EXPECT_FALSE(form.AllChineseCheckLabel->Visible());
  }
  // The buttons form a control array, so the signal carries the number of the button pressed. From
  // lesson 2 this goes to lesson 3.
  emit next.Click(elements::Number(elements::kNextLessonButton));
  ExpectAt(3);
  // Two presses go from lesson 3 to 2 and on to 1. The third, below, has no earlier lesson to go
  // to and brings the message.
  emit previous.Click(elements::Number(elements::kPreviousLessonButton));
  emit previous.Click(elements::Number(elements::kPreviousLessonButton));
  ExpectAt(1);
  EXPECT_EQ(app.state.f, 1);
  emit previous.Click(elements::Number(elements::kPreviousLessonButton));
  ExpectAt(1);
  // The log covers the whole test, so one entry also shows that the steps before the last press
  // brought no message.
  ASSERT_EQ(platform.dialogs.Log().size(), 1u);
  EXPECT_EQ(platform.dialogs.Log()[0].prompt, "当前已经是第1课");
}

// In the word fill-in mode a cover hides the panel while the lesson reloads; it is gone afterwards,
// in both directions and after a wrap.
TEST_F(LessonNavigationTest, TheFillInCoverIsGoneAfterEveryStep) {
  ListLessons(3);
  app.state.ModeIndex = StudyMode::SentenceFillIn;
  // Starting from 1 goes on to lesson 2; starting from 3, the last one listed, wraps to lesson 1.
  for (int from : {1, 3}) {
    Open(from);
    app.library().IntoNextLesson();
    EXPECT_FALSE(app.Form1->Picture7(14).Visible()) << "next from " << from;
  }
  Open(2);
  app.library().IntoBackLesson();
  EXPECT_FALSE(app.Form1->Picture7(14).Visible()) << "previous";
}

TEST_F(LessonNavigationTest, EndOfLessonCaptionsFollowTheAutomaticNextLesson) {
  Form1& form = *app.Form1;
  // Each button is paired with its caption while the automatic next lesson is off. When it is on,
  // they all read "下一课".
  std::vector<std::pair<Control*, QString>> ends = {
      {form.SenBegainCommand, "首句"},       {&form.WriteCommand(0), "首句"},      {&form.VoiceModeCommand(0), "首词"},
      {&form.WriteModeCommand(3), "首句"},   {form.WordBegainCommand, "首句"},     {&form.OrderModeCommand(0), "首句"},
      {&form.BackModeCommand(0), "首句"}};
  // The list holds plain controls, so the caption is reached by a cast. Anything that is not a
  // CommandButton gives an empty string, which matches no expected caption.
  auto caption = [](Control* c) {
    if (auto* button = qobject_cast<CommandButton*>(c)) return button->Caption();
    return QString();
  };
  // Ticked comes first, so that the unticked round has to bring the old captions and places back
  // instead of finding them untouched.
  for (bool ticked : {true, false}) {
    app.Form2->AutoNextLesson->SetChecked(ticked);
    app.library().CommandCaption();
    for (const auto& [button, unticked] : ends) {
      EXPECT_EQ(caption(button), ticked ? QStringLiteral("下一课") : unticked) << button->objectName().toStdString();
    }
    EXPECT_EQ(app.state.LastSenActionText, ticked ? "进入下一课" : "返回首句");
    EXPECT_EQ(app.state.LastWordActionText, ticked ? "进入下一课" : "返回首词");
    // The panel is taken out of sight by its place, not its visibility: a negative Top puts it
    // above its container. Picture7(15) below is moved left in the same way.
    EXPECT_EQ(form.Picture7(17).Top(), ticked ? 2085 : -3085);
    if (ticked) {
      EXPECT_EQ(form.Label1(131).Caption(), "继续点击将进入下一课，点击“■”返回首句");
      // The bubble's width follows its caption plus a margin of 140, so a longer text widens it.
      EXPECT_EQ(form.Picture7(15).Width(), form.Label1(131).Width() + 140);
      EXPECT_EQ(form.Picture7(15).Left(),
                form.VideoBegainCommand->Left() + form.Picture4->Left() + form.VideoModePicture->Left());
    } else {
      EXPECT_EQ(form.Picture7(15).Left(), -4160);
    }
  }
}

TEST_F(LessonNavigationTest, WordPanelsShowTheirEndAndFirstWordButtons) {
  Form1& form = *app.Form1;
  app.Form2->AutoNextLesson->SetChecked(false);
  // With both buttons disabled, the end button and the first-word button must appear and Command5
  // must go. Enabling them further down reverses each of these.
  form.Command1->SetEnabled(false);
  form.Command5->SetEnabled(false);
  app.library().SetCurrentNext();
  EXPECT_TRUE(form.Command6->Visible());
  EXPECT_EQ(form.Command6->Caption(), "首词");
  EXPECT_TRUE(form.VoiceModeCommand(0).Visible());
  EXPECT_FALSE(form.Command5->Visible());
  EXPECT_TRUE(form.Command7(3).Visible());
  EXPECT_TRUE(form.Command7(4).Visible());

  // The tick changes the caption alone; the button is already showing from the call above.
  app.Form2->AutoNextLesson->SetChecked(true);
  app.library().SetCurrentNext();
  EXPECT_EQ(form.Command6->Caption(), "下一课");

  form.Command1->SetEnabled(true);
  form.Command5->SetEnabled(true);
  app.library().SetCurrentNext();
  EXPECT_FALSE(form.Command6->Visible());
  EXPECT_FALSE(form.VoiceModeCommand(0).Visible());
  EXPECT_TRUE(form.Command5->Visible());
  EXPECT_FALSE(form.Command7(3).Visible());
  EXPECT_FALSE(form.Command7(4).Visible());
}

TEST_F(LessonNavigationTest, TheFirstSentenceNoticeShowsForOneSecond) {
  app.library().SetFristCue();
  EXPECT_TRUE(app.Form1->Picture7(29).Visible());
  // The manual clock makes the limit exact without waiting: still shown at 999 ms, gone at 1000
  // ms.
  platform.manualClock.advance(999);
  EXPECT_TRUE(app.Form1->Picture7(29).Visible());
  platform.manualClock.advance(1);
  EXPECT_FALSE(app.Form1->Picture7(29).Visible());
}

}  // namespace
}  // namespace sundrel
