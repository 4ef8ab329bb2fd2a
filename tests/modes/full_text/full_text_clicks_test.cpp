// The mouse on the full-text page and on the new-word list, on lessons opened by the real loader
// with the fake platform: releases that play, look up and mark; the speaker icons; the first-run
// tips; the translation bubble; the list rows' reading, revealing, hover reading and deleting.
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/new_word_marks.h"
#include "modes/study_mode.h"
#include "platform/controls/input_codes.h"
#include "platform/media/fake_media_player.h"
#include "platform/media/interface_sound.h"
#include "presentation/current_sentence.h"
#include "modes/mode_control.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::LessonProgram;
using Kind = PlayerCall::Kind;

// Calls the page's mouse handlers with token, row and icon numbers in place of real mouse events,
// and checks what they leave in the shared state, the labels, the lesson file and the fake player.
// The fixture loads a lesson through the real tree and loader, enters full-text mode and clears
// the recorded calls, so counts cover the test's own clicks. A click goes through a helper that
// sets the Ctrl flags between press and release and clears them afterwards. Timed behaviour
// depends on a manual clock that the tests move forward. The new-word mark's text editing is also
// checked alone, without a program.
constexpr qint32 kNewWordColour = RGB(255, 0, 0);

// "^" + pieces joined by "^" + "^": a piece "+w" is the marked word w, "w" the word w (base form in
// small letters), anything starting with another character raw separator text.
QString English(const QStringList& pieces) {
  // English({"Apple", " ", "+pie", "."}) gives "^Apple$apple$$$$$^ ^pie$pie$◆$$$$^.^": the caret
  // closing one piece also opens the next.
  QString field = QStringLiteral("^");
  for (const QString& piece : pieces) {
    const bool marked = piece.startsWith(u'+');
    const QString word = marked ? piece.mid(1) : piece;
    // The empty check has to come first, because front() needs a character to return.
    if (word.isEmpty() || !word.front().isLetter()) {
      field += word + u'^';
    } else {
      // mid(1) drops the token's leading caret, which the piece before has already written. Two
      // carets in a row would make an empty piece and shift the number of every later one.
      field += lesson::MakeWordToken(word, word.toLower(), marked).mid(1);
    }
  }
  return field;
}

// The times are kept as text, as the lesson file has them; a start of "3.5" is where playback
// seeks to. Passing "0" for both makes a sentence without a recording position.
QString Rec(const QString& english, const QString& start = QStringLiteral("1"), const QString& end = QStringLiteral("2"),
            const QString& chinese = QStringLiteral("中文")) {
  QStringList fields(17);
  fields[0] = english;
  fields[1] = chinese;
  fields[2] = start;
  fields[3] = end;
  return fields.join(u'#');
}

class FullTextClicksTest : public ::testing::Test {
 protected:
  void Open(const QStringList& records, const QString& book = testing::kTextbook) {
    program->WriteLesson(book, 1, lesson::JoinRecords(records));
    // A program is started once. A test that puts a new one in its place has to clear `started`
    // too, or Open would work on a program that never started.
    if (!started) {
      program->Start();
      started = true;
    }
    // Set before the lesson is clicked, so that loading paints marked words in this colour.
    state().WordColor = kNewWordColour;
    const int node = form().TreeView1->NodeIndex(book);
    ASSERT_GT(node, 0);
    program->Click(node + 1);
    ASSERT_EQ(state().AllSenCount, records.size());
    state().ModeIndex = StudyMode::FullText;
    app().modes().ModeSelect();
    // Five starts is past the first-run tips, which end with the second start. Tests about the
    // tips set a lower count after Open.
    state().StartCount = 5;
    state().AllReadCount = 1;
    // Loading may have touched the player or shown a message; both records are emptied so that the
    // tests count from zero.
    Player().clearCalls();
    program->TakeMessages();
  }
  App& app() { return program->app(); }
  Form1& form() { return program->form(); }
  SharedState& state() { return program->state(); }
  FullText& page() { return app().fullText(); }
  // The cast holds because the fixture's program runs on the fake platform.
  FakeMediaPlayer& Player() { return static_cast<FakeMediaPlayer&>(app().media().SentencePlayer()); }
  DrawnLabel& Token(int k) { return form().AllWordTextLabel(k); }
  QString OnDisk(const QString& book = testing::kTextbook) { return program->LessonFile(book, 1); }
  // The first page token with this caption.
  int TokenOf(const QString& caption, int from = 1) {
    // `from` reaches a repeated word: searching again from the first hit plus one finds the
    // second.
    for (int k = from; k <= state().AllWordCount; ++k)
      if (Token(k).Caption() == caption) return k;
    // Page tokens count from 1, so 0 can mean "not found".
    return 0;
  }
  // Ctrl is given as state, not as a key: -1 in AllSetWord and true in SenSetWord. The flags are
  // set after the press and cleared after the release, so the press sees no Ctrl and the next
  // click inherits none.
  void Release(int k, int button, bool ctrl = false) {
    page().AllWordTextLabel_MouseDown(k, button);
    state().AllSetWord = ctrl ? -1 : 0;
    state().SenSetWord = ctrl;
    page().AllWordTextLabel_MouseUp(k, button);
    state().AllSetWord = 0;
    state().SenSetWord = false;
  }
  // The timers under test follow this clock, so 299 and 300 ms can be told apart exactly and
  // without waiting.
  void Advance(qint64 ms) { program->platform.manualClock.advance(ms); }

