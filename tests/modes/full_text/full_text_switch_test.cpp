// The full-text page's switches and scrolling on lessons opened by the real loader: the
// show-Chinese switch (check label, text-style menu, the re-layout that applies it), the sentence
// numbers, the step buttons, keys and thumb, the page's empty parts, the sentence tip box, the
// list's exam tag and the new-word filter.
#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/study_mode.h"
#include "platform/units.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::LessonProgram;
namespace el = elements;

// In this book the first record is the title, and with the Chinese lines off its sentences run on
// as text instead of starting a line each.
const QString kArticleBook = QStringLiteral("英语短文");
// The caption names what the next click does: "show" stands while the numbers are off, "hide"
// while they are on.
const QString kShowNumbers = QStringLiteral("显示句子序号");
const QString kHideNumbers = QStringLiteral("隐藏句子序号");

// Each test opens a lesson through the real loader, sets the shared state by hand, then calls the
// page's handler or triggers a menu item and reads the result from the form's controls. Expected
// places are worked out from other controls and the DPI ratio, so they hold at any screen scale.
// Open has to come first, since it is what starts the program.
class FullTextSwitchTest : public ::testing::Test {
 protected:
  // The titles have to be on disk before the program starts, which happens only in the first Open,
  // where the book is then looked up in the tree.
  FullTextSwitchTest() { program.WriteTitles(kArticleBook, QStringLiteral("^短文一^短文二^")); }

  // Writes lesson 1 of the book and opens it by a click on the tree node after the book's own. A
  // second call in the same test replaces the lesson on disk and clicks again in the program
  // already running.
  void Open(const QString& lesson, const QString& book = testing::kTextbook) {
    program.WriteLesson(book, 1, lesson);
    // The lesson is written above this point, so it is already there at the first start; the flag
    // keeps later calls from starting the program twice.
    if (!started) {
      program.Start();
      started = true;
    }
    program.Click(program.form().TreeView1->NodeIndex(book) + 1);
    ASSERT_EQ(state().CurrentBook, book);
  }
  // The current sentence shown, as a click on it makes it.
  void Show(int sentence) {
    state().f = sentence;
    program.app().presentation().ShowCurrentSen();
  }
  // Finds the label index of the n-th sentence end, or 0 when there are fewer ends. The count goes
  // up only for end tokens, as && stops before it for the others. If sentence 1 takes labels 1 to
  // 3 and its end token is label 4, EndToken(1) gives 4 and sentence 2 begins at label 5.
  int EndToken(int n) {
    int ends = 0;
    for (int i = 1; i <= state().AllWordCount; ++i)
      if (page::IsEndToken(form().AllWordTextLabel(i)) && ++ends == n) return i;
    return 0;
  }

  FullText& page() { return program.app().fullText(); }
  Form1& form() { return program.form(); }
  Form2& menus() { return *program.app().Form2; }
  SharedState& state() { return program.state(); }
  float r() { return state().DpiRatio; }
  PictureBox& sheet() { return *form().AllWordMainPicture; }
  PictureBox& viewport() { return *form().AllWordTextPicture; }
  Image& thumb() { return *form().AllWordMoveImage; }
  PictureBox& hint() { return form().Picture7(el::kEnglishOnlyHint); }
  // The distance the thumb can travel between the two buttons. At ratio 1, with the buttons' tops
  // at 0 and 5000 and a thumb 600 high, it is 5000 - 0 - 600 - 255 = 4145. It is below zero when
  // the buttons stand too close together.
  float Track() {
    return form().AllWordDownCommand->Top() - form().AllWordUpCommand->Top() - thumb().Height() - 255 * r();
  }
  // The thumb's place for the page's Top by the thumb rule.
  float ThumbFor(float top) {
    // The scrolled part is cut down to a whole percentage, so the thumb moves in steps. With a
    // sheet of 10000 in a viewport of 6000, a Top of -500 is 12.5 percent and counts as 12; on a
    // track of 4000 at ratio 1 that gives 480 + 255 = 735. The sheet has to be taller than the
    // viewport, or the divisor is zero or negative.
    const float percent = std::floor(100 * -top / (sheet().Height() - viewport().Height()));
    return percent * Track() / 100 + 255 * r();
  }

  LessonProgram program;
  bool started = false;
};

