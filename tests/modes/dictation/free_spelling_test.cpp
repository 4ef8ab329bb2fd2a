// Free spelling (mode 7): the letter mask and the runs of the layout, the Enter check of the letters
// with its red mark and completion bubble, the English and Chinese hints and their charges, the fill
// and delete steps, the held buttons on the manual clock, the sub-mode menus and the typing boxes'
// edit menu.
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "app/fake_platform.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/dictation/free_spelling_text.h"
#include "modes/mode_control.h"
#include "modes/new_word_marks.h"
#include "modes/study_mode.h"
#include "platform/media/interface_sound.h"
#include "support/study_fixture.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/commands/word_keys.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::SentenceRecord;
using testing::StudySession;

// Each ASCII letter turns into one underscore, so mask and sentence have the same length and a
// position in one is the same position in the other. Apostrophes, spaces, digits and punctuation
// stay. The "Café" row sets the limit: é, Chinese characters and full-width letters are kept as
// they are.
TEST(LetterMaskTest, LettersBecomeBlanksAndEverythingElseStays) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"Don't stop, 2 go!", u"___'_ ____, 2 __!"},
      {u"123, 456.", u"123, 456."},
      {u"It's 5 o'clock.", u"__'_ 5 _'_____."},
      {u"Café 中文 ＡＢ", u"___é 中文 ＡＢ"},
      {u"", u""},
  };
  for (const auto& [sentence, mask] : cases) {
    SCOPED_TRACE(QString::fromUtf16(sentence).toStdString());
    EXPECT_EQ(LetterMask(QString::fromUtf16(sentence)), QString::fromUtf16(mask));
  }
}

// A hyphen counts as part of a letter run, while an apostrophe ends it: "don't" splits into three
// runs, "well-known" stays one. Neighbouring characters that are not letters share a run, as ", "
// does. An empty sentence gives one empty run, not an empty list.
TEST(LetterMaskTest, RunsAreLettersWithHyphensOrAnythingElse) {
  EXPECT_EQ(LetterRuns(QStringLiteral("well-known")), QStringList{QStringLiteral("well-known")});
  EXPECT_EQ(LetterRuns(QStringLiteral("don't")), (QStringList{"don", "'", "t"}));
  EXPECT_EQ(LetterRuns(QStringLiteral("I am, TV.")), (QStringList{"I", " ", "am", ", ", "TV", "."}));
  EXPECT_EQ(LetterRuns(QString()), QStringList{QString()});
}

// Digits, spaces, punctuation and the case of letters take no part in the comparison, so "its o
// clock!" passes for "It's 5 o'clock.".
TEST(LetterMaskTest, TheScanComparesLettersOnly) {
  struct Case {
    const char* sentence;
    const char* typed;
    bool right;
    // Both are 1-based. stop is the place in the typed text of the first letter that does not fit,
    // mismatch the place in the sentence of the first letter not matched; each is its text's
    // length plus one when there is no such letter.
    int stop, mismatch;
  };
  // Traced for "its oclok": the letters agree up to the second o, then the sentence has c at
  // position 13 and the typed text k at position 9. With "gox" the sentence is used up, so
  // mismatch is 3 + 1 = 4 while stop points at the x, 3. "123." has no letters, so typing nothing
  // is already right.
  const Case cases[] = {
      {"It's 5 o'clock.", "its oclock", true, 11, 16},
      {"It's 5 o'clock.", "its o clock!", true, 13, 16},
      {"It's 5 o'clock.", "its oclok", false, 9, 13},
      {"Well-known facts.", "wellknown facts", true, 16, 18},
      {"Well-known facts.", "Well known fact", false, 16, 16},
      {"Go.", "gox", false, 3, 4},
      {"Go now.", "go", false, 3, 4},
      {"123.", "", true, 1, 5},
      {"123.", "a", false, 1, 5},
      {"Go.", "", false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sentence) + " / " + c.typed);
    const SpellScan scan = ScanSpelling(QString::fromLatin1(c.sentence), QString::fromLatin1(c.typed));
    EXPECT_EQ(scan.typedLetters == scan.senLetters, c.right);
    EXPECT_EQ(scan.stop, c.stop);
    EXPECT_EQ(scan.mismatch, c.mismatch);
  }
}

