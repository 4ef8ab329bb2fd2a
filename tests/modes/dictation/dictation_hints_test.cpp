// Fill-in dictation hints: the hint panel (placeholders, order, fonts, widths, placement), the
// sequential hint and the keys F1 to F6 with their charges, the button row's layouts and held
// buttons, the whole-sentence view, and the automatic hints. Time moves on the manual clock.
#include <QImage>
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "presentation/current_sentence.h"
#include "support/drawn_ink.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/commands/commands.h"
#include "window/commands/word_keys.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::StudySession;
using namespace keys;

// A sentence of the sample word library's words, ending in ".".
QString Sentence(const QStringList& words, const QString& tail = QStringLiteral("#中文#1#2#######")) {
  // The opening caret is written first, and each later word brings its own with the space before
  // it. A word that starts with a letter becomes a token without its first character, since that
  // caret is already there. Any other word is only closed with a caret, so "123" becomes ^123^.
  // Each word must be non-empty because its first character is read.
  QString english = QStringLiteral("^");
  for (int i = 0; i < words.size(); ++i) {
    const QString& word = words[i];
    if (!word[0].isLetter()) {
      english += word + QStringLiteral("^");
    } else {
      english += lesson::MakeWordToken(word, word.toLower()).mid(1);
    }
    if (i + 1 < words.size()) english += QStringLiteral(" ^");
  }
  return english + QStringLiteral(".^") + tail;
}

// The two lists fall in different scoring bands. With three words a small hint costs 3 points and
// a word hint 15; with seven words a word hint costs 10 and a view of the whole sentence 50.
const QStringList kSevenWords = {"A", "big", "cat", "and", "a", "dog", "sat"};
const QStringList kThreeWords = {"book", "cat", "dog"};

// The values are the indexes used by HintLabel, HintGiven, CueOrderPicture and
// WordCueImage_MouseUp, and they match the keys F1 to F5. Renumbering them would break the loops
// from 1 to 5.
enum Hint { kMeaning = 1, kLetters = 2, kReading = 3, kPhonetic = 4, kWord = 5 };