// Goes from Chinese on to off through the label's click and back on through kmb, comparing the
// place of sentence 2 each time, because that sentence moves with the Chinese line above it.
TEST_F(FullTextSwitchTest, TheSwitchTogglesTheChineseLinesAndTwiceGivesTheSameLayoutBack) {
  Open(testing::LessonOf(4));
  state().AllChineseCheck = 1;
  page().SetEnglishMode();
  const int second = EndToken(1) + 1;
  const float chineseTop = form().AllWordTextLabel(second).Top();
  ASSERT_TRUE(form().AllChineseLabel(1).Visible());

  page().AllChineseCheckLabel_Click();
  EXPECT_EQ(state().AllChineseCheck.number(), 0);
  EXPECT_FALSE(form().AllChineseLabel(1).Visible());
  EXPECT_TRUE(hint().Visible()) << "the hint after a switch to English only";
  EXPECT_LT(form().AllWordTextLabel(second).Top(), chineseTop);
  // With the Chinese lines off, the list hangs from the last word label instead of the last
  // Chinese line, with the same gap of 135 twips times the ratio.
  EXPECT_FLOAT_EQ(form().WordListPicture->Top(), form().AllWordTextLabel(state().AllWordCount).Top() +
                                                     form().AllWordTextLabel(1).Height() + 135 * r());

  // Called with the value at 0, this turns it to 1 and lays the page out again by itself; no
  // SetEnglishMode call is needed after it.
  page().kmb();
  EXPECT_EQ(state().AllChineseCheck.number(), 1);
  EXPECT_TRUE(form().AllChineseLabel(1).Visible());
  EXPECT_FALSE(hint().Visible());
  EXPECT_FLOAT_EQ(form().AllWordTextLabel(second).Top(), chineseTop);
}

TEST_F(FullTextSwitchTest, TheTextStyleMenuLandsOnTheChosenStyleAndArticleBooksRunAsText) {
  // The first record serves as the title, so the run-on of the text is checked between the second
  // and third records.
  Open(lesson::JoinRecords({testing::Record(QStringLiteral("The Title"), QStringLiteral("题")),
                            testing::Record(QStringLiteral("First one ."), QStringLiteral("一")),
                            testing::Record(QStringLiteral("Second one ."), QStringLiteral("二"))}),
       kArticleBook);
  // The second pass picks the style that is already on. A menu item that merely toggled the switch
  // would bring the Chinese lines back here.
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    menus().TextStyle(1).Action()->trigger();
    EXPECT_EQ(state().AllChineseCheck.number(), 0);
    EXPECT_TRUE(menus().TextStyle(1).Checked());
    EXPECT_FALSE(menus().TextStyle(0).Checked());
    // Running text: the numbers item is off and a sentence goes on in the line of the one before.
    EXPECT_FALSE(menus().ShowIndex->Enabled());
    // The labels on either side of the second end token are compared, as the token itself takes no
    // visible place. If that token is label 7, label 6 is the full stop of "First one ." and label
    // 8 is the word "Second".
    const DrawnLabel& before = form().AllWordTextLabel(EndToken(2) - 1);
    const DrawnLabel& third = form().AllWordTextLabel(EndToken(2) + 1);
    EXPECT_FLOAT_EQ(third.Top(), before.Top());
    // The next sentence begins exactly at the right edge of the full stop, with no extra gap
    // between the labels.
    EXPECT_FLOAT_EQ(third.Left(), before.Left() + before.Width());
    EXPECT_FALSE(form().AllChineseLabel(2).Visible());
    EXPECT_TRUE(hint().Visible());
  }
  menus().TextStyle(0).Action()->trigger();
  EXPECT_EQ(state().AllChineseCheck.number(), 1);
  EXPECT_TRUE(menus().TextStyle(0).Checked());
  EXPECT_TRUE(menus().ShowIndex->Enabled());
  EXPECT_GT(form().AllWordTextLabel(EndToken(2) + 1).Top(), form().AllWordTextLabel(EndToken(2) - 1).Top());
  EXPECT_TRUE(form().AllChineseLabel(2).Visible());
}

// The hint is shown by hand before each call, so the checks can tell a call that hides it from one
// that leaves it alone. A value of 2 is turned into 1 and hides the hint; 0 stays 0 and keeps it.
TEST_F(FullTextSwitchTest, ReApplyingTheSwitchTakesAnyOtherValueAsChineseAndLeavesTheHintInEnglish) {
  Open(testing::LessonOf(3));
  state().AllChineseCheck = 2;
  hint().SetVisible(true);
  page().SetEnglishMode();
  EXPECT_EQ(state().AllChineseCheck.number(), 1);
  EXPECT_TRUE(form().AllChineseLabel(1).Visible());
  EXPECT_FALSE(hint().Visible());
  state().AllChineseCheck = 0;
  hint().SetVisible(true);
  page().SetEnglishMode();
  EXPECT_FALSE(form().AllChineseLabel(1).Visible());
  EXPECT_TRUE(hint().Visible()) << "re-applying English only does not touch the hint";
}

