// Fill-in dictation (mode 4): the sentence score and its charges, the typing and the word check,
// the sentence end with its pass in test mode (record, lesson file, count, the lesson's star), the
// completion texts, the results panel and the clearing of results.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/new_word_marks.h"
#include "presentation/current_sentence.h"
#include "modes/study_mode.h"
#include "platform/media/interface_sound.h"
#include "support/study_fixture.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::StudySession;

// The pieces form field 1 and the tail the rest, split at "#". Counted from 1, the default tail
// gives field 2 "中文", field 3 "1" and field 4 "2", and leaves field 5 (the note) and field 6 (the
// done flag) empty. A tail of "#中文#1#2##1#######" puts "1" in field 6 and so makes a sentence
// already done.
QString Sentence(const QStringList& pieces, const QString& tail = QStringLiteral("#中文#1#2#######")) {
  return testing::SentenceRecord(pieces, tail);
}

// n words "w1" .. "wn" with blanks between them.
QString Words(int n) {
  // Blanks between words are pieces of their own. Words(2) gives "wa", " ", "wb", ".", so the
  // words stand at pieces 1 and 3, the numbers that CurrentBlankIndex and the word labels use.
  QStringList pieces;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) pieces << QStringLiteral(" ");
    // The suffix is a letter, "wa" for 1 and "wb" for 2. A digit would not be part of a plain
    // word: the piece "123" further down counts as no word at all. Letters last up to n = 26.
    pieces << QStringLiteral("w%1").arg(QChar(u'a' + i - 1));
  }
  pieces << QStringLiteral(".");
  return Sentence(pieces);
}

// Fixture that drives the dictation code against a real lesson file and a real results file in a
// copied folder, with faked sounds and scripted dialogs. A test calls Open first, then changes
// shared state or labels directly, types through Type or TypeAll, and compares the form, the state
// and the files on disk. The accessors all reach through the session, so none may be used before
// Open.
class DictationTest : public ::testing::Test {
 protected:
  // The sample folder's copy, so that the open lesson has its file, in mode 4.
  void Open(const QStringList& records, int f = 1, int testMode = 0) {
    // Each call builds a new session on a new folder copy and then drops the old one, so a test
    // may call Open in a loop without one round's files or state reaching the next. References
    // taken from the old session are dead afterwards.
    session = std::make_unique<StudySession>(QStringList(), StudyMode::DictationTest, false,
                                             std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
    // Mode and pass mark are set before the lesson, so that its first sentence is already shown
    // under them. A test that relies on what happens on showing a sentence needs this order.
    state().WriteTestMode = testMode;
    state().SetFraction = 80;
    session->SetLesson(records, f);
    // The loader's count of the sentences done.
    int done = 0;
    // The comparison adds 1 or 0. A record too short to have a field 6 gives an empty string and
    // counts as not done.
    for (const QString& record : records) done += lesson::Field(record, 6).value_or(QString()) == QStringLiteral("1");
    form().WriteCountLabel->SetCaption(QString::number(done));
    // Puts the same records on disk as in memory, so SavedRecords can serve as the "before"
    // picture. A failed assertion here returns from Open only; the calling test runs on.
    ASSERT_TRUE(session->app.library().SaveData()) << "the lesson must be saved as it is shown";
    // Drops the sounds played while opening, so that a test sees just those its own steps cause.
    sounds().played.clear();
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Dictation& dictation() { return session->app.dictation(); }
  FakeInterfaceSound& sounds() { return session->platform.fakeSounds; }
  ScriptedDialogs& dialogs() { return session->platform.dialogs; }
  // Worked out anew at each call from the current book and lesson index, so it follows a test that
  // changes either.
  QString LessonPath() { return session->app.library().LessonPath(state().CurrentBook, state().LessonIndex); }
  QStringList SavedRecords() {
    // A file that cannot be read is treated as empty text, so a lost lesson shows up as a failed
    // comparison and not as a crash.
    return lesson::SplitRecords(lesson::ReadLessonFile(LessonPath()).value_or(QString()));
  }
  QString ResultsPath() { return session->folder->FilePath("SETTING/Results/" + state().CurrentBook + ".dat"); }
  // The results live twice, in the book's file and in LessonResultsData. Both are set together,
  // since a test that changed one alone would start with a file and a memory copy that disagree.
  void WriteResults(const QString& text) {
    session->folder->WriteRtf("SETTING/Results/" + state().CurrentBook + ".dat", text);
    state().LessonResultsData = text;
  }
  QString ReadResults() { return lesson::ReadLessonFile(ResultsPath()).value_or(QString()); }
  // Replaces the whole text of the box instead of adding to it. Typing on is therefore written as
  // a longer string: "appl" followed by "apple" stands for one more letter.
  void Type(const QString& text) { form().WriteWordText->SetText(text); }
  QStringList SoundNames() {
    QStringList names;
    // Cuts at the last slash and then at the last backslash, so the bare file name comes out
    // whichever separator the path uses.
    for (const QString& path : sounds().played) names << path.section(u'/', -1).section(u'\\', -1);
    return names;
  }
  // Every blank of the sentence typed right, each followed by a blank.
  void TypeAll() {
    // The loop ends when the box is hidden, which is how a finished sentence looks, or when f
    // changes because a done sentence moved on by itself. Without the second test it would go on
    // to type the next sentence too. The guard of 100 stops a box that never accepts its word.
    const int f = state().f;
    for (int guard = 0; form().WriteWordText->Visible() && state().f == f && guard < 100; ++guard)
      Type(form().WriteWordLabel(state().CurrentBlankIndex).Caption() + QStringLiteral(" "));
  }
  QString CompletionText() { return form().Label1(72).Caption(); }

  // Null until Open has run.
  std::unique_ptr<StudySession> session;
};

// Calls the five charging methods directly for sentences on both sides of each band edge. The
// bands are up to 5 blanks, 6 to 10, and 11 or more; a count of 0 falls in the first.
TEST_F(DictationTest, ChargesFollowTheLengthBand) {
  struct Case {
    int blanks;
    int small, word, whole, wrong, english;
  };
  // Columns after the blank count are points taken off. With 6 blanks a whole-sentence hint costs
  // 50, so 100 becomes 50. The charge for showing the English is 10 in every band.
  const Case cases[] = {{0, 3, 15, 70, 10, 10}, {5, 3, 15, 70, 10, 10}, {6, 2, 10, 50, 5, 10},
                        {10, 2, 10, 50, 5, 10}, {11, 1, 5, 30, 3, 10}};
  Open({Words(2)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blanks);
    // The order must match the expected array below, as the two are paired by index.
    const std::pair<const char*, std::function<void()>> charges[] = {
        {"small", [&] { dictation().ChargeCuePenalty(); }},
        {"word", [&] { dictation().ChargeWordCue(); }},
        {"whole", [&] { dictation().SetShowEnglish(); }},
        {"wrong", [&] { dictation().WordCheck(); }},
        {"English", [&] { dictation().ChargeEnglishCue(); }},
    };
    const int expected[] = {c.small, c.word, c.whole, c.wrong, c.english};
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(charges[k].first);
      // The score carries over from one charge to the next, so it is put back to 100 before each;
      // otherwise the second charge would be checked against a reduced score.
      form().SenFractionLabel->SetCaption(QStringLiteral("100"));
      // The band follows this stored count, not the two words really on show, so one opened
      // sentence serves for all cases.
      state().SenBlankCount = c.blanks;
      charges[k].second();
      EXPECT_EQ(form().SenFractionLabel->Caption(), QString::number(100 - expected[k]));
    }
  }
  // The counters are not reset between cases. Five rounds give 5 small cues and 5 wrong words,
  // while the word cues rise by three a round to 15.
  EXPECT_EQ(form().NextCueCountLabel->Caption(), QStringLiteral("5"));
  EXPECT_EQ(form().WordCueCountLabel->Caption(), QStringLiteral("15"));
  EXPECT_EQ(form().WrongCountLabel->Caption(), QStringLiteral("5"));
}

TEST_F(DictationTest, TwoWholeSentenceHintsOnAShortSentenceScoreBelowZero) {
  // Four words lie in the short band, where a whole-sentence hint costs 70. Two of them give 100 -
  // 140 = -40: the score has no floor at zero.
  Open({Words(4), Words(4)}, 1, 1);
  dictation().SetShowEnglish();
  dictation().SetShowEnglish();
  TypeAll();
  EXPECT_TRUE(CompletionText().startsWith(QStringLiteral("您的本句得分为-40分"))) << CompletionText().toStdString();
  EXPECT_TRUE(SoundNames().contains(QStringLiteral("SenWrong.wav")));
}

TEST_F(DictationTest, AWordCommitsBySurfaceOrBaseFormInAnyCaseAfterATerminator) {
  // The first piece holds the surface form "Apples" and the base form "apple", parted by "=".
  // Either one is accepted as the answer.
  const QString record = Sentence({"Apples=apple", " ", "fall", "."});
  // Each entry joins one spelling with another terminator, so that blank, full stop, exclamation
  // mark, comma and question mark are all tried along with mixed case.
  for (const QString& typed : {QStringLiteral("APPLES "), QStringLiteral("apple."), QStringLiteral("Apple!"),
                              QStringLiteral("apples,"), QStringLiteral("aPPle?")}) {
    SCOPED_TRACE(typed.toStdString());
    Open({record, record});
    Type(typed);
    // The next blank is 3 and not 2, because piece 2 is the space between the words.
    EXPECT_EQ(state().CurrentBlankIndex, 3) << "the box moves on to the next blank";
    EXPECT_TRUE(form().WriteWordText->Text().isEmpty());
    EXPECT_EQ(form().WriteWordLabel(1).ForeColor(), RGB(0, 0, 0)) << "the word shows";
    EXPECT_FALSE(form().WriteWordLine(1).Visible());
    EXPECT_EQ(SoundNames().last(), QStringLiteral("WordRight.wav"));
    EXPECT_EQ(form().WrongCountLabel->Caption(), QStringLiteral("0"));
    EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("100"));
  }
}