  // Held by pointer so that one test can destroy the program and build a fresh one for each start
  // count.
  std::unique_ptr<LessonProgram> program = std::make_unique<LessonProgram>();
  bool started = false;
};

// Pieces are what lies between the carets, and piece 0 is the empty text before the first one. So
// Apple is 1, the space 2, pie 3 and the full stop 4. A refused change returns nullopt and no
// text, which lets a caller tell "nothing to write" from a new record.
TEST(NewWordMarkTest, ToggledMarkEditsOnlyAWellFormedMarkPart) {
  const QString record = Rec(English({"Apple", " ", "+pie", "."}));
  struct Case {
    const char* what;
    int piece;
    bool mark;
    std::optional<QString> expected;
  };
  // The mark goes between the second and third "$" of the token, so the number of separators stays
  // the same.
  QString marked = record;
  marked.replace(QStringLiteral("^Apple$apple$$"), QStringLiteral("^Apple$apple$◆$"));
  QString unmarked = record;
  unmarked.replace(QStringLiteral("^pie$pie$◆$"), QStringLiteral("^pie$pie$$"));
  const Case cases[] = {
      {"mark an unmarked word", 1, true, marked},
      {"unmark a marked word", 3, false, unmarked},
      {"a second mark is refused", 3, true, std::nullopt},
      {"no mark to take away", 1, false, std::nullopt},
      {"a separator is no word", 2, true, std::nullopt},
      {"past the last piece", 9, true, std::nullopt},
      {"no piece 0", 0, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(marks::ToggledMark(record, c.piece, c.mark), c.expected);
  }
  // A doubled mark left by another program loses one.
  QString doubled = record;
  // Taking one mark off "◆◆" leaves "◆", which is the original record: the word still counts as
  // marked and would need a second removal.
  doubled.replace(QStringLiteral("$◆$"), QStringLiteral("$◆◆$"));
  EXPECT_EQ(marks::ToggledMark(doubled, 3, false), record);
  EXPECT_EQ(marks::PieceHasMark(record, 3), true);
  EXPECT_EQ(marks::PieceHasMark(record, 1), false);
  // Three answers are possible: true, false, and nullopt for a piece that is no word, so a
  // separator is not mistaken for an unmarked word.
  EXPECT_EQ(marks::PieceHasMark(record, 2), std::nullopt);
}

TEST_F(FullTextClicksTest, CtrlRightOnAWordMarksItSavesAndListsItThenTheSameClickRestoresTheRecord) {
  const QStringList records{Rec(English({"I", " ", "like", "."})), Rec(English({"Apple", " ", "+pie", "."}))};
  Open(records);
  const QString before = OnDisk();
  const int rows = state().NewWordRowCount;
  const int apple = TokenOf("Apple");
  Release(apple, vbRightButton, true);
  EXPECT_EQ(state().f, 2);
  // One click has to reach the record in memory, both labels showing the word, the file and the
  // list; each is checked, since any of them could be left behind.
  EXPECT_TRUE(form().BasicLabel(2).Caption().startsWith(QStringLiteral("^Apple$apple$◆$$$$^")));
  EXPECT_EQ(Token(apple).ForeColor(), kNewWordColour);
  EXPECT_EQ(form().SenWordLabel(1).ForeColor(), kNewWordColour);
  EXPECT_TRUE(OnDisk().contains(QStringLiteral("^Apple$apple$◆$$$$^")));
  EXPECT_EQ(state().NewWordRowCount, rows + 1);
  EXPECT_TRUE(state().WordEditMode);
  Release(apple, vbRightButton, true);
  // Compared with the whole original record, so that removing the mark must also leave the
  // separators and the other fields as they were.
  EXPECT_EQ(form().BasicLabel(2).Caption(), records[1]);
  EXPECT_EQ(OnDisk(), before);
  EXPECT_EQ(state().NewWordRowCount, rows);
  EXPECT_EQ(Token(apple).ForeColor(), form().AllWordTextLabel(0).ForeColor());
  // Without Ctrl the right button only looks up.
  Release(apple, vbRightButton);
  EXPECT_EQ(OnDisk(), before);
}

TEST_F(FullTextClicksTest, AMarkedWordUnmarksWithTheHighlightOffAndADisagreeingRecordIsNotWritten) {
  Open({Rec(English({"+Apple", " ", "pie", " ", "pie", "."}))});
  // The highlight off paints new words RGB(2, 2, 2) and makes that the new-word colour.
  state().WordColor = RGB(2, 2, 2);
  // Open painted the page in red, so the token is repainted by hand to match the changed new-word
  // colour.
  Token(1).SetForeColor(RGB(2, 2, 2));
  Release(1, vbRightButton, true);
  EXPECT_FALSE(form().BasicLabel(1).Caption().contains(lesson::kNewWordMark));
  EXPECT_FALSE(OnDisk().contains(lesson::kNewWordMark));
  // Of a word twice in the sentence only the clicked token is marked.
  const int second = TokenOf("pie", TokenOf("pie") + 1);
  // Both tokens read "pie", so only the token's place can tell them apart. The record must show
  // the first still unmarked.
  Release(second, vbRightButton, true);
  const QString record = form().BasicLabel(1).Caption();
  EXPECT_TRUE(record.contains(QStringLiteral("^pie$pie$$$$$^ ^pie$pie$◆$$$$^")));
  // A label painted plain over a marked token: marking it again would give a second mark.
  const QString saved = OnDisk();
  // The plain colour makes the click ask for a mark while the record already has one. The edit is
  // refused, neither record nor file changes, and the label is painted again from the record.
  Token(second).SetForeColor(form().AllWordTextLabel(0).ForeColor());
  Release(second, vbRightButton, true);
  EXPECT_EQ(form().BasicLabel(1).Caption(), record);
  EXPECT_EQ(OnDisk(), saved);
  EXPECT_EQ(Token(second).ForeColor(), state().WordColor) << "the label shows what the record holds";
}

TEST_F(FullTextClicksTest, UnderTheFilterAMarkChangesOnlyTheClickedSentencesOwnCopy) {
  const QString first = Rec(English({"Good", " ", "day", "."}), "0", "0") + QStringLiteral("@#");
  const QString second = Rec(English({"Good", " ", "night", "."}), "0", "0") + QStringLiteral("@#");
  Open({first, Rec(English({"Other", "."}), "0", "0"), second});
  // The filter keeps the two records ending in "@#". "Good night" is then sentence 2 on the page
  // but record 3 of the lesson, so a mark written by page number would land in the wrong record.
  app().Form2->ShowTextMode_Click(1);
  ASSERT_EQ(state().AllSenCount, 2);
  const int night = TokenOf("night");
  Release(night, vbRightButton, true);
  // Label2 holds the unfiltered lesson. Its first record also begins with "Good" and has to stay
  // untouched.
  EXPECT_EQ(form().Label2(1).Caption(), first);
  EXPECT_TRUE(form().Label2(3).Caption().contains(QStringLiteral("^night$night$◆$")));
  const QStringList onDisk = lesson::SplitRecords(OnDisk());
  ASSERT_EQ(onDisk.size(), 3);
  EXPECT_EQ(onDisk[0], first);
  EXPECT_TRUE(onDisk[2].contains(QStringLiteral("^night$night$◆$")));
}

TEST_F(FullTextClicksTest, ALeftReleaseSelectsThePlacesAndPlaysOnlyWithAReadCount) {
  Open({Rec(English({"One", "."}), "1", "2"), Rec(English({"Two", " ", "words", "."}), "3.5", "5")});
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    state().AllReadCount = count;
    Player().clearCalls();
    // Switched off in each pass, because the pass before leaves it running and would hide a
    // release that does not start it.
    form().ReadTimer->setEnabled(false);
    Release(TokenOf("words"), vbLeftButton);
    EXPECT_EQ(state().f, 2);
    EXPECT_EQ(state().CurrentWord, QStringLiteral("words"));
    // The first seek, or -1 if there was none. The place is taken with a read count of 0 as well;
    // only Play depends on the count.
    EXPECT_EQ(Player().seeks().value(0, -1), 3.5);
    EXPECT_EQ(Player().count(Kind::Play), count > 0 ? 1 : 0);
    EXPECT_TRUE(form().ReadTimer->enabled());
  }
}