TEST_F(FullTextSwitchTest, TheNumbersItemSwapsNumbersAndSpeakerIconsAndMovesTheText) {
  Open(testing::LessonOf(12));
  // Caption and mode are set as a matching pair, numbers on and "hide" offered, so that the first
  // click has a known direction.
  menus().ShowIndex->SetCaption(kHideNumbers);
  state().SenNumberMode = 1;
  state().AllChineseCheck = 1;
  page().SetEnglishMode();
  ASSERT_FLOAT_EQ(form().AllWordTextLabel(1).Left(), 570 * r());
  menus().ShowIndex->Action()->trigger();
  EXPECT_EQ(menus().ShowIndex->Caption(), kShowNumbers);
  EXPECT_EQ(state().SenNumberMode.number(), 0);
  // Without numbers the text needs a narrower margin: 510 instead of 570, so at ratio 1 it moves
  // 60 twips to the left.
  EXPECT_FLOAT_EQ(form().AllWordTextLabel(1).Left(), 510 * r());
  // Sentence 12 is the last one, so these checks also show that the swap went through the whole
  // lesson.
  EXPECT_FALSE(form().SenNumLabel(12).Visible());
  EXPECT_TRUE(form().AllVoiceImage(12).Visible());
  menus().ShowIndex->Action()->trigger();
  EXPECT_EQ(menus().ShowIndex->Caption(), kHideNumbers);
  EXPECT_EQ(state().SenNumberMode.number(), 1);
  EXPECT_FLOAT_EQ(form().AllWordTextLabel(1).Left(), 570 * r());
  EXPECT_TRUE(form().SenNumLabel(12).Visible());
  EXPECT_EQ(form().SenNumLabel(12).Caption(), QStringLiteral("12."));
  EXPECT_FALSE(form().AllVoiceImage(12).Visible());
}

TEST_F(FullTextSwitchTest, StepsGoFiveHundredTwipsAndStopAtThePagesEnds) {
  Open(testing::LessonOf(60));
  state().AllChineseCheck = 1;
  page().SetEnglishMode();
  // The slack of 2000 keeps the two full-step cases away from the ends: a step from -300 to -800
  // must not meet the lower limit.
  ASSERT_GT(sheet().Height(), viewport().Height() + 2000 * r());
  ASSERT_TRUE(thumb().Visible());
  // The sheet's Top at which its bottom edge meets the viewport's; it is negative for a page that
  // scrolls.
  const float lowest = viewport().Height() - sheet().Height();
  struct Case {
    const char* what;
    float from;
    int key;  // 38 up, 40 down
    float to;
  };
  // A step is 500 twips, cut off at the ends. At ratio 1, -300 + 500 would be 200 and stops at 0,
  // while -800 + 500 gives -300. Downwards, lowest + 200 - 500 would pass the end by 300 and stops
  // at lowest.
  for (const Case& c : {Case{"up, less than a step left", -300 * r(), 38, 0},
                        Case{"up a step", -800 * r(), 38, -300 * r()},
                        Case{"down a step", -300 * r(), 40, -800 * r()},
                        Case{"down, less than a step left", lowest + 200 * r(), 40, lowest}}) {
    SCOPED_TRACE(c.what);
    // Route 0 sends the key and route 1 clicks the matching button. The sheet is put back to the
    // start for each, so both must land on the same place.
    for (int route = 0; route < 2; ++route) {
      sheet().SetTop(c.from);
      if (route == 0) {
        page().Combo2_KeyDown(c.key);
      } else if (c.key == 38) {
        page().AllWordUpCommand_Click();
      } else {
        page().AllWordDownCommand_Click();
      }
      EXPECT_FLOAT_EQ(sheet().Top(), c.to);
      EXPECT_FLOAT_EQ(thumb().Top(), ThumbFor(c.to));
    }
  }
  // Other keys leave the page but put the thumb by the rule.
  sheet().SetTop(-800 * r());
  // The thumb is put out of place on purpose: since the sheet does not move, only this shows that
  // the thumb was set again.
  thumb().SetTop(0);
  page().Combo2_KeyDown(65);
  EXPECT_FLOAT_EQ(sheet().Top(), -800 * r());
  EXPECT_FLOAT_EQ(thumb().Top(), ThumbFor(-800 * r()));
}

