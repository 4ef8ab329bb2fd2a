// Reverse dictation (mode 11): the covered words, the free-style and pointer-style matching, the
// wrong-word test, "\" and the fill button in practice and test, the pointer moves, the sentence end
// with its completion texts, the test score with the pass write, the redo, and the panel's mouse.
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/media/interface_sound.h"
#include "support/study_fixture.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/commands/word_keys.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::SentenceRecord;
using testing::StudySession;

// "Then the boy saw the dog." : tokens 1 Then, 3 the, 5 boy, 7 saw, 9 the, 11 dog, 12 ".".
const QString kBoy = SentenceRecord({"Then", " ", "the", " ", "boy", " ", "saw", " ", "the", " ", "dog", "."});
// Tokens count from 1, as in kBoy: about is 1, the space 2, it 3 and the full stop 4, so the words
// to cover are 1 and 3.
const QString kAbout = SentenceRecord({"about", " ", "it", "."});

// Runs each test in a study session on a copy of the sample program folder. The tests call the
// mode's handlers directly and read the outcome from the form's controls, the shared state, the
// recorded sounds and dialogs, and the saved lesson file.
class ReverseDictationTest : public ::testing::Test {
 protected:
  // Puts the given records into a lesson and enters reverse dictation at sentence f, counted from
  // 1. testMode is both the index of the BackTestSet item clicked and its argument: 0 is practice,
  // 1 is test. The menu choice, the pass mark and the sentences come before the tab click, so that
  // the mode is entered with them in place.
  void Open(const QStringList& records, int f = 1, int testMode = 0) {
    session.reset();  // a second Open in one test: the old session ends before the new one starts
    session = std::make_unique<StudySession>(QStringList(), StudyMode::ReverseDictation, false,
                                             std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
    emit session->app.Form2->BackTestSet(testMode).Click(testMode);
    // The pass mark for test sentences; the failing test below scores 70 and expects this 80
    // quoted in its text.
    state().SetFraction = 80;
    session->SetLesson(records, f);
    // With 5 as the saved sub-mode, a click on the DictationTest tab ends in ReverseDictation,
    // which the assertion after it confirms. A failed assertion here leaves only Open; the calling
    // test runs on.
    state().WriteMode = 5;
    session->app.modes().TabImage_Click(StudyMode::DictationTest);
    ASSERT_EQ(state().ModeIndex, StudyMode::ReverseDictation);
    int done = 0;
    // Field 6 holding "1" marks a sentence as passed; a record without that field counts as not
    // passed. The label has to agree with the records: a passed and an unpassed one give 1.
    for (const QString& record : records) done += lesson::Field(record, 6).value_or(QString()) == QStringLiteral("1");
    form().WriteCountLabel->SetCaption(QString::number(done));
    // The records have to be on disk before the test acts, because SavedRecords and the byte
    // comparison in the last test read the lesson file and not the memory.
    ASSERT_TRUE(session->app.library().SaveData());
    // Setting up may itself play sounds or show dialogs; clearing both logs last leaves in them
    // only what the test causes.
    sounds().played.clear();
    dialogs().ClearLog();
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Dictation& dictation() { return session->app.dictation(); }
  FakeInterfaceSound& sounds() { return session->platform.fakeSounds; }
  ScriptedDialogs& dialogs() { return session->platform.dialogs; }
  // Cuts each path after its last backslash and then after its last slash, so either separator
  // works and a test compares bare names such as "Wrong.wav".
  QStringList SoundNames() {
    QStringList names;
    for (const QString& path : sounds().played) names << path.section(u'\\', -1).section(u'/', -1);
    return names;
  }
  // Being covered is purely a matter of the label's back colour, compared with that of the
  // kEnglishCover label. The caption keeps the word all the while, which TypeEveryWord relies on.
  bool Covered(int i) { return form().BackLabel(i).BackColor() == form().Label1(elements::kEnglishCover).BackColor(); }
  // Replaces the whole text in one step and sends no key press, so what BackText_KeyPress does,
  // such as the filling by "\", is not reached this way.
  void Type(const QString& text) { form().BackText->SetText(text); }
  // A character typed as the box sees it: the key press first, then the text unless swallowed.
  void Press(QChar c) {
    // The handler takes the key as a variable it can change: 0 on return means the character was
    // swallowed. The new character is appended to whatever the box then holds, even where a real
    // box would replace a selection.
    int key = c.unicode();
    dictation().BackText_KeyPress(key);
    if (key != 0) Type(form().BackText->Text() + c);
  }
  void Key(int code) { session->app.commands().Form_KeyDown(code, 0); }
  QString LessonPath() { return session->app.library().LessonPath(state().CurrentBook, state().LessonIndex); }
  QStringList SavedRecords() { return lesson::SplitRecords(lesson::ReadLessonFile(LessonPath()).value_or(QString())); }
  // Reads the pointed word's caption, types it and confirms it with a space until the completion
  // bubble shows. The index is read afresh in each round because confirming moves the pointer on;
  // kBoy takes six rounds, 1, 3, 5, 7, 9, 11. The limit of 40 ends the loop if the pointer stops
  // advancing.
  void TypeEveryWord() {
    for (int guard = 0; guard < 40 && !form().Picture7(elements::kCompletionBubble).Visible(); ++guard) {
      const int i = state().BackPointIndex;
      Type(form().BackLabel(i).Caption());
      Press(u' ');
    }
  }

  // The helpers above return references into this session, so a reference taken before a further
  // Open must not be used after it.
  std::unique_ptr<StudySession> session;
};

TEST_F(ReverseDictationTest, TheDictationTabEntersTheSavedSubModeAndTicksItInAllThreeMenus) {
  Open({kBoy});
  Form2& menus = *session->app.Form2;
  for (ControlArray<MenuItem>* items : {&menus.LookWriteModeSet, &menus.PenWriteModeSet, &menus.BackWriteModeSet}) {
    EXPECT_TRUE((*items)(1).Checked());
    EXPECT_EQ((*items)(1).Action()->text(), QStringLiteral("听出哪词写哪词"));
  }
  EXPECT_TRUE(form().TabImage(ModeNumber(StudyMode::ReverseDictation)).Visible());
  EXPECT_FALSE(form().TabImage(ModeNumber(StudyMode::DictationTest)).Visible());
  EXPECT_FALSE(form().TabImage(ModeNumber(StudyMode::FreeSpelling)).Visible());
  EXPECT_TRUE(form().BackModePicture->Visible());
  // Another choice from the reverse-dictation menu: ticked alone in all three, its mode entered.
  emit menus.BackWriteModeSet(2).Click(2);
  // The menu index and WriteMode are different numbers: item 2 stores WriteMode 1 and enters free
  // spelling, while item 1 belongs to the WriteMode 5 that Open sets.
  EXPECT_EQ(state().ModeIndex, StudyMode::FreeSpelling);
  EXPECT_EQ(state().WriteMode, 1);
  for (ControlArray<MenuItem>* items : {&menus.LookWriteModeSet, &menus.PenWriteModeSet, &menus.BackWriteModeSet}) {
    EXPECT_TRUE((*items)(2).Checked());
    EXPECT_FALSE((*items)(1).Checked());
  }
  EXPECT_TRUE(form().WriteModePicture->Visible());
  EXPECT_FALSE(form().BackModePicture->Visible());
  EXPECT_TRUE(form().TabImage(ModeNumber(StudyMode::FreeSpelling)).Visible());
  EXPECT_FALSE(form().TabImage(ModeNumber(StudyMode::ReverseDictation)).Visible());
  // Sentence study leaves the sub-mode alone.
  session->app.modes().TabImage_Click(StudyMode::SentenceStudy);
  EXPECT_EQ(state().ModeIndex, StudyMode::SentenceStudy);
}

TEST_F(ReverseDictationTest, EveryWordIsCoveredAndThePointerOnTheFirst) {
  Open({kBoy});
  for (int i : {1, 3, 5, 7, 9, 11}) EXPECT_TRUE(Covered(i)) << i;
  EXPECT_FALSE(Covered(12)) << "punctuation shows";
  EXPECT_EQ(state().BackPointIndex, 1);
  // BackPointMode 0 is the free style, where typing picks the word; 1 is the pointer style, where
  // the pointed word is fixed and typing is judged against it.
  EXPECT_EQ(state().BackPointMode, 0);
  EXPECT_EQ(form().Label1(elements::kReverseTypingCaption).Caption(), QStringLiteral("在此输入听到的单词："));
}

TEST_F(ReverseDictationTest, TheFreeStyleMatchesPrefixesThenWholeWordsInAnyOrderAndCase) {
  Open({kBoy});
  // Both Then (1) and the (3) begin with "th" when case is ignored, so the position in the
  // sentence decides.
  Type(QStringLiteral("th"));
  EXPECT_EQ(state().BackPointIndex, 1) << "the earliest prefix";
  // "THE" is still a prefix of Then at 1, but it equals the at 3 and at 9. Equality goes first,
  // and of the two equal words the earlier one is taken.
  Type(QStringLiteral("THE"));
  EXPECT_EQ(state().BackPointIndex, 3) << "an equal word wins over a prefix";
  EXPECT_TRUE(form().Picture7(elements::kWordRightBubble).Visible());
  Press(u' ');
  EXPECT_FALSE(Covered(3));
  EXPECT_TRUE(form().BackText->Text().isEmpty());
  EXPECT_EQ(SoundNames().last(), QStringLiteral("WordRight.wav"));
  Type(QStringLiteral("dog"));
  EXPECT_EQ(state().BackPointIndex, 11);
  Press(u' ');
  EXPECT_FALSE(Covered(11));
  EXPECT_EQ(state().BackPointIndex, 1) << "free style again on the first covered word";
}

TEST_F(ReverseDictationTest, APointerStyleWordIsJudgedAgainstThePointedWord) {
  Open({kBoy});
  // The first arrow key only makes the pointer visible on word 1; it is the second that moves it,
  // past the space at 2, to word 3.
  Key(keys::kRight);  // the pointer shows where it is
  Key(keys::kRight);
  EXPECT_EQ(state().BackPointIndex, 3);
  EXPECT_EQ(state().BackPointMode, 1);
  Type(QStringLiteral("dog"));
  EXPECT_EQ(state().BackPointIndex, 3) << "typing another word never moves the pointer";
  // Four letters and a space against the three letters of "the": long enough to be judged, and
  // wrong.
  Type(QStringLiteral("dogs "));
  EXPECT_EQ(form().WrongCountLabel->Caption(), QStringLiteral("1"));
  // After a wrong word the space is dropped and all four letters are selected, so the next
  // character typed by a user replaces the word.
  EXPECT_EQ(form().BackText->Text(), QStringLiteral("dogs"));
  EXPECT_EQ(form().BackText->SelStart(), 0);
  EXPECT_EQ(form().BackText->SelLength(), 4);
  EXPECT_EQ(SoundNames().last(), QStringLiteral("Wrong.wav"));
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("100")) << "charged in test mode only";
}

TEST_F(ReverseDictationTest, ATooShortWordWithASpaceIsNotJudged) {
  Open({kBoy});
  // "do" begins "dog" but is shorter than each word of the sentence, the shortest having three
  // letters. The space then stays in the box and no mistake is counted.
  Type(QStringLiteral("do "));
  EXPECT_EQ(form().BackText->Text(), QStringLiteral("do "));
  EXPECT_EQ(form().WrongCountLabel->Caption(), QStringLiteral("0"));
  Type(QStringLiteral(" "));
  EXPECT_TRUE(form().BackText->Text().isEmpty()) << "a leading space goes at once";
}

TEST_F(ReverseDictationTest, BackslashFillsLettersThenSpaceUncoversInPractice) {
  // Two sentences are needed here: the completion text expected at the end speaks of going on to
  // the next one, and the last sentence has a different text.
  Open({kAbout, kAbout});
  for (const char* expected : {"a", "ab", "abo", "abou", "about"}) {
    // The "\" itself never reaches the box; the handler swallows it and puts one more letter of
    // the pointed word there, so five presses complete "about".
    Press(u'\\');
    EXPECT_EQ(form().BackText->Text(), QString::fromLatin1(expected));
  }
  EXPECT_TRUE(form().Picture7(elements::kWordRightBubble).Visible());
  Press(u' ');
  EXPECT_FALSE(Covered(1));
  EXPECT_EQ(state().BackPointIndex, 3);
  EXPECT_EQ(state().BackPointMode, 0) << "free style again";
  Press(u'\\');
  Press(u'\\');
  // For "it" the first two presses fill the letters and this third one confirms the word. It was
  // the last covered word, so the sentence is complete as well.
  Press(u'\\');
  EXPECT_FALSE(Covered(3)) << "the next \\ on a right word uncovers it";
  EXPECT_TRUE(form().Picture7(elements::kCompletionBubble).Visible());
  EXPECT_EQ(form().Label1(elements::kReverseCompletionText).Caption(),
            QStringLiteral("句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子"));
}

TEST_F(ReverseDictationTest, InTestModeBackslashAndTheMouseFillNothing) {
  Open({kAbout}, 1, 1);
  Press(u'\\');
  dictation().BackText_MouseUp(vbLeftButton);
  // Index 7 is the fill button. Each of the three ways of filling must bring its own dialog, hence
  // the three log entries expected below.
  dictation().BackModeCommand_MouseUp(7, vbLeftButton);
  const auto shown = dialogs().Log();
  ASSERT_EQ(shown.size(), 3u);
  for (const auto& box : shown) {
    EXPECT_EQ(box.prompt, QStringLiteral("测试模式下请使用键盘进行输入"));
    EXPECT_EQ(box.title, QStringLiteral("提示"));
  }
  EXPECT_TRUE(form().BackText->Text().isEmpty());
  EXPECT_TRUE(Covered(1));
}

TEST_F(ReverseDictationTest, ThePointerNeverWrapsAndStaysAtTheEnds) {
  Open({kBoy});
  Key(keys::kLeft);  // shows the pointer on word 1
  Key(keys::kLeft);
  EXPECT_EQ(state().BackPointIndex, 1) << "Left at token 1";
  // From word 1 with the pointer already showing, four presses go to 3, 5, 7 and 9.
  for (int press = 0; press < 4; ++press) Key(keys::kRight);
  EXPECT_EQ(state().BackPointIndex, 9);
  Key(keys::kRight);
  EXPECT_EQ(state().BackPointIndex, 11);
  Key(keys::kRight);
  EXPECT_EQ(state().BackPointIndex, 11) << "Right at the last";
  // Word 11 is the second-to-last token: Right there does not move either.
  session->SetLesson({kBoy});
  // Setting the lesson again starts the sentence afresh; this press only shows the pointer, and
  // the click after it puts it on word 11.
  Key(keys::kRight);
  dictation().BackLabel_MouseUp(11, vbLeftButton);
  EXPECT_EQ(state().BackPointIndex, 11);
  Key(keys::kRight);
  EXPECT_EQ(state().BackPointIndex, 11);
  EXPECT_TRUE(form().Picture7(elements::kReversePointerMark).Visible());
}

TEST_F(ReverseDictationTest, CompletionTextsAreReverseDictationsOwn) {
  struct Case {
    // InputMethodCode says how the last word was filled in, and so which action the text offers
    // for going on: 6 clicking the box, 7 clicking an empty part of the page, 2 the space bar, 1
    // the fill button.
    int code;
    const char16_t* text;
  };
  const Case cases[] = {
      {6, u"句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子"},
      {7, u"句子填写完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子"},
      {2, u"句子拼写完成，请按空格键进入下一句，或按F12键重做"},
      {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子"},
  };
  Open({kAbout, kAbout});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    dictation().BackToRest();
    // Set after the reset, so that this is the value FindNextBack sees.
    state().InputMethodCode = c.code;
    // Uncovers both words by colour alone. FindNextBack then finds no covered word left and takes
    // the completion path without anything having been typed.
    for (int i : {1, 3}) form().BackLabel(i).SetBackColor(form().AllWordTextPicture->BackColor());
    dictation().FindNextBack();
    EXPECT_EQ(form().Label1(elements::kReverseCompletionText).Caption(), QString::fromUtf16(c.text));
  }
  // Sentence 2 of 2 is the last, which changes the text; only its beginning is compared.
  session->SetLesson({kAbout, kAbout}, 2);
  state().InputMethodCode = 7;
  for (int i : {1, 3}) form().BackLabel(i).SetBackColor(form().AllWordTextPicture->BackColor());
  dictation().FindNextBack();
  EXPECT_TRUE(form().Label1(elements::kReverseCompletionText).Caption().startsWith(
      QStringLiteral("句子填写完成，当前句为最后一句，点击页面空白处将")));
}

TEST_F(ReverseDictationTest, APassedTestSentenceIsStoredWithItsNoteAndCounted) {
  Open({kBoy, kBoy}, 1, 1);
  // The note must be in its box before the last word is typed, because completing a passed
  // sentence is what writes the record. It holds "#", which separates the fields of a record, and
  // "*"; the counts of records and of "#" below show that neither upsets the file.
  form().SenNoteText->SetText(QStringLiteral("a#b*c"));
  TypeEveryWord();
  EXPECT_TRUE(form().Label1(elements::kReverseCompletionText).Caption().startsWith(
      QStringLiteral("您的本句得分为100分，您已完成本句听写，请按空格键进入下一句")));
  const QStringList records = SavedRecords();
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(lesson::Field(records[0], 6), QStringLiteral("1"));
  EXPECT_EQ(records[0].count(u'#'), kBoy.count(u'#')) << "the note adds no field";
  EXPECT_EQ(form().Label1(elements::kDictationProgressCount).Caption(), QStringLiteral("1 / 2"));
  EXPECT_TRUE(form().Picture7(elements::kReverseDoneBanner).Visible());
}

TEST_F(ReverseDictationTest, AFailedTestSentenceWaitsForSpaceToRedoAndF6MovesOn) {
  Open({kBoy, kBoy}, 1, 1);
  // Lowers the score by hand in place of typing wrong words. TypeEveryWord makes no mistakes, so
  // the sentence ends at 70, below the pass mark of 80.
  form().SenFractionLabel->SetCaption(QStringLiteral("70"));
  TypeEveryWord();
  EXPECT_EQ(form().Label1(elements::kReverseCompletionText).Caption(),
            QStringLiteral("您的本句得分为70分，低于设定的过关分数80分，您未能过关，请按空格键重做当前句子"));
  EXPECT_TRUE(SoundNames().contains(QStringLiteral("SenWrong.wav")));
  // After a failure the space redoes the same sentence: it stays at 1, all six words are covered
  // again and the score returns to 100.
  Key(keys::kSpace);
  EXPECT_EQ(state().f, 1);
  for (int i : {1, 3, 5, 7, 9, 11}) EXPECT_TRUE(Covered(i)) << i;
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("100"));
  form().SenFractionLabel->SetCaption(QStringLiteral("70"));
  TypeEveryWord();
  // The second failure is left by F6 and not redone. The sentence advances, yet the first record
  // must not carry the pass mark.
  Key(keys::kF6);
  EXPECT_EQ(state().f, 2);
  EXPECT_EQ(lesson::Field(SavedRecords()[0], 6).value_or(QString()), QString()) << "the record is unchanged";
}