TEST_F(FullTextClicksTest, ShiftImportsIntoTheNotebookOrInsideItRefusesToDeleteUnderTheFilter) {
  Open({Rec(English({"One", "."})), Rec(English({"Two", "."}))});
  state().ShiftDown = true;
  // The book name and the filter are set in the state alone, while the textbook lesson stays open;
  // OnDisk therefore still reads that lesson's file.
  state().CurrentBook = testing::kNotebooks;
  state().ShowLessonMode = 1;
  const QString before = OnDisk();
  Release(TokenOf("Two"), vbLeftButton);
  const auto shown = program->TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  // The message asks to return to the full text before deleting. File and sentence count below
  // must both be unchanged.
  EXPECT_EQ(shown[0].prompt, QStringLiteral("请切换回“显示全文”模式再删除"));
  EXPECT_EQ(shown[0].title, QStringLiteral("提示"));
  EXPECT_EQ(shown[0].Icon(), vbInformation);
  EXPECT_EQ(OnDisk(), before);
  EXPECT_EQ(state().AllSenCount, 2);
  state().ShiftDown = false;
}

TEST_F(FullTextClicksTest, ARightReleaseOnAMarkLooksUpItsNeighbour) {
  Open({Rec(English({"\"", "Hello", ",", " ", "world", "!\""})), Rec(English({"(", "Next", ")", "."}))});
  struct Case {
    const char* what;
    QString caption;
    int from;
    const char* word;
  };
  // The second sentence opens with this token. The token before it belongs to sentence 1, so
  // looking backwards would leave the sentence; the lookup has to go forward to "Next".
  const int second = TokenOf("(");
  for (const Case& c : {Case{"mid-sentence: the word before", ",", 1, "hello"},
                        Case{"opening the lesson: the word after", "\"", 1, "hello"},
                        Case{"opening a sentence: the word after", "(", second, "next"}}) {
    SCOPED_TRACE(c.what);
    Release(TokenOf(c.caption, c.from), vbRightButton);
    // The lookup takes the token's base form, which is why "Hello" is expected in small letters.
    EXPECT_EQ(state().CurrentWord, QString::fromUtf8(c.word));
    EXPECT_TRUE(app().wordCard().Window->isVisible());
  }
}

