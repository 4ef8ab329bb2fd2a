// The running program on a copy of the sample folder with the real backends: in the fill-in mode a
// word is typed wrong and then right, the learner steps on to the next new word, the word-by-word
// mode shows it, and a word pressed in the sentence panel becomes the current word.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/form1.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

void ClickTab(Form1& form, int mode) {
  Image& tab = form.TabImage(mode);
  ASSERT_TRUE(tab.Visible()) << "tab " << mode;
  QTest::mouseClick(&tab, Qt::LeftButton, {}, QPoint(10, 6));
}

// The centre of a drawn word label, in pixels of the panel that draws it.
QPoint Centre(const DrawnLabel& label) {
  return QPoint(static_cast<int>((label.Left() + label.Width() / 2) / 15),
                static_cast<int>((label.Top() + label.Height() / 2) / 15));
}

TEST(WordPanelsProgramTest, ALearnerFillsInAWordStepsOnAndBrowsesIt) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  RunEventsUntil([] { return false; }, 50);
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  ASSERT_EQ(form.SenWordLabel(1).Caption(), "Hello");

  // Fill-in: the first sentence has no new word; the lesson has two.
  ClickTab(form, StudyMode::SentenceFillIn);
  ASSERT_EQ(s.ModeIndex, StudyMode::SentenceFillIn);
  EXPECT_TRUE(form.CurrentWordModePicture->isVisible());
  EXPECT_EQ(form.Label1(49).Caption(), "0 / 2");
  QTest::mouseClick(testing::ReachableButton(form.Command1), Qt::LeftButton);
  EXPECT_EQ(s.f, 2);
  EXPECT_EQ(s.ParsedBaseForm, "student");
  EXPECT_EQ(form.Label1(49).Caption(), "1 / 2");

  // Wrong from the sixth letter: the rest is selected; F7 clears; then right.
  TextBox& box = *form.CurrentWordWriteText;
  auto* typing = box.findChild<QLineEdit*>();
  ASSERT_NE(typing, nullptr);
  EXPECT_FALSE(typing->testAttribute(Qt::WA_InputMethodEnabled)) << "no input-method pre-edit";
  QTest::keyClicks(typing, "studemt");
  EXPECT_EQ(box.SelStart(), 5);
  EXPECT_EQ(box.SelLength(), 2);
  EXPECT_EQ(s.wnp, 5);
  EXPECT_FALSE(form.Picture7(0).Visible());
  QTest::keyClick(typing, Qt::Key_F7);
  EXPECT_TRUE(box.Text().isEmpty());
  QTest::keyClicks(typing, "Student");
  EXPECT_TRUE(form.Picture7(0).Visible());
  EXPECT_EQ(form.Label1(46).Caption(), "拼写正确，请按空格键进入下一词，或按删除键重写");
  EXPECT_TRUE(form.Command7(2).Enabled());

  // Space goes on to the next new word, two sentences on.
  QTest::keyClick(typing, Qt::Key_Space);
  EXPECT_EQ(s.f, 4);
  EXPECT_EQ(s.ParsedBaseForm, "friend");
  EXPECT_EQ(form.Label1(49).Caption(), "2 / 2");
  EXPECT_TRUE(box.Text().isEmpty());
  EXPECT_FALSE(form.Command1->Enabled());
  EXPECT_TRUE(form.Command6->isVisible());
  // The sample goes on to the next lesson by itself, so the last word leads there.
  ASSERT_TRUE(app.Form2->AutoNextLesson->Checked());
  EXPECT_EQ(form.Command6->Caption(), "下一课");

  // Word by word shows the same word with its meaning and dictionary entry.
  ClickTab(form, StudyMode::WordBrowsing);
  ASSERT_EQ(s.ModeIndex, StudyMode::WordBrowsing);
  EXPECT_EQ(form.Label1(142).Caption(), "friend");
  EXPECT_EQ(form.Label1(150).Caption(), "生词");
  EXPECT_EQ(form.Label1(147).Caption(), "2 / 2");
  EXPECT_FALSE(form.Label1(144).Caption().isEmpty());
  RunEventsUntil([] { return false; }, 100);  // the dictionary entry's slot
  EXPECT_FALSE(form.RichTextBox5->Text().isEmpty());

  // The sentence panel: a press on a word makes it the current word and opens its card.
  ClickTab(form, StudyMode::SentenceStudy);
  DrawnLabel& lucy = form.SenWordLabel(9);
  ASSERT_EQ(lucy.Caption(), "Lucy");
  QTest::mousePress(form.SenModePicture, Qt::LeftButton, {}, Centre(lucy));
  QTest::mouseRelease(form.SenModePicture, Qt::LeftButton, {}, Centre(lucy));
  EXPECT_EQ(s.CurrentWriteIndex, 9);
  EXPECT_EQ(s.CurrentWord, "lucy");
  EXPECT_TRUE(app.wordCard().Window->isVisible());
  ClickTab(form, StudyMode::WordBrowsing);
  EXPECT_EQ(form.Label1(142).Caption(), "lucy");
  EXPECT_EQ(form.Label1(150).Caption(), "用户指定");
}

}  // namespace
}  // namespace sundrel