TEST_F(ReverseDictationTest, TheLastUndoneSentenceStarsTheLesson) {
  QString done = kBoy;
  // Marks the first record as passed with an empty note, so that sentence 2 is the only one still
  // open and passing it completes the lesson.
  done = lesson::WriteNote(done, QString(), u"1");
  Open({done, kBoy}, 2, 1);
  // Taken before typing, so that the title sought in the results file is the one from before the
  // lesson was completed.
  const QString title = form().Label1(elements::kSentenceStudyTitle).Caption();
  TypeEveryWord();
  EXPECT_TRUE(form().Label1(elements::kReverseCompletionText).Caption().endsWith(QStringLiteral("恭喜您已完成本课听写")));
  const QString results = lesson::ReadLessonFile(session->folder->FilePath("SETTING/Results/" + state().CurrentBook + ".dat"))
                              .value_or(QString());
  EXPECT_TRUE(results.contains(QStringLiteral("★") + title)) << results.toStdString();
  EXPECT_TRUE(form().ResultsPicture->Visible());
}

TEST_F(ReverseDictationTest, ARightClickInTheBoxOpensNoEditMenuButTheHintPanelUnderIt) {
  Open({kBoy});
  EXPECT_TRUE(form().BackText->NoContextMenu());
  auto* inner = form().BackText->findChild<QLineEdit*>();
  // The box wraps a real Qt line edit, whose own context menu is the one to suppress, so the event
  // goes to that inner widget. It is delivered synchronously, which lets its accepted flag be read
  // right after sending.
  ASSERT_NE(inner, nullptr);
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), inner->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(inner, &request);
  EXPECT_TRUE(request.isAccepted()) << "the request is swallowed";
  // The first right click opens the hint panel; only a further one, with the panel open, gives a
  // hint.
  dictation().BackText_MouseUp(vbRightButton);
  EXPECT_TRUE(form().WordCuePicture->Visible());
  const PictureBox& group = form().Picture7(elements::kReverseTypingArea);
  EXPECT_FLOAT_EQ(form().WordCuePicture->Top(), group.Top() + 1515);
  dictation().BackText_MouseUp(vbRightButton);
  int given = 0;
  // Adds up the flags of hints 1 to 5, so the test checks how many were given without depending on
  // which came first.
  for (int k = 1; k <= 5; ++k) given += dictation().HintGiven(k);
  EXPECT_EQ(given, 1) << "the second right click gives the next hint";
}