TEST_F(FullTextSwitchTest, AShortPageIgnoresTheKeys) {
  Open(testing::LessonOf(1));
  state().AllChineseCheck = 1;
  page().SetEnglishMode();
  ASSERT_FALSE(thumb().Visible());
  // Both values are marks that the scrolling rules would not give, so a handler that moved the
  // page or set the thumb would change them. On a page that scrolls, even an unrelated key sets
  // the thumb anew.
  sheet().SetTop(-30);
  thumb().SetTop(999);
  page().Combo2_KeyDown(40);
  page().Combo2_KeyDown(38);
  EXPECT_FLOAT_EQ(sheet().Top(), -30);
  EXPECT_FLOAT_EQ(thumb().Top(), 999);
}

TEST_F(FullTextSwitchTest, TheThumbFollowsADragWithinItsTrackAndThePageFollowsTheThumb) {
  Open(testing::LessonOf(60));
  state().AllChineseCheck = 1;
  page().SetEnglishMode();
  const float highest = 255 * r();
  thumb().SetTop(2000);
  // The thumb is gripped 300 twips below its top. In the moves that follow, y counts from the
  // thumb's current top, so the new Top is the old one plus y less 300, then held within the
  // track.
  page().AllWordMoveImage_MouseDown(100, 300);
  // Above the track: the thumb stops at its top and the page at Top 0.
  page().AllWordMoveImage_MouseMove(1, 300 - 5000);
  EXPECT_FLOAT_EQ(thumb().Top(), highest);
  EXPECT_FLOAT_EQ(sheet().Top(), 0);
  // Along the track: the page at the whole percentage the thumb has gone.
  page().AllWordMoveImage_MouseMove(1, 300 + 1234);
  // The move before left the thumb at the top of the track, so this one starts there and not at
  // 2000.
  const float top = highest + 1234;
  EXPECT_FLOAT_EQ(thumb().Top(), top);
  const float percent = std::floor(100 * (top - highest) / Track());
  // The page goes by whole percentages while the thumb keeps its exact place. On a track of 4000,
  // 1234 twips are 30.85 percent, taken as 30; a sheet of 10000 in a viewport of 6000 then stands
  // at 30 * -4000 / 100 = -1200.
  EXPECT_FLOAT_EQ(sheet().Top(), percent * (viewport().Height() - sheet().Height()) / 100);
  // Below: its bottom stops at the down button.
  page().AllWordMoveImage_MouseMove(1, 300 + 90000);
  EXPECT_FLOAT_EQ(thumb().Top() + thumb().Height(), form().AllWordDownCommand->Top());
  // No button, or another one: only the word card is hidden.
  const float before = thumb().Top();
  page().AllWordMoveImage_MouseMove(0, -5000);
  page().AllWordMoveImage_MouseMove(3, -5000);
  EXPECT_FLOAT_EQ(thumb().Top(), before);
  // A track too short to move along: the page at its top, the thumb where it was.
  form().AllWordDownCommand->SetTop(form().AllWordUpCommand->Top() + thumb().Height());
  // The buttons are now just one thumb height apart, which makes the track -255 times the ratio.
  // The sheet starts at -900 so that its return to 0 can be seen.
  sheet().SetTop(-900);
  page().AllWordMoveImage_MouseMove(1, 400);
  EXPECT_FLOAT_EQ(sheet().Top(), 0);
  EXPECT_FLOAT_EQ(thumb().Top(), before);
}

TEST_F(FullTextSwitchTest, TheEmptyPageClosesTheTipsAndMovesClearTheNotebooksModifiers) {
  Open(testing::LessonOf(3));
  for (auto tip : {el::kEnglishOnlyHint, el::kFullTextTip, el::kSentenceTipBox}) form().Picture7(tip).SetVisible(true);
  // The three flags get the opposite of the values expected after the click, so each check below
  // proves a reset.
  state().MenuWordSen = true;
  state().WordEditMode = true;
  state().NoteReadSen = false;
  page().AllWordMainPicture_Click();
  for (auto tip : {el::kEnglishOnlyHint, el::kFullTextTip, el::kSentenceTipBox}) {
    SCOPED_TRACE(el::Number(tip));
    EXPECT_FALSE(form().Picture7(tip).Visible());
  }
  EXPECT_FALSE(state().MenuWordSen);
  EXPECT_FALSE(state().WordEditMode);
  EXPECT_TRUE(state().NoteReadSen);

  // A move keeps a tip box opened from a menu; it hides the bubble unless play goes on.
  struct Case {
    bool fromMenu;
    const char* continuous;
    bool tipStays, bubbleStays;
  };
  for (const Case& c : {Case{true, "1", true, true}, Case{false, "0", false, false}}) {
    SCOPED_TRACE(c.continuous);
    state().MenuWordSen = c.fromMenu;
    state().TM24 = QString::fromLatin1(c.continuous);
    form().Picture7(el::kSentenceTipBox).SetVisible(true);
    form().Picture7(el::kFullTextTip).SetVisible(true);
    page().AllWordMainPicture_MouseMove();
    EXPECT_EQ(form().Picture7(el::kSentenceTipBox).Visible(), c.tipStays);
    EXPECT_EQ(form().Picture7(el::kFullTextTip).Visible(), c.bubbleStays);
  }
  // Ctrl and Shift flags stay outside the notebook and are cleared inside it.
  for (const QString& book : {testing::kTextbook, testing::kNotebooks}) {
    SCOPED_TRACE(book.toStdString());
    // Only the book's name is changed, without opening the book, as that name is what decides
    // whether the handler clears the flags.
    state().CurrentBook = book;
    // All three flags are set again for each book, because the notebook's pass clears them. For
    // this one -1 means held down and 0 released.
    state().AllSetWord = -1;
    state().SenSetWord = true;
    state().ShiftDown = true;
    page().AllWordTextPicture_MouseMove();
    const bool kept = book != testing::kNotebooks;
    EXPECT_EQ(state().AllSetWord, kept ? -1 : 0);
    EXPECT_EQ(state().SenSetWord, kept);
    EXPECT_EQ(state().ShiftDown, kept);
  }
}