TEST_F(DictationTest, ATerminatorBeforeTheWordIsLongEnoughOnlyTypes) {
  Open({Sentence({"Apples=apple", " ", "fall", "."})});
  // "app" is shorter than both accepted forms, so the blank after it is not taken as the end of
  // the word. The text stays as typed, nothing is charged, and the only sound is that of a key.
  Type(QStringLiteral("app "));
  EXPECT_EQ(form().WriteWordText->Text(), QStringLiteral("app "));
  EXPECT_EQ(state().CurrentBlankIndex, 1);
  EXPECT_EQ(SoundNames(), QStringList{QStringLiteral("type.wav")});
  EXPECT_EQ(form().WrongCountLabel->Caption(), QStringLiteral("0"));
}

TEST_F(DictationTest, AWrongLetterIsSelectedCountedAndCharged) {
  Open({Sentence({"Apples=apple", " ", "fall", "."})});
  // All five letters of the base form are there, but without a terminator the word is not
  // committed and the box stays on blank 1.
  Type(QStringLiteral("apple"));
  EXPECT_TRUE(form().Picture7(38).Visible()) << "the base form is right and waits for its terminator";
  // The sixth letter fits neither "apples" nor "apple". It sits at offset 5, counted from 0, and
  // is selected with length 1, so the learner's next key replaces it.
  Type(QStringLiteral("applex"));
  EXPECT_EQ(form().WrongCountLabel->Caption(), QStringLiteral("1"));
  EXPECT_EQ(form().WriteWordText->SelStart(), 5);
  EXPECT_EQ(form().WriteWordText->SelLength(), 1);
  EXPECT_EQ(state().wnt, 5);
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("90")) << "two words: the short band";
  EXPECT_TRUE(form().Picture7(34).Visible());
  EXPECT_FALSE(form().Picture7(38).Visible());
  EXPECT_EQ(SoundNames().last(), QStringLiteral("wrong.wav"));
  EXPECT_EQ(state().CurrentBlankIndex, 1);
}

