// Text recall (mode 3): the covers of the three directions, what a press, a release and a hover
// on a row do, the page following the current sentence and its thumb, the speaker icons, the
// panel's menu marks and the right-button lookup of the word under the pointer.
#include <gtest/gtest.h>

#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/new_word_marks.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/pointed_word.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using Kind = PlayerCall::Kind;
using testing::SentenceRecord;
using testing::StudySession;
using testing::TimedLesson;

// Calls the text recall handlers directly on a session with a fake player and fake sounds, then
// checks covers, selection, scrolling and recorded calls. Open sets the direction in ClickMode and
// applies it through the reset command, so each scenario starts from freshly laid covers and empty
// call records. State f is the current sentence that clicks, hovers, speaker icons and page
// scrolling share. LayOutRows gives the page a known geometry for the scrolling tests. The last
// tests follow the right-button lookup from a position in the text to a letter run, then to a word
// label and the word card.
class TextRecallTest : public ::testing::Test {
 protected:
  // The direction must be set before the reset, which lays the covers according to it. Directions
  // 1, 2 and 3 cover the Chinese, the English and both; 4 is used here as no direction.
  void Open(const QStringList& records, int clickMode) {
    session = std::make_unique<StudySession>(records, StudyMode::TextRecall);
    state().ClickMode = clickMode;
    session->app.modes().ResetCommand_Click();
    // Opening and resetting may leave sounds and player calls behind; clearing both makes later
    // counts belong to the test's own actions.
    session->platform.fakeSounds.played.clear();
    Player().clearCalls();
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Exercises& recall() { return session->app.exercises(); }
  FakeMediaPlayer& Player() { return session->Player(); }
  // Reduces the recorded paths to bare file names. Cutting at the backslash and then at the slash
  // handles either separator, so the expected lists do not depend on the folder.
  QStringList Sounds() {
    QStringList names;
    for (const QString& path : session->platform.fakeSounds.played) names << path.section(u'\\', -1).section(u'/', -1);
    return names;
  }
  // Element 0 of the label array serves as the uncovered reference: a row whose text colour
  // differs from it is covered. EnglishCovered compares in the same way.
  bool ChineseCovered(int row) { return form().ChineseTextLabel(row).ForeColor() != form().ChineseTextLabel(0).ForeColor(); }
  bool EnglishCovered(int row) { return form().Text2(row).ForeColor() != form().Text2(0).ForeColor(); }
  void Text2Right(int row, float x) { recall().Text2_MouseUp(row, vbRightButton, x, 0); }
  // IsLoaded is asked first, so the window is not touched when no card has been loaded.
  bool CardShown() { return session->app.wordCard().Window.IsLoaded() && session->app.wordCard().Window->isVisible(); }
  // A page of `rows` rows 600 twips apart, taller than its viewport when they do not fit.
  void LayOutRows(int rows) {
    // Row tops fall at 300, 900, 1500 and so on, which makes the expected scroll positions easy to
    // work out by hand.
    for (int i = 1; i <= rows; ++i) form().EnglishTextLabel(i).SetTop(i * 600.0f - 300);
    form().MainPicture->SetHeight(rows * 600.0f + 300);
    form().UpCommand->SetTop(0);
    form().DownCommand->SetTop(5940);
    form().MoveImage->SetHeight(555);
    // Comes last because the scroll bar is worked out from the heights and button positions set
    // above.
    session->app.modes().SetVScroll();
  }

  std::unique_ptr<StudySession> session;
};

TEST_F(TextRecallTest, EachCoverOperationCoversItsLinesSetsItsHintAndTheDirection) {
  struct Case {
    // The operation is held as a member pointer, so one loop can run all three and compare each
    // with its own row of the table.
    void (Exercises::*cover)();
    int clickMode;
    bool english;
    bool chinese;
    const char* hint;
  };
  const Case cases[] = {
      {&Exercises::PointChinese, 1, false, true, "点击遮挡的中文可显示或隐藏，按重置恢复界面"},
      {&Exercises::PointEnglish, 2, true, false, "点击遮挡的英文可显示或隐藏，按重置恢复界面"},
      {&Exercises::PointEnglishChinese, 3, true, true, "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"},
  };
  // Starting without a direction means that the covers seen in the first case come from the
  // operation itself.
  Open(TimedLesson(3), 4);
  const qint32 cover = form().Label1(elements::kEnglishCover).BackColor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clickMode);
    (recall().*c.cover)();
    EXPECT_EQ(state().ClickMode.number(), c.clickMode);
    EXPECT_EQ(form().Label1(8).Caption(), QString::fromUtf8(c.hint));
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(EnglishCovered(i), c.english);
      // The English line is hidden by giving its box the cover's background colour, while the
      // Chinese one relies on the label behind it turning opaque, BackStyle 1.
      EXPECT_EQ(form().Text2(i).BackColor() == cover, c.english);
      EXPECT_EQ(form().Text2(i).MousePointer(), c.english ? vbCustom : vbArrow);
      EXPECT_EQ(ChineseCovered(i), c.chinese);
      EXPECT_EQ(form().ChinesePointLabel(i).BackStyle(), c.chinese ? 1 : 0);
      EXPECT_TRUE(form().ChinesePointLabel(i).Visible());
      EXPECT_TRUE(form().Text2(i).ToolTipText().isEmpty()) << "a covered line gives no tip of its text";
    }
  }
  EXPECT_TRUE(Sounds().isEmpty()) << "covering is silent";
  EXPECT_EQ(Player().count(Kind::Play), 0);

  // An empty lesson: only the hint and the direction.
  Open({}, 4);
  // With no sentences the row loop has nothing to cover, yet the direction must still change.
  state().AllSenCount = 0;
  recall().PointEnglish();
  EXPECT_EQ(state().ClickMode.number(), 2);
}