// Adds a fixed mouse pointer to the lesson setup, because the tip box is placed beside the pointer
// and its expected place has to be worked out.
class SentenceTipTest : public FullTextSwitchTest {
 protected:
  void OpenTip(const QString& lesson, QPointF pointer = {40, 30}) {
    Open(lesson);
    state().AllChineseCheck = 1;
    page().SetEnglishMode();
    // The pointer is captured by value: the function is called later, when this parameter no
    // longer exists.
    program.app().wordCard().PointerPixels = [pointer] { return pointer; };
  }
  PictureBox& box() { return form().Picture7(el::kSentenceTipBox); }
  // Looks through every player the program has made, so a test need not know which one plays the
  // sentence. The start must match exactly.
  bool SeekedTo(double start) {
    for (FakeMediaPlayer* player : program.platform.players)
      if (player->seeks().contains(start)) return true;
    return false;
  }
  Label& word(int k) { return form().SenTipLabel(k); }
  Label& chinese() { return form().Label1(el::kSentenceTipChinese); }
};

TEST_F(SentenceTipTest, AOneLineSentenceMakesTheBoxAsWideAsItsWordsAndMarksTheCurrentWord) {
  // The record's times run from 1 to 2; the start of 1 is what the seek check below looks for.
  OpenTip(lesson::JoinRecords({testing::Record(QStringLiteral("Hello there ."), QStringLiteral("你好"), "1", "2")}));
  Show(1);
  // This picks word 1 as the current word, which WordSenTip then paints in ToolColor.
  state().CurrentWriteIndex = 1;
  state().ToolColor = RGB(0, 0, 255);
  page().WordSenTip();
  ASSERT_GE(state().SenWordCount, 3);
  EXPECT_TRUE(box().Visible());
  EXPECT_FLOAT_EQ(word(1).Left(), 137 * r());
  for (int k = 1; k <= state().SenWordCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(word(k).Caption(), form().SenWordLabel(k).Caption());
    EXPECT_TRUE(word(k).Visible());
    EXPECT_FLOAT_EQ(word(k).Top(), word(1).Top());
  }
  EXPECT_EQ(word(1).MousePointer(), vbCustom);
  const Label& last = word(state().SenWordCount);
  EXPECT_EQ(last.MousePointer(), vbArrow) << "a full stop is no word";
  const float wordsWidth = last.Left() + last.Width() + 180;
  // The box reaches to whichever ends further right, the words with their margin or the Chinese
  // line. Words ending at 1500 give 1680, which wins over a Chinese line ending at 1200.
  EXPECT_FLOAT_EQ(box().Width(), std::max(wordsWidth, chinese().Left() + chinese().Width()));
  EXPECT_EQ(chinese().Caption(), QStringLiteral("你好"));
  EXPECT_FLOAT_EQ(chinese().Top(), last.Top() + last.Height() + 60 * r());
  EXPECT_FLOAT_EQ(box().Height(), chinese().Top() + chinese().Height() + 90 * r());
  EXPECT_EQ(word(1).ForeColor(), RGB(0, 0, 255));
  EXPECT_TRUE(SeekedTo(1)) << "the sentence is played from its start";
  // Placed beside the pointer, in the window's twips.
  EXPECT_FLOAT_EQ(box().Left(), 40 * 15 * r() + 150 * r() - form().Left());
  // A pixel counts as 15 twips times the ratio, and the box stands 150 off the pointer. At ratio 1
  // that is 40 * 15 + 150 = 750 across and 30 * 15 + 150 = 600 down, less the form's own position.
  EXPECT_FLOAT_EQ(box().Top(), 30 * 15 * r() + 150 * r() - form().Top());
}