TEST_F(DictationTest, ReadAfterSpellingOpensTheCardUnderTheBoxOncePerBlank) {
  Open({Sentence({"Apples=apple", " ", "fall", "."})});
  // The card opens only because this menu option is on; the steps below complete the same word
  // twice.
  session->app.Form2->WriteReadWord->SetChecked(true);
  // One letter short first, so that the next text is the step that completes the word.
  Type(QStringLiteral("appl"));
  Type(QStringLiteral("apple"));
  auto& card = *session->app.wordCard().Window;
  EXPECT_TRUE(card.isVisible());
  EXPECT_FLOAT_EQ(form().Picture7(38).Top(), -380) << "the word-right bubble out of the card's way";
  // The card is a window of its own, so its place is the sum of the form's, the picture's and the
  // box's offsets, plus the box's height and a gap of 30.
  EXPECT_FLOAT_EQ(card.Top(), form().Top() + form().WriteWordModePicture->Top() + form().WriteWordText->Top() +
                                  form().WriteWordText->Height() + 30);
  // The card is hidden by hand before the word is shortened and completed again; if the blank were
  // read a second time, the card would be visible once more.
  session->app.wordCard().HideWordPictureForm();
  Type(QStringLiteral("appl"));
  Type(QStringLiteral("apple"));
  EXPECT_FALSE(card.isVisible()) << "retyping the same blank does not read it again";
}

TEST_F(DictationTest, BackslashAndALeftClickFillLettersInPracticeAndOnlyWarnInTest) {
  Open({Sentence({"Tom", " ", "ran", "."})});
  // The handler takes the key by reference and sets it to 0, which keeps the backslash itself out
  // of the text. The variable must be set again before each further press.
  int ascii = '\\';
  dictation().WriteWordText_KeyPress(ascii);
  EXPECT_EQ(ascii, 0) << "the key is swallowed";
  EXPECT_EQ(form().WriteWordText->Text(), QStringLiteral("T"));
  // A left click in the box does the same as the backslash: the key gave "T", the click makes it
  // "To".
  dictation().WriteWordText_MouseUp(vbLeftButton);
  EXPECT_EQ(form().WriteWordText->Text(), QStringLiteral("To"));
  dictation().WriteWordText_MouseUp(vbLeftButton);
  ascii = '\\';
  dictation().WriteWordText_KeyPress(ascii);
  EXPECT_EQ(state().CurrentBlankIndex, 3) << "the whole word commits";

  // Switched in the state and not through the menu, because the menu starts the sentence over and
  // would change the text captured just below.
  state().WriteTestMode = 1;
  const QString before = form().WriteWordText->Text();
  // Press 0 is the key and press 1 the click. The log is emptied for each, so a size of 1 proves
  // that each way warns exactly once.
  for (int press = 0; press < 2; ++press) {
    dialogs().ClearLog();
    ascii = '\\';
    if (press == 0) dictation().WriteWordText_KeyPress(ascii);
    if (press == 1) dictation().WriteWordText_MouseUp(vbLeftButton);
    ASSERT_EQ(dialogs().Log().size(), 1u);
    EXPECT_EQ(dialogs().Log()[0].prompt, QStringLiteral("测试模式下请使用键盘进行输入"));
    EXPECT_EQ(form().WriteWordText->Text(), before);
  }
}

TEST_F(DictationTest, InTestModeTheScoreDecidesAndAPassStoresTheNoteAndTheDoneFlag) {
  // Field 5 starts as "old" and field 6 as "x", so a write to either is visible. The filled fields
  // around them, such as 1.5 and 7, show whether anything else was touched.
  const QString tail = QStringLiteral("#中文#1.5#2.5#old#x#7#8#########");
  const QStringList lesson = {Sentence({"Go", "."}, tail), Sentence({"Stop", "."}, tail)};
  Open(lesson, 1, 1);
  const QStringList before = SavedRecords();

  // 79 against a pass mark of 80: told why, nothing written.
  form().SenFractionLabel->SetCaption(QStringLiteral("79"));
  // The note holds all the characters that structure a record or a lesson file (#, *, ^ and $).
  // Stored raw, they would split the record in the wrong place when it is read back.
  form().SenNoteText->SetText(QStringLiteral("a#b*c^d$e"));
  // The sentence has a single word, so this one entry ends it and triggers the decision on the
  // score.
  Type(QStringLiteral("go "));
  EXPECT_EQ(CompletionText(), QStringLiteral("您的本句得分为79分，低于设定的过关分数80分，您未能过关，请按空格键重做当前句子"));
  EXPECT_TRUE(SoundNames().contains(QStringLiteral("SenWrong.wav")));
  EXPECT_EQ(SavedRecords(), before);
  EXPECT_EQ(form().BasicLabel(1).Caption(), lesson[0]);

  // Space starts it again at 100; 80 passes.
  session->app.commands().Form_KeyDown(32, 0);
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("100"));
  EXPECT_TRUE(form().WriteWordText->Visible());
  // Exactly the pass mark: with SetFraction at 80, a score of 80 passes and 79 does not.
  form().SenFractionLabel->SetCaption(QStringLiteral("80"));
  Type(QStringLiteral("go "));
  const QString stored = form().BasicLabel(1).Caption();
  // Each separator is replaced by its full-width twin, which looks alike to the reader but does
  // not split the record.
  EXPECT_EQ(lesson::Field(stored, 5), QStringLiteral("a＃b＊c＾d＄e")) << "no separator reaches field 5";
  EXPECT_EQ(lesson::Field(stored, 6), QStringLiteral("1"));
  QString expected = lesson[0];
  // The expected record is built from the old one by changing fields 5 and 6 alone, so the
  // comparison covers every other character as well.
  expected.replace(QStringLiteral("#old#x#"), QStringLiteral("#a＃b＊c＾d＄e#1#"));
  EXPECT_EQ(stored, expected) << "every other field byte for byte";
  // Read back from disk: the passed record is stored and its neighbour is unchanged.
  EXPECT_EQ(SavedRecords(), (QStringList{expected, lesson[1]}));
  EXPECT_EQ(state().S4, "1");
  EXPECT_TRUE(form().Picture7(elements::kDictationDoneBanner).Visible());
  EXPECT_EQ(form().Label1(27).Caption(), QStringLiteral("1 / 2"));
  EXPECT_EQ(CompletionText(), QStringLiteral("您的本句得分为80分，您已完成本句听写，请按空格键进入下一句"));
}