TEST_F(FullTextClicksTest, AnUntimedOwnSentenceIsLookedUpWithoutPlayback) {
  Open({Rec(English({"Own", " ", "line", "."}), "0", "0")}, testing::kSelfBuilt1);
  Release(TokenOf("line"), vbRightButton);
  EXPECT_EQ(state().CurrentWord, QStringLiteral("line"));
  // With both times "0" there is no place to play from, so the player is neither moved nor
  // started. The word's own sound is a separate timer and still begins.
  EXPECT_EQ(Player().count(Kind::Play), 0);
  EXPECT_EQ(Player().count(Kind::SetPosition), 0);
  EXPECT_EQ(form().Timer25[Form1::kWordSoundOpen]->enabled(), true) << "the word is read";
}

TEST_F(FullTextClicksTest, TheMiddleButtonOnlyStopsTheTimersAndClearsTheFlags) {
  Open({Rec(English({"One", "."})), Rec(English({"Two", "."}))});
  // The flag and the timer are switched on first, so that finding them off proves the release
  // cleared them.
  state().WordEditMode = true;
  form().Timer25[Form1::kHideWordCard]->setEnabled(true);
  Release(TokenOf("Two"), vbMiddleButton);
  EXPECT_EQ(state().f, 1);
  EXPECT_TRUE(Player().calls().isEmpty());
  EXPECT_FALSE(state().WordEditMode);
  EXPECT_FALSE(form().Timer25[Form1::kHideWordCard]->enabled());
  EXPECT_FALSE(form().Timer25[Form1::kPageWordToBrowsing]->enabled());
  EXPECT_EQ(state().ViewMode, 1);
}