class FreeSpellingTest : public ::testing::Test {
 protected:
  // Builds a fresh session on a copy of the sample folder, so a test may call this repeatedly, as
  // the last-sentence test does. WriteMode is set before the dictation tab is clicked, because the
  // click has to land in free spelling. The sounds played on the way in are dropped, which leaves
  // SoundNames with those of the test itself.
  void Open(const QStringList& records, int f = 1) {
    session = std::make_unique<StudySession>(QStringList(), StudyMode::FreeSpelling, false,
                                             std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
    session->SetLesson(records, f);
    state().WriteMode = 1;
    session->app.modes().TabImage_Click(StudyMode::DictationTest);
    ASSERT_EQ(state().ModeIndex, StudyMode::FreeSpelling);
    session->platform.fakeSounds.played.clear();
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Dictation& dictation() { return session->app.dictation(); }
  // Cuts each path at its last backslash and then at its last slash, so the names compare equal
  // whichever separator the path was built with.
  QStringList SoundNames() {
    QStringList names;
    for (const QString& path : session->platform.fakeSounds.played) names << path.section(u'\\', -1).section(u'/', -1);
    return names;
  }
  // Replaces the whole text in one go. A test that needs the effect of a single key, such as the
  // end of a hint, calls WriteText_KeyPress itself.
  void Type(const QString& text) { form().WriteText->SetText(text); }
  // The handler takes the key by reference and sets it to 0 to keep it from the text box. That is
  // expected of each Enter, whether the letters are right, wrong or absent.
  void Enter() {
    int key = 13;
    dictation().WriteText_KeyPress(key);
    EXPECT_EQ(key, 0) << "Enter is swallowed";
  }
  void Key(int code) { session->app.commands().Form_KeyDown(code, 0); }

  std::unique_ptr<StudySession> session;
};

// Four pieces, counted from 1: the word, the space, "facts" and the full stop. The form after the
// equals sign is what a lookup puts in CurrentWord, so "facts" yields "fact".
const QString kFacts = SentenceRecord({"Well-known=well-known", " ", "facts=fact", "."});

TEST_F(FreeSpellingTest, TheSentenceIsMaskedAndItsRowsStackUnderIt) {
  Open({kFacts, kFacts});
  EXPECT_EQ(form().RichTextBox2->Text(), QStringLiteral("____-_____ _____."));
  EXPECT_EQ(form().RichTextBox2->FontName(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(form().WriteSenEnglishLabel->Caption(), QStringLiteral("Well-known facts.")) << "the label holds the sentence";
  EXPECT_GT(form().WriteSenEnglishLabel->Width(), 0);
  // The rows depend on one another: the box takes its width from the English label, the Chinese
  // row hangs below that label and the typing box below the Chinese row. A change of the label's
  // size therefore moves the rest.
  EXPECT_FLOAT_EQ(form().RichTextBox2->Width(), form().WriteSenEnglishLabel->Width() + 60);
  EXPECT_FLOAT_EQ(form().WriteSenChineseLabel->Top(),
                  form().WriteSenEnglishLabel->Top() + form().WriteSenEnglishLabel->Height() + 125);
  EXPECT_FLOAT_EQ(form().WriteText->Top(),
                  form().WriteSenChineseLabel->Top() + form().WriteSenChineseLabel->Height() + 110);
}

TEST_F(FreeSpellingTest, ALongSentenceWrapsBeforeWordsOnly) {
  QStringList pieces;
  // A comma after each fifth word makes runs of ", " that could be stranded at the start of a line
  // if the wrapping treated them like words.
  for (int i = 0; i < 40; ++i) pieces << QStringLiteral("wonderful") << (i % 5 == 4 ? QStringLiteral(", ") : QStringLiteral(" "));
  Open({SentenceRecord(pieces)});
  const Label& english = *form().WriteSenEnglishLabel;
  EXPECT_LE(english.Width(), state().WriteLineWidth) << "no run passes the line but an overhanging word";
  // Guards the loop below: on a single line no run would have a Top different from the one before,
  // and the loop would check nothing.
  EXPECT_GT(english.Height(), form().Label4(1).Height() * 3) << "several lines";
  // Starts at 2 because each run is compared with its predecessor; a run at another Top opens a
  // new line. The runs in use end at the first missing or empty label.
  for (int i = 2; form().Label4.Exists(i) && !form().Label4(i).Caption().isEmpty(); ++i) {
    if (form().Label4(i).Top() == form().Label4(i - 1).Top()) continue;
    EXPECT_TRUE(form().Label4(i).Caption().front().isLetter()) << "a new line starts with a word, run " << i;
  }
}

// Two sentences are needed, so that the second Enter has somewhere to go. The first Enter only
// judges and shows the bubble; the second moves on, hides the bubble and empties the typing box.
TEST_F(FreeSpellingTest, EnterWithTheRightLettersShowsTheBubbleAndTheNextEnterGoesOn) {
  Open({kFacts, kFacts});
  Type(QStringLiteral("wellknown facts"));
  Enter();
  const PictureBox& bubble = form().Picture7(elements::kSentenceRightBubble);
  EXPECT_TRUE(bubble.Visible());
  EXPECT_EQ(form().Label1(92).Caption(), QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"));
  EXPECT_EQ(SoundNames().last(), QStringLiteral("SenDone.wav"));
  Enter();
  EXPECT_EQ(state().f, 2);
  EXPECT_FALSE(bubble.Visible());
  EXPECT_TRUE(form().WriteText->Text().isEmpty());
}

TEST_F(FreeSpellingTest, AtTheLastSentenceTheBubbleNamesWhatEnterDoes) {
  for (const bool nextLesson : {false, true}) {
    SCOPED_TRACE(nextLesson);
    Open({kFacts, kFacts}, 2);
    // The option is set and the captions are refreshed before Enter, so that the bubble's text is
    // made with the choice in force. The new session of each round keeps the first choice out of
    // the second.
    session->app.Form2->AutoNextLesson->SetChecked(nextLesson);
    session->app.library().CommandCaption();
    Type(QStringLiteral("wellknown facts"));
    Enter();
    EXPECT_EQ(form().Label1(92).Caption(), QStringLiteral("句子拼写正确，当前句为最后一句，请继续按回车键") +
                                               (nextLesson ? QStringLiteral("进入下一课") : QStringLiteral("返回首句")) +
                                               QStringLiteral("，或按F12键重做当前句子"));
  }
}

// What was typed is right as far as it goes but lacks the s. The scan gives mismatch 16, the s,
// and stop 16, one past the 15 typed characters.
TEST_F(FreeSpellingTest, AWrongLetterIsSelectedAndMarkedRedWhileTheEnglishShows) {
  Open({kFacts});
  dictation().SetSpellingEnglishSwitch(1);
  Type(QStringLiteral("Well known fact"));
  Enter();
  EXPECT_FALSE(form().Picture7(elements::kSentenceRightBubble).Visible());
  EXPECT_EQ(SoundNames().last(), QStringLiteral("wrong.wav"));
  EXPECT_EQ(state().SpellMismatchPos, 16);
  RichTextBox& box = *form().RichTextBox2;
  // SelStart counts from 0 and SpellMismatchPos from 1, so position 16 is selected at 15. Colour
  // and underline are read from the selection, hence the one-character selections; the t at 14
  // shows that the mark covers no letter before the wrong one.
  box.SetSelStart(15);
  box.SetSelLength(1);
  EXPECT_EQ(box.SelColor(), RGB(255, 0, 0));
  EXPECT_TRUE(box.SelUnderline());
  box.SetSelStart(14);
  box.SetSelLength(1);
  EXPECT_EQ(box.SelColor(), RGB(0, 0, 0));
  EXPECT_FALSE(box.SelUnderline());
  EXPECT_EQ(form().WriteText->SelStart(), 15) << "after the end of the box";
  EXPECT_EQ(form().WriteText->SelLength(), 0);
}

// The fourth letter should be l but is k. In the sentence that is position 4, index 3, which must
// stay black, as a mark would give away where the mistake lies. In the typed text the space before
// the k makes it position 5, so the selection starts at 4.
TEST_F(FreeSpellingTest, NothingIsMarkedWhileTheMaskShows) {
  Open({kFacts});
  Type(QStringLiteral("Wel known"));
  Enter();
  RichTextBox& box = *form().RichTextBox2;
  EXPECT_EQ(box.Text(), QStringLiteral("____-_____ _____."));
  box.SetSelStart(3);
  box.SetSelLength(1);
  EXPECT_EQ(box.SelColor(), RGB(0, 0, 0));
  EXPECT_EQ(form().WriteText->SelStart(), 4) << "the first wrong typed letter, the k";
  EXPECT_EQ(form().WriteText->SelLength(), 1);
}

TEST_F(FreeSpellingTest, EnglishHintsAreChargedByF10AndTheImageButNotByTheMenuItem) {
  Open({kFacts});
  // Each press is charged, even though the English already shows after the first: three hints at
  // 10 points each bring 100 down to 70.
  for (int press = 0; press < 3; ++press) Key(keys::kF10);
  EXPECT_EQ(form().WordCueCountLabel->Caption(), QStringLiteral("3"));
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("70"));
  EXPECT_EQ(form().RichTextBox2->Text(), QStringLiteral("Well-known facts."));
  int key = 'a';
  dictation().WriteText_KeyPress(key);
  EXPECT_EQ(form().RichTextBox2->Text(), QStringLiteral("____-_____ _____.")) << "the first key ends the hint";

  // Unlike the F10 hint, which the next key ends, the image turns the WriteEnglishCheck switch on
  // and off. Turning it on costs a hint; the count of 4 at the end shows that neither turning it
  // off nor the menu item added one.
  dictation().EnglishCheckImage_Click();
  EXPECT_EQ(state().WriteEnglishCheck, 1);
  EXPECT_EQ(form().WordCueCountLabel->Caption(), QStringLiteral("4")) << "the image gives one hint";
  EXPECT_EQ(session->app.Form2->SetEnglishText->Caption(), QStringLiteral("隐藏英文"));
  dictation().EnglishCheckImage_Click();
  EXPECT_EQ(state().WriteEnglishCheck, 0);
  emit session->app.Form2->SetEnglishText->Click(0);
  EXPECT_EQ(state().WriteEnglishCheck, 1);
  EXPECT_EQ(form().RichTextBox2->Text(), QStringLiteral("Well-known facts."));
  EXPECT_EQ(form().WordCueCountLabel->Caption(), QStringLiteral("4")) << "the menu item gives none";
}

TEST_F(FreeSpellingTest, F11ShowsTheChineseFreeAndTheRowToggles) {
  Open({kFacts});
  // The Chinese is switched off first, so that F11 has something to reveal. The click on the row
  // afterwards brings the placeholder back.
  dictation().SetSpellingChineseSwitch(0);
  Key(keys::kF11);
  EXPECT_EQ(form().WriteSenChineseLabel->Caption(), form().SenChineseLabel->Caption());
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("100"));
  dictation().WriteSenChineseLabel_Click();
  EXPECT_EQ(form().WriteSenChineseLabel->Caption(), form().Label1(elements::kChinesePlaceholder).Caption());
  EXPECT_EQ(state().WriteChineseCheck, 0);
}

TEST_F(FreeSpellingTest, FillAndDeleteStepsWorkInCharacters) {
  Open({SentenceRecord({"I", " ", "am", " ", "here", "."})});
  Type(QStringLiteral("Iamhe"));
  dictation().WriteNextText();
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("I am h"));
  Type(QString());
  dictation().WriteNextText();
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("I"));
  Type(QStringLiteral("I am here."));
  dictation().WriteNextText();
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("I am here."));
  Type(QStringLiteral("I ax here"));
  dictation().WriteNextText();
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("I am"));
  form().WriteText->SetSelStart(2);
  dictation().WriteBackText();
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("I"));
  form().WriteText->SetSelStart(0);
  dictation().WriteBackText();
  EXPECT_TRUE(form().WriteText->Text().isEmpty());
}