TEST_F(DictationTest, PracticeWritesNothingAndADoneSentenceMovesOnWithoutAWrite) {
  const QString done = Sentence({"Go", "."}, QStringLiteral("#中文#1#2##1#######"));
  // The done sentence is in the middle, so there is a following sentence to move on to.
  Open({Words(2), done, Words(2)});
  TypeAll();
  EXPECT_EQ(form().BasicLabel(1).Caption(), Words(2)) << "practice stores nothing";
  EXPECT_TRUE(CompletionText().startsWith(QStringLiteral("句子拼写完成")));

  // The same session goes on in test mode; the sentence must then be shown again, since setting
  // the state alone does not rebuild the blanks for the new sentence.
  state().WriteTestMode = 1;
  state().f = 2;
  session->app.presentation().ShowCurrentSen();
  const QStringList before = SavedRecords();
  // TypeAll stops as soon as f changes, so the third sentence is left untyped.
  TypeAll();
  EXPECT_EQ(state().f, 3) << "straight on to the next sentence";
  EXPECT_EQ(SavedRecords(), before);
}

TEST_F(DictationTest, AtTheLastSentenceADoneSentenceWithoutWordsWaitsForTheLearner) {
  // "123" offers no word to type, so the sentence counts as finished as soon as it is shown. That
  // is why the test types nothing after Open.
  const QString wordless = Sentence({"123", "."}, QStringLiteral("#中文#1#2##1#######"));
  Open({Words(2), wordless}, 2, 1);
  EXPECT_EQ(state().f, 2);
  EXPECT_TRUE(form().Picture7(elements::kDictationDoneBubble).Visible());
  EXPECT_FALSE(form().WriteWordText->Visible());
}

