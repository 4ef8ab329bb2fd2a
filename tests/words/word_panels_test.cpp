// The current word of each sentence, new-word navigation across sentences, the word-by-word
// panel and the fill-in panel with its typing check and hints, on the fake platform.
#include <QAction>
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/dialogs.h"
#include "platform/media/fake_media_player.h"
#include "platform/media/interface_sound.h"
#include "platform/timer.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/commands/commands.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::StudySession;

// Goes both into s().WordColor and onto the full-text label of a new word, so the setting and the
// labels agree; a test that changes one has to change the other.
constexpr qint32 kNewWordColour = RGB(200, 0, 0);

// One word of a test sentence. The pointers refer to string literals and own nothing, and
// Sentence() reads them as UTF-8. The member order is what lets {"went", "go"} mean surface then
// base, with isNew left false.
struct W {
  const char* surface;
  const char* base = nullptr;  // the surface in lower case when not given
  bool isNew = false;
};

// Marks a word as new: New("went", "go") is the new word "went" with base form "go", while
// New("apple") leaves base null and Sentence() takes "apple" from the surface.
W New(const char* surface, const char* base = nullptr) { return {surface, base, true}; }

// A record of words with a blank between two: token 1 is the first word, 3 the second, ...
QString Sentence(std::initializer_list<W> words) {
  // Builds the English field. Sentence({New("apple"), {"went", "go"}}) gives "^apple$apple$◆$$$$^
  // ^went$go$$$$$^", where the stretch between two neighbouring carets is a token, so words fall
  // on odd numbers and blanks on even ones.
  QString english = QStringLiteral("^");
  bool first = true;
  for (const W& w : words) {
    // The separator ends in the caret that opens the next word. Before the first word that caret
    // is already in the string, so adding a separator there would shift each number by two.
    if (!first) english += QStringLiteral(" ^");
    first = false;
    const QString surface = QString::fromUtf8(w.surface);
    const QString base = w.base ? QString::fromUtf8(w.base) : surface.toLower();
    // The token brings its own opening caret, which mid(1) drops because the separator has just
    // supplied one; a doubled caret would insert an empty token and move the numbers of the words
    // after it.
    english += lesson::MakeWordToken(surface, base, w.isNew).mid(1);
  }
  // The first "#" ends the English field. The constructor cuts the record there again to get the
  // caption of the end token, so the words themselves must not contain a "#".
  return english + QStringLiteral("#中文#1#2#############");
}

// The study session on `records`, the new words coloured on the full-text page as the loader
// colours them, sentence `f` shown and its current word chosen.
class WordPanels {
 public:
  // The session starts with no records; colour, menu ticks and library are set first, then the
  // lesson goes in and its labels are coloured, and Show() comes last because choosing the current
  // word relies on all of them.
  explicit WordPanels(const QStringList& records, StudyMode mode = StudyMode::SentenceFillIn, int f = 1)
      : session(QStringList{}, mode) {
    s().WordColor = kNewWordColour;
    session.app.Form2.Get();
    // The settings tick hints and "读词后朗读句子"; each test ticks the hints it studies, and a word
    // read as a hint is not followed by its sentence.
    Form2& m = *session.app.Form2;
    for (MenuItem* item : {m.CurrentWordChinese, m.CurrentWordFrist, m.CurrentWordRead, m.CurrentWordPron,
                           m.CurrentWordEnglish, m.ReadWordSen})
      item->SetChecked(false);
    // An entry runs from "$" to the next "$" as word, pronunciation in brackets, meaning.
    // Inflected forms have entries of their own, so "apples" and "went" can be found as well as
    // "apple" and "go". A word not listed here, such as "zzyzx", has no explanation.
    Library(QStringLiteral("$apple[Apl]n. 苹果$apples[Apls]n. 苹果（复数）$go[gEu]v. 去；离开$went[went]v. 去（过去式）$"
                           "word[wE:d]n. 单词$$"));
    testing::PutLesson(session.app, records);
    // Counts on through the whole lesson and is not reset per record: blanks and end tokens take a
    // number too, which keeps the labels in step with the full-text page.
    int token = 0;
    for (const QString& record : records) {
      // A record without an English field counts as an empty string here, so it adds no coloured
      // word but still gets its end token below.
      for (const QString& piece : lesson::Pieces(lesson::Field(record, 1).value_or(QString()))) {
        ++token;
        if (lesson::IsNewWord(piece)) form().AllWordTextLabel(token).SetForeColor(kNewWordColour);
      }
      // The end token holds the record from its first "#", as the loader leaves it.
      form().AllWordTextLabel(++token).SetCaption(record.mid(record.indexOf(u'#')));
    }
    Show(f);
  }

  // Replaces the whole dictionary text. It does not repeat a lookup already made, so the current
  // word has to be chosen again before the panel can reflect the new text.
  void Library(const QString& text) { s().WordData = text; }
  // Moves to sentence `f` as the program would: the index is set first because both calls work on
  // it, then the sentence is shown, then its current word is chosen. Tests also call it again
  // after ticking a menu item, so that the tick takes effect on the current word.
  void Show(int f) {
    s().f = f;
    session.app.presentation().ShowCurrentSen();
    words().GetWord();
  }

  SharedState& s() { return session.state(); }
  Form1& form() { return session.form(); }
  WordLookup& words() { return session.app.words(); }
  Form2& menus() { return *session.app.Form2; }
  // Reads "position / count" among the new words of the lesson, for example "1 / 3"; "0 / 0"
  // stands for a lesson without new words.
  QString Counter() { return form().Label1(49).Caption(); }
  // The hint labels by number: 0 the whole word, 1 the meaning, 2 the pronunciation, 3 the letters
  // shown so far, 4 the re-reading mark. Captions end in padding blanks, which the expected texts
  // include.
  QString Hint(int k) { return form().CurrentWordTextLabel(k).Caption(); }
  QString Message() { return form().Label1(46).Caption(); }
  // The picture shows once the typed word is accepted, so its visibility stands for the done
  // state.
  bool Done() { return form().Picture7(0).Visible(); }
  // Gives the bare file name of the last sound, cutting at backslashes and then at slashes so that
  // the test does not depend on the folder or path style. An empty string means nothing has been
  // played.
  QString LastSound() {
    const QStringList& played = session.platform.fakeSounds.played;
    return played.isEmpty() ? QString() : played.back().section(u'\\', -1).section(u'/', -1);
  }
  // Sets the whole text in one change, so the typing check runs once on the finished string and
  // not once per letter; its results can be read as soon as this returns.
  void Type(const QString& text) { form().CurrentWordWriteText->SetText(text); }
  // Sends a key-down through the form's own handler with no shift state. `code` is a Windows
  // virtual-key code, for example 117 for F6. The key stays down as far as the program knows, so
  // modifier tests send Form_KeyUp themselves.
  void Key(int code) { session.app.commands().Form_KeyDown(code, 0); }

