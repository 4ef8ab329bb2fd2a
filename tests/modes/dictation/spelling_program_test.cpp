// The running program on a copy of the sample folder, real widgets and keys: free spelling takes a
// wrong sentence, then the right one and Enter; reverse dictation in test mode takes every word of
// the first sentence typed, stores it done in the lesson file and counts it.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// Starts the real application on a copy of the sample folder and drives it through its widgets.
// Both tests build a fresh Program, enter a dictation sub-mode with a tab click and a menu item's
// Click signal, wait for the typing box to take the focus, then send keys to the Qt editor inside
// it. Outcomes are read from the bubbles, from app.state and, in the second test, from the lesson
// file on disk. Member order matters: app is constructed from folder and platform, and is
// destroyed before them.
struct Program {
  Program() : folder(ProgramFolder::CopyOfSample()), app(folder.Path(), platform) {
    app.Start();
    window = app.Form1->window();
    window->activateWindow();
  }
  ProgramFolder folder;
  QtPlatform platform;
  App app;
  QWidget* window = nullptr;
};

// The dictation tab, then item `item` of the sub-mode menu `items`.
void EnterSubMode(Program& p, ControlArray<MenuItem> Form2::*items, int item) {
  // A failed ASSERT leaves this helper but not the calling test, so both callers assert ModeIndex
  // straight afterwards.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.window));
  QTest::mouseClick(&p.app.Form1->TabImage(ModeNumber(StudyMode::DictationTest)), Qt::LeftButton, {}, QPoint(10, 6));
  // The signal is emitted on the item itself, with its index as the argument, so no popup has to
  // be opened and dismissed.
  emit (p.app.Form2.Get().*items)(item).Click(item);
}

TEST(SpellingProgramTest, FreeSpellingAWrongSentenceThenTheRightOne) {
  Program p;
  // The sub-mode "句子自由拼写" (item 2) from the dictation menu: all three menus tick it.
  EnterSubMode(p, &Form2::LookWriteModeSet, 2);
  Form1& form = *p.app.Form1;
  ASSERT_EQ(p.app.state.ModeIndex, StudyMode::FreeSpelling);
  for (ControlArray<MenuItem>* items : {&p.app.Form2->LookWriteModeSet, &p.app.Form2->PenWriteModeSet,
                                        &p.app.Form2->BackWriteModeSet})
    EXPECT_TRUE((*items)(2).Checked());
  ASSERT_TRUE(form.WriteModePicture->isVisible());
  EXPECT_TRUE(form.TabImage(ModeNumber(StudyMode::FreeSpelling)).isVisible());
  EXPECT_FALSE(form.TabImage(ModeNumber(StudyMode::DictationTest)).isVisible());
  auto* box = form.WriteText->findChild<QPlainTextEdit*>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(RunEventsUntil([&] { return box->hasFocus(); }, 10000)) << "the typing box has no focus";
  // The expected answer comes from the form, so the test holds for whatever sentence the sample
  // starts with.
  const QString sentence = form.SenEnglishTextLabel->Caption();
  ASSERT_FALSE(sentence.isEmpty());

  QTest::keyClicks(box, QStringLiteral("zz"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(form.Picture7(elements::kSentenceRightBubble).isVisible());
  EXPECT_EQ(box->toPlainText(), QStringLiteral("zz")) << "Enter does not break the line";
  // F12 empties the box; without it the right sentence would be appended to "zz".
  QTest::keyClick(box, Qt::Key_F12);
  EXPECT_TRUE(box->toPlainText().isEmpty());
  // Typing in lower case shows that capitals do not matter to the comparison.
  QTest::keyClicks(box, sentence.toLower());
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(form.Picture7(elements::kSentenceRightBubble).isVisible());
  // Taken between the two Enters: the first judges the sentence, the second moves on to the next
  // one.
  const int f = p.app.state.f;
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(p.app.state.f, f + 1);
  EXPECT_TRUE(box->toPlainText().isEmpty());
  EXPECT_NE(form.RichTextBox2->Text(), form.SenEnglishTextLabel->Caption()) << "the next sentence masked";
}

TEST(SpellingProgramTest, ReverseDictationInTestModeStoresTheSentence) {
  Program p;
  EnterSubMode(p, &Form2::PenWriteModeSet, 1);
  Form1& form = *p.app.Form1;
  ASSERT_EQ(p.app.state.ModeIndex, StudyMode::ReverseDictation);
  ASSERT_TRUE(form.BackModePicture->isVisible());
  emit p.app.Form2->BackTestSet(1).Click(1);
  ASSERT_EQ(p.app.state.WriteTestMode, 1);
  auto* box = form.BackText->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(RunEventsUntil([&] { return box->hasFocus(); }, 10000)) << "the typing box has no focus";
  // The sentence number, lesson path and done count are read before typing, because finishing the
  // sentence changes what is stored and shown.
  const int f = p.app.state.f;
  const QString lessonPath = p.app.library().LessonPath(p.app.state.CurrentBook, p.app.state.LessonIndex);
  const int doneBefore = form.WriteCountLabel->Caption().toInt();
  // Every word typed as heard, in sentence order, each confirmed with Space.
  for (int guard = 0; guard < 60 && !form.Picture7(elements::kCompletionBubble).isVisible(); ++guard) {
    // Looked up again on each pass, since confirming a word moves BackPointIndex. The bound of 60
    // passes ends the loop if the completion bubble fails to appear.
    const QString word = form.BackLabel(p.app.state.BackPointIndex).Caption();
    QTest::keyClicks(box, word.toLower());
    // The bubble must show as soon as the last letter is in, before Space confirms the word.
    ASSERT_TRUE(form.Picture7(elements::kWordRightBubble).isVisible()) << word.toStdString();
    QTest::keyClick(box, Qt::Key_Space);
  }
  ASSERT_TRUE(form.Picture7(elements::kCompletionBubble).isVisible());
  EXPECT_TRUE(form.Label1(elements::kReverseCompletionText).Caption().startsWith(QStringLiteral("您的本句得分为100分")));
  const QStringList records = lesson::SplitRecords(lesson::ReadLessonFile(lessonPath).value_or(QString()));
  // f counts from 1 and the list from 0, so sentence 1 is records[0]; this size check keeps the
  // index below in range.
  ASSERT_GE(records.size(), f);
  EXPECT_EQ(lesson::Field(records[f - 1], 6), QStringLiteral("1"));
  EXPECT_EQ(form.WriteCountLabel->Caption().toInt(), doneBefore + 1) << "the sentence counted done";
  EXPECT_TRUE(form.Picture7(elements::kReverseDoneBanner).isVisible());
  // Once the sentence is complete, a further Space goes to the next one.
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_EQ(p.app.state.f, f + 1);
}

}  // namespace
}  // namespace sundrel