TEST_F(DictationTest, CompletionTextsFollowTheWayTheLastWordWasEntered) {
  // One row for each input code: the full text when another sentence follows, and the two halves
  // of the last sentence's text, between which the action is inserted.
  struct Row {
    int code;
    const char16_t* next;
    const char16_t* head;
    const char16_t* tail;
  };
  // Codes 0 and 11 give the same texts as 2, the plain typing case, and 9 the same as 6.
  const Row rows[] = {
      {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子", u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
      {2, u"句子拼写完成，请按空格键进入下一句，或按F12键重做", u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
      {3, u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子", u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
      {4, u"句子填写完成，请继续按方向键右进入下一句，或按住方向键左重做当前句子", u"句子填写完成，当前句为最后一句，继续按方向键右将", u"，按住方向键左可以重做"},
      {5, u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子", u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
      {6, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子", u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
      {7, u"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子", u"句子填写完成，当前句为最后一句，继续按F8键将", u"，按F12键可以重做"},
      {8, u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子", u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
      {9, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子", u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
      {10, u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子", u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
      {0, u"句子拼写完成，请按空格键进入下一句，或按F12键重做", u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
      {11, u"句子拼写完成，请按空格键进入下一句，或按F12键重做", u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
  };
  Open({Words(2), Words(2)});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    state().InputMethodCode = row.code;
    // Whether a sentence follows is read from this button: enabled means there is a next one,
    // disabled means the last. The test switches it by hand instead of moving through the lesson.
    form().SenNextCommand->SetEnabled(true);
    dictation().SetWritePicture();
    EXPECT_EQ(CompletionText(), QString::fromUtf16(row.next));
    form().SenNextCommand->SetEnabled(false);
    for (const bool autoNext : {false, true}) {
      // At the last sentence this option chooses the inserted action: on to the next lesson when
      // checked, back to the first sentence when not.
      session->app.Form2->AutoNextLesson->SetChecked(autoNext);
      dictation().SetWritePicture();
      const QString action = autoNext ? QStringLiteral("进入下一课") : QStringLiteral("返回首句");
      EXPECT_EQ(state().LastSenActionText, action);
      EXPECT_EQ(CompletionText(), QString::fromUtf16(row.head) + action + QString::fromUtf16(row.tail));
    }
  }
  // The bubble is sized from the text it holds, with 180 to spare, so it has to be measured again
  // after each change of the caption.
  EXPECT_FLOAT_EQ(form().Picture7(elements::kDictationDoneBubble).Width(), form().Label1(72).Width() + 180);
}

TEST_F(DictationTest, TheLastUndoneSentenceStarsTheLessonAndOpensTheResults) {
  const QString done = Sentence({"Go", "."}, QStringLiteral("#中文#1#2##1#######"));
  // Sentence 1 is done already, so passing sentence 2 completes the lesson.
  Open({done, Words(2)}, 2, 1);
  form().Label1(elements::kSentenceStudyTitle).SetCaption(QStringLiteral("第一课"));
  // The first entry begins with the same title as the second. Only a match of the whole entry
  // between its "^" signs stars 第一课 and leaves 第一课练习 alone.
  WriteResults(QStringLiteral("^☆第一课练习^☆第一课^☆第二课^"));
  TypeAll();
  EXPECT_EQ(CompletionText(), QStringLiteral("您的本句得分为100分，恭喜您已完成本课听写"));
  EXPECT_EQ(ReadResults(), QStringLiteral("^☆第一课练习^★第一课^☆第二课^")) << "only its own entry";
  EXPECT_TRUE(form().ResultsPicture->Visible());
  EXPECT_TRUE(form().Option1->Value()) << "every sentence done: the book page";
  EXPECT_TRUE(form().Picture7(9).Visible());
  EXPECT_EQ(form().List1->List(0), QStringLiteral("本课已听写完成"));
}

TEST_F(DictationTest, WhileFilteredAPassWritesItsOwnCopyAndTheStarWaitsForTheWholeLesson) {
  // Identical texts are used on purpose: a search for the record by its content would find the
  // first copy, so only the index mapping can lead to the right one.
  const QString same = Words(2);
  Open({same, same}, 1, 1);
  form().Label1(elements::kSentenceStudyTitle).SetCaption(QStringLiteral("第一课"));
  WriteResults(QStringLiteral("^☆第一课^"));
  // Filtered: sentence 1 shown stands for the second of the two identical records.
  form().Label2.Load(1);
  form().Label2.Load(2);
  form().Label2(1).SetCaption(same);
  form().Label2(2).SetCaption(same);
  state().ShowLessonMode = 1;
  // Two counts are in play while filtered: the whole lesson has two sentences, the filtered view
  // one. The star must depend on the first.
  state().FullSenCount = 2;
  // Entry 0 is a filler, as sentences count from 1. Entry 1 holds 2: the first sentence shown is
  // record 2 of the full lesson.
  state().FilteredSourceIndex = {0, 2};
  form().SenCountLabel->SetCaption(QStringLiteral("1"));
  state().AllSenCount = 1;
  // Shows the sentence anew under the filter before it is typed.
  session->app.presentation().ShowCurrentSen();
  TypeAll();
  EXPECT_EQ(form().Label2(1).Caption(), same) << "no other sentence's record";
  EXPECT_EQ(lesson::Field(form().Label2(2).Caption(), 6), QStringLiteral("1"));
  // The only sentence in view has passed, but record 1 of the full lesson has not, so the star
  // stays empty and the results panel stays closed.
  EXPECT_EQ(ReadResults(), QStringLiteral("^☆第一课^")) << "half the lesson is not the lesson";
  EXPECT_FALSE(form().ResultsPicture->Visible());
}

TEST_F(DictationTest, APassThatCannotBeSavedIsNotShownAsStored) {
  Open({Words(2), Words(2)}, 1, 1);
  // The lesson file's place taken by a folder: the save cannot replace it.
  const QString path = LessonPath();
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkdir(path));
  TypeAll();
  // The record in memory, the banner and the count all keep their state from before the pass, so
  // the form never claims more than the file holds. The completion text tells the learner instead.
  EXPECT_TRUE(form().BasicLabel(1).Caption() == Words(2));
  EXPECT_NE(state().S4, "1");
  EXPECT_FALSE(form().Picture7(elements::kDictationDoneBanner).Visible());
  EXPECT_EQ(form().WriteCountLabel->Caption(), QStringLiteral("0"));
  EXPECT_TRUE(CompletionText().contains(QStringLiteral("未能保存")));
}

TEST_F(DictationTest, TheResultsPanelListsTheLessonsSentencesAndTheBooksLessons) {
  // Nine sentences with the first three done, which gives the panel six lines of open sentences
  // and three of finished ones.
  QStringList lesson;
  for (int i = 1; i <= 9; ++i) {
    const QString done = i <= 3 ? QStringLiteral("1") : QString();
    // The letter starts at "b" for i = 1, so every sentence has a different text and a line in the
    // list can be told from the others.
    lesson << Sentence({QStringLiteral("Word%1").arg(QChar(u'a' + i)), "."},
                       QStringLiteral("#中文#1#2##") + done + QStringLiteral("#######"));
  }
  Open(lesson, 1, 1);
  WriteResults(QStringLiteral("^★A^☆B^☆C^"));
  dictation().ShowResults();
  ASSERT_EQ(form().List1->ListCount(), 6);
  // Lines carry the sentence's number in the lesson, not its place in the list, so the first open
  // one reads "4.".
  EXPECT_EQ(form().List1->List(0), QStringLiteral("4.") + form().EnglishTextLabel(4).Caption());
  EXPECT_EQ(form().List2->ListCount(), 3);
  EXPECT_EQ(form().List3->ListCount(), 1);
  EXPECT_EQ(form().List3->List(0), QStringLiteral("A"));
  EXPECT_EQ(form().List4->ListCount(), 2);
  EXPECT_EQ(form().Label1(34).Caption(), QStringLiteral("本册共有3课，已听写完成1课"));
  EXPECT_TRUE(form().Option2->Value()) << "sentences left: the lesson page";
  EXPECT_FALSE(form().Picture7(9).Visible());
  const PictureBox& bar = *form().BookProgressPicture;
  const PictureBox& fill = *form().BookWidthPicture;
  // The fill keeps its own width and is slid along the bar, so progress is the place of its right
  // edge. One finished lesson of three puts it at a third; the tolerance of 1 allows for rounding.
  EXPECT_NEAR(fill.Left() + fill.Width(), bar.Width() / 3, 1) << "a third of the bar";

  // A line jumps to its sentence.
  form().List1->SetListIndex(2);
  // List index 2, counted from 0, is the third open sentence. The open ones start at 4, so the
  // jump goes to 6.
  dictation().ResultsList_MouseUp(1);
  EXPECT_EQ(state().f, 6);
  EXPECT_FALSE(form().ResultsPicture->Visible());
}

TEST_F(DictationTest, MissingOrEmptyResultsAndEmptyCountsLeaveEmptyBarsAndWriteNothing) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "empty");
    Open({Words(2)}, 1, 1);
    // The file and its copy in memory are both removed, so that neither can supply an entry.
    if (missing) {
      QFile::remove(ResultsPath());
      state().LessonResultsData = QString();
    } else {
      WriteResults(QString());
    }
    TypeAll();  // the lesson's last sentence: its mark has nowhere to go
    // A missing results file must not be created by the pass, and an existing empty one must stay
    // in place.
    EXPECT_EQ(QFileInfo::exists(ResultsPath()), !missing);
    if (!missing) {
      EXPECT_TRUE(ReadResults().isEmpty());
    }
    EXPECT_EQ(form().Label1(34).Caption(), QStringLiteral("本册共有0课，已听写完成0课"));
    // Moved left by its full width, the fill lies wholly outside the bar. This also covers the
    // count of 0 lessons, where a share cannot be worked out by division.
    EXPECT_FLOAT_EQ(form().BookWidthPicture->Left(), -form().BookWidthPicture->Width()) << "an empty bar";
    EXPECT_EQ(form().List3->List(0), QStringLiteral("没有听写完成的课程"));
  }
  // An empty lesson: an empty sentence bar, nothing to write, keys and typing do nothing harmful.
  auto lessonBytes = [&] {
    QFile file(LessonPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray lessonBefore = lessonBytes();
  // The lesson is emptied in memory only. Its file still holds the earlier records, so any save
  // from here on would show as a change in its bytes.
  session->SetLesson({});
  form().WriteCountLabel->SetCaption(QStringLiteral("0"));
  dictation().ClearToResults();
  EXPECT_FLOAT_EQ(form().WidthPicture->Left(), -form().WidthPicture->Width());
  // With no sentence at all, none is left open, so the list shows the same line as for a finished
  // lesson.
  EXPECT_EQ(form().List1->List(0), QStringLiteral("本课已听写完成"));
  // Key codes for space, right arrow, down arrow, F12 and backslash, the keys that move on, redo
  // or fill in; with no sentence they have nothing to work on.
  for (int key : {32, 39, 40, 123, 220}) session->app.commands().Form_KeyDown(key, 0);
  Type(QStringLiteral("x "));
  EXPECT_EQ(lessonBytes(), lessonBefore);
}

TEST_F(DictationTest, ABookNameIsAPathOnlyAsOneComponent) {
  Open({Words(2)}, 1, 1);
  // A starred lesson one level above the results folder: if a book name led there, "Outside" would
  // appear in the list of finished lessons.
  session->folder->WriteRtf(QStringLiteral("SETTING/Outside.dat"), QStringLiteral("^★Outside^"));
  // Joined to "SETTING/Results/", each of these names would lead up to SETTING/Outside.dat, with a
  // backslash, with a slash, and by way of a subfolder.
  for (const QString& book : {QStringLiteral("..\\Outside"), QStringLiteral("../Outside"), QStringLiteral("a/../../Outside")}) {
    SCOPED_TRACE(book.toStdString());
    state().CurrentBook = book;
    // The copy in memory is emptied so that the list can be filled only by reading from disk.
    state().LessonResultsData = QString();
    dictation().ShowResults();
    EXPECT_EQ(form().List3->List(0), QStringLiteral("没有听写完成的课程")) << "nothing read from outside its folder";
  }
  EXPECT_EQ(lesson::ReadLessonFile(session->folder->FilePath("SETTING/Outside.dat")), QStringLiteral("^★Outside^"));
}

TEST_F(DictationTest, ClearingTheLessonResetsFlagsAndStarUnlessFiltered) {
  const QString done = Sentence({"Go", "."}, QStringLiteral("#中文#1#2#note#1#######"));
  // Three fields only, so there is no field 6 to clear. The record must come through as it is,
  // without being padded or cut.
  const QString shortRecord = QStringLiteral("^Go$go$$$$$^#中文#1");
  Open({done, done, shortRecord}, 1, 1);
  form().Label1(elements::kSentenceStudyTitle).SetCaption(QStringLiteral("第一课"));
  WriteResults(QStringLiteral("^★第一课^★第二课^"));

  // Filtered: refused, nothing changes, the typing stays.
  state().ShowLessonMode = 1;
  // A half-typed word, to show that a refused clearing does not start the sentence over.
  Type(QStringLiteral("g"));
  const QStringList before = SavedRecords();
  // Command 4 clears the open lesson; command 3, used in a later test, clears the whole book.
  dictation().ResultsSetCommand_Click(4);
  EXPECT_EQ(dialogs().Log().back().prompt, QStringLiteral("请关闭本窗口并切换回“显示全文”模式后再进行清除。"));
  EXPECT_EQ(SavedRecords(), before);
  EXPECT_EQ(state().S4, "1");
  EXPECT_EQ(form().WriteWordText->Text(), QStringLiteral("g"));
  EXPECT_EQ(ReadResults(), QStringLiteral("^★第一课^★第二课^"));

  state().ShowLessonMode = 0;
  dictation().ResultsSetCommand_Click(4);
  // Only field 6 is emptied. The note in field 5 stays, as clearing results does not touch what
  // the learner wrote.
  const QString cleared = Sentence({"Go", "."}, QStringLiteral("#中文#1#2#note########"));
  EXPECT_EQ(SavedRecords(), (QStringList{cleared, cleared, shortRecord})) << "a short record is left as it is";
  EXPECT_EQ(ReadResults(), QStringLiteral("^☆第一课^★第二课^"));
  EXPECT_EQ(form().Label1(27).Caption(), QStringLiteral("0 / 3"));
  EXPECT_FALSE(form().ResultsPicture->Visible());
  EXPECT_EQ(state().S4, "");
  // After a clearing that goes through, the sentence starts again with the full score.
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("100"));
}

// A lesson file that cannot be written: the flags stay in the records, the star in the results,
// and the learner is told that nothing was cleared.
TEST_F(DictationTest, ClearingALessonThatCannotBeSavedKeepsItsFlagsAndSaysSo) {
  const QString done = Sentence({"Go", "."}, QStringLiteral("#中文#1#2#note#1#######"));
  Open({done, done}, 1, 1);
  form().Label1(elements::kSentenceStudyTitle).SetCaption(QStringLiteral("第一课"));
  WriteResults(QStringLiteral("^★第一课^"));
  // The lesson's place holds a folder: the file cannot be replaced.
  ASSERT_TRUE(QFile::remove(LessonPath()));
  ASSERT_TRUE(QDir().mkdir(LessonPath()));
  // Emptied so that the last entry read below surely comes from this clearing.
  dialogs().ClearLog();
  dictation().ResultsSetCommand_Click(4);
  ASSERT_FALSE(dialogs().Log().empty());
  EXPECT_EQ(dialogs().Log().back().prompt, QStringLiteral("课文文件无法保存，成绩没有清除。"));
  // Both records keep their flag in memory too, so the form and the results file still agree that
  // the lesson is done.
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(form().BasicLabel(i).Caption(), done) << i;
  EXPECT_EQ(ReadResults(), QStringLiteral("^★第一课^"));
  EXPECT_EQ(state().S4, "1");
}

TEST_F(DictationTest, ClearingTheBookEmptiesEveryLessonsFlagsAndStars) {
  Open({Words(2)}, 1, 1);
  const QString book = state().CurrentBook;
  QStringList paths;
  // Lesson files are numbered from 1 without gaps, so the first number that is missing ends the
  // list.
  for (int n = 1; session->folder->Exists(QStringLiteral("Book/%1/%2.dat").arg(book).arg(n)); ++n) {
    const QString relative = QStringLiteral("Book/%1/%2.dat").arg(book).arg(n);
    // A lesson file wraps its records in "*", and what follows the last "*" is no record. The tail
    // is there to show that clearing writes it back.
    session->folder->WriteRtf(relative, QStringLiteral("*") + Sentence({"Go", "."}, QStringLiteral("#中文#1#2#n#1#######")) +
                                            QStringLiteral("*tail"));
    paths << relative;
  }
  // With fewer lessons the checks, which begin at the second, would cover little or nothing.
  ASSERT_GE(paths.size(), 3);
  WriteResults(QStringLiteral("^★一^★二^☆三^"));

  // The filtered round comes first, because it must leave every flag and star standing for the
  // second round to clear.
  for (const bool filtered : {true, false}) {
    SCOPED_TRACE(filtered ? "filtered" : "whole lesson");
    state().ShowLessonMode = filtered ? 1 : 0;
    dialogs().ClearLog();
    dictation().ResultsSetCommand_Click(3);
    const auto& log = dialogs().Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].prompt, QStringLiteral("如果当前教材内的课程过多，清除成绩可能需要较长时间"));
    EXPECT_EQ(log[0].Icon(), vbInformation);
    if (filtered) {
      // Two dialogs in all: the notice about the time it may take, which comes in both rounds, and
      // one more, after which nothing has changed.
      EXPECT_EQ(log.size(), 2u);
      EXPECT_EQ(ReadResults(), QStringLiteral("^★一^★二^☆三^"));
      // The list counts from 0 and the lessons from 1, so lesson n is paths[n - 1].
      for (int n = 2; n <= paths.size(); ++n) {
        const QString text = lesson::ReadLessonFile(session->folder->FilePath(paths[n - 1])).value_or(QString());
        EXPECT_EQ(lesson::Field(lesson::SplitRecords(text).value(0), 6), QStringLiteral("1")) << "unchanged";
      }
      continue;
    }
    EXPECT_EQ(log.back().prompt, QStringLiteral("本册成绩清除完毕"));
    EXPECT_EQ(log.back().Icon(), vbInformation);
    EXPECT_EQ(ReadResults(), QStringLiteral("^☆一^☆二^☆三^"));
    for (int n = 2; n <= paths.size(); ++n) {
      const QString text = lesson::ReadLessonFile(session->folder->FilePath(paths[n - 1])).value_or(QString());
      // The whole file text is compared, so a lost note, a moved "*" or a dropped tail would fail
      // as well.
      EXPECT_EQ(text, QStringLiteral("*") + Sentence({"Go", "."}, QStringLiteral("#中文#1#2#n########")) +
                          QStringLiteral("*tail"))
          << "the done flag goes, the text after the last \"*\" stays";
    }
  }
}

TEST_F(DictationTest, TheProgressGroupNamesItsCountAndTheDoneIconsTellBeforeTheResultsOpen) {
  const QString done = Sentence({"Go", "."}, QStringLiteral("#中文#1#2#note#1#######"));
  Open({done, Words(2), Words(2)}, 1, 1);
  form().Label1(elements::kDictationProgressCount).SetCaption(QStringLiteral("1 / 3"));
  // Lays out the group from the widths of its texts, so it runs after the count has its caption.
  dictation().PlaceDictationProgress();
  const Label& caption = form().Label1(26);
  const Label& count = form().Label1(elements::kDictationProgressCount);
  EXPECT_EQ(caption.Caption(), QStringLiteral("完成："));
  EXPECT_EQ(caption.parentWidget(), &form().Picture7(27));
  EXPECT_EQ(count.Caption(), QStringLiteral("1 / 3"));
  // The order from left to right is caption, count, bar, and none may overlap the next.
  EXPECT_LE(caption.Left() + caption.Width(), count.Left()) << "the caption stands before the count";
  EXPECT_LT(count.Left() + count.Width(), form().ProgressPicture->Left()) << "and the bar after it";

  struct Case {
    int icon;
    elements::Picture7 notice;
  };
  for (const Case& c : {Case{55, elements::kDictationDoneBanner}, Case{56, elements::kReverseDoneBanner}}) {
    SCOPED_TRACE(c.icon);
    Image& icon = form().IconImage(c.icon);
    EXPECT_EQ(icon.parentWidget(), &form().Picture7(c.notice));
    EXPECT_FALSE(icon.Picture().isNull());
    // The panel is hidden again for each icon, so finding it visible afterwards proves that this
    // click opened it.
    form().ResultsPicture->SetVisible(false);
    dialogs().ClearLog();
    emit icon.MouseDown(c.icon, vbLeftButton, 0, 0, 0);
    ASSERT_EQ(dialogs().Log().size(), 1u);
    EXPECT_EQ(dialogs().Log()[0].prompt, QStringLiteral("该句已拼写完成"));
    EXPECT_EQ(dialogs().Log()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(dialogs().Log()[0].Icon(), vbInformation);
    EXPECT_TRUE(form().ResultsPicture->Visible()) << "then the results";
  }
  // The reverse-dictation notice reads like the fill-in one and opens the results as well.
  EXPECT_EQ(form().Label1(154).Caption(), QStringLiteral("本句已听写完成"));
  form().ResultsPicture->SetVisible(false);
  // The signal carries the plain control number, so the enum value is converted for it.
  emit form().Picture7(elements::kReverseDoneBanner).Click(elements::Number(elements::kReverseDoneBanner));
  EXPECT_TRUE(form().ResultsPicture->Visible());
}

TEST_F(DictationTest, CtrlAndTheRightButtonOnAFilledWordToggleItsNewWordMark) {
  struct Case {
    const char* what;
    bool ctrl;
    int button;
    bool marked;  // the first word's mark afterwards, in memory and in the lesson file
  };
  // Only Ctrl together with the right button sets a mark; each of the other rows has one of the
  // two conditions and must leave the word unmarked.
  const Case cases[] = {
      {"Ctrl + right button", true, vbRightButton, true},
      {"right button alone", false, vbRightButton, false},
      {"Ctrl + left button (the key-sentence mark)", true, vbLeftButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open({Words(3)});
    // The click works on a filled word, so the first one is typed before each case.
    Type(QStringLiteral("wa "));
    ASSERT_FALSE(form().WriteWordLine(1).Visible()) << "the first word is filled";
    // Stands in for the held Ctrl key, and is released right after the click so that it cannot
    // affect later steps.
    state().SenSetWord = c.ctrl;
    dictation().WriteWordLabel_MouseUp(1, c.button);
    state().SenSetWord = false;
    EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(1).Caption(), 1), c.marked);
    // The mark must reach the lesson file as well as the record in memory.
    EXPECT_EQ(marks::PieceHasMark(SavedRecords().value(0), 1), c.marked);
    EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(1).Caption(), 3), false) << "only the clicked word";
  }
  // Twice takes the mark off again; a word still blank does nothing.
  state().SenSetWord = true;
  // Goes on from the last case, where the first word is filled and unmarked: the first click sets
  // the mark, the second removes it. Word 3 has not been typed, so the click on it changes
  // nothing.
  dictation().WriteWordLabel_MouseUp(1, vbRightButton);
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(1).Caption(), 1), true);
  dictation().WriteWordLabel_MouseUp(1, vbRightButton);
  dictation().WriteWordLabel_MouseUp(3, vbRightButton);
  state().SenSetWord = false;
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(1).Caption(), 1), false);
  EXPECT_EQ(marks::PieceHasMark(form().BasicLabel(1).Caption(), 3), false);
}