class DictationHintsTest : public ::testing::Test {
 public:
  void Open(const QStringList& words, int testMode = 0, int order = 1) {
    // A second Open in one test replaces the whole session, so references taken from form(),
    // state() or menus before it must not be used afterwards.
    session = std::make_unique<StudySession>(QStringList(), StudyMode::DictationTest, false,
                                             std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
    state().WriteTestMode = testMode;
    state().CueOrderMode = order;
    // The rows are stacked by this call, not by storing CueOrderMode, so it has to follow the
    // assignment.
    dictation().WriteCueOrder();
    // Automatic hints off unless a test turns them on.
    Form2& menus = *session->app.Form2;
    // The caption names the action on offer, so "开启" (turn on) means that automatic hints are off
    // now.
    menus.OpenAutoCue->SetCaption(QStringLiteral("开启自动提示"));
    state().AutoCueMode = 0;
    for (MenuItem* option : {menus.CueChinese, menus.CueFrist, menus.CueRead, menus.CuePron, menus.CueWord})
      option->SetChecked(false);
    // The sentence is given twice so that moving on from the first has somewhere to go.
    session->SetLesson({Sentence(words), Sentence(words)}, 1);
    form().WriteWordModePicture->SetVisible(true);  // the mode's panel, as the mode shows it
    session->Advance(20);
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Dictation& dictation() { return session->app.dictation(); }
  // Press and release come with no time between them on the manual clock, so nothing that depends
  // on holding a key can start.
  void Key(int key) {
    session->app.commands().Form_KeyDown(key, 0);
    session->app.commands().Form_KeyUp(key, 0);
  }
  QString Caption(int hint) { return dictation().HintLabel(hint)->Caption(); }
  // The hints given, by label, in the order of the labels.
  std::vector<int> Given() {
    std::vector<int> given;
    for (int k = 1; k <= 5; ++k) {
      if (dictation().HintGiven(k)) given.push_back(k);
    }
    return given;
  }
  QString Score() { return form().SenFractionLabel->Caption(); }
  QString SmallCount() { return form().NextCueCountLabel->Caption(); }
  QString WordCount() { return form().WordCueCountLabel->Caption(); }
  // True only while the word-sound timer is enabled, so it tells of a request still pending, not
  // of a sound already played.
  bool ReadingAsked() { return form().Timer25[Form1::kWordSoundOpen]->enabled(); }
  float r() { return state().DpiRatio; }

  std::unique_ptr<StudySession> session;
};

// Both hint orders run through the same six presses. After each one the given hints must be
// exactly those of the steps so far, so a step that gives two hints, repeats one or clears one
// fails at its own number. Words sit at the odd indexes, so filling the first moves the current
// blank from 1 to 3.
TEST_F(DictationHintsTest, SixSequentialStepsFollowTheHintOrderAndThenFillTheWord) {
  struct Case {
    int order;
    int hints[5];
  };
  const Case cases[] = {{1, {kMeaning, kLetters, kReading, kPhonetic, kWord}},
                        {2, {kReading, kLetters, kPhonetic, kMeaning, kWord}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    Open(kSevenWords, 0, c.order);
    ASSERT_EQ(state().CurrentBlankIndex, 1);
    std::vector<int> expected;
    for (int step = 0; step < 5; ++step) {
      session->Advance(20);  // the word sound of the step before has started
      Key(kF6);
      expected.push_back(c.hints[step]);
      // Sorted because Given() lists by label number. In order 2 the first two steps give 3 then
      // 2, and Given() returns {2, 3}.
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(Given(), expected) << "step " << step + 1;
      if (c.hints[step] == kReading) {
        EXPECT_EQ(Caption(kReading), QStringLiteral("复读"));
        EXPECT_TRUE(ReadingAsked()) << "the word is spoken with the reading hint";
      }
      if (c.hints[step] == kLetters) {
        EXPECT_EQ(Caption(kLetters), QStringLiteral("a"));
      }
    }
    EXPECT_TRUE(form().WordCuePicture->Visible());
    EXPECT_EQ(Caption(kMeaning), session->app.wordCard().WordChineseText());
    EXPECT_EQ(Caption(kWord), QStringLiteral("a"));
    Key(kF6);
    EXPECT_EQ(state().CurrentBlankIndex, 3) << "the sixth step fills the word and moves on";
    EXPECT_FALSE(form().WriteWordLine(1).Visible());
    EXPECT_TRUE(Given().empty()) << "the next blank starts with placeholders";
    // Seven words: the medium band, one word hint of 10 and no small hint in practice.
    EXPECT_EQ(Score(), QStringLiteral("90"));
    EXPECT_EQ(SmallCount(), QStringLiteral("0"));
    EXPECT_EQ(WordCount(), QStringLiteral("1"));
  }
}

// A small charge is 3 points with three words. In test mode the button charges for itself and for
// the step it takes, 100 - 3 - 3 = 94, while F6 charges for the step only, 97. In practice the
// step is free, so the button costs 3 and F6 nothing.
TEST_F(DictationHintsTest, TheHintButtonAddsASmallChargeOfItsOwnToTheFirstStep) {
  struct Case {
    int testMode;
    bool button;
    const char* score;
    const char* small;
  };
  const Case cases[] = {{1, true, "94", "2"}, {1, false, "97", "1"}, {0, true, "97", "1"}, {0, false, "100", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "test mode " << c.testMode << (c.button ? " 提示" : " F6"));
    Open(kThreeWords, c.testMode);
    if (c.button) {
      // No time passes before the release, so this is a click and the view that opens on a long
      // hold stays closed.
      dictation().WriteCommand_MouseDown(7, vbLeftButton);
      dictation().WriteCommand_MouseUp(7, vbLeftButton);
    } else {
      Key(kF6);
    }
    EXPECT_EQ(Given(), std::vector<int>{kMeaning});
    EXPECT_EQ(Score(), QString::fromLatin1(c.score));
    EXPECT_EQ(SmallCount(), QString::fromLatin1(c.small));
  }
}

// The first four steps are small charges and the fifth a word charge: 100 - 4 * 3 - 15 = 73. The
// sixth press, which would fill the word in practice, neither fills nor charges here, and a
// seventh leaves the score alone too.
TEST_F(DictationHintsTest, InTestModeSixStepsGiveFiveHintsAndFillNothing) {
  Open(kThreeWords, 1);
  for (int step = 0; step < 6; ++step) Key(kF6);
  EXPECT_EQ(Given().size(), 5u);
  EXPECT_EQ(SmallCount(), QStringLiteral("4"));
  EXPECT_EQ(WordCount(), QStringLiteral("1"));
  EXPECT_EQ(Score(), QStringLiteral("73")) << "4 x 3 and 15";
  EXPECT_EQ(state().CurrentBlankIndex, 1) << "nothing filled";
  EXPECT_TRUE(form().WriteWordLine(1).Visible());
  Key(kF6);
  EXPECT_EQ(Score(), QStringLiteral("73")) << "later steps change nothing";
  EXPECT_EQ(state().CueStep, 0);
}

// The press after the whole word wraps round to the first letter. All five presses are charged,
// the one that wraps included: 100 - 5 * 3 = 85.
TEST_F(DictationHintsTest, F2ShowsOneLetterMoreEachTimeAndStartsAgainAfterTheWord) {
  Open(kThreeWords);  // "book"
  QStringList shown;
  for (int press = 0; press < 5; ++press) {
    Key(kF2);
    shown << Caption(kLetters);
  }
  EXPECT_EQ(shown, (QStringList{"b", "bo", "boo", "book", "b"}));
  EXPECT_EQ(SmallCount(), QStringLiteral("5")) << "the keys charge in practice mode too";
  EXPECT_EQ(Score(), QStringLiteral("85"));
}

// The first press costs the same in both modes, 100 - 15 = 85. Only the second differs: practice
// fills the word and goes on to blank 3, test mode stays at blank 1.
TEST_F(DictationHintsTest, F5ShowsTheWordForAWordChargeAndThenFillsItInPracticeOnly) {
  for (const int testMode : {0, 1}) {
    SCOPED_TRACE(testMode);
    Open(kThreeWords, testMode);
    Key(kF5);
    EXPECT_EQ(Caption(kWord), QStringLiteral("book"));
    EXPECT_EQ(WordCount(), QStringLiteral("1"));
    EXPECT_EQ(Score(), QStringLiteral("85"));
    Key(kF5);
    EXPECT_EQ(state().CurrentBlankIndex, testMode == 0 ? 3 : 1);
    EXPECT_EQ(WordCount(), QStringLiteral("1")) << "the second stage is not charged";
  }
}

TEST_F(DictationHintsTest, ARightClickInTheTypingBoxOpensAnEmptyPanelThenSteps) {
  Open(kThreeWords);
  // The panel is closed first because the right click depends on it: with the panel closed it only
  // opens it, with the panel open it takes a hint step.
  form().WordCuePicture->SetVisible(false);
  dictation().WriteWordText_MouseUp(vbRightButton);
  EXPECT_TRUE(form().WordCuePicture->Visible());
  EXPECT_TRUE(Given().empty());
  dictation().WriteWordText_MouseUp(vbRightButton);
  EXPECT_EQ(Given(), std::vector<int>{kMeaning});
  EXPECT_EQ(state().InputMethodCode, 6);
}

TEST_F(DictationHintsTest, RowsStandInTheHintOrderWithTheirPlaceholders) {
  Open(kThreeWords, 0, 2);
  std::vector<std::pair<float, QString>> rows;
  for (int k = 1; k <= 5; ++k) rows.emplace_back(form().CueOrderPicture(k).Top(), Caption(k));
  // The pairs sort by their top edge, so the captions come out as the learner sees them from top
  // to bottom, independent of the label numbers.
  std::sort(rows.begin(), rows.end());
  QStringList topToBottom;
  for (const auto& row : rows) topToBottom << row.second;
  EXPECT_EQ(topToBottom, (QStringList{"(F3)", "(F2)", "(F4)", "(F1)", "(F5)"}));
  // The other order from either menu ticks it in both and restacks the rows at once.
  emit session->app.Form2->BackOrderNum(0).Click(0);
  EXPECT_EQ(state().CueOrderMode, 1);
  EXPECT_TRUE(session->app.Form2->CueOrderNum(0).Checked());
  EXPECT_FALSE(session->app.Form2->CueOrderNum(1).Checked());
  EXPECT_FALSE(session->app.Form2->BackOrderNum(1).Checked());
  const float tops[] = {60, 480, 900, 1320, 1745};
  // In order 1 the rows stand in the order of their numbers, so row k takes the k-th place.
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(form().CueOrderPicture(k).Top(), tops[k - 1] * r());
}

TEST_F(DictationHintsTest, EachRowHasABadgePictureOfItsOwnInTheBadgeColumn) {
  Open(kThreeWords);
  std::vector<QImage> pictures;
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // Badges count from 0 and rows from 1, so row k holds badge k - 1. Its left edge is negative,
    // so the picture starts a little outside its row.
    const Image& badge = form().Image3(k - 1);
    EXPECT_EQ(badge.parentWidget(), &form().CueOrderPicture(k));
    ASSERT_FALSE(badge.Picture().isNull());
    EXPECT_FLOAT_EQ(badge.Left(), -105 * r());
    EXPECT_FLOAT_EQ(badge.Width(), 705 * r());
    EXPECT_FLOAT_EQ(badge.Height(), 390 * r());
    // Each picture is compared with those of the rows before it, which covers every pair once.
    for (const QImage& other : pictures) EXPECT_NE(badge.Picture().toImage(), other);
    pictures.push_back(badge.Picture().toImage());
  }
}

// The bubbles are moved rather than hidden: a right edge below 0 puts them outside the window.
// "boox" is typed because a wrong word is what makes the first bubble visible at its usual place.
TEST_F(DictationHintsTest, TheTipBubblesGoOutOfSightWhileThePanelShows) {
  Open(kThreeWords);
  form().WriteWordText->SetText(QStringLiteral("boox"));
  PictureBox& wrong = form().Picture7(34);
  PictureBox& right = form().Picture7(38);
  const float home = form().Picture7(elements::kDictationDoneBubble).Left();
  ASSERT_TRUE(wrong.Visible()) << "a wrong word shows its bubble";
  EXPECT_FLOAT_EQ(wrong.Left(), home);
  for (int key : {kF1, kF2, kF4}) {
    SCOPED_TRACE(key);
    // Panel and bubbles are put back before each key, so every key has to open the panel and move
    // both bubbles by itself instead of passing on the work of the one before.
    form().WordCuePicture->SetVisible(false);
    wrong.SetLeft(home);
    right.SetLeft(home);
    Key(key);
    ASSERT_TRUE(form().WordCuePicture->Visible());
    EXPECT_LT(wrong.Left() + wrong.Width(), 0) << "the wrong-word bubble";
    EXPECT_LT(right.Left() + right.Width(), 0) << "the word-right bubble";
  }
  // With the panel closed the next typing brings them back under the completion bubble.
  form().WordCuePicture->SetVisible(false);
  form().WriteWordText->SetText(QStringLiteral("boo"));
  EXPECT_FLOAT_EQ(wrong.Left(), home);
  EXPECT_FLOAT_EQ(right.Left(), home);
}

TEST_F(DictationHintsTest, PlaceholderAndHintFontsFollowWinOrder) {
  struct Case {
    int winOrder;
    const char* placeholderFont;
    float placeholderTop;
    const char* meaningFont;
    float meaningTop;
  };
  const Case cases[] = {{0, "新宋体", 120, "Arial", 90}, {1, "微软雅黑", 75, "微软雅黑", 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winOrder);
    Open(kThreeWords);
    state().WinOrder = c.winOrder;
    // WinOrder changes after Open has laid out the panel, so the placeholders are set again here
    // to take the font and top that belong to it.
    dictation().SetCueStart();
    for (int k = 1; k <= 5; ++k) {
      const Label& label = *dictation().HintLabel(k);
      EXPECT_EQ(label.FontName(), QString::fromUtf8(c.placeholderFont));
      EXPECT_FLOAT_EQ(label.FontSize(), 9 * r());
      EXPECT_FLOAT_EQ(label.Top(), c.placeholderTop * r());
    }
    Key(kF1);
    EXPECT_EQ(dictation().HintLabel(kMeaning)->FontName(), QString::fromUtf8(c.meaningFont));
    EXPECT_FLOAT_EQ(dictation().HintLabel(kMeaning)->FontSize(), 10.5f * r());
    EXPECT_FLOAT_EQ(dictation().HintLabel(kMeaning)->Top(), c.meaningTop * r());
  }
}

// Each row shows its hint whole: the label as tall as its text is drawn (the meaning's Latin
// letters and the Chinese in the font that stands in for it) and inside its row, in both fonts.
// The window is on screen and F6 opens the panel, as for the learner: a label on screen takes
// the size of its caption at once, and only then is the whole line wider than the design's label.
TEST_F(DictationHintsTest, EveryRowShowsItsWholeTextDescendersAndAll) {
  for (const int winOrder : {0, 1}) {
    SCOPED_TRACE(winOrder);
    Open(kThreeWords);
    state().WinOrder = winOrder;
    form().Show();
    Key(kF6);
    ASSERT_TRUE(form().WordCuePicture->isVisible());
    // The caption is changed after F6 has given the meaning hint, so the two calls below are
    // needed to bring the row labels up to date. The text mixes letters that reach below the line
    // with Chinese characters.
    session->app.wordCard().Window->WordChineseTextLabel->SetCaption(QStringLiteral("pron. 这，这个 adj. 这个的"));
    dictation().SetCueChineseLabel();
    dictation().SetWordReadLabel();
    for (int k : {kMeaning, kReading}) {
      SCOPED_TRACE(k);
      const Label& label = *dictation().HintLabel(k);
      ASSERT_TRUE(label.isVisible());
      const int height = label.geometry().height();
      const int ink = testing::DrawnInkBottom(label.parentWidget(), label.Font(), label.Caption());
      // A negative row would satisfy the comparisons below without any text having been drawn, so
      // it is ruled out first.
      ASSERT_GE(ink, 0);
      // Pixel rows count from 0, so the lowest inked row must be strictly less than the height.
      EXPECT_LT(ink, height) << "the label cuts its text off";
      PictureBox& row = form().CueOrderPicture(k);
      EXPECT_GE(label.geometry().top(), 0);
      EXPECT_LT(label.geometry().top() + ink, row.geometry().height()) << "the row cuts the text off";
      // As the panel shows it: the row's picture holds the text down to its foot.
      EXPECT_EQ(testing::LowestInkRowIn(row, label.geometry()), label.geometry().top() + ink)
          << "the row shows the text cut off";
    }
  }
}

TEST_F(DictationHintsTest, ALongMeaningWidensThePanelUntilItIsReset) {
  Open(kThreeWords);
  // Forty wide characters are far more than the designed row can hold. The label has to be set
  // before SetCueWidth, which fits the rows and the panel to it.
  session->app.wordCard().Window->WordChineseTextLabel->SetCaption(QString(40, u'长'));
  dictation().SetCueChineseLabel();
  dictation().SetCueWidth();
  const Label& meaning = *dictation().HintLabel(kMeaning);
  // The row must reach 185 * DpiRatio past the end of the text; the 1 allows for rounding.
  EXPECT_GE(form().CueOrderPicture(1).Width(), meaning.Left() + meaning.Width() + 185 * r() - 1);
  EXPECT_GT(form().WordCuePicture->Width(), 1935 * r());
  EXPECT_FLOAT_EQ(form().Shape1->Width(), form().WordCuePicture->Width());
  dictation().ResetCuePanel();
  EXPECT_FLOAT_EQ(form().WordCuePicture->Width(), 1935 * r());
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(form().CueOrderPicture(k).Width(), 1397 * r());
  EXPECT_TRUE(Given().empty());
}

TEST_F(DictationHintsTest, ThePanelOpensUnderItsWordAndStaysInsideTheWindow) {
  Open(kThreeWords);
  Key(kF1);
  const DrawnLabel& word = form().ClickWordLabel(1);
  // The word's position is relative to its own parent, so the left edge of BackModePicture is
  // added to bring it into the panel's coordinates.
  EXPECT_FLOAT_EQ(form().WordCuePicture->Left(), form().BackModePicture->Left() + word.Left());
  EXPECT_FLOAT_EQ(form().WordCuePicture->Top(), word.Top() + word.Height() + 1045 * r());
  // Past the right edge: moved left, 180 x DpiRatio inside.
  form().WordCuePicture->SetLeft(form().Width() - 100);
  dictation().KeepCuePanelInside();
  EXPECT_FLOAT_EQ(form().WordCuePicture->Left(), form().Width() - form().WordCuePicture->Width() - 180 * r());
}

TEST_F(DictationHintsTest, RowClicksChargeOnlyInTestModeAndTheWordRowFillsOnItsSecondClick) {
  Open(kThreeWords);
  Key(kF1);  // opens the panel: one small charge
  const QString score = Score();
  // The row clicks come after a charged F1, so the score is compared with the value stored just
  // before them and not with 100.
  for (int k : {2, 3, 4}) dictation().WordCueImage_MouseUp(k, vbLeftButton);
  EXPECT_EQ(Given(), (std::vector<int>{kMeaning, kLetters, kReading, kPhonetic}));
  EXPECT_EQ(Score(), score) << "practice: no charge";
  dictation().WordCueImage_MouseUp(5, vbLeftButton);
  EXPECT_EQ(Caption(kWord), QStringLiteral("book"));
  EXPECT_EQ(state().CurrentBlankIndex, 1);
  EXPECT_EQ(Score(), score);
  dictation().WordCueImage_MouseUp(5, vbLeftButton);
  EXPECT_EQ(state().CurrentBlankIndex, 3) << "the second click fills the word";

  Open(kThreeWords, 1);
  Key(kF1);
  for (int k : {2, 3, 4, 5}) dictation().WordCueImage_MouseUp(k, vbLeftButton);
  // F1 and the clicks on rows 2, 3 and 4 make four small charges; the word row is counted apart as
  // a word hint.
  EXPECT_EQ(SmallCount(), QStringLiteral("4"));
  EXPECT_EQ(WordCount(), QStringLiteral("1"));
  dictation().WordCueImage_MouseUp(5, vbLeftButton);
  EXPECT_EQ(state().CurrentBlankIndex, 1) << "test mode: the second stage fills nothing";
  // The right button: the phonetic row's chart and the word row's card, neither charged.
  const QString before = Score();
  dictation().WordCueImage_MouseUp(4, vbRightButton);
  dictation().WordCueImage_MouseUp(5, vbRightButton);
  EXPECT_TRUE(session->app.wordCard().Window->isVisible());
  EXPECT_TRUE(ReadingAsked());
  EXPECT_EQ(Score(), before);
}

TEST_F(DictationHintsTest, BadInputShowsNothingItCannotAndChargesNothingForIt) {
  // A word missing from the library: its meaning "暂无解释" and an empty phonetic, both given.
  Open({"Zyxwv", "cat"});
  Key(kF1);
  Key(kF4);
  EXPECT_EQ(Caption(kMeaning), QStringLiteral("暂无解释"));
  EXPECT_EQ(Caption(kPhonetic), QString());
  // The caption is empty, yet the hint counts as given and is charged, so whether a hint was given
  // cannot be told from its text.
  EXPECT_TRUE(dictation().HintGiven(kPhonetic));
  EXPECT_EQ(SmallCount(), QStringLiteral("2"));
  // A token that does not begin with a letter.
  Open({"123", "cat"});
  state().HintWordIndex = 1;
  // StepWordCue is called directly on a blank whose word starts with a digit; it must return
  // without a hint or a charge.
  dictation().StepWordCue();
  EXPECT_TRUE(Given().empty());
  EXPECT_EQ(Score(), QStringLiteral("100"));
  // A hint order outside 1 and 2 changes nothing and steps give nothing.
  Open(kThreeWords);
  state().CueOrderMode = 3;
  const float top = form().CueOrderPicture(1).Top();
  dictation().WriteCueOrder();
  EXPECT_FLOAT_EQ(form().CueOrderPicture(1).Top(), top);
  state().ah1 = state().ah2 = state().ah3 = state().ah4 = state().ah5 = 0;
  Key(kF6);
  EXPECT_TRUE(Given().empty());
  EXPECT_EQ(Score(), QStringLiteral("100"));
}

TEST_F(DictationHintsTest, TheRowsLayoutsForPracticeAndTest) {
  Open(kThreeWords);
  state().DpiRatio = 0.8f;
  dictation().SetModeCommand();
  struct Place {
    int index;
    float left;
  };
  // The places of the design's row, the whole row standing 60 twips in from the panel's edge.
  const float inset = 60 * 0.8f;
  for (const Place& p : {Place{2, 1230}, Place{3, 2445}, Place{6, 3630}, Place{5, 4815}, Place{7, 6000}, Place{8, 7185}}) {
    SCOPED_TRACE(p.index);
    EXPECT_FLOAT_EQ(form().WriteCommand(p.index).Left(), p.left * 0.8f + inset);
  }
  EXPECT_FLOAT_EQ(form().WriteCommand(9).Left(), 15 + inset);
  EXPECT_FLOAT_EQ(form().WriteCommand(1).Left(), 15 + inset);
  EXPECT_FLOAT_EQ(form().WriteCommand(1).Width(), 1200 * 0.8f);
  EXPECT_FLOAT_EQ(form().WriteCommand(7).Width(), 1170 * 0.8f);
  // Reverse dictation's row, with the buttons its panel gives it.
  ControlArray<CommandButton>& back = form().BackModeCommand;
  for (int k : {3, 4, 5, 7}) {
    // Buttons are added only where the panel has none yet, since an index can be used once in a
    // control array.
    if (!back.Exists(k)) back.Add(k, form().BackModePicture)->Move(1000 * k, 0, 1170, 375);
  }
  state().WriteTestMode = 1;
  // The second pass repeats the layout on buttons already in place. Positions computed from the
  // current ones instead of the design would drift and fail here.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    dictation().SetModeCommand();
    // In test mode buttons 7 and 8 move up to the places that 6 and 5 have in practice: 3630 * 0.8
    // + 48 = 2952 for button 7.
    EXPECT_FLOAT_EQ(form().WriteCommand(7).Left(), 3630 * 0.8f + inset);
    EXPECT_FLOAT_EQ(form().WriteCommand(8).Left(), 4815 * 0.8f + inset);
    EXPECT_TRUE(form().WriteCommand(4).Visible());
    EXPECT_GT(back(5).Left(), back(4).Left()) << "重置 right of 提示";
    EXPECT_FLOAT_EQ(back(4).Left(), back(3).Left() + back(3).Width() + 15 * 0.8f);
  }
}

TEST_F(DictationHintsTest, TheGoOnButtonOfACompleteSentenceMovesOn150msAfterThePress) {
  Open(kThreeWords);
  // Each release on the fill button fills one word even without a press before it, so three of
  // them complete the three-word sentence.
  for (int i = 0; i < 3; ++i) dictation().WriteCommand_MouseUp(5, vbLeftButton);
  ASSERT_TRUE(form().Picture7(elements::kDictationDoneBubble).Visible());
  EXPECT_FALSE(form().WriteCommand(5).Enabled());
  EXPECT_TRUE(form().WriteCommand(4).Visible()) << "practice: the go-on button in the fill button's place";
  // The button is never released: 140 ms after the press the sentence is still the first, and at
  // 160 ms, past the 150 ms delay, it is the second.
  dictation().WriteCommand_MouseDown(4, vbLeftButton);
  session->Advance(140);
  EXPECT_EQ(state().f, 1);
  session->Advance(20);
  EXPECT_EQ(state().f, 2);
}

// The first repeat comes 300 + 50 = 350 ms after the press, so 349 ms still shows blank 1 and 350
// ms blank 3. Two more ticks reach 7 and the release adds one, giving 9. Ten words leave room for
// these four fills, so the end of the sentence cannot be what stops the repeat.
TEST_F(DictationHintsTest, AHeldFillRepeatsEvery50msAfter300msAndOnceMoreOnRelease) {
  Open({"A", "big", "cat", "and", "a", "dog", "sat", "on", "a", "bed"});
  // Automatic hints on with a hint ticked: they stay away while the fill repeats.
  Form2& menus = *session->app.Form2;
  dictation().OpenAutoCue_Click();
  menus.CueWord->SetChecked(true);
  session->Advance(20);
  // The panel is closed before the press so that an automatic hint appearing during the repeat
  // would be noticed.
  form().WordCuePicture->SetVisible(false);
  dictation().WriteCommand_MouseDown(5, vbLeftButton);
  session->Advance(349);
  EXPECT_EQ(state().CurrentBlankIndex, 1) << "nothing before the first repeat";
  session->Advance(1);
  EXPECT_EQ(state().CurrentBlankIndex, 3);
  EXPECT_TRUE(form().WordStepHeld);
  session->Advance(100);
  EXPECT_EQ(state().CurrentBlankIndex, 7) << "one word each 50 ms";
  EXPECT_FALSE(form().WordCuePicture->Visible()) << "no automatic hint while held";
  dictation().WriteCommand_MouseUp(5, vbLeftButton);
  EXPECT_EQ(state().CurrentBlankIndex, 9) << "one more on release";
  EXPECT_FALSE(form().WordStepHeld);
  session->Advance(200);
  EXPECT_EQ(state().CurrentBlankIndex, 9);
}

TEST_F(DictationHintsTest, AHeldRepeatStopsWhenItsButtonGoesOrABoxTakesTheRelease) {
  // Each action takes the fixture instead of a captured form, because Open replaces the session in
  // every pass and the form has to be looked up when the action runs.
  const std::pair<const char*, std::function<void(DictationHintsTest&)>> cases[] = {
      {"hidden", [](DictationHintsTest& t) { t.form().WriteCommand(5).SetVisible(false); }},
      {"panel hidden", [](DictationHintsTest& t) { t.form().WriteWordModePicture->SetVisible(false); }},
      {"message box", [](DictationHintsTest&) { MsgBox(QStringLiteral("x")); }},
  };
  for (const auto& [name, interrupt] : cases) {
    SCOPED_TRACE(name);
    Open({"A", "big", "cat", "and", "a", "dog", "sat", "on", "a", "bed"});
    ScriptedDialogs dialogs;
    dictation().WriteCommand_MouseDown(5, vbLeftButton);
    session->Advance(400);
    // By 400 ms the repeat has filled at 350 and 400 ms, so it is known to be running before it is
    // interrupted.
    const int reached = state().CurrentBlankIndex;
    EXPECT_GT(reached, 1);
    // No MouseUp follows, so the repeat has to notice the interruption itself. The next 300 ms
    // would otherwise hold six more ticks.
    interrupt(*this);
    session->Advance(300);
    EXPECT_EQ(state().CurrentBlankIndex, reached) << "the repeat has stopped itself";
    EXPECT_FALSE(form().Timer25[Form1::kFillInFillRepeat]->enabled());
    EXPECT_FALSE(form().WordStepHeld);
  }
}

TEST_F(DictationHintsTest, HeldDeleteGoesBackWordByWordToTheFirstWord) {
  Open({"A", "big", "cat", "and", "a", "dog"});
  // Four fills bring the blank from 1 to 9, two index steps for each word.
  for (int i = 0; i < 4; ++i) dictation().WritWordNext();
  ASSERT_EQ(state().CurrentBlankIndex, 9);
  dictation().WriteCommand_MouseDown(6, vbLeftButton);
  session->Advance(350);
  EXPECT_EQ(state().CurrentBlankIndex, 7);
  // These 200 ms hold four ticks but only three steps are left, 7 to 5 to 3 to 1. The spare tick
  // and the release further down show that going back stops at the first word.
  session->Advance(200);
  EXPECT_EQ(state().CurrentBlankIndex, 1);
  EXPECT_FALSE(form().WriteCommand(6).Enabled());
  EXPECT_TRUE(form().WriteWordLine(1).Visible());
  EXPECT_TRUE(form().WriteWordLine(3).Visible());
  dictation().WriteCommand_MouseUp(6, vbLeftButton);
  EXPECT_EQ(state().CurrentBlankIndex, 1) << "never before the first word";
}

// The second F10 is charged although the view is already open, so 100 - 2 * 50 leaves 0.
TEST_F(DictationHintsTest, TheWholeSentenceViewIsChargedEachTimeAndEndsWithAnyOtherKey) {
  Open(kSevenWords);
  Key(kF10);
  Key(kF10);
  EXPECT_EQ(WordCount(), QStringLiteral("2"));
  EXPECT_EQ(Score(), QStringLiteral("0")) << "two views of 50 in the medium band";
  TextBox& view = form().Text1(2);
  EXPECT_TRUE(view.Visible());
  EXPECT_EQ(view.Text(), QStringLiteral("A"));
  // Label 3 belongs to a blank not yet reached. The view reveals it by colour alone; afterwards
  // its text colour equals the page's background, which makes it invisible again.
  EXPECT_EQ(form().WriteWordLabel(3).ForeColor(), RGB(192, 192, 192)) << "blanks in light grey";
  EXPECT_FALSE(form().WriteWordText->Visible());
  dictation().WriteWordChineseLabel_Click();
  EXPECT_FALSE(form().WriteWordChineseLabel->Visible());
  EXPECT_TRUE(form().Label1(115).Visible()) << "the Chinese line's mask in its place";
  Key(kF9);
  Key(kF11);
  EXPECT_TRUE(view.Visible()) << "F9 and F11 leave the view open";
  EXPECT_TRUE(form().WriteWordChineseLabel->Visible()) << "F11 shows the Chinese line again";
  // The box's text is read back after setting it, so the comparison holds whatever the box makes
  // of the "x". The key that ends the view must not add to it.
  form().WriteWordText->SetText(QStringLiteral("x"));
  const QString typed = form().WriteWordText->Text();
  Key('A');
  EXPECT_FALSE(view.Visible());
  EXPECT_TRUE(form().WriteWordText->Visible());
  EXPECT_EQ(form().WriteWordText->Text(), typed);
  const qint32 page = form().AllWordTextPicture->BackColor();
  EXPECT_EQ(form().WriteWordLabel(3).ForeColor(), page) << "hidden again";
}

TEST_F(DictationHintsTest, HoldingTheHintButtonShowsTheSentenceAndTheReleaseTakesOneStep) {
  Open(kThreeWords);
  // One press has two effects depending on time: at 300 ms it opens the sentence view, charged as
  // a word hint, and the release closes it and still takes a normal step. In practice that step is
  // free, so the one small charge is the button's own.
  dictation().WriteCommand_MouseDown(7, vbLeftButton);
  session->Advance(299);
  EXPECT_FALSE(form().Text1(2).Visible());
  session->Advance(1);
  EXPECT_TRUE(form().Text1(2).Visible());
  EXPECT_EQ(WordCount(), QStringLiteral("1"));
  dictation().WriteCommand_MouseUp(7, vbLeftButton);
  EXPECT_FALSE(form().Text1(2).Visible());
  EXPECT_EQ(Given(), std::vector<int>{kMeaning});
  EXPECT_EQ(SmallCount(), QStringLiteral("1"));
}

TEST_F(DictationHintsTest, AutomaticHintsShowTheTickedHintsAtEachBlankWithoutCharge) {
  for (const int testMode : {0, 1}) {
    SCOPED_TRACE(testMode);
    Open(kThreeWords, testMode);
    Form2& menus = *session->app.Form2;
    // Open has left AutoCueMode at 0 and only the caption is changed here, so it is the caption
    // that turns the automatic hints on for this test.
    menus.OpenAutoCue->SetCaption(QStringLiteral("关闭自动提示"));
    menus.CueFrist->SetChecked(true);
    menus.CueRead->SetChecked(true);
    form().WordCuePicture->SetVisible(false);
    // The space after the right word confirms it and moves to the next blank, "cat", whose first
    // letter is expected below.
    form().WriteWordText->SetText(QStringLiteral("book "));  // on to the next blank
    ASSERT_EQ(state().CurrentBlankIndex, 3);
    session->Advance(10);
    if (testMode == 1) {
      EXPECT_FALSE(form().WordCuePicture->Visible()) << "test mode: nothing shown";
      EXPECT_TRUE(Given().empty());
      continue;
    }
    EXPECT_TRUE(form().WordCuePicture->Visible());
    EXPECT_EQ(Caption(kLetters), QStringLiteral("c"));
    EXPECT_EQ(Caption(kReading), QStringLiteral("复读"));
    EXPECT_EQ(Given(), (std::vector<int>{kLetters, kReading}));
    int readings = 0;
    QObject::connect(form().Timer25[Form1::kHintWordReading], &Timer::tick, &form(), [&readings] { ++readings; });
    // This ends 255 ms after the typing, and the word has still not been read: the 250 ms run from
    // the later moment when the hints appear. Ten more milliseconds bring the one reading.
    session->Advance(245);
    EXPECT_EQ(readings, 0) << "not before 250 ms";
    session->Advance(10);
    EXPECT_EQ(readings, 1);
    EXPECT_TRUE(ReadingAsked()) << "the word is spoken";
    EXPECT_EQ(Score(), QStringLiteral("100"));
    EXPECT_EQ(SmallCount(), QStringLiteral("0"));
  }
}

TEST_F(DictationHintsTest, OptionsShowTheirHintAtOnceAndTheSwitchHidesThePanel) {
  Open(kThreeWords);
  Form2& menus = *session->app.Form2;
  // The signals are emitted as a menu click would do, so the handlers run without a menu being
  // opened.
  emit menus.OpenAutoCue->Click(0);
  EXPECT_EQ(menus.OpenAutoCue->Caption(), QStringLiteral("关闭自动提示"));
  EXPECT_TRUE(menus.CueOption->Visible());
  // Turning the hints on moves the word-right bubble out of sight to the left, and turning them
  // off brings it back to the completion bubble's left edge.
  EXPECT_FLOAT_EQ(form().Picture7(38).Left(), -8760 * r());
  emit menus.CueWord->Click(0);
  EXPECT_TRUE(menus.CueWord->Checked());
  EXPECT_EQ(Caption(kWord), QStringLiteral("book"));
  // Clicking a ticked option unticks it and puts the placeholder back. None of these clicks costs
  // anything, so the score is still 100 at the end.
  emit menus.CueWord->Click(0);
  EXPECT_EQ(Caption(kWord), QStringLiteral("(F5)"));
  emit menus.OpenAutoCue->Click(0);
  EXPECT_EQ(menus.OpenAutoCue->Caption(), QStringLiteral("开启自动提示"));
  EXPECT_FALSE(form().WordCuePicture->Visible());
  EXPECT_FLOAT_EQ(form().Picture7(38).Left(), form().Picture7(elements::kDictationDoneBubble).Left());
  EXPECT_EQ(Score(), QStringLiteral("100"));
}

}  // namespace
}  // namespace sundrel