TEST_F(FullTextClicksTest, TheFirstRunTipsFollowTheStartCount) {
  struct Case {
    int startCount;
    bool lookUp[3];
    bool engine[3];
  };
  // The three values are the state after the first, second and third click. On the first start the
  // look-up tip gives way to the engine tip at the second click; on the second start only the
  // look-up tip appears, and from the third on none does.
  const Case cases[] = {{1, {true, false, false}, {false, true, false}},
                        {2, {true, false, false}, {false, false, false}},
                        {3, {false, false, false}, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startCount);
    // The old program first: its platform takes the scripted dialogs with it.
    program.reset();
    program = std::make_unique<LessonProgram>();
    started = false;
    Open({Rec(English({"One", " ", "two", "."}))});
    // After Open, which sets the count to 5.
    state().StartCount = c.startCount;
    for (int i = 0; i < 3; ++i) {
      Release(TokenOf("two"), vbLeftButton);
      EXPECT_EQ(form().Picture7(41).Visible(), c.lookUp[i]) << i;
      EXPECT_EQ(form().Picture7(30).Visible(), c.engine[i]) << i;
    }
  }
  const DrawnLabel& two = Token(TokenOf("two"));
  // Read from the last program, started with count 3, where the tip never showed: its place is set
  // even while it stays hidden.
  EXPECT_FLOAT_EQ(form().Picture7(41).Left(), two.Left() + two.Width() + 60 * state().DpiRatio);
  EXPECT_FLOAT_EQ(form().Picture7(41).Top(), two.Top() + two.Height() + 30 * state().DpiRatio);
}

// The tips point at a word of the page: a lesson load (another lesson, the notebook) takes them away
// with the page they stood on.
TEST_F(FullTextClicksTest, TheFirstRunTipsGoWithThePageTheyPointInto) {
  Open({Rec(English({"One", " ", "two", "."}))});
  state().StartCount = 1;
  Release(TokenOf("two"), vbLeftButton);
  ASSERT_TRUE(form().Picture7(41).Visible());
  Release(TokenOf("two"), vbLeftButton);
  ASSERT_TRUE(form().Picture7(30).Visible());
  // The second click took this tip away when it brought the other. It is shown again by hand so
  // that both are up when the lesson reloads.
  form().Picture7(41).SetVisible(true);
  app().library().LoadData();
  EXPECT_FALSE(form().Picture7(41).Visible());
  EXPECT_FALSE(form().Picture7(30).Visible());
}