TEST_F(DictationTest, ThePracticeTestAndPassMarkItemsSetTheirValuesInBothMenus) {
  Open({Words(2), Words(2)});
  Form2& menus = *session->app.Form2;
  // A half-typed word and a lowered score give the change of mode something to reset.
  Type(QStringLiteral("w"));
  form().SenFractionLabel->SetCaption(QStringLiteral("70"));
  emit menus.PenStudySet(1).Click(1);
  EXPECT_EQ(state().WriteTestMode, 1);
  EXPECT_TRUE(menus.PenStudySet(1).Checked());
  EXPECT_TRUE(menus.BackTestSet(1).Checked());
  EXPECT_FALSE(menus.BackTestSet(0).Checked());
  EXPECT_EQ(form().SenFractionLabel->Caption(), QStringLiteral("100")) << "test mode starts the sentence again";
  EXPECT_TRUE(form().WriteWordText->Text().isEmpty());
  EXPECT_TRUE(form().Picture7(27).Visible());
  // Back to practice through the other menu, to show that either group sets the mode and the check
  // marks of both.
  emit menus.BackTestSet(0).Click(0);
  EXPECT_EQ(state().WriteTestMode, 0);
  EXPECT_TRUE(menus.PenStudySet(0).Checked());
  EXPECT_FALSE(form().Picture7(27).Visible());

  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Alternates between the twin groups, even items from one and odd from the other. Item i sets
    // 60 + 10 * i, so item 3, chosen in SetPass, gives 90.
    emit (i % 2 ? menus.SetPass(i) : menus.WriteFraSet(i)).Click(i);
    EXPECT_EQ(state().SetFraction, 60 + 10 * i);
    // Exactly one item is checked in each group, the same one in both, whichever menu was used.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(menus.WriteFraSet(k).Checked(), k == i);
      EXPECT_EQ(menus.SetPass(k).Checked(), k == i);
    }
  }
}