// Button 5 fills and button 4 deletes. Repeating begins after 300 ms with its first step 30 ms
// later, and the release adds one more step: three ticks give "Won", letting go gives "Wond".
TEST_F(FreeSpellingTest, HeldButtonsRepeatEvery30MsFrom300AndStopWhenTheButtonGoes) {
  Open({SentenceRecord({"Wonderful", " ", "wonderful", " ", "wonderful", "."})});
  dictation().WriteModeCommand_MouseDown(5, vbLeftButton);
  session->Advance(290);
  EXPECT_TRUE(form().WriteText->Text().isEmpty()) << "a short press makes its one step at the release";
  session->Advance(100);  // 300, then ticks at 330, 360, 390
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("Won"));
  dictation().WriteModeCommand_MouseUp(5, vbLeftButton);
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("Wond"));
  session->Advance(200);
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("Wond"));

  dictation().WriteModeCommand_MouseDown(4, vbLeftButton);
  // Two ticks take "Wond" down to "Wo". The button is then hidden without a MouseUp, so the timer
  // has to notice this and disable itself, or it would go on deleting.
  session->Advance(370);  // ticks at 330 and 360
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("Wo"));
  form().WriteModeCommand(4).SetVisible(false);
  session->Advance(100);
  EXPECT_EQ(form().WriteText->Text(), QStringLiteral("Wo")) << "hidden while held: the repeat stops itself";
  EXPECT_FALSE(form().Timer25[Form1::kSpellingDeleteRepeat]->enabled());
}