TEST_F(ReverseDictationTest, ClicksOnWordsPointAndHintAndARightClickCoversAgain) {
  Open({kBoy});
  dictation().BackLabel_MouseUp(5, vbLeftButton);
  EXPECT_EQ(state().BackPointIndex, 5);
  EXPECT_EQ(state().BackPointMode, 1);
  EXPECT_TRUE(form().WordCuePicture->Visible());
  dictation().BackLabel_MouseUp(5, vbLeftButton);
  int given = 0;
  for (int k = 1; k <= 5; ++k) given += dictation().HintGiven(k);
  EXPECT_EQ(given, 1);
  // Hints belong to the pointed word: moving from word 5 to word 7 brings the count from 1 back to
  // 0.
  dictation().BackLabel_MouseUp(7, vbLeftButton);
  given = 0;
  for (int k = 1; k <= 5; ++k) given += dictation().HintGiven(k);
  EXPECT_EQ(given, 0) << "another word: the panel afresh";
  Type(QStringLiteral("saw"));
  Press(u' ');
  EXPECT_FALSE(Covered(7));
  dictation().BackLabel_MouseUp(7, vbRightButton);
  EXPECT_TRUE(Covered(7));
}

// A finished sentence reopened by a right click has no pointed word: "提示" then takes no points,
// keeps the free style, and the word typed still uncovers the word covered again.
TEST_F(ReverseDictationTest, TheHintButtonWithoutAPointedWordChargesNothing) {
  Open({kBoy});
  TypeEveryWord();
  ASSERT_TRUE(form().Picture7(elements::kCompletionBubble).Visible());
  // A right click on an uncovered word covers it again, and the completion bubble goes because the
  // sentence is no longer finished.
  dictation().BackLabel_MouseUp(5, vbRightButton);
  ASSERT_TRUE(Covered(5));
  ASSERT_FALSE(form().Picture7(elements::kCompletionBubble).Visible());
  // Score, caption and style are noted after the reopening, so the comparisons below measure the
  // effect of the hint button alone.
  const QString score = form().SenFractionLabel->Caption();
  const QString caption = form().Label1(elements::kReverseTypingCaption).Caption();
  const int style = state().BackPointMode;
  dictation().BackModeCommand_MouseDown(4, vbLeftButton);
  dictation().BackModeCommand_MouseUp(4, vbLeftButton);
  EXPECT_EQ(form().SenFractionLabel->Caption(), score) << "no charge";
  EXPECT_EQ(state().BackPointMode, style) << "no change of style";
  EXPECT_EQ(form().Label1(elements::kReverseTypingCaption).Caption(), caption);
  // Word 5 is the only one covered, and in the free style the typed word finds it without any
  // pointer.
  Type(QStringLiteral("boy"));
  Press(u' ');
  EXPECT_FALSE(Covered(5)) << "the typed word is matched";
}