TEST_F(FullTextClicksTest, TheSpeakerIconPlaysItsSentenceAndOpensTheSpeedMenuOnlyOnTheDefaultEngine) {
  Open({Rec(English({"One", "."}), "1", "2"), Rec(English({"Two", "."}), "3", "4")});
  QStringList popups;
  // The hook records the menu's name in place of opening it. It refers to the local list, so it
  // must be removed before the test returns.
  SetPopupHook([&popups](MenuItem& menu, const QPoint&) { popups << menu.objectName(); });
  state().AllReadCount = 0;
  state().StartCount = 1;
  auto& sounds = program->platform.fakeSounds.played;
  sounds.clear();
  const float left = form().AllVoiceImage(2).Left();
  page().AllVoiceImage_MouseDown(2);
  // The press shifts the icon by 15 and the release has to bring it back exactly; otherwise it
  // would wander with each click.
  EXPECT_FLOAT_EQ(form().AllVoiceImage(2).Left(), left + 15);
  page().AllVoiceImage_MouseUp(2, vbRightButton);
  EXPECT_FLOAT_EQ(form().AllVoiceImage(2).Left(), left);
  ASSERT_EQ(sounds.size(), 2);
  EXPECT_TRUE(sounds[0].endsWith(QStringLiteral("MouDown.wav")));
  EXPECT_TRUE(sounds[1].endsWith(QStringLiteral("MouUp.wav")));
  EXPECT_EQ(state().f, 2);
  // The read count was set to 0 above, which stops a click on a word from playing but not the
  // icon.
  EXPECT_EQ(Player().count(Kind::Play), 1) << "whatever the read count";
  EXPECT_TRUE(form().Picture7(30).Visible());
  EXPECT_EQ(popups, QStringList{QStringLiteral("RightMenu")});
  page().AllVoiceImage_MouseMove(2);
  EXPECT_EQ(form().AllVoiceImage(2).ToolTipText(), QStringLiteral("本课共有2句，当前是第2句"));

  // The backup engine: no tip and no menu.
  form().Picture7(30).SetVisible(false);
  popups.clear();
  // Option3 selects the backup engine. The tip was hidden and the list emptied just before, so
  // anything found now comes from this release.
  form().Option3->SetValue(true);
  page().AllVoiceImage_MouseUp(1, vbRightButton);
  EXPECT_FALSE(form().Picture7(30).Visible());
  EXPECT_TRUE(popups.isEmpty());
  SetPopupHook({});
}

TEST_F(FullTextClicksTest, OnlyAPressHeld300msOpensWordBrowsing) {
  Open({Rec(English({"One", " ", "word", "."}))});
  const int word = TokenOf("word");
  page().AllWordTextLabel_MouseDown(word, vbLeftButton);
  Advance(299);
  page().AllWordTextLabel_MouseUp(word, vbLeftButton);
  // Goes past the 300 ms mark. If the release had left the hold timer running, word browsing would
  // open here.
  Advance(50);
  EXPECT_EQ(state().ModeIndex, StudyMode::FullText);
  page().AllWordTextLabel_MouseDown(word, vbLeftButton);
  // The button is still down: the hold acts when its time is reached, not at the release.
  Advance(300);
  EXPECT_EQ(state().ModeIndex, StudyMode::WordBrowsing);
  EXPECT_EQ(state().CurrentWord, QStringLiteral("word"));
}

TEST_F(FullTextClicksTest, ADoubleClickShowsTheTranslationBubbleOnlyWhileThePageIsEnglishOnly) {
  Open({Rec(English({"One", " ", "two", "."}), "1", "2", QStringLiteral("一二")), Rec(English({"Three", "."}))});
  PictureBox& bubble = form().Picture7(16);
  state().AllChineseCheck = 1;
  Release(TokenOf("two"), vbLeftButton);
  page().AllWordTextLabel_DblClick(TokenOf("two"));
  EXPECT_FALSE(bubble.Visible());
  state().AllChineseCheck = 0;
  // Lays the page out again without the Chinese; changing the check value alone does not move the
  // tokens.
  page().SetEnglishMode();
  Release(TokenOf("two"), vbLeftButton);
  page().AllWordTextLabel_DblClick(TokenOf("two"));
  EXPECT_TRUE(bubble.Visible());
  EXPECT_EQ(form().Label1(129).Caption(), QStringLiteral("一二"));
  const float r = state().DpiRatio;
  // After "two" come the full stop and the sentence's end token, hence + 2.
  const int end = TokenOf("two") + 2;
  ASSERT_TRUE(page::IsEndToken(Token(end)));
  EXPECT_FLOAT_EQ(bubble.Left(), Token(1).Left());
  // The top comes from the end token and the height from the clicked word, so the bubble goes
  // below the line on which the sentence ends.
  EXPECT_FLOAT_EQ(bubble.Top(), Token(end).Top() + Token(TokenOf("two")).Height() + 30 * r);
  EXPECT_FLOAT_EQ(bubble.Width(), form().Label1(129).Width() + 60 * r);
  page().AllWordTextLabel_Click();
  EXPECT_FALSE(bubble.Visible());
}

