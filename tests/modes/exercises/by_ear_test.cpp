// Sentence identification by ear (mode 8): the covers, the two click styles, the whole sentence on
// a double click or a hold, "全显" in three steps, "中文" and "重置", the word read on pointing.
#include <gtest/gtest.h>

#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/exercises/exercises.h"
#include "modes/study_mode.h"
#include "platform/media/interface_sound.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::Record;
using testing::StudySession;

// Two sentences: "Tom, come here." (tokens Tom , come here .) and a second one.
QStringList Lesson() {
  // The pieces are numbered 1 to 6: Tom, comma, come, space, here, full stop. Odd numbers are
  // therefore words and even ones separators, which the loops over {1, 3, 5} and {2, 4, 6} rely
  // on.
  const QString first = QStringLiteral("^Tom$tom$$$$$^, ^come$come$$$$$^ ^here$here$$$$$^.^#过来#1#2#############");
  // The second sentence gives the tests somewhere to advance to, seen as f changing from 1 to 2.
  return {first, Record({"Next", "one"}, "3", "4")};
}

// Holds one session in by-ear mode and feeds pointer events straight to the word labels' event
// object, so no pixel positions are involved. Delays run on the session's own clock through
// Advance, which lets the tests check the moment just before a timer fires and the moment it does.
class ByEarTest : public ::testing::Test {
 protected:
  // Style "1" is the hint style and "0" the hover style. The settings go in before ClickText lays
  // the sentence out, because the covers and the instruction line depend on them. A second call
  // replaces the session, so a test can start over with other settings.
  void Open(const char* style, int chineseShown = 0) {
    session = std::make_unique<StudySession>(QStringList(), StudyMode::ByEar);
    state().TM27 = QString::fromLatin1(style);
    state().ClickChineseCheck = chineseShown;
    session->SetLesson(Lesson());
    exercises().ClickText();  // as the lesson loader does
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Exercises& exercises() { return session->app.exercises(); }
  DrawnEvents& words() { return form().ClickWordLabel.Events(); }
  // Button 1 is the left one. The release is a separate call so that a test can let time pass
  // while the button is held.
  void Press(int i, int button = 1) { emit words().MouseDown(i, button, 0, 0, 0); }
  void Release(int i, int button = 1) { emit words().MouseUp(i, button, 0, 0, 0); }
  void Click(int i, int button = 1) {
    Press(i, button);
    Release(i, button);
  }
  // Press, release, double click, release: as the panel delivers a double click.
  void DoubleClick(int i) {
    Click(i);
    emit words().DblClick(i);
    Release(i);
  }
  // A covered word is still in its label, drawn in the colour of its own background with the line
  // under it visible. Both conditions must hold, so a word with only one of them counts as
  // uncovered.
  bool Covered(int i) {
    const DrawnLabel& label = form().ClickWordLabel(i);
    return label.ForeColor() == label.BackColor() && form().ClickWordLine(i).Visible();
  }
  QString BubbleText() { return form().Label1(kByEarEndText).Caption(); }
  bool BubbleShows() { return form().Picture7(kByEarEndBubble).Visible(); }

  std::unique_ptr<StudySession> session;
};

TEST_F(ByEarTest, EveryWordIsCoveredAndNothingGivesItAway) {
  Open("1");
  const qint32 cover = form().Label1(kEnglishCover).BackColor();
  for (int i : {1, 3, 5}) {
    EXPECT_TRUE(Covered(i)) << i;
    EXPECT_EQ(form().ClickWordLabel(i).BackColor(), cover);
    EXPECT_TRUE(form().ClickWordLabel(i).ToolTipText().isEmpty()) << "no tooltip tells the word";
  }
  // Separators stay readable in black, so the learner sees the shape of the sentence but none of
  // its words.
  for (int i : {2, 4, 6}) {
    EXPECT_FALSE(Covered(i)) << i;
    EXPECT_EQ(form().ClickWordLabel(i).ForeColor(), RGB(0, 0, 0));
  }
  EXPECT_FALSE(form().ClickWordChineseLabel->Visible());
  // This label is the counterpart of the Chinese line: it shows while the Chinese is hidden and
  // goes when the Chinese appears.
  EXPECT_TRUE(form().Label1(122).Visible());
  EXPECT_EQ(form().Label1(kByEarInstruction).Caption(), QStringLiteral("单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示"));
}

TEST_F(ByEarTest, HintStyleClicksOpenAndShutAWord) {
  Open("1");
  Click(3);
  EXPECT_FALSE(Covered(3));
  EXPECT_EQ(state().HintWordIndex, 3);
  Click(3);
  EXPECT_TRUE(Covered(3));
  Click(2);  // the comma: nothing
  EXPECT_FALSE(Covered(2));
  // Word 3 was covered again above, so these three clicks open the words one by one, and the
  // bubble is due after the last.
  for (int i : {1, 3, 5}) Click(i);
  EXPECT_TRUE(BubbleShows());
  EXPECT_EQ(BubbleText(), QStringLiteral("点击页面空白处可以进入下一句"));
  EXPECT_TRUE(form().RecallAllShown);
  // The blank panel goes on once every word shows.
  emit form().ClickWordModePicture->Click(0);
  EXPECT_EQ(state().f, 2);
}

TEST_F(ByEarTest, HintStyleDoubleClickTogglesTheWholeSentence) {
  Open("1");
  Click(5);  // a partly covered sentence
  // Word 3 is opened by the first release and covered by the second, so the double click leaves
  // single words as they were before the whole sentence is switched.
  DoubleClick(3);
  EXPECT_TRUE(Covered(3)) << "the second release covers the word again";
  // 199 ms and then 1 more pin the delay at 200 ms: word 1 must still be covered just before it.
  session->Advance(199);
  EXPECT_TRUE(Covered(1));
  session->Advance(1);
  // With words 1 and 3 still covered, the sentence counts as not fully shown, so the switch
  // uncovers it instead of covering it.
  for (int i : {1, 3, 5}) EXPECT_FALSE(Covered(i)) << i;
  EXPECT_TRUE(BubbleShows());
  EXPECT_EQ(BubbleText(), QStringLiteral("点击页面空白处可以进入下一句"));
  // A further double click covers it all again.
  DoubleClick(1);
  // Here the two releases cover word 1 and open it again, so the sentence is fully shown when the
  // 200 ms end and the switch goes the other way.
  session->Advance(200);
  for (int i : {1, 3, 5}) EXPECT_TRUE(Covered(i)) << i;
  EXPECT_FALSE(BubbleShows());
}

TEST_F(ByEarTest, HoverStyleHoldUncoversTheWholeSentence) {
  Open("0");
  EXPECT_EQ(form().Label1(kByEarInstruction).Caption(),
            QStringLiteral("鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"));
  Press(3);
  // The hold takes effect at 400 ms, not at 399.
  session->Advance(399);
  EXPECT_TRUE(Covered(1));
  session->Advance(1);
  for (int i : {1, 3, 5}) EXPECT_FALSE(Covered(i)) << i;
  // The release that ends a completed hold must not undo what the hold uncovered.
  Release(3);
  EXPECT_FALSE(Covered(3));
  // A short press is a click: it uncovers one word only.
  exercises().ClickModeRest();
  Press(1);
  session->Advance(200);
  Release(1);
  // The press lasted 200 ms, short of the 400 needed. Waiting another 400 ms proves that the
  // release cancelled the pending hold.
  session->Advance(400);
  EXPECT_FALSE(Covered(1));
  EXPECT_TRUE(Covered(3));
}

TEST_F(ByEarTest, HoverStyleReadsACoveredWordOnceAsThePointerEntersIt) {
  Open("0");
  emit words().MouseMove(3, 0, 0, 0, 0);
  EXPECT_TRUE(state().ClickWordRead);
  EXPECT_TRUE(form().Timer25[Form1::kWordSoundOpen]->enabled()) << "the word is read";
  EXPECT_TRUE(form().ModeShape(kByEarWordFrame).Visible());
  // Stopped by hand so that a second start would show; left running, the timer could not tell one
  // reading from two.
  form().Timer25[Form1::kWordSoundOpen]->setEnabled(false);
  emit words().MouseMove(3, 0, 0, 0, 0);
  EXPECT_FALSE(form().Timer25[Form1::kWordSoundOpen]->enabled()) << "read once per entry";
  // The bare panel ends the reading and the loop.
  form().Timer25[Form1::kByEarWordLoop]->setEnabled(true);
  emit form().ClickWordModePicture->MouseMove(0, 0, 0, 0, 0);
  EXPECT_FALSE(state().ClickWordRead);
  EXPECT_FALSE(form().Timer25[Form1::kByEarWordLoop]->enabled());
  EXPECT_FALSE(form().ModeShape(kByEarWordFrame).Visible());
  // An uncovered word is not read.
  Click(5);
  emit words().MouseMove(5, 0, 0, 0, 0);
  EXPECT_FALSE(form().Timer25[Form1::kWordSoundOpen]->enabled());
}

TEST_F(ByEarTest, ShowAllGoesInThreeSteps) {
  Open("1", 0);
  // One button walks through the steps, and what a press does depends on what is already visible:
  // first the English, then the Chinese, then the next sentence.
  auto showAll = [this] { emit form().ClickWordModeCommand(2).Click(2); };
  showAll();
  for (int i : {1, 3, 5}) EXPECT_FALSE(Covered(i)) << i;
  EXPECT_EQ(BubbleText(), QStringLiteral("继续点击“全显”按钮可以显示中文"));
  EXPECT_FALSE(form().ClickWordChineseLabel->Visible());
  showAll();
  EXPECT_TRUE(form().ClickWordChineseLabel->Visible());
  EXPECT_FALSE(form().Label1(122).Visible());
  EXPECT_EQ(BubbleText(), QStringLiteral("继续点击“全显”按钮可以进入下一句"));
  EXPECT_EQ(state().f, 1);
  showAll();
  EXPECT_EQ(state().f, 2);
  // With the Chinese shown the second press goes on.
  Open("1", 1);
  // Since the Chinese is already visible, one press completes the sentence and the bubble skips
  // the hint about showing the Chinese.
  showAll();
  EXPECT_EQ(BubbleText(), QStringLiteral("继续点击“全显”按钮可以进入下一句"));
  showAll();
  EXPECT_EQ(state().f, 2);
}

TEST_F(ByEarTest, ChineseAndRedoButtons) {
  Open("1", 0);
  // Button 3 toggles the Chinese line and its counterpart label together; button 4 below covers
  // the words again.
  emit form().ClickWordModeCommand(3).Click(3);
  EXPECT_TRUE(form().ClickWordChineseLabel->Visible());
  emit form().ClickWordModeCommand(3).Click(3);
  EXPECT_FALSE(form().ClickWordChineseLabel->Visible());
  EXPECT_TRUE(form().Label1(122).Visible());
  Click(1);
  Click(3);
  emit form().ClickWordModeCommand(4).Click(4);
  for (int i : {1, 3, 5}) EXPECT_TRUE(Covered(i)) << i;
  EXPECT_FALSE(BubbleShows());
}

TEST_F(ByEarTest, TheClickStyleMenuSetsTheSlotAndTheLoopItem) {
  Open("0");
  Form2& menus = *session->app.Form2;
  // The loop item starts checked with its slot at "1", so the test can tell hiding the item from
  // switching it off.
  menus.CueWordPlay->SetChecked(true);
  state().TM31 = QStringLiteral("1");
  // Leaves word 1 open, so the cover seen after the menu choice must come from that choice.
  Click(1);
  testing::Choose(menus.ClickModeNum(1));
  EXPECT_EQ(state().TM27.text(), QStringLiteral("1"));
  EXPECT_TRUE(menus.ClickModeNum(1).Checked());
  EXPECT_FALSE(menus.ClickModeNum(0).Checked());
  EXPECT_EQ(menus.LastChecked(menus.ClickModeNum), 1);
  EXPECT_FALSE(menus.CueWordPlay->Visible());
  EXPECT_TRUE(menus.CueWordPlay->Checked()) << "its mark is kept";
  EXPECT_EQ(state().TM31.text(), QStringLiteral("1"));
  EXPECT_TRUE(Covered(1)) << "the sentence is covered again";
  // The same style again covers again what was uncovered.
  Click(1);
  ASSERT_FALSE(Covered(1));
  testing::Choose(menus.ClickModeNum(1));
  EXPECT_TRUE(Covered(1));
  testing::Choose(menus.ClickModeNum(0));
  EXPECT_EQ(state().TM27.text(), QStringLiteral("0"));
  EXPECT_TRUE(menus.CueWordPlay->Visible());
  EXPECT_TRUE(menus.CueWordPlay->Checked());
  EXPECT_EQ(menus.LastChecked(menus.ClickModeNum), 0);
  // Each call flips the check mark and writes the matching "0" or "1" to TM31, so the two must
  // stay in step.
  exercises().CueWordPlay_Click();
  EXPECT_FALSE(menus.CueWordPlay->Checked());
  EXPECT_EQ(state().TM31.text(), QStringLiteral("0"));
  exercises().CueWordPlay_Click();
  EXPECT_EQ(state().TM31.text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace sundrel