TEST_F(SentenceTipTest, ALongSentenceTakesTheWholeWidthAndTheWindowsEdgesPullTheBoxBack) {
  QStringList words;
  for (int i = 0; i < 40; ++i) words << QStringLiteral("wonderful");
  // Forty long words cannot fit on one line, and the pointer lies far beyond the right and bottom
  // edges, so both the wrapping and the pull back into the window take effect.
  OpenTip(lesson::JoinRecords({testing::Record(words.join(u' '), QStringLiteral("很长的句子"))}), QPointF(100000, 100000));
  Show(1);
  // A shorter sentence's words from an earlier use are put away.
  page().WordSenTip();
  // The greatest width of the box. At ratio 1 a sheet of 9000 gives 8670, and no word may reach
  // past 8610.
  const float W = sheet().Width() - 330 * r();
  EXPECT_FLOAT_EQ(box().Width(), W);
  EXPECT_GT(word(state().SenWordCount).Top(), word(1).Top());
  for (int k = 1; k <= state().SenWordCount; ++k)
    EXPECT_LE(word(k).Left() + word(k).Width(), W - 60 * r()) << k;
  // Pulled back, the box keeps 405 twips times the ratio free at the bottom and 120 at the right.
  EXPECT_FLOAT_EQ(box().Top(), form().Height() - box().Height() - 405 * r());
  EXPECT_FLOAT_EQ(box().Left(), form().Width() - box().Width() - 120 * r());
}

TEST_F(SentenceTipTest, AClickOnAWordLooksItUpAndCtrlMarksTheSentence) {
  OpenTip(lesson::JoinRecords({testing::Record(QStringLiteral("Apples grow ."), QStringLiteral("苹果生长")),
                               testing::Record(QStringLiteral("Two ."), QStringLiteral("二"))}));
  Show(1);
  page().WordSenTip();
  const QString record = form().BasicLabel(1).Caption();
  // A punctuation label only becomes the clicked word.
  page().SenTipLabel_Click(state().SenWordCount);
  EXPECT_EQ(state().SenCurrentWord, state().SenWordCount);
  EXPECT_EQ(form().BasicLabel(1).Caption(), record);
  // A word: looked up; with Ctrl the sentence becomes a key sentence, on disk too.
  state().AllSetWord = -1;
  page().SenTipLabel_Click(1);
  state().AllSetWord = 0;
  EXPECT_EQ(state().CurrentWord.toLower(), QStringLiteral("apples"));
  EXPECT_TRUE(form().BasicLabel(1).Caption().endsWith(QStringLiteral("@#")));
  // The mark is looked for in the file as well as in the label. Labels count sentences from 1 and
  // the split records from 0, so value(0) is the same sentence as BasicLabel(1).
  EXPECT_TRUE(lesson::SplitRecords(program.LessonFile(testing::kTextbook, 1)).value(0).endsWith(QStringLiteral("@#")));
  EXPECT_TRUE(box().Visible()) << "the box stays open";
}

TEST_F(SentenceTipTest, TheListMenuOpensTheBoxUnderTheRowAndAMoveOverThePageKeepsIt) {
  QStringList records = lesson::SplitRecords(testing::LessonOf(3));
  // Index 1 is sentence 2. The new-word mark goes in after the first dollar sign, and this is what
  // brings the sentence's words into the list.
  records[1].replace(QStringLiteral("$$$$$"), QStringLiteral("$◆$$$$"));
  OpenTip(lesson::JoinRecords(records));
  // The colour has to be set before the lesson is loaded again, so that the list is built with it.
  state().WordColor = RGB(255, 0, 0);
  program.app().library().LoadData();
  ASSERT_EQ(state().NewWordRowCount, 3) << "the three words of sentence 2";
  Show(2);
  state().ListWordIndex = 1;
  menus().WebListWord(2).Action()->trigger();
  EXPECT_TRUE(state().MenuWordSen);
  ASSERT_TRUE(box().Visible());
  // At the right end of the row's word, under the row (the viewport's and the page's left offsets
  // are not added).
  const DrawnLabel& row = form().EnglishClickLabel(1);
  // The row's Top counts from its container, so the Tops of the four nested containers are added
  // to reach window coordinates. A scrolled page adds a negative Top.
  const float containers = form().WordListPicture->Top() + form().AllWordMainPicture->Top() +
                           form().AllWordTextPicture->Top() + form().AllWordModePicture->Top();
  const float below = row.Top() + row.Height() + containers;
  // With the row at 300, 200 high, and containers adding 4000, the box starts at 4500. A box 900
  // high ends at 5400 and stays there in a window of 10200; in one of 5000 it would go above the
  // row, to 300 - 900 + 4000 = 3400.
  EXPECT_FLOAT_EQ(box().Top(), below + box().Height() > form().Height() ? row.Top() - box().Height() + containers : below);
  EXPECT_FLOAT_EQ(box().Left(), form().WordListPicture->Left() + row.Left() + form().AllWordModePicture->Left() +
                                    form().WordEnglishLabel(1).Width());
  page().AllWordMainPicture_MouseMove();
  EXPECT_TRUE(box().Visible()) << "opened from a menu";
  page().AllWordMainPicture_Click();
  EXPECT_FALSE(box().Visible());
}