TEST_F(TextRecallTest, AReleaseOnARowActsByTheDirection) {
  // Each row gives a direction and the line clicked, followed by the complete outcome: covers,
  // current sentence, number of plays and interface sounds. The empty sound lists matter as much
  // as the filled ones, since they say that such a click is silent.
  struct Case {
    const char* what;
    int clickMode;
    bool onChinese;
    bool chineseAfter, englishAfter;  // the row's covers after the click
    int f;                            // the current sentence after it (it starts at 1)
    int plays;
    QStringList sounds;
  };
  const QStringList clicks{"MouDown.wav", "MouUp.wav"};
  const Case cases[] = {
      {"direction 1, Chinese: uncovered, selected, paused", 1, true, false, false, 2, 0, clicks},
      {"direction 2, Chinese: only the card goes", 2, true, false, true, 1, 0, {}},
      {"direction 1, English: selected and played, silent", 1, false, true, false, 2, 1, {}},
      {"direction 2, English: uncovered and selected", 2, false, false, false, 2, 0, clicks},
      {"direction 3, English: uncovered, selected, not played", 3, false, true, false, 2, 0, clicks},
      {"direction 3, Chinese: uncovered", 3, true, false, true, 2, 0, clicks},
      {"no direction, Chinese: nothing", 4, true, false, false, 1, 0, {}},
      {"no direction, English: selected, not played", 4, false, false, false, 2, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new session for each case puts f back at 1, so f becoming 2 proves that the click selected
    // row 2.
    Open(TimedLesson(3), c.clickMode);
    if (c.onChinese) {
      recall().ChineseRow_MouseDown(2);
      recall().ChineseRow_MouseUp(2, false);
    } else {
      recall().Text2_MouseDown(2, vbLeftButton);
      recall().Text2_MouseUp(2, vbLeftButton, 0, 0);
    }
    EXPECT_EQ(ChineseCovered(2), c.chineseAfter);
    EXPECT_EQ(EnglishCovered(2), c.englishAfter);
    EXPECT_EQ(state().f, c.f);
    EXPECT_EQ(Player().count(Kind::Play), c.plays);
    // True just for a Chinese click that selected its row. In direction 2 the Chinese click leaves
    // f at 1, so no pause is expected, and English clicks expect none either.
    EXPECT_EQ(Player().count(Kind::Pause) > 0, c.f == 2 && c.onChinese) << "a Chinese line uncovered pauses";
    EXPECT_EQ(Sounds(), c.sounds);
    // Row 1 was not clicked, so its English cover must still be what the direction laid: present
    // in directions 2 and 3, absent otherwise.
    EXPECT_EQ(EnglishCovered(1), c.clickMode == 2 || c.clickMode == 3) << "other rows keep their covers";
  }
  // A second click covers the Chinese line again; a click between rows (no row) does nothing.
  Open(TimedLesson(3), 1);
  recall().ChineseRow_MouseUp(2, true);
  recall().ChineseRow_MouseUp(2, true);
  EXPECT_TRUE(ChineseCovered(2));
  recall().ChineseRow_MouseUp(0, true);
  // Row 7 lies beyond the three sentences and must be ignored just like row 0; f stays at 2 from
  // the Chinese clicks above.
  recall().Text2_MouseUp(7, vbLeftButton, 0, 0);
  EXPECT_EQ(state().f, 2);
}

TEST_F(TextRecallTest, InDirectionThreeHoveringACoveredRowReadsItOnceUntilAnotherIsRead) {
  Open(TimedLesson(6), 3);
  // Rows 4, 4 (the Chinese line of the same row), 5, 4: three readings.
  recall().Text2_MouseMove(4);
  recall().ChineseRow_MouseMove(4, true);
  recall().Text2_MouseMove(5);
  recall().ChineseRow_MouseMove(4, false);
  // Row 4 is read at 8 s, row 5 at 10 s and row 4 again at 8 s. The move to the Chinese line of
  // row 4 adds no seek, because the row read last is remembered by number, not by line.
  EXPECT_EQ(Player().seeks(), QList<double>({8, 10, 8})) << "sentence i starts at 2i seconds";
  EXPECT_EQ(state().f, 4);
  EXPECT_EQ(state().ViewMode, 1);
  // A row whose English was uncovered by a click stays silent; so do the other directions.
  recall().Text2_MouseUp(5, vbLeftButton, 0, 0);
  // Clears the three earlier readings so that a count of 0 speaks for the uncovered row alone.
  Player().clearCalls();
  recall().Text2_MouseMove(5);
  EXPECT_EQ(Player().count(Kind::Play), 0);
  Open(TimedLesson(6), 2);
  recall().Text2_MouseMove(4);
  EXPECT_EQ(Player().count(Kind::Play), 0);
  EXPECT_EQ(state().ViewMode, 2);
}

TEST_F(TextRecallTest, ThePageFollowsTheCurrentSentenceWithinItsEnds) {
  Open(TimedLesson(40), 1);
  LayOutRows(40);  // 24300 twips of page in a 6210-twip viewport
  const float view = form().TextPicture->Height();
  // The page can travel 24300 - 6210 = 18090 twips before its end meets the bottom of the
  // viewport.
  const float range = form().MainPicture->Height() - view;
  // The thumb's free run: 5940 less its own height of 555 and the 255 at which it starts, which
  // leaves 5130 twips.
  const float track = 5940 - 555 - 255;
  struct Case {
    int f;
    float top;
  };
  // The page puts the current row's top at mid-viewport, kept within its ends. Row 20 has its top
  // at 11700, so the page goes to 3105 - 11700 = -8595. Row 2 would give a positive value and
  // stays at 0; row 39 would give -19995 and stops at -18090.
  const Case cases[] = {{1, 0}, {2, 0}, {20, view / 2 - 11700}, {39, view - form().MainPicture->Height()},
                        {40, view - form().MainPicture->Height()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    state().f = c.f;
    recall().ScrollTextToCurrent();
    EXPECT_FLOAT_EQ(form().MainPicture->Top(), c.top);
    // The thumb moves in whole percents of the travel. For row 20, 8595 / 18090 is 47.5 percent,
    // cut to 47, which puts the thumb at 255 + 47 * 51.3 = 2666.1.
    EXPECT_NEAR(form().MoveImage->Top(), 255 + std::floor(-c.top / range * 100) * track / 100, 0.01);
  }
  // Another mode's sentence change moves the page; text recall's own selection does not.
  state().ModeIndex = StudyMode::SentenceStudy;
  session->SetLesson(TimedLesson(40), 1);
  LayOutRows(40);
  state().f = 40;
  session->app.presentation().ShowCurrentSen();
  EXPECT_FLOAT_EQ(form().MainPicture->Top(), view - form().MainPicture->Height());
  state().ModeIndex = StudyMode::TextRecall;
  // Row 1 becomes current while the page stands at its end; following it here would pull the text
  // from under the learner's pointer.
  recall().Text2_MouseUp(1, vbLeftButton, 0, 0);
  EXPECT_FLOAT_EQ(form().MainPicture->Top(), view - form().MainPicture->Height());

  // A page that fits: left alone, no bar, the keys do nothing.
  Open(TimedLesson(3), 1);
  LayOutRows(3);
  // Three rows make a page of 2100 twips, well inside the viewport of 6210.
  ASSERT_FALSE(form().MoveImage->Visible());
  form().MainPicture->SetTop(0);
  state().f = 3;
  recall().ScrollTextToCurrent();
  recall().Combo1_KeyDown(40);
  EXPECT_FLOAT_EQ(form().MainPicture->Top(), 0);
}

TEST_F(TextRecallTest, TheKeysStepThePageAndTheThumbDragStaysInItsTrack) {
  Open(TimedLesson(40), 1);
  LayOutRows(40);
  ASSERT_TRUE(form().MoveImage->Visible());
  const float view = form().TextPicture->Height();
  const float bottom = view - form().MainPicture->Height();
  // 40 and 38 are the key codes of Down and Up. One press moves the page 500 twips, and Up from
  // there lands exactly on 0.
  recall().Combo1_KeyDown(40);
  EXPECT_FLOAT_EQ(form().MainPicture->Top(), -500);
  recall().Combo1_KeyDown(38);
  EXPECT_FLOAT_EQ(form().MainPicture->Top(), 0);

  struct Case {
    const char* what;
    // The pointer position is relative to the thumb, not to the track, so the thumb moves by its
    // difference from the 100 at which it was grabbed.
    float pointer;  // the pointer's y inside the thumb, pressed at 100
    float thumb;
    float page;
  };
  const float track = 5940 - 555 - 255;
  // The middle case moves the pointer 513 twips, a tenth of the 5130 track: the thumb goes from
  // 255 to 768 and the page to a tenth of its travel, -1809. The outer cases overshoot and must
  // stop at the two ends.
  const Case cases[] = {
      {"above its top", -5000, 255, 0},
      {"one tenth down", 100 + track / 10, 255 + track / 10, std::floor(10.0f) * (view - form().MainPicture->Height()) / 100},
      {"below its track", 99999, 5940 - 555, bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form().MoveImage->SetTop(255);
    // An arbitrary start that matches none of the expected positions, so a drag that failed to
    // move the page would be noticed.
    form().MainPicture->SetTop(-1234);
    recall().MoveImage_MouseDown(100);
    recall().MoveImage_MouseMove(vbLeftButton, c.pointer);
    EXPECT_NEAR(form().MoveImage->Top(), c.thumb, 0.5);
    EXPECT_NEAR(form().MainPicture->Top(), c.page, 0.5);
  }
  // The right button drags nothing; a track of no length moves nothing.
  form().MainPicture->SetTop(-1234);
  recall().MoveImage_MouseMove(vbRightButton, 3000);
  EXPECT_FLOAT_EQ(form().MainPicture->Top(), -1234);
  // The track is now 810 - 555 - 255 = 0, a length that cannot serve as a divisor when the drag is
  // turned into a percentage.
  form().DownCommand->SetTop(555 + 255);
  form().MoveImage->SetTop(255);
  recall().MoveImage_MouseMove(vbLeftButton, 3000);
  EXPECT_FLOAT_EQ(form().MainPicture->Top(), -1234);
  EXPECT_FLOAT_EQ(form().MoveImage->Top(), 255);
}

TEST_F(TextRecallTest, TheSpeakerReadsItsRowAndTheRightButtonOpensTheSpeedMenuOnTheDefaultEngine) {
  QStringList popups;
  // The hook records the name of each menu that would pop up. It refers to a local list, so it has
  // to be cleared before the test returns.
  SetPopupHook([&popups](MenuItem& menu, const QPoint&) { popups << menu.objectName(); });
  Open(TimedLesson(3), 2);
  DrawnImage& horn = form().HornImage(3);
  const float left = horn.Left();
  const float top = horn.Top();
  recall().HornImage_MouseDown(3);
  // The icon shifts by 15 twips, one pixel at 96 dpi, to look pressed; the release must take back
  // exactly that shift or the icon would creep with each click.
  EXPECT_FLOAT_EQ(horn.Left(), left + 15);
  EXPECT_FLOAT_EQ(horn.Top(), top + 15);
  recall().HornImage_MouseUp(3, vbRightButton);
  EXPECT_FLOAT_EQ(horn.Left(), left);
  EXPECT_FLOAT_EQ(horn.Top(), top);
  EXPECT_EQ(Sounds(), QStringList({"MouDown.wav", "MouUp.wav"}));
  EXPECT_EQ(state().f, 3);
  // Sentence 3 starts at 6 s, so the right button reads the row as well as opening the menu.
  EXPECT_EQ(Player().seeks(), QList<double>({6}));
  EXPECT_EQ(popups, QStringList{"RightMenu"});
  // Selecting Option3 switches to the backup engine, for which no speed menu is offered.
  form().Option3->SetValue(true);
  popups.clear();
  recall().HornImage_MouseUp(1, vbRightButton);
  EXPECT_TRUE(popups.isEmpty()) << "the backup engine only reads";
  SetPopupHook({});
}

TEST_F(TextRecallTest, AfterThePanelMenuExactlyTheCurrentDirectionIsChecked) {
  Open(TimedLesson(3), 3);
  Form2& menus = *session->app.Form2;
  QStringList popups;
  // The menu is dismissed with the marks left wrong.
  SetPopupHook([&](MenuItem& menu, const QPoint&) {
    popups << menu.objectName();
    // Direction 3 belongs to item 2, so these two lines leave the marks wrong on purpose: an extra
    // one on item 0 and the right one missing.
    menus.RSW(0).SetChecked(true);
    menus.RSW(2).SetChecked(false);
  });
  recall().MainPicture_MouseDown(vbRightButton);
  recall().OptionCommand_Click();
  // The right button on the page and the option button both open the same menu, and the marks are
  // put right after it closes.
  EXPECT_EQ(popups, QStringList({"Yl", "Yl"}));
  EXPECT_FALSE(menus.RSW(0).Checked());
  EXPECT_FALSE(menus.RSW(1).Checked());
  EXPECT_TRUE(menus.RSW(2).Checked());
  EXPECT_EQ(Player().count(Kind::Pause), 0) << "only the left button pauses";
  recall().MainPicture_MouseDown(vbLeftButton);
  EXPECT_EQ(Player().count(Kind::Pause), 1);
  SetPopupHook({});
}

TEST_F(TextRecallTest, PointerMovesCountFromTheCourseTreeAndStartHidingTheCard) {
  Open(TimedLesson(3), 1);
  for (int move = 0; move < 6; ++move) recall().MainPicture_MouseMove();
  session->app.modes().TextModePicture_MouseMove();
  // Six moves over the page and one over the panel around it add up to 7, so both handlers raise
  // the same counter.
  EXPECT_EQ(state().TextPanelHoverCount, 7);
  EXPECT_TRUE(form().Timer25[Form1::kHideWordCard]->enabled());
  // A move over the course tree starts the count again, so the next moves take the focus back.
  session->app.library().TreeView1_MouseMove();
  EXPECT_EQ(state().TextPanelHoverCount, 0);
  // Stopped by hand so that a running timer afterwards can only mean that a later move started it.
  form().Timer25[Form1::kHideWordCard]->setEnabled(false);
  state().WordEditMode = true;
  recall().MainPicture_MouseMove();
  EXPECT_FALSE(form().Timer25[Form1::kHideWordCard]->enabled()) << "not while the card is edited";
  recall().TextPicture_MouseMove();
  EXPECT_TRUE(form().Timer25[Form1::kHideWordCard]->enabled()) << "the viewport's frame in every case";
}

// Positions count from 1, and the scan first looks for letters at the position, then walks back to
// the nearest earlier ones. In "Hello, world." position 6 is the comma and gives "Hello", 9 is the
// "o" of "world", and 14 is past the 13 characters, so the last word is taken. With no letter at
// or before the position the result is empty.
TEST(PointedWordTest, TheScanTakesTheLettersAroundThePositionOrTheWordBefore) {
  struct Case {
    const char* text;
    int position;
    const char* run;
  };
  const Case cases[] = {
      {"Hello, world.", 6, "Hello"},      // on the comma
      {"Hello, world.", 7, "Hello"},      // on the space after it
      {"Hello, world.", 9, "world"},      // inside a word
      {"Hello, world.", 14, "world"},     // past the end
      {"\"Hi,\" he said.", 1, ""},       // on a leading quote
      {"I don't know.", 5, "don"},        // an apostrophe ends a run
      {"I don't know.", 7, "t"},
      {"a well-known man", 7, "well"},    // on the hyphen: the part before it
      {"a well-known man", 9, "known"},
      {"Room 101 is here", 7, "Room"},    // digits: the word before them
      {"", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.position);
    EXPECT_EQ(pointed_word::LetterRunAt(QString::fromUtf8(c.text), c.position), QString::fromUtf8(c.run));
  }
}

TEST_F(TextRecallTest, TheRightButtonLooksUpTheWordUnderThePointerAndCtrlMarksIt) {
  // "Apples=apple" carries a shown form and a base form, so the test can tell which of the two
  // reaches CurrentWord.
  Open({SentenceRecord({"It", " ", "is", " ", "don't", "."}), SentenceRecord({"Apples=apple", " ", "fall", "."})}, 1);
  Text2Right(2, 0);
  EXPECT_EQ(state().f, 2);
  EXPECT_EQ(state().SenCurrentWord, 1);
  EXPECT_EQ(state().CurrentWord, "apple") << "its base form";
  EXPECT_TRUE(CardShown());
  // A plain right click looks the word up but must leave its mark alone.
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(2).Caption(), 1), false);
  // Far right: past the last letter, back to the word before the stop.
  Text2Right(2, 99999);
  // The pieces are Apples, space, fall and stop, so the word before the stop is number 3, not 2:
  // separators are counted too.
  EXPECT_EQ(state().SenCurrentWord, 3);
  EXPECT_EQ(state().CurrentWord, "fall");
  // With Ctrl held the mark toggles first.
  state().SenSetWord = true;
  Text2Right(2, 99999);
  state().SenSetWord = false;
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(2).Caption(), 3), true);
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(2).Caption(), 1), false);
}

TEST_F(TextRecallTest, ALetterRunFindsItsLabelByContainmentEvenAnEarlierWord) {
  Open({SentenceRecord({"It", " ", "is", " ", "don't", "."})}, 1);
  // The labels are numbered It 1, space 2, is 3, space 4, don't 5 and stop 6; the expected results
  // below are these numbers, with 0 for no match.
  const int count = state().SenWordCount;
  ASSERT_GE(count, 5);
  EXPECT_EQ(pointed_word::MatchWordLabel(form(), count, "is"), 3) << "equality first";
  EXPECT_EQ(pointed_word::MatchWordLabel(form(), count, "don"), 5) << "then containment";
  // Containment is tried from the first label on, so "t" stops at number 1 before it reaches
  // "don't" at 5.
  EXPECT_EQ(pointed_word::MatchWordLabel(form(), count, "t"), 1) << "«t» of «don't» takes «It»";
  EXPECT_EQ(pointed_word::MatchWordLabel(form(), count, "IS"), 0) << "case counts";
  // An empty run is contained in any text, so without a check of its own it would match the first
  // label instead of giving 0.
  EXPECT_EQ(pointed_word::MatchWordLabel(form(), count, ""), 0);
}

}  // namespace
}  // namespace sundrel