// Both menus apply the one table of practice and test; the twins differ only in the timer of the
// automatic hints (the dictation menu's alone) and the reverse-dictation badge (the reverse menu's
// alone).
TEST_F(DictationTest, PracticeAndTestShowTheSameTableFromEitherMenu) {
  // One choice from one of the two menus, with the starting state of the hints and what must
  // follow from it.
  struct Case {
    const char* what;
    bool reverse;      // the reverse-dictation menu's group
    int index;         // 0 practice, 1 test
    bool hintsOn;      // OpenAutoCue reads "关闭自动提示"
    bool timer;        // Timer20 started (a test starts the sentence over, which has its own say)
    bool reverseBadge;  // Picture7(42) afterwards, shown before each choice
  };
  // The hints caption is set in every row, but it matters only for practice: the timer runs in
  // just one row, practice from the dictation menu with hints on, and the badge goes only with
  // practice from the reverse menu.
  const Case cases[] = {
      {"test from the dictation menu", false, 1, true, false, true},
      {"practice from the dictation menu, hints on", false, 0, true, true, true},
      {"practice from the dictation menu, hints off", false, 0, false, false, true},
      {"test from the reverse menu", true, 1, true, false, true},
      {"practice from the reverse menu, hints on", true, 0, true, false, false},
  };
  Open({Words(2), Words(2)});
  Form2& menus = *session->app.Form2;
  state().S4 = QStringLiteral("1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool test = c.index == 1;
    menus.OpenAutoCue->SetCaption(c.hintsOn ? QStringLiteral("关闭自动提示") : QStringLiteral("开启自动提示"));
    // Timer and badge are put into a known state before each choice, so what is found afterwards
    // is the work of that choice and not of the row before.
    form().Timer20->setEnabled(false);
    form().Picture7(elements::kReverseDoneBanner).SetVisible(true);
    emit (c.reverse ? menus.BackTestSet : menus.PenStudySet)(c.index).Click(c.index);
    for (ControlArray<MenuItem>* group : {&menus.PenStudySet, &menus.BackTestSet}) {
      EXPECT_EQ((*group)(0).Checked(), !test);
      EXPECT_EQ((*group)(1).Checked(), test);
    }
    // These items are looked up by object name. A renamed item would give a null pointer here, so
    // the list must follow the menu's names.
    for (const char* name : {"WriteSet0", "WriteSet6", "LookResults", "ms7", "SetBackPass", "LookTip",
                             "LookBackResults", "ghd"}) {
      EXPECT_EQ(menus.findChild<MenuItem*>(QString::fromLatin1(name))->Visible(), test) << name;
    }
    EXPECT_EQ(menus.findChild<MenuItem*>(QStringLiteral("rvt"))->Visible(), !test);
    EXPECT_EQ(menus.OpenAutoCue->Visible(), !test);
    // The hint settings need both practice and hints switched on; the switch itself, OpenAutoCue,
    // shows in practice either way.
    EXPECT_EQ(menus.CueOption->Visible(), !test && c.hintsOn);
    EXPECT_EQ(form().Label1(elements::kFillInCounter).Visible(), !test);
    EXPECT_EQ(form().Picture7(elements::kDictationProgressStrip).Visible(), test);
    EXPECT_EQ(form().Picture7(elements::kDictationDoneBanner).Visible(), test);
    EXPECT_EQ(form().Picture7(elements::kReverseDoneBanner).Visible(), c.reverseBadge);
    // Checked for practice only, since a test restarts the sentence and that may change the timer
    // on its own account.
    if (!test) {
      EXPECT_EQ(form().Timer20->enabled(), c.timer);
    }
  }
}

}  // namespace
}  // namespace sundrel