TEST_F(ReverseDictationTest, HoldingTheHintButtonShowsTheSentenceThenStepsOnRelease) {
  Open({kBoy});
  dictation().BackModeCommand_MouseDown(4, vbLeftButton);
  // The letters appear only after the button has been held for a while, so the session's clock is
  // moved on between press and release.
  session->Advance(350);
  EXPECT_EQ(form().BackLabel(3).ForeColor(), RGB(0, 0, 0)) << "every covered word shows its letters";
  // Holding changes only the colour of the letters; the cover is the back colour, so the words
  // still have to be typed.
  EXPECT_TRUE(Covered(3));
  dictation().BackModeCommand_MouseUp(4, vbLeftButton);
  EXPECT_TRUE(form().WordCuePicture->Visible());
  EXPECT_EQ(state().BackPointMode, 1);
}

// In a test the progress group ("完成：", the count, the bar) counts the sentences where the panel's
// counter stands: the counter gives way to it, as fill-in dictation's does, and comes back in
// practice. The box's caption stands over the box.
TEST_F(ReverseDictationTest, TheCounterGivesWayToTheProgressGroupInATestAndTheCaptionStandsOverTheBox) {
  Open({kBoy, kAbout}, 1, 1);
  const Label& counter = form().Label1(elements::kReverseCounter);
  const PictureBox& progress = form().Picture7(elements::kDictationProgressStrip);
  EXPECT_TRUE(progress.Visible());
  EXPECT_FALSE(counter.Visible());
  Form2& menus = *session->app.Form2;
  // Switches the open sentence between practice and test without reopening it, so the panel must
  // rearrange itself on the menu click alone.
  emit menus.BackTestSet(0).Click(0);
  EXPECT_FALSE(progress.Visible());
  EXPECT_TRUE(counter.Visible());
  EXPECT_EQ(counter.Caption(), QStringLiteral("1 / 2"));
  emit menus.BackTestSet(1).Click(1);
  EXPECT_FALSE(counter.Visible());

  const Label& caption = form().Label1(elements::kReverseTypingCaption);
  const TextBox& box = *form().BackText;
  const PictureBox& area = form().Picture7(elements::kReverseTypingArea);
  EXPECT_EQ(caption.Caption(), QStringLiteral("在此输入听到的单词："));
  EXPECT_GE(caption.Top(), 0);
  EXPECT_LE(caption.Top() + caption.Height(), box.Top()) << "the caption over the box, not under it";
  EXPECT_LE(box.Top() + box.Height(), area.Height());
}