TEST_F(FreeSpellingTest, BadInputDoesNotCrash) {
  // Three sentences with nothing to spell: digits and a full stop, a lone space, and a record
  // without pieces.
  Open({SentenceRecord({"123", "."}), SentenceRecord({" "}), SentenceRecord({})});
  for (int f = 1; f <= 3; ++f) {
    SCOPED_TRACE(f);
    // Setting the lesson again starts the round at sentence f, wherever the Enters of the round
    // before left the program.
    session->SetLesson({SentenceRecord({"123", "."}), SentenceRecord({" "}), SentenceRecord({})}, f);
    for (const QString& typed : {QString(), QStringLiteral("   "), QStringLiteral("a"), QStringLiteral("中文")}) {
      Type(typed);
      Enter();
      dictation().WriteNextText();
      dictation().WriteBackText();
      dictation().CueEnglishCommand_Click();
    }
  }
  EXPECT_FALSE(form().WriteText->InputMethodEnabled());
  EXPECT_FALSE(form().BackText->InputMethodEnabled());
}

// ---- The sentence box: its clicks and the word under the pointer

TEST_F(FreeSpellingTest, ALeftClickInTheSentenceBoxTogglesTheEnglishAndTheMask) {
  Open({kFacts});
  const QString mask = QStringLiteral("____-_____ _____.");
  const QString sentence = QStringLiteral("Well-known facts.");
  struct Step {
    const char* what;
    QString shows;
    const char* hints;
  };
  // The steps build on each other and must run in this order. A click that reveals the English is
  // charged as a hint, one that brings back the mask is not, and WriteEnglishCheck stays 0
  // throughout, unlike with the image button.
  const Step steps[] = {{"the mask: the English shows as a hint", sentence, "1"},
                        {"the English: the mask again, nothing charged", mask, "1"},
                        {"the mask again: a second hint", sentence, "2"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    dictation().RichTextBox2_MouseUp(vbLeftButton);
    EXPECT_EQ(form().RichTextBox2->Text(), step.shows);
    EXPECT_EQ(form().WordCueCountLabel->Caption(), QString::fromLatin1(step.hints));
    EXPECT_EQ(state().WriteEnglishCheck, 0) << "the switch stays";
  }
}

TEST_F(FreeSpellingTest, ReturnOffsetGivesTheZeroBasedCharacterAtAPoint) {
  Open({kFacts});
  dictation().RichTextBox2_MouseUp(vbLeftButton);  // the sentence shows
  RichTextBox& box = *form().RichTextBox2;
  // Widened after the sentence is shown, so that it does not wrap and one y serves for the whole
  // text.
  box.SetWidth(box.Width() * 2);  // on one line
  const float y = 90;
  EXPECT_EQ(Dictation::Return_Offset(box, 0, y), 0) << "the first character is index 0";
  EXPECT_EQ(Dictation::Return_Offset(box, box.Width() - 15, y), box.Text().size()) << "past the text: its length";
  int last = 0;
  for (float x = 0; x < box.Width(); x += 45) {
    const int index = Dictation::Return_Offset(box, x, y);
    EXPECT_GE(index, last) << "left to right";
    last = index;
  }
  // Indexes stuck at 0 would also pass the order check in the loop; this shows that the sweep
  // really moved along the text.
  EXPECT_GT(last, 10);
}

// MouseUp gets no position, so each lookup needs a MouseMove first: the move stores the character
// index in SentenceBoxCharIndex, and the right click looks up the word there.
TEST_F(FreeSpellingTest, ARightClickInTheSentenceBoxLooksUpTheWordUnderThePointer) {
  Open({kFacts});
  RichTextBox& box = *form().RichTextBox2;
  const float y = 90;
  // IsLoaded is asked first, so an unloaded card counts as not shown and its window is not
  // touched.
  auto cardShown = [this] { return session->app.wordCard().Window.IsLoaded() && session->app.wordCard().Window->isVisible(); };
  // While the mask shows there are no letters: nothing is looked up.
  state().SenCurrentWord = 0;
  dictation().RichTextBox2_MouseMove(30, y);
  dictation().RichTextBox2_MouseUp(vbRightButton);
  EXPECT_EQ(state().SenCurrentWord, 0);
  EXPECT_FALSE(cardShown());

  dictation().RichTextBox2_MouseUp(vbLeftButton);  // the sentence shows
  ASSERT_EQ(box.Text(), QStringLiteral("Well-known facts."));
  box.SetWidth(box.Width() * 2);  // on one line
  // The first letter: «Well», found in «Well-known» by containment.
  dictation().RichTextBox2_MouseMove(30, y);
  EXPECT_EQ(dictation().SentenceBoxCharIndex, 0);
  dictation().RichTextBox2_MouseUp(vbRightButton);
  EXPECT_EQ(state().SenCurrentWord, 1);
  EXPECT_EQ(state().CurrentWord, QStringLiteral("well-known"));
  EXPECT_TRUE(cardShown());
  // Past the end: back over the full stop to «facts»; with Ctrl its new-word mark toggles.
  state().SenSetWord = true;
  dictation().RichTextBox2_MouseMove(box.Width() - 15, y);
  dictation().RichTextBox2_MouseUp(vbRightButton);
  state().SenSetWord = false;
  // Pieces are counted from 1 with the space included, so "facts" is number 3. The mark is
  // expected on that piece alone, not on the word looked up before without Ctrl.
  EXPECT_EQ(state().SenCurrentWord, 3);
  EXPECT_EQ(state().CurrentWord, QStringLiteral("fact"));
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(1).Caption(), 3), true);
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(1).Caption(), 1), false);
  EXPECT_EQ(box.Text(), QStringLiteral("Well-known facts.")) << "a right click leaves the box as it is";
}

}  // namespace
}  // namespace sundrel