TEST_F(FullTextClicksTest, BadClicksChangeNothing) {
  Open({Rec(English({"One", "."}))});
  const QString before = OnDisk();
  const int end = TokenOf("One") + 2;
  ASSERT_TRUE(page::IsEndToken(Token(end)));
  // Element 0 is the pattern label, `end` closes the sentence and carries no word, and the last
  // two lie outside the page's tokens. Ctrl is held, so a number taken for a word would show up as
  // a change in the file.
  for (int k : {0, end, state().AllWordCount + 5, -3}) {
    SCOPED_TRACE(k);
    for (int button : {vbLeftButton, vbRightButton}) Release(k, button, true);
    page().AllWordTextLabel_DblClick(k);
    page().AllWordTextLabel_MouseMove(k);
  }
  // The lesson has one sentence, so icon 7 belongs to none.
  page().AllVoiceImage_MouseUp(7, vbLeftButton);
  EXPECT_EQ(OnDisk(), before);
}

// ---- The new-word list's rows.

TEST_F(FullTextClicksTest, ListRowsReadOrRevealByTheListStudyMode) {
  Open({Rec(English({"+Apple", " ", "+pie", "."}))});
  ASSERT_EQ(state().NewWordRowCount, 2);
  state().WordStudyIndex = 1;
  page().ListMode();
  // A hidden cell keeps its text and is painted in the page's background colour, so the tests tell
  // hidden from shown by colour.
  const qint32 hidden = form().AllWordTextPicture->BackColor();
  ASSERT_EQ(form().WordChineseLabel(2).ForeColor(), hidden);
  using Cell = FullText::ListCell;
  // Press, release and click in the order the mouse gives them: the press makes the row's word
  // current, the click toggles the cell.
  page().ClickLabel_MouseDown(Cell::Meaning, 2, vbLeftButton);
  page().ClickLabel_MouseUp();
  page().ClickLabel_Click(Cell::Meaning, 2);
  EXPECT_EQ(form().WordChineseLabel(2).ForeColor(), form().WordChineseLabel(0).ForeColor());
  EXPECT_EQ(state().CurrentWord, QStringLiteral("pie")) << "the press made the row's word current";
  page().ClickLabel_Click(Cell::Meaning, 2);
  EXPECT_EQ(form().WordChineseLabel(2).ForeColor(), hidden);
  // The English reads in this mode; the phonetic toggles in every mode.
  form().Timer25[Form1::kWordSoundOpen]->setEnabled(false);
  page().ClickLabel_Click(Cell::English, 1);
  EXPECT_TRUE(form().Timer25[Form1::kWordSoundOpen]->enabled());
  page().WordPronLabel_Click(1);
  // The phonetic starts visible in this mode, so its first click hides it and the second brings it
  // back.
  EXPECT_EQ(form().WordPronLabel(1).ForeColor(), hidden);
  page().WordPronLabel_Click(1);
  EXPECT_EQ(form().WordPronLabel(1).ForeColor(), form().WordPronLabel(0).ForeColor());
}