// A sentence without words (a number and a full stop, a lone space, no tokens at all) has nothing
// to cover: it shows as it is with the pointer past its end; what is typed stays in the box and
// neither "\", the fill button nor the pointer keys find a word to fill in, judge or move to; a redo
// shows it complete at once and the space goes on. A practice run writes nothing into the lesson.
TEST_F(ReverseDictationTest, ASentenceWithoutWordsShowsAsItIsAndItsKeysWriteNothing) {
  // Two tokens, one token and none. With no word to stop at, the pointer rests one past the end:
  // at 3, 2 and 1.
  const QStringList lesson = {SentenceRecord({"123", "."}), SentenceRecord({" "}), SentenceRecord({})};
  // Gives an empty array if the file cannot be opened; the check on the first reading keeps two
  // failed readings from passing as equal.
  auto bytes = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  for (int f = 1; f <= 3; ++f) {
    SCOPED_TRACE(f);
    Open(lesson, f);
    // Kept from the start because LessonPath follows the current lesson, which has changed by the
    // end of the third round.
    const QString path = LessonPath();
    const QByteArray before = bytes(path);
    ASSERT_FALSE(before.isEmpty());
    const int tokens = state().SenWordCount;
    // With no tokens the loop does not run and the answer is true.
    auto nothingCovered = [&] {
      for (int i = 1; i <= tokens; ++i) {
        if (Covered(i)) return false;
      }
      return true;
    };
    // These references belong to the session made by this round's Open, so they are taken inside
    // the loop.
    PictureBox& completion = form().Picture7(elements::kCompletionBubble);
    PictureBox& wordRight = form().Picture7(elements::kWordRightBubble);
    EXPECT_TRUE(nothingCovered());
    EXPECT_EQ(state().BackPointIndex, tokens + 1) << "no word to point at";
    EXPECT_EQ(form().BackText->Text(), QString());
    EXPECT_FALSE(completion.Visible());
    EXPECT_FALSE(wordRight.Visible());

    // The "a" and both spaces go into the box, while the "\" is swallowed and adds nothing, which
    // leaves "a" followed by two spaces.
    for (QChar c : QStringLiteral("a \\ ")) Press(c);
    EXPECT_EQ(form().BackText->Text(), QStringLiteral("a  ")) << "typed as it is; the \"\\\" fills in no word";
    dictation().BackModeCommand_MouseUp(7, vbLeftButton);  // the fill button
    // F6, which moves on after a failed test sentence, must leave the sentence number as it is
    // here.
    for (int key : {keys::kLeft, keys::kRight, keys::kF5, keys::kF5, keys::kF6, keys::kF10}) Key(key);
    dictation().BackText_MouseUp(vbRightButton);
    EXPECT_EQ(state().f, f);
    EXPECT_EQ(state().BackPointIndex, tokens + 1);
    EXPECT_TRUE(nothingCovered());
    EXPECT_FALSE(wordRight.Visible()) << "no word was judged right";
    EXPECT_FALSE(completion.Visible());
    EXPECT_FALSE(SoundNames().contains(QStringLiteral("Wrong.wav"))) << "nor wrong";
    EXPECT_TRUE(dialogs().Log().empty());

    // The redo looks for a covered word, finds none and so reaches completion, after which the
    // space has a sentence to leave.
    Key(keys::kF12);
    EXPECT_TRUE(completion.Visible()) << "redone, the sentence is complete at once";
    EXPECT_FALSE(form().Label1(elements::kReverseCompletionText).Caption().isEmpty());
    Key(keys::kSpace);
    EXPECT_FALSE(completion.Visible());
    if (f < 3) {
      EXPECT_EQ(state().f, f + 1) << "the space goes on to the next sentence";
    } else {
      EXPECT_EQ(state().LessonIndex, 2) << "after the last sentence, to the next lesson";
    }
    EXPECT_EQ(bytes(path), before) << "a practice run writes nothing into the lesson";
    EXPECT_TRUE(dialogs().Log().empty());
  }
}

}  // namespace
}  // namespace sundrel