  // Public, because tests reach through it for the fake player, the list of played sounds and the
  // frame.
  StudySession session;
};

// Positions count from 1 and include both carets. "apple$apple$◆$$$$" has 17 characters, so its
// carets stand at 1 and 19; the blank is at 20, and "went$go$$$$$" with 12 characters lies between
// the carets at 21 and 34.
TEST(CurrentWordTest, ParseSenWordGivesTheTokensPlaceTextAndBaseForm) {
  const QString record = Sentence({New("apple"), {"went", "go"}});
  WordPanels panels({record, QStringLiteral("Hello world#中文#1#2#")});
  const struct {
    int f, index;
    int start, end;
    const char* text;
    const char* base;
  } cases[] = {
      {1, 1, 1, 19, "apple$apple$◆$$$$", "apple"},
      {1, 3, 21, 34, "went$go$$$$$", "go"},
      {1, 2, 0, 0, "", ""},   // the blank between the words
      {1, 9, 0, 0, "", ""},   // past the record's last "^"
      {1, 4, 0, 0, "", ""},   // the last "^" opens nothing
      {2, 1, 0, 0, "", ""},   // a record without word tokens
  };
  // The cases share one session, and the ones that find nothing come after two that succeed. Their
  // zeros and empty strings therefore also show that ParseSenWord clears what the previous call
  // left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    panels.s().f = c.f;
    panels.s().ParseTokenIndex = c.index;
    panels.words().ParseSenWord();
    EXPECT_EQ(panels.s().TokenStart, c.start);
    EXPECT_EQ(panels.s().TokenEnd, c.end);
    EXPECT_EQ(panels.s().TokenText, QString::fromUtf8(c.text));
    EXPECT_EQ(panels.s().ParsedBaseForm, QString::fromUtf8(c.base));
  }
}