TEST_F(SentenceTipTest, TheBoxGoesAboveTheRowOnlyWhenItWouldReachPastTheWindowsBottom) {
  QStringList records = lesson::SplitRecords(testing::LessonOf(3));
  records[1].replace(QStringLiteral("$$$$$"), QStringLiteral("$◆$$$$"));
  OpenTip(lesson::JoinRecords(records));
  state().WordColor = RGB(255, 0, 0);
  program.app().library().LoadData();
  ASSERT_EQ(state().NewWordRowCount, 3);
  state().ListWordIndex = 2;
  DrawnLabel& row = form().EnglishClickLabel(2);
  const float containers = form().WordListPicture->Top() + form().AllWordMainPicture->Top() +
                           form().AllWordTextPicture->Top() + form().AllWordModePicture->Top();
  // A fixed height lets each case put the box's bottom edge at an exact place.
  box().SetHeight(900);
  const float bottomAt = form().Height();
  // The middle case settles the limit: a box that ends exactly at the window's height still fits,
  // and only one that goes past it moves above the row.
  const struct {
    const char* name;
    float boxBottom;  // where the box's bottom would be under the row
    bool above;
  } cases[] = {
      {"well above the window's bottom", bottomAt - 2000, false},
      {"at the window's height", bottomAt, false},
      {"past it", bottomAt + 15, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Works back from the wanted bottom edge to the row's Top. For a bottom at 10200, a box of
    // 900, a row of 240 and containers of 4000, the row goes to 5060; the box then starts at 9300
    // and ends at 10200.
    row.SetTop(c.boxBottom - box().Height() - row.Height() - containers);
    page().hdw();
    EXPECT_TRUE(box().Visible());
    EXPECT_FLOAT_EQ(box().Top(), c.above ? row.Top() - box().Height() + containers : c.boxBottom - box().Height());
    EXPECT_FLOAT_EQ(box().Left(), form().WordListPicture->Left() + row.Left() + form().AllWordModePicture->Left() +
                                      form().WordEnglishLabel(2).Width());
  }
}

TEST_F(FullTextSwitchTest, TheListMenuShowsItsStudyItemsOnlyInFullTextMode) {
  Open(testing::LessonOf(2));
  Form2& m = menus();
  for (StudyMode mode : {StudyMode::FullText, StudyMode::SentenceStudy, StudyMode::WordBrowsing}) {
    SCOPED_TRACE(mode);
    // The mode is changed in the state alone, as the menu reads it when it is prepared by the
    // press below.
    state().ModeIndex = mode;
    page().WordAddImage_MouseDown(1, 2);  // a press on the row's fill-in icon prepares the menu
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(m.ClickListWord(k).Visible(), mode == StudyMode::FullText) << k;
    EXPECT_EQ(m.WebListWord(5).Visible(), mode == StudyMode::FullText) << "the separator before them";
  }
  state().ModeIndex = StudyMode::FullText;
}

TEST_F(FullTextSwitchTest, TheListsExamTagStandsBesideTheLevelStripWhenTheWordHasOne) {
  Open(testing::LessonOf(2));
  // The strip may already be on the form, so it is added only when it is not there.
  if (!form().Picture7.Exists(el::kListLevelStrip)) form().Picture7.Add(el::kListLevelStrip, form().WordListPicture);
  PictureBox& level = form().Picture7(el::kListLevelStrip);
  level.Move(3000, 900, 1200, 240);
  // The list's tag takes its width from the word-browsing tag, hence the 705 expected below.
  form().Picture7(el::kWordBrowsingExamTag).SetWidth(705);
  PictureBox& tag = form().Picture7(el::kListExamTag);
  struct Case {
    const char* level;
    const char* exam;
    float left;
    bool shown;
  };
  // With a level the tag stands 30 twips times the ratio after the strip, at 3000 + 1200 + 30 =
  // 4230 for ratio 1. Without one it takes the strip's own left edge. A word with no exam text
  // still has its tag placed, but hidden.
  for (const Case& c : {Case{"四星级高频词", "(初中)", 3000 + 1200 + 30 * r(), true},
                        Case{"", "(高中)", 3000, true}, Case{"四星级高频词", "", 3000 + 1200 + 30 * r(), false}}) {
    SCOPED_TRACE(c.exam);
    form().Label7(0).SetCaption(QString::fromUtf8(c.level));
    form().Label1(el::kWordBrowsingExamTagText).SetCaption(QString::fromUtf8(c.exam));
    page().SetListLevel();
    EXPECT_EQ(form().Label1(el::kListExamTagText).Caption(), QString::fromUtf8(c.exam));
    EXPECT_FLOAT_EQ(tag.Left(), c.left);
    EXPECT_FLOAT_EQ(tag.Top(), 900 - 15 * r());
    EXPECT_FLOAT_EQ(tag.Width(), 705);
    EXPECT_EQ(tag.Visible(), c.shown);
  }
}

TEST_F(FullTextSwitchTest, TheNewWordFilterShowsTheSentencesWithNewWordsAndKeepsTheFile) {
  QStringList records = lesson::SplitRecords(testing::LessonOf(10));
  // The numbers are sentences counted from 1, hence the - 1 for the list.
  for (int i : {4, 9}) records[i - 1].replace(QStringLiteral("$$$$$"), QStringLiteral("$◆$$$$"));
  // The replacement does nothing if the pattern is not in the record, so this makes sure the
  // lesson really has a marked sentence before the filter is tried.
  ASSERT_TRUE(records[3].contains(lesson::kNewWordMark));
  Open(lesson::JoinRecords(records));
  page().ShowWordSen();
  EXPECT_EQ(state().AllSenCount, 2);
  EXPECT_EQ(state().ShowLessonMode, 1);
  // Saving while only two sentences are shown is the critical moment: the file must still get all
  // ten records.
  ASSERT_TRUE(program.app().library().SaveData());
  EXPECT_EQ(lesson::SplitRecords(program.LessonFile(testing::kTextbook, 1)).size(), 10);
  menus().ShowTextMode_Click(0);
  EXPECT_EQ(state().AllSenCount, 10);
  // Without any new word: a message, and the whole lesson back 300 ms later.
  Open(testing::LessonOf(3));
  // Takes away earlier messages, so that the one counted below comes from the filter.
  program.TakeMessages();
  page().ShowWordSen();
  ASSERT_EQ(program.TakeMessages().size(), 1u);
  // The clock is moved by hand, so the delayed return to the whole lesson happens here without any
  // real waiting.
  program.platform.manualClock.advance(300);
  EXPECT_EQ(state().ShowLessonMode, 0);
  EXPECT_EQ(state().AllSenCount, 3);
}

TEST_F(FullTextSwitchTest, TheListMenusSetTheStudyModeInBothAndHideTheList) {
  Open(testing::LessonOf(3));
  // The choice is made in one menu and checked in the other, then the other way round, as both
  // must show the same study mode.
  menus().WordPoint(1).Action()->trigger();
  EXPECT_EQ(state().WordStudyIndex, 1);
  EXPECT_TRUE(menus().ClickListWord(1).Checked());
  EXPECT_FALSE(menus().ClickListWord(0).Checked());
  EXPECT_TRUE(form().Picture7(45).Visible()) << "the reset strip";
  menus().ClickListWord(0).Action()->trigger();
  EXPECT_EQ(state().WordStudyIndex, 0);
  EXPECT_TRUE(menus().WordPoint(0).Checked());
  EXPECT_FALSE(form().Picture7(45).Visible());

  state().CloseWord = 0;
  // Lays the page out with the list showing, which gives the height that hiding must reduce and
  // showing again must restore exactly.
  page().SetWordTop();
  const float withList = sheet().Height();
  menus().CloseWordList->Action()->trigger();
  EXPECT_EQ(state().CloseWord, 1);
  // As with the sentence numbers, the caption offers the opposite of the present state: once the
  // list is hidden, the item offers to show it.
  EXPECT_EQ(menus().CloseWordList->Caption(), QStringLiteral("显示生词列表"));
  EXPECT_FALSE(form().WordListPicture->Visible());
  EXPECT_LT(sheet().Height(), withList);
  menus().CloseWordList->Action()->trigger();
  EXPECT_EQ(menus().CloseWordList->Caption(), QStringLiteral("隐藏生词列表"));
  EXPECT_FLOAT_EQ(sheet().Height(), withList);
}

}  // namespace
}  // namespace sundrel