TEST_F(FullTextClicksTest, InListMode3RestingOnARowReadsItOnceUntilAnotherRow) {
  Open({Rec(English({"+Apple", " ", "+pie", "."}))});
  state().WordStudyIndex = 3;
  page().ListMode();
  using Cell = FullText::ListCell;
  Timer* reading = form().Timer25[Form1::kListHoverReading];
  page().ClickLabel_MouseMove(Cell::English, 1);
  EXPECT_TRUE(form().ModeShape(29).Visible());
  Advance(249);
  EXPECT_TRUE(reading->enabled());
  // Another move on the same row at 249 ms must not restart the countdown: one more millisecond
  // makes 250 and the word is read.
  page().ClickLabel_MouseMove(Cell::English, 1);
  Advance(1);
  EXPECT_FALSE(reading->enabled());
  EXPECT_EQ(state().CurrentWord, QStringLiteral("apple"));
  Advance(150);
  page().ClickLabel_MouseMove(Cell::English, 1);
  // A different column of the same row still counts as that row.
  page().ClickLabel_MouseMove(Cell::Meaning, 1);
  EXPECT_FALSE(reading->enabled()) << "no second reading on the same row";
  page().ClickLabel_MouseMove(Cell::English, 2);
  EXPECT_TRUE(reading->enabled());
  Advance(250);
  EXPECT_EQ(state().CurrentWord, QStringLiteral("pie"));
}

TEST_F(FullTextClicksTest, DeletingARowUnmarksTheMarkedPluralAndNotTheSingularBeforeIt) {
  // Built by hand because English() takes the word itself as base form, and here "apples" needs
  // the base "apple".
  QString english = QStringLiteral("^") + lesson::MakeWordToken(u"Apple", u"apple").mid(1) + QStringLiteral(" ^") +
                    lesson::MakeWordToken(u"apples", u"apple", true).mid(1) + QStringLiteral(".^");
  Open({Rec(English({"Hello", "."})), Rec(english)});
  ASSERT_EQ(state().NewWordRowCount, 1);
  // The row shows the base form, which fits both tokens of the sentence. Searching by it alone
  // would stop at the unmarked "Apple", so the mark has to decide.
  EXPECT_EQ(form().WordEnglishLabel(1).Caption(), QStringLiteral("apple"));
  state().WordStudyIndex = 1;
  page().ListMode();
  QStringList popups;
  SetPopupHook([&popups](MenuItem& menu, const QPoint&) { popups << menu.objectName(); });
  // The right press selects what the menu will act on: sentence 2 and, within it, the word
  // "apples". DelKeyWord below relies on that choice.
  page().ClickLabel_MouseDown(FullText::ListCell::English, 1, vbRightButton);
  SetPopupHook({});
  EXPECT_EQ(popups, QStringList{QStringLiteral("WordListSet")});
  EXPECT_EQ(app().Form2->WebListWord(3).Caption(), QStringLiteral("将单词所在句设为重点句"));
  EXPECT_EQ(state().f, 2);
  EXPECT_EQ(form().SenWordLabel(state().CurrentWriteIndex).Caption(), QStringLiteral("apples"));
  page().DelKeyWord();
  const QString record = form().BasicLabel(2).Caption();
  // Apple was never marked and apples has lost its mark; both tokens otherwise keep their text.
  EXPECT_TRUE(record.startsWith(QStringLiteral("^Apple$apple$$$$$^ ^apples$apple$$$$$^")));
  EXPECT_FALSE(OnDisk().contains(lesson::kNewWordMark));
  EXPECT_EQ(state().NewWordRowCount, 0);
  EXPECT_EQ(state().AllSetWord, 0);
  EXPECT_EQ(form().Timer25[Form1::kListWordToBrowsing]->enabled(), false) << "the right button starts no hold";
}

TEST_F(FullTextClicksTest, AListWordWithoutAMarkedTokenSelectsNothing) {
  Open({Rec(English({"One", "."})), Rec(English({"+Two", "."}))});
  // Sentence 1 is current while the list's word comes from sentence 2, so a wrong match would be
  // seen as a change of f.
  state().f = 1;
  app().presentation().ShowCurrentSen();
  // The row's text now fits no token. With nothing found, the current sentence stays and the
  // delete has no mark to remove, so the file must come out identical.
  form().WordEnglishLabel(1).SetCaption(QStringLiteral("absent"));
  state().ListWordIndex = 1;
  page().WordInLesson();
  EXPECT_EQ(state().f, 1);
  const QString before = OnDisk();
  page().DelKeyWord();
  EXPECT_EQ(OnDisk(), before);
}

}  // namespace
}  // namespace sundrel