// The order of choice is a clicked token, then the first new word, then the widest word. In "go
// apple apple" the words are tokens 1, 3 and 5; token 3 wins over the equally wide token 5, so a
// tie keeps the earlier one.
TEST(CurrentWordTest, TheClickedWordElseTheFirstNewWordElseTheWidestWord) {
  const struct {
    const char* what;
    QString record;
    int picked;
    int expected;
  } cases[] = {
      {"two new words", Sentence({{"the"}, New("apple"), New("word")}), 0, 3},
      {"a click beats a new word", Sentence({{"the"}, New("apple"), {"went", "go"}}), 5, 5},
      {"capitals count", Sentence({{"a"}, {"Extraordinary"}, {"cat"}}), 0, 3},
      {"the earlier of two equal words", Sentence({{"go"}, {"apple"}, {"apple"}}), 0, 3},
      {"no word beats the template", Sentence({{"1"}, {"2"}}), 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WordPanels panels({c.record});
    // The constructor has already chosen a word once without a click. Setting the pick and calling
    // GetWord again repeats the choice; 0 means no token was clicked.
    panels.s().PickedWordIndex = c.picked;
    panels.words().GetWord();
    // The number within the sentence and the number within the lesson agree here because the
    // lesson has a single record; with more records they part.
    EXPECT_EQ(panels.s().CurrentWriteIndex, c.expected);
    EXPECT_EQ(panels.s().AllWordIndex, c.expected);
  }
}

// The lesson has three new words: "apple" and "word" in sentence 1 and "went" in sentence 2.
// Sentence 3 has none, so its current word is the plain "apple", with all three new words before
// it.
TEST(CurrentWordTest, TheCounterAndTheButtonsFollowThePositionAmongTheNewWords) {
  const QStringList lesson = {Sentence({New("apple"), New("word")}), Sentence({New("went", "go"), {"the"}}),
                              Sentence({{"apple"}, {"ok"}})};
  WordPanels panels(lesson, StudyMode::SentenceFillIn, 3);
  Form1& form = panels.form();
  EXPECT_EQ(panels.Counter(), "3 / 3") << "a current word that is not new counts the new words before it";
  EXPECT_EQ(form.Label1(147).Caption(), "3 / 3");

  // On the first of three new words the step forward is open and the step back is not, both in the
  // fill-in panel and on the matching button of the word panel.
  panels.Show(1);
  EXPECT_EQ(panels.Counter(), "1 / 3");
  EXPECT_TRUE(form.Command1->Enabled());
  EXPECT_FALSE(form.Command5->Enabled());
  EXPECT_FALSE(form.VoiceModeCommand(1).Enabled());

  // The first step stays in sentence 1 and goes from "apple" to "word"; the second crosses into
  // sentence 2 and lands on "went", the third and last new word.
  panels.words().Command1_Click();
  panels.words().Command1_Click();
  EXPECT_EQ(panels.s().f, 2);
  EXPECT_EQ(panels.Counter(), "3 / 3");
  EXPECT_FALSE(form.Command1->Enabled());
  EXPECT_FALSE(form.VoiceModeCommand(2).Enabled());
  EXPECT_TRUE(form.Command5->Enabled());
  EXPECT_TRUE(form.Command6->Visible());
  EXPECT_EQ(form.Command6->Caption(), "首词");
  // Ticking the item alone does not redraw the button. A step back to 2 and forward to 3 brings
  // the last new word up again, and the caption then follows the setting.
  panels.menus().AutoNextLesson->SetChecked(true);
  panels.words().Command5_Click();
  panels.words().Command1_Click();
  EXPECT_EQ(form.Command6->Caption(), "下一课");
}

// Sentence 2 has no new word and is passed over, so one step leads from sentence 1 to token 3 of
// sentence 3.
TEST(CurrentWordTest, StepsAcrossSentencesPlaceThePlayerAndPlayNothing) {
  WordPanels panels({Sentence({New("apple"), {"ok"}}), Sentence({{"ok"}}), Sentence({{"the"}, New("word")})});
  FakeMediaPlayer& player = panels.session.Player();
  panels.words().Command1_Click();
  EXPECT_EQ(panels.s().f, 3);
  EXPECT_EQ(panels.s().CurrentWriteIndex, 3);
  EXPECT_EQ(panels.s().ParsedBaseForm, "word");
  EXPECT_NE(player.state(), PlayState::Playing);
  // The input box lies exactly where the word stands in the sentence: it starts at the left edge
  // of the label it covers, with the line for that token shown and the label for it hidden.
  EXPECT_EQ(panels.form().CurrentWordWriteText->Left(), panels.form().SenWordLabel(3).Left());
  EXPECT_TRUE(panels.form().CurrentWordSenLine(3).Visible());
  EXPECT_FALSE(panels.form().CurrentWordSenLabel(3).Visible());

  // At the last new word the next-word step has nowhere to go and changes nothing.
  const int at = panels.s().AllWordIndex;
  panels.words().Command1_Click();
  EXPECT_EQ(panels.s().f, 3);
  EXPECT_EQ(panels.s().AllWordIndex, at);

  // Goes straight to the first new word of the lesson, across the sentence without one, and the
  // counter starts again at 1.
  panels.words().WordFrist();
  EXPECT_EQ(panels.s().f, 1);
  EXPECT_EQ(panels.Counter(), "1 / 2");
}

// Covers the inputs on which navigation has nothing to work with. A lesson without new words and
// one without word tokens switch the buttons off; a word the library does not list keeps them but
// has no meaning to show.
TEST(CurrentWordTest, NoNewWordsAndBadInputSwitchNavigationOff) {
  const QStringList lessons[] = {
      {Sentence({{"apple"}, {"ok"}}), Sentence({{"went", "go"}})},  // no new words
      {QStringLiteral("Hello#中文#1#2#")},                          // a record without word tokens
      {Sentence({New("zzyzx")})},                                 // a word missing from the library
  };
  for (const QStringList& lesson : lessons) {
    SCOPED_TRACE(lesson.join(u'|').toStdString());
    WordPanels panels(lesson);
    Form1& form = panels.form();
    // The lesson with "zzyzx" does carry the new-word mark, so it skips the checks for a zero
    // counter and disabled buttons and takes part just in the clicks below.
    const bool hasNew = lesson.join(QString()).contains(lesson::kNewWordMark);
    if (!hasNew) {
      EXPECT_EQ(panels.Counter(), "0 / 0");
      for (CommandButton* button : {form.Command1, form.Command5, form.Command6, &form.VoiceModeCommand(0),
                                    &form.VoiceModeCommand(1), &form.VoiceModeCommand(2), &form.Command7(3),
                                    &form.Command7(4)}) {
        EXPECT_FALSE(button->Enabled()) << button->objectName().toStdString();
      }
    }
    // The handlers are called directly, past the disabled state of the buttons, so they must cope
    // by themselves. No value is checked after them; it is enough that they return.
    panels.words().Command1_Click();
    panels.words().Command5_Click();
    panels.words().Command6_Click();
  }
  WordPanels missing({Sentence({New("zzyzx")})});
  EXPECT_EQ(missing.form().Label1(144).Caption(), "暂无解释");

  // An empty lesson.
  WordPanels empty({Sentence({New("apple")})});
  // The lesson is emptied after a normal start and the sentence count set to 0 by hand, so Show(1)
  // asks for a sentence that no longer exists. The counter must fall back to "0 / 0" and not keep
  // the "apple" position.
  testing::PutLesson(empty.session.app, {});
  empty.form().SenCountLabel->SetCaption("0");
  empty.Show(1);
  EXPECT_EQ(empty.Counter(), "0 / 0");
  EXPECT_FALSE(empty.form().Command6->Enabled());
}

// Case is ignored, and either the surface or the base form is accepted, so "go" completes "went".
// In "appLx" the first four letters match and the x at index 4 does not: that one letter is
// selected and wnp takes its index. "app" is right so far, so the caret goes to its end with
// nothing selected.
TEST(FillInTest, TheTypingCheckSelectsTheFirstWrongLetterAndPlaysItsSound) {
  const struct {
    W word;
    const char* typed;
    bool done;
    int selStart, selLength, wnp;
    const char* sound;
  } cases[] = {
      {New("apple"), "Apple", true, -1, 0, -1, "WordRight.wav"},
      {New("went", "go"), "go", true, -1, 0, -1, "WordRight.wav"},
      {New("apple"), "app", false, 3, 0, -1, "type.wav"},
      {New("apple"), "appLx", false, 4, 1, 4, "wrong.wav"},
      {New("apples", "apple"), "applez", false, 5, 1, 5, "wrong.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    WordPanels panels({Sentence({c.word, New("word")})});
    // -1 cannot be a letter index, so it shows whether the check wrote a wrong position: it has to
    // survive both a right and an unfinished word.
    panels.s().wnp = -1;
    panels.Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(panels.Done(), c.done);
    EXPECT_EQ(panels.LastSound(), QString::fromUtf8(c.sound));
    // A row with selStart -1 makes no claim about the selection, because a finished word leaves
    // nothing for the user to correct.
    if (c.selStart >= 0) {
      EXPECT_EQ(panels.form().CurrentWordWriteText->SelStart(), c.selStart);
      EXPECT_EQ(panels.form().CurrentWordWriteText->SelLength(), c.selLength);
    }
    EXPECT_EQ(panels.s().wnp, c.wnp);
    // The box may grow with its text but stays at least as wide as this label, even for the two
    // letters of "go".
    EXPECT_GE(panels.form().CurrentWordWriteText->Width(), panels.form().Label1(60).Width());
  }
}

// Dropping the extra letter changes the text again, so the check runs a second time inside the
// first. The inner run finds "apples" right and declares the word done, and the outer run must not
// add a sound or undo that state.
TEST(FillInTest, ALetterTypedAfterTheWordIsDroppedAndTheWordIsDoneAgain) {
  WordPanels panels({Sentence({New("apples", "apple"), New("word")})});
  panels.Type("apples");
  ASSERT_TRUE(panels.Done());
  // The first "apples" has already played the sound for a right word. Emptying the list makes the
  // count of one below belong to the second input alone.
  panels.session.platform.fakeSounds.played.clear();
  panels.Type("applesx");
  EXPECT_EQ(panels.form().CurrentWordWriteText->Text(), "apples");
  EXPECT_TRUE(panels.Done());
  EXPECT_EQ(panels.session.platform.fakeSounds.played.join(u' ').count(QStringLiteral("WordRight.wav")), 1);
  EXPECT_EQ(panels.LastSound(), "WordRight.wav") << "the nested check's sound is the last";
  EXPECT_TRUE(panels.form().Command7(2).Enabled());
}

// The message depends on InputMethodCode, on whether the word is the last new one, and on
// AutoNextLesson. In the rows here 5 names F6, 2 names the space bar and 1 names the buttons. The
// code has to be set before the text, because the message is made during the typing check.
TEST(FillInTest, TheWordDoneMessageNamesTheInputAndWhatComesNext) {
  WordPanels panels({Sentence({New("apple"), New("word")})});
  panels.s().InputMethodCode = 5;
  panels.Type("apple");
  EXPECT_EQ(panels.Message(), "提示完成，请继续按F6键进入下一词，或按F7键重写");

  panels.words().Command1_Click();
  panels.s().InputMethodCode = 2;
  panels.Type("word");
  EXPECT_EQ(panels.Message(), "拼写正确，当前单词为最后一词，按空格键将返回首词，按删除键可以重写");
  panels.menus().AutoNextLesson->SetChecked(true);
  // The box still holds "word". Emptying it first makes the next "word" a real change of text,
  // which is what sets off the check and builds the message again.
  panels.Type("");
  panels.s().InputMethodCode = 1;
  panels.Type("word");
  EXPECT_EQ(panels.Message(), "填写完成，当前单词为最后一词，继续点击“填写”按钮将进入下一课，点击“删除”按钮可以重写");

  // Without new words there is no next word to offer, so the message tells the user how to mark
  // some.
  WordPanels none({Sentence({{"apple"}})});
  none.Type("apple");
  EXPECT_EQ(none.Message(), "拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词");
}

// The key is passed by reference and set to 0 when the handler uses it up, so the space that moves
// on is not typed into the box of the next word.
TEST(FillInTest, SpaceOnADoneWordGoesOnAndEnterReturnsToTheTabsMode) {
  WordPanels panels({Sentence({New("apple"), {"ok"}}), Sentence({New("word")})});
  panels.Type("apple");
  int key = ' ';
  panels.words().CurrentWordWriteText_KeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(panels.s().f, 2);
  EXPECT_TRUE(panels.form().CurrentWordWriteText->Text().isEmpty());
  // Enter goes to whatever mode TabModeIndex holds at that moment, so it is set before the key is
  // sent.
  panels.s().TabModeIndex = StudyMode::SentenceStudy;
  key = 13;
  panels.words().CurrentWordWriteText_KeyPress(key);
  EXPECT_EQ(panels.s().ModeIndex, StudyMode::SentenceStudy);
}

// Each F6 gives the first hint not yet shown, in the order meaning, first letter, re-reading,
// pronunciation, whole word; the press after that fills the box and one more moves on. Hints
// ticked in the menu count as shown already: with four of the five ticked, three presses are
// enough instead of seven.
TEST(FillInHintsTest, F6GivesTheHintsInOrderThenFillsThenGoesOn) {
  struct Step {
    int hint;  // the label that gains its caption; -1: the word is filled; -2: the next word
    const char* caption;
  };
  const struct {
    const char* what;
    std::vector<const char*> ticked;
    std::vector<Step> steps;
  } cases[] = {
      {"nothing ticked",
       {},
       {{1, "n. 苹果  "}, {3, "a   "}, {4, "复读"}, {2, "Apl   "}, {0, "apple  "}, {-1, ""}, {-2, ""}}},
      {"all but the first letter ticked",
       {"CurrentWordChinese", "CurrentWordRead", "CurrentWordPron", "CurrentWordEnglish"},
       {{3, "a   "}, {-1, ""}, {-2, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WordPanels panels({Sentence({New("apple"), {"ok"}}), Sentence({New("word")})});
    // The menu items are found by object name, so the strings in the table must match those names
    // exactly; a misspelt one gives a null pointer here.
    for (const char* name : c.ticked) panels.menus().findChild<MenuItem*>(QString::fromLatin1(name))->SetChecked(true);
    // Choosing the word again lets the ticked hints appear at once, before the first F6.
    panels.Show(1);
    for (const Step& step : c.steps) {
      panels.Key(117);  // F6
      if (step.hint >= 0) {
        EXPECT_EQ(panels.Hint(step.hint), QString::fromUtf8(step.caption)) << step.hint;
      } else if (step.hint == -1) {
        EXPECT_EQ(panels.form().CurrentWordWriteText->Text(), "apple");
        EXPECT_EQ(panels.Message(), "提示完成，请继续按F6键进入下一词，或按F7键重写");
      } else {
        EXPECT_EQ(panels.s().f, 2);
        EXPECT_EQ(panels.s().ParsedBaseForm, "word");
      }
    }
  }
}

// The ticked first letter counts as the first step, so the first F2 already gives "wo". After
// "word" is complete, the next press starts again at "w" in both cases, even though the tick is
// still set.
TEST(FillInHintsTest, F2AddsALetterAndStartsAgainAfterTheLast) {
  for (bool firstLetterTicked : {false, true}) {
    SCOPED_TRACE(firstLetterTicked);
    WordPanels panels({Sentence({New("word")})});
    panels.menus().CurrentWordFrist->SetChecked(firstLetterTicked);
    panels.Show(1);
    const QStringList expected = firstLetterTicked ? QStringList{"wo", "wor", "word", "w"}
                                                   : QStringList{"w", "wo", "wor", "word", "w"};
    for (const QString& letters : expected) {
      panels.Key(113);  // F2
      EXPECT_EQ(panels.Hint(3), letters + "   ");
    }
  }
}

// Menu items 0 to 4 are meaning, next letter, re-reading, pronunciation and whole word. The last
// works in three stages: the first choice shows the word as a hint, the second fills the box, and
// the third, on a word already done, goes on to the next.
TEST(FillInHintsTest, TheHintMenuGivesItsHintAndTheWholeWordFillsOnItsSecondChoice) {
  WordPanels panels({Sentence({New("apple"), {"ok"}}), Sentence({New("word")})});
  Form4& menu = *panels.session.app.Form4;
  // Triggers the menu's own action, so the test passes through the same signal as a user's choice
  // and not straight to the handler.
  auto choose = [&menu](int item) { menu.WordCueMenuSet(item).Action()->trigger(); };
  choose(0);
  EXPECT_EQ(panels.Hint(1), "n. 苹果  ");
  choose(3);
  EXPECT_EQ(panels.Hint(2), "Apl   ");
  choose(2);
  EXPECT_EQ(panels.Hint(4), "复读");
  choose(4);
  EXPECT_EQ(panels.Hint(0), "apple  ");
  EXPECT_TRUE(panels.form().CurrentWordWriteText->Text().isEmpty());
  choose(4);
  EXPECT_EQ(panels.form().CurrentWordWriteText->Text(), "apple");
  EXPECT_TRUE(panels.Done());
  choose(4);
  EXPECT_EQ(panels.s().f, 2);
  EXPECT_EQ(panels.s().ParsedBaseForm, "word");

  // With 提示字母 ticked the first letter counts as shown, also after a wrong first letter.
  panels.menus().CurrentWordFrist->SetChecked(true);
  panels.Show(2);
  // "xord" is wrong at its first letter, so wnp is 0. The letter hint does not fall back to "w"
  // for that: the ticked hint has given the first letter, and the next one is "wo".
  panels.Type("xord");
  ASSERT_EQ(panels.s().wnp, 0);
  choose(1);
  EXPECT_EQ(panels.Hint(3), "wo   ");
}

// A mouse release and a backslash both add one letter, so the five letters of "apple" need five
// rounds. The last one completes the word, and the message then names the means that was used.
TEST(FillInHintsTest, RevealingLetterByLetterEndsInTheWordDoneMessage) {
  const struct {
    bool mouse;
    const char* message;
  } cases[] = {{true, "填写完成，请继续点击当前单词进入下一词，或点击鼠标右键重写"},
               {false, "填写完成，请继续按“\\”键进入下一词，或按删除键重写"}};
  for (const auto& c : cases) {
    WordPanels panels({Sentence({New("apple"), New("word")})});
    QStringList seen;
    for (int k = 0; k < 5; ++k) {
      if (c.mouse) {
        panels.words().CurrentWordWriteText_MouseUp(1);
      } else {
        int key = '\\';
        panels.words().CurrentWordWriteText_KeyPress(key);
        // The backslash has to be used up; otherwise it would be typed after the revealed letter
        // and make the word wrong.
        EXPECT_EQ(key, 0);
      }
      seen << panels.form().CurrentWordWriteText->Text();
    }
    EXPECT_EQ(seen, (QStringList{"a", "ap", "app", "appl", "apple"}));
    EXPECT_EQ(panels.Message(), QString::fromUtf8(c.message));
  }
}

TEST(WordPanelTest, MaskOriginTagAndHeldBackMeaning) {
  WordPanels panels({Sentence({New("apple"), {"went", "go"}})}, StudyMode::WordBrowsing);
  Form1& form = panels.form();
  // Set before Show(), because the label of the current word is coloured while the word is being
  // shown.
  panels.s().ToolColor = RGB(0, 0, 255);
  panels.Show(1);
  EXPECT_EQ(form.Label1(142).Caption(), "apple");
  EXPECT_EQ(form.Label1(150).Caption(), "生词");
  EXPECT_EQ(form.RecordWordLabel(1).ForeColor(), panels.s().ToolColor);

  // With this item ticked, choosing a word hides its meaning behind a mask and hides the
  // dictionary box and its frame too. A click on the mask brings the text and the box back.
  panels.menus().WordLate->SetChecked(true);
  panels.s().PickedWordIndex = 3;
  panels.words().GetWord();
  EXPECT_EQ(form.Label1(150).Caption(), "用户指定");
  EXPECT_EQ(form.Label1(144).Caption(), "■■■■■■■") << "one for each character of \"v. 去；离开\"";
  EXPECT_FALSE(form.RichTextBox5->Visible());
  EXPECT_FALSE(form.Picture7(62).Visible());
  EXPECT_TRUE(form.Label1(151).Visible());
  panels.words().Label1_Click(144);
  EXPECT_EQ(form.Label1(144).Caption(), "v. 去；离开");
  EXPECT_TRUE(form.RichTextBox5->Visible());

  WordPanels plain({Sentence({{"banana"}})}, StudyMode::WordBrowsing);
  plain.Library(QStringLiteral("$banana[]$"));
  // The constructor has already chosen "banana" once, against the default library. LastFindWord is
  // cleared so that the word is looked up afresh in the new text, where its meaning is empty.
  plain.words().LastFindWord.clear();
  plain.menus().WordLate->SetChecked(true);
  plain.Show(1);
  EXPECT_EQ(plain.form().Label1(144).Caption(), "") << "an empty meaning has an empty mask";
}

// A click decides the tag even when the clicked word is new. Without a click a new word gets its
// own tag, whether the sentence offered it or the next-word step reached it, and a word picked by
// width counts as chosen by the system.
TEST(WordPanelTest, TheOriginTagSaysWhereTheCurrentWordCameFrom) {
  const QStringList lesson = {Sentence({{"banana"}, New("apple")}), Sentence({{"ok"}, New("word")})};
  const struct {
    const char* what;
    int picked;  // token clicked in sentence 1; 0: none
    bool step;   // then on to the next new word
    const char* tag;
  } cases[] = {
      {"a clicked new word", 3, false, "用户指定"},
      {"a clicked plain word", 1, false, "用户指定"},
      {"the sentence's new word", 0, false, "生词"},
      {"a new word reached by the next-word button", 0, true, "生词"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WordPanels panels(lesson, StudyMode::WordBrowsing);
    panels.s().PickedWordIndex = c.picked;
    panels.words().GetWord();
    if (c.step) {
      panels.words().VoiceModeCommand_Click(2);
      ASSERT_EQ(panels.s().f, 2);
    }
    EXPECT_EQ(panels.form().Label1(150).Caption(), QString::fromUtf8(c.tag));
  }
  WordPanels none({Sentence({{"banana"}, {"ok"}})}, StudyMode::WordBrowsing);
  EXPECT_EQ(none.form().Label1(150).Caption(), "系统指定");
}

// Runs through three returns on one session, so the order counts: first to the full-text page,
// then into mini mode and out to the normal bounds, then in and out again from a maximised window.
TEST(WordPanelTest, ALeftClickOnThePanelReturnsToTheTabsModeOrToMiniMode) {
  WordPanels panels({Sentence({New("apple")})}, StudyMode::WordBrowsing);
  Form1& form = panels.form();
  SharedState& s = panels.s();
  s.TabModeIndex = StudyMode::FullText;
  form.Picture7(63).SetVisible(true);
  panels.words().VoiceModePicture_MouseUp(1);
  EXPECT_EQ(s.ModeIndex, StudyMode::FullText);

  // From mini mode: back to the strip, topmost, the sentence played; mini mode keeps the mode it
  // came from and gives it back when it closes, with the saved normal bounds.
  s.DpiRatio = 0.8f;
  // "0" is a normal window and "1" a maximised one. TM19 to TM22 hold the saved left, top, width
  // and height, and MiniClose gives exactly these four back.
  s.WindowsMode = "0";
  s.TM19 = 600.0;
  s.TM20 = 450.0;
  s.TM21 = 14000.0;
  s.TM22 = 9900.0;
  // The first part has left the mode on the full-text page. It is set back so that mini mode
  // records word browsing as the mode to return to.
  s.ModeIndex = StudyMode::WordBrowsing;
  s.TabModeIndex = StudyMode::Mini;
  form.Picture7(63).SetVisible(true);
  FakeMediaPlayer& player = panels.session.Player();
  // Earlier steps may have played something, so the check compares against this count and does not
  // expect a fixed number.
  const qsizetype plays = player.count(PlayerCall::Kind::Play);
  panels.words().GoAll();
  EXPECT_EQ(s.ModeIndex, StudyMode::Mini);
  EXPECT_EQ(s.LastModeIndex, StudyMode::WordBrowsing);
  EXPECT_FLOAT_EQ(form.Left(), 72);
  EXPECT_FLOAT_EQ(form.Top(), 72);
  EXPECT_FLOAT_EQ(form.Width(), form.MiniModePicture->Width());
  EXPECT_TRUE(form.MiniModePicture->Visible());
  EXPECT_TRUE(form.TopMost());
  EXPECT_GT(player.count(PlayerCall::Kind::Play), plays);

  panels.session.app.frame().MiniClose();
  EXPECT_EQ(s.ModeIndex, StudyMode::WordBrowsing);
  EXPECT_EQ(s.TabModeIndex, StudyMode::Mini) << "the word views still return to mini mode";
  EXPECT_FALSE(form.MiniModePicture->Visible());
  EXPECT_FALSE(form.TopMost());
  EXPECT_FLOAT_EQ(form.Left(), 600);
  EXPECT_FLOAT_EQ(form.Top(), 450);
  EXPECT_FLOAT_EQ(form.Width(), 14000);
  EXPECT_FLOAT_EQ(form.Height(), 9900);

  // Entered again from the full-text page and left from a maximised window: the work area.
  s.ModeIndex = StudyMode::FullText;
  // For a maximised window the saved bounds are ignored: left becomes 0, and width and height come
  // from the frame's screen measures.
  s.WindowsMode = "1";
  panels.session.app.frame().EnterMiniMode();
  EXPECT_EQ(s.LastModeIndex, StudyMode::FullText);
  panels.session.app.frame().MiniClose();
  EXPECT_EQ(s.ModeIndex, StudyMode::FullText);
  EXPECT_FLOAT_EQ(form.Left(), 0);
  EXPECT_FLOAT_EQ(form.Width(), panels.session.app.frame().ScreenWidth());
  EXPECT_FLOAT_EQ(form.Height(), panels.session.app.frame().MaximisedHeight());
}

// In the temporary view a click on the frame or the spelling group, or a release on the dictionary
// box, goes back to the tab's mode. Two states change that: once a held-back meaning has been
// shown, the spelling group steps to the next word, and a release that ends a text selection stays
// in the panel.
TEST(WordPanelTest, TheSpellingGroupTheDictionaryFrameAndTheDictionaryBoxLeaveTheTemporaryView) {
  enum class Act { ClickFrame, ClickSpelling, ClickSpellingMeaningShown, ReleaseBox, ReleaseBoxSelected };
  const struct {
    const char* what;
    Act act;
    StudyMode mode;  // the mode the panel's window shows afterwards
    int f;
    bool tip;
  } cases[] = {
      {"a click on the dictionary frame", Act::ClickFrame, StudyMode::FullText, 1, true},
      {"a click on the spelling group", Act::ClickSpelling, StudyMode::FullText, 1, true},
      // The step to the next word ends the temporary view where it is.
      {"a click on the spelling group once the held-back meaning shows", Act::ClickSpellingMeaningShown,
       StudyMode::WordBrowsing, 2, false},
      {"a release on the dictionary box", Act::ReleaseBox, StudyMode::FullText, 1, true},
      {"a release on the dictionary box with text selected", Act::ReleaseBoxSelected, StudyMode::WordBrowsing, 1,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WordPanels panels({Sentence({New("apple")}), Sentence({New("word")})}, StudyMode::WordBrowsing);
    Form1& form = panels.form();
    panels.s().TabModeIndex = StudyMode::FullText;
    form.Picture7(63).SetVisible(true);
    // The two special cases prepare their state first and then fall through to the plain action,
    // so both variants of a pair end in the same call.
    switch (c.act) {
      case Act::ClickFrame: panels.words().Picture7_Click(62); break;
      case Act::ClickSpellingMeaningShown:
        // The meaning is first held back and then revealed by the click on its label. That second
        // step is what turns the following click into a step to the next word.
        panels.menus().WordLate->SetChecked(true);
        panels.words().WordChineseSet();
        panels.words().Label1_Click(144);
        [[fallthrough]];
      case Act::ClickSpelling: panels.words().Picture7_Click(11); break;
      case Act::ReleaseBoxSelected:
        form.RichTextBox5->SetText(QStringLiteral("apple n. 苹果"));
        form.RichTextBox5->SetSelStart(0);
        form.RichTextBox5->SetSelLength(5);
        [[fallthrough]];
      case Act::ReleaseBox: panels.words().RichTextBox5_MouseUp(); break;
    }
    EXPECT_EQ(panels.s().ModeIndex, c.mode);
    EXPECT_EQ(panels.s().f, c.f);
    // The tip is compared just for the rows that stay in word browsing, because leaving the panel
    // makes its state irrelevant.
    if (c.mode == StudyMode::WordBrowsing) {
      EXPECT_EQ(form.Picture7(63).Visible(), c.tip);
    }
  }
}

// Button 3 plays the word and leaves both flags alone; button 6 plays the sentence and sets both;
// button 5 plays nothing. The flags are cleared first so that a value left by the start cannot
// pass for a request.
TEST(WordPanelTest, TheButtonsReadTheWordOrTheSentenceOrOnlyGiveTheFocusBack) {
  const struct {
    int index;
    bool plays, requested;
  } cases[] = {{3, true, false}, {6, true, true}, {5, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    WordPanels panels({Sentence({New("apple")})}, StudyMode::WordBrowsing);
    FakeMediaPlayer& player = panels.session.Player();
    panels.s().NoteReadSen = false;
    panels.s().PickReadSen = false;
    const qsizetype plays = player.count(PlayerCall::Kind::Play);
    panels.words().VoiceModeCommand_Click(c.index);
    EXPECT_EQ(player.count(PlayerCall::Kind::Play) > plays, c.plays);
    EXPECT_EQ(panels.s().NoteReadSen, c.requested);
    EXPECT_EQ(panels.s().PickReadSen, c.requested);
  }
}

// The text is checked when it equals the word or has grown longer than it. "apxle " has six
// characters against five: the space is dropped and the text selected from the x at index 2 to the
// end, 3 letters. "apl " has four and is left as typed. "apple!" loses its mark and is right, yet
// index 5 is still recorded and the wrong sound played.
TEST(WordSpellingTest, TheSpellingBoxChecksTheWordWhenItEndsAndSaysWhenItIsRight) {
  const struct {
    const char* typed;
    const char* left;  // the box's text afterwards
    bool right;
    int selStart, selLength, wnt;  // selStart -1: nothing selected by the check
    bool wrongSound;
  } cases[] = {
      {"APPLE", "APPLE", true, -1, 0, -1, false},
      {"apxle ", "apxle", false, 2, 3, 2, true},
      {"applex,", "applex", false, 5, 1, 5, true},
      {"apl ", "apl ", false, -1, 0, -1, false},  // not longer than the word: the space stays
      {"apple!", "apple", true, 5, 0, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    WordPanels panels({Sentence({New("apple"), {"ok"}}), Sentence({New("word")})}, StudyMode::WordBrowsing);
    Form1& form = panels.form();
    // -1 marks that the check recorded no wrong letter, as the first and fourth rows expect.
    panels.s().wnt = -1;
    panels.session.platform.fakeSounds.played.clear();
    form.Text1(3).SetText(QString::fromUtf8(c.typed));
    EXPECT_EQ(form.Text1(3).Text(), QString::fromUtf8(c.left));
    EXPECT_EQ(form.Picture7(10).Visible(), c.right);
    if (c.right) {
      EXPECT_EQ(form.Label1(148).Caption(), "拼写正确，请按空格继续，或按删除键重写");
    }
    if (c.selStart >= 0) {
      EXPECT_EQ(form.Text1(3).SelStart(), c.selStart);
      EXPECT_EQ(form.Text1(3).SelLength(), c.selLength);
    }
    EXPECT_EQ(panels.s().wnt, c.wnt);
    // The comparison is case-sensitive, and the name begins with a capital here, unlike the
    // "wrong.wav" of the fill-in panel.
    EXPECT_EQ(panels.session.platform.fakeSounds.played.join(u' ').contains("Wrong.wav"), c.wrongSound);
    EXPECT_GE(form.Text1(3).Width(), 1060 * panels.s().DpiRatio);
  }
  // A word wider than the box: the box grows, the strip under it and the icon at its end with it.
  WordPanels wide({Sentence({New("apple")})}, StudyMode::WordBrowsing);
  // The box must really have grown before the positions mean anything, hence the ASSERT; the strip
  // and both icons are then measured from its new right edge.
  TextBox& box = wide.form().Text1(3);
  box.SetText(QStringLiteral("applesauceandmoreapplesauce"));
  ASSERT_GT(box.Width(), 1060 * wide.s().DpiRatio);
  EXPECT_FLOAT_EQ(wide.form().Picture7(40).Width(), box.Width());
  EXPECT_FLOAT_EQ(wide.form().IconImage(32).Left(), box.Left() + box.Width());
  EXPECT_FLOAT_EQ(wide.form().Picture7(10).Left(), box.Left() + box.Width() + 250 * wide.s().DpiRatio);
  WordPanels none({Sentence({{"apple"}})}, StudyMode::WordBrowsing);
  none.form().Text1(3).SetText("apple");
  EXPECT_EQ(none.form().Label1(148).Caption(), "拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词");
}

// One session is carried through all the steps, so each starts from the word and text the previous
// one left.
TEST(WordSpellingTest, BackslashRevealsSpaceAndBackslashMoveOnEnterReturns) {
  WordPanels panels({Sentence({New("apple"), {"ok"}}), Sentence({New("word")})}, StudyMode::WordBrowsing);
  Form1& form = panels.form();
  Exercises& browsing = panels.session.app.exercises();
  // Calls the handler alone and returns the key as the handler left it: 0 means used up, and the
  // unchanged code means the box would type it. Nothing reaches the box this way unless the
  // handler puts it there.
  auto press = [&browsing](int key) {
    browsing.Text1_KeyPress(3, key);
    return key;
  };
  QStringList seen;
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(press('\\'), 0);
    seen << form.Text1(3).Text();
  }
  EXPECT_EQ(seen, (QStringList{"a", "ap", "app", "appl", "apple"}));
  EXPECT_TRUE(form.Picture7(10).Visible());
  // Backspace: another try; then right again, and the next backslash moves on.
  panels.Key(8);
  EXPECT_TRUE(form.Text1(3).Text().isEmpty());
  form.Text1(3).SetText("apple");
  panels.session.platform.fakeSounds.played.clear();
  EXPECT_EQ(press('\\'), 0);
  EXPECT_EQ(panels.s().f, 2);
  EXPECT_EQ(form.Label1(142).Caption(), "word");
  EXPECT_TRUE(form.Text1(3).Text().isEmpty());
  EXPECT_EQ(panels.LastSound(), "WordRight.wav");
  // Space is never typed into a word spelled right: it moves on (here back to the first word).
  form.Text1(3).SetText("word");
  EXPECT_EQ(press(' '), 0);
  EXPECT_EQ(panels.s().f, 1);
  // A space into a word not yet right is typed, with only the key's sound.
  panels.session.platform.fakeSounds.played.clear();
  EXPECT_EQ(press(' '), ' ');
  EXPECT_EQ(panels.session.platform.fakeSounds.played.size(), 1);
  EXPECT_EQ(panels.LastSound(), "type.wav");
  // A release reveals a letter as the backslash does.
  browsing.Text1_MouseUp(3);
  EXPECT_EQ(form.Text1(3).Text(), "a");
  // Enter: back to the tab's mode.
  panels.s().TabModeIndex = StudyMode::SentenceStudy;
  EXPECT_EQ(press(13), 0);
  EXPECT_EQ(panels.s().ModeIndex, StudyMode::SentenceStudy);
}

TEST(WordSpellingTest, AWordReleasedInThePanelsSentenceBecomesTheCurrentWord) {
  WordPanels panels({Sentence({New("apple"), {"went", "go"}})}, StudyMode::WordBrowsing);
  Form1& form = panels.form();
  Timer& reading = *form.Timer25[Form1::kWordSoundOpen];
  // Stopped first, so that finding it enabled after the click proves that the click started the
  // reading.
  reading.setEnabled(false);
  panels.session.app.exercises().RecordWordLabel_MouseUp(3, 1);
  EXPECT_EQ(panels.s().CurrentWriteIndex, 3);
  EXPECT_EQ(form.Label1(142).Caption(), "go");
  EXPECT_EQ(form.Label1(150).Caption(), "用户指定");
  EXPECT_TRUE(reading.enabled());
  // Releasing on a blank keeps the current word; SenCurrentWord still takes the number of the
  // token under the mouse.
  panels.session.app.exercises().RecordWordLabel_MouseUp(2, 1);  // the blank between the words
  EXPECT_EQ(panels.s().CurrentWriteIndex, 3);
  EXPECT_EQ(panels.s().SenCurrentWord, 2);
}

// Ctrl with the right button: the word of the panel's sentence (or of the sentence panel, on the
// press) gets its new-word mark first and is then the current word, counted among the new words.
TEST(WordSpellingTest, ARightClickWithCtrlMarksTheWordNewThenShowsIt) {
  const struct {
    const char* panel;
    StudyMode mode;
    // A plain function pointer is enough because the lambdas capture nothing. The word panel acts
    // on the release, while the sentence panel sets the mark on the press and needs the release to
    // complete the click.
    void (*press)(App&, int);
  } cases[] = {
      {"word browsing", StudyMode::WordBrowsing,
       [](App& app, int word) { app.exercises().RecordWordLabel_MouseUp(word, vbRightButton); }},
      {"sentence study", StudyMode::SentenceStudy,
       [](App& app, int word) {
         app.words().SenWordLabel_MouseDown(word, vbRightButton);
         app.words().SenWordLabel_MouseUp();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    WordPanels panels({Sentence({New("apple"), {"went", "go"}})}, c.mode);
    ASSERT_EQ(panels.form().WordCountLabel->Caption(), "1");
    // Ctrl has to be down before the mouse action and is let go only after it, since the handlers
    // look at the held state and not at an argument.
    panels.Key(17);
    c.press(panels.session.app, 3);
    panels.session.app.commands().Form_KeyUp(17, 0);
    // Pieces() counts from 0 and tokens from 1, so index 2 is token 3, the word "went". The mark
    // is read from the record itself, so the change has reached the lesson and not just the
    // display.
    EXPECT_TRUE(lesson::IsNewWord(lesson::Pieces(lesson::Field(panels.form().BasicLabel(1).Caption(), 1).value())[2]));
    EXPECT_EQ(panels.s().CurrentWriteIndex, 3);
    EXPECT_EQ(panels.s().CurrentWord, "go");
    EXPECT_EQ(panels.form().WordCountLabel->Caption(), "2");
  }
}

TEST(WordPanelTest, WordHelpExplainsTheThreeKinds) {
  WordPanels panels({Sentence({New("apple")})}, StudyMode::WordBrowsing);
  ScriptedDialogs dialogs;
  // The answer is queued before the click, because the message is answered while the click is
  // still being handled.
  dialogs.AnswerMessage(1);
  panels.words().Label1_Click(150);
  ASSERT_EQ(dialogs.Log().size(), 1u);
  EXPECT_EQ(dialogs.Log()[0].title, "说明");
  EXPECT_EQ(dialogs.Log()[0].Icon(), vbInformation);
  EXPECT_TRUE(dialogs.Log()[0].prompt.contains("\r\n\r\n【用户指定】\r\n"));
}

// The codes are Ctrl, Shift and Alt. Two of the states use -1 for true, so they are compared with
// that value. Releasing a different key, 65, clears all of them at once, so the program does not
// track which modifier was let go.
TEST(WordKeysTest, ModifiersAreSetWhileHeldAndClearedOnRelease) {
  WordPanels panels({Sentence({New("apple")})});
  panels.Key(17);
  panels.Key(16);
  panels.Key(18);
  EXPECT_EQ(panels.s().AllSetWord, -1);
  EXPECT_TRUE(panels.s().SenSetWord && panels.s().ShiftDown && panels.s().AltDown == -1);
  panels.session.app.commands().Form_KeyUp(65, 0);
  EXPECT_EQ(panels.s().AllSetWord, 0);
  EXPECT_FALSE(panels.s().SenSetWord || panels.s().ShiftDown || panels.s().AltDown);
}

TEST(WordKeysTest, TheWordModesKeysStepHintFillAndClear) {
  // Word by word: Page Down and Up step through the new words, Home goes back to the first.
  WordPanels browsing({Sentence({New("apple")}), Sentence({New("word")})}, StudyMode::WordBrowsing);
  Timer& reading = *browsing.form().Timer25[Form1::kWordSoundOpen];
  // Stopped before the key, so its enabled state afterwards comes from the step and not from the
  // start of the session.
  reading.setEnabled(false);
  browsing.Key(34);
  EXPECT_EQ(browsing.s().f, 2);
  EXPECT_EQ(browsing.form().Label1(142).Caption(), "word");
  EXPECT_TRUE(reading.enabled()) << "the word is read aloud";
  browsing.Key(33);
  EXPECT_EQ(browsing.s().f, 1);
  browsing.Key(40);
  browsing.Key(36);
  EXPECT_EQ(browsing.s().f, 1);

  // Fill-in.
  WordPanels panels({Sentence({New("apple"), New("word")})});
  Form1& form = panels.form();
  panels.Key(112);  // F1
  EXPECT_EQ(panels.Hint(1), "n. 苹果  ");
  panels.Key(114);  // F3
  EXPECT_EQ(panels.Hint(4), "复读");
  // Works in the same stages as the menu's whole-word item: the first F5 shows the word as a hint,
  // the second fills it in. InputMethodCode becomes 8, which makes the message name F5.
  panels.Key(116);  // F5: the word shown, then filled
  EXPECT_EQ(panels.Hint(0), "apple  ");
  EXPECT_EQ(panels.s().InputMethodCode, 8);
  panels.Key(116);
  EXPECT_EQ(form.CurrentWordWriteText->Text(), "apple");
  EXPECT_EQ(panels.Message(), "填写完成，请继续按F5键进入下一词，或按F7键重写");
  panels.Key(37);  // Left clears the box
  EXPECT_TRUE(form.CurrentWordWriteText->Text().isEmpty());
  EXPECT_FALSE(panels.Done());
  // The arrow keys set their own input method as well: after the same filling, the message names
  // Right for the next word and Left for another try.
  panels.Key(39);  // Right fills it
  EXPECT_EQ(panels.Message(), "填写完成，请继续按方向键右进入下一词，或按方向键左重写");
  panels.Key(39);  // and goes on
  EXPECT_EQ(panels.s().ParsedBaseForm, "word");
  // Hidden first to give F11 a known starting point; the key then shows label 118 and hides 119 in
  // its place.
  form.Label1(118).SetVisible(false);
  panels.Key(122);  // F11
  EXPECT_TRUE(form.Label1(118).Visible());
  EXPECT_FALSE(form.Label1(119).Visible());
}

}  // namespace
}  // namespace sundrel
