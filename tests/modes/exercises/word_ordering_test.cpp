// Word ordering (mode 10): the bank's order and layout, the clicks, the end of a try with its score
// in field 13 (in memory and in the lesson file), the bubble's texts, the page click, the redo, the
// results panel and the clearing of the scores.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/exercises/exercises.h"
#include "modes/exercises/ordering_rules.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/interface_sound.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "presentation/word_flow.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::ProgramFolder;
using testing::StudySession;

// A record whose English is `pieces` ("." and " " stand as they are, a piece that starts with a
// letter is a word token), with every field up to 17 and field 13 `score`.
QString OrderRecord(const QStringList& pieces, const QString& score = QString()) {
  // The opening caret is written once here and each piece then brings only its closing one, which
  // is why a word token loses its first character through mid(1). The single piece "." gives
  // "^.^".
  QString english = QStringLiteral("^");
  for (const QString& piece : pieces) {
    english += word_flow::IsWord(piece) ? lesson::MakeWordToken(piece, piece.toLower()).mid(1) : piece + u'^';
  }
  // Twelve separators stand in front of the score, so it is field 13 counted from 1, and the four
  // behind it fill the record up to field 17. A test that adds or drops a separator here would
  // have its score read from another field.
  return english + QStringLiteral("#中文#1#2#########") + score + QStringLiteral("####");
}

// "w1 w2 ... wn." with distinct words.
QStringList Pieces(int words) {
  QStringList pieces;
  // Words take the odd places and the spaces the even ones, so slot numbers in the tests go 1, 3,
  // 5. Pieces(3) is worda, space, wordb, space, wordc and the full stop as piece 6. The suffix is
  // a letter only up to 26 words.
  for (int i = 1; i <= words; ++i) {
    if (i > 1) pieces << QStringLiteral(" ");
    pieces << QStringLiteral("word%1").arg(QChar(u'a' + i - 1));
  }
  pieces << QStringLiteral(".");
  return pieces;
}

// Drives word ordering through a session on fake sounds and dialogs, with a real lesson file on
// disk. Open must come first in every test, since the accessors below dereference the session
// without a check. Record(i) counts from 1 and reads the lesson in memory, while SavedRecords() is
// a list from 0 read from the file, so Record(1) belongs to SavedRecords()[0].
class WordOrderingTest : public ::testing::Test {
 protected:
  // The lesson shown and saved as it stands; the program on its copy of the sample folder is made
  // once per test.
  void Open(const QStringList& records, int f = 1) {
    // A second Open in the same test reuses the session, so whatever Open does not reset below,
    // such as menu ticks or the click count, carries over from the earlier lesson.
    if (!session)
      session = std::make_unique<StudySession>(QStringList(), StudyMode::WordOrdering, false,
                                               std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
    // The pass mark most expectations count on. It is set before the lesson is shown, and again on
    // each Open, so a test that changed the standard does not pass it on to its next lesson.
    state().OrderRightRes = 80;
    state().OrderWrongClicks = 0;
    session->SetLesson(records, f);
    // Writes the records just set to the file, so that a later difference in SavedRecords() comes
    // from the code under test. A failed assertion leaves only this function, not the test that
    // called it.
    ASSERT_TRUE(session->app.library().SaveData());
    // Sounds played while the lesson was being shown are dropped, leaving those of the test's own
    // clicks.
    sounds().played.clear();
  }
  Form1& form() { return session->form(); }
  SharedState& state() { return session->state(); }
  Exercises& exercises() { return session->app.exercises(); }
  FakeInterfaceSound& sounds() { return session->platform.fakeSounds; }
  QString LessonPath() { return session->app.library().LessonPath(state().CurrentBook, state().LessonIndex); }
  // A file that cannot be read counts as empty text, so the tests fail on a comparison instead of
  // on a missing value.
  QStringList SavedRecords() { return lesson::SplitRecords(lesson::ReadLessonFile(LessonPath()).value_or(QString())); }
  QString Record(int i) { return LessonView(form()).record(i); }
  QString Caption(Label1 label) { return form().Label1(label).Caption(); }

  // A left click on bank label `i`, as the panel delivers it.
  void ClickBank(int i, int button = 1) {
    // The signals are emitted on the label array itself with zero coordinates, so no hit test
    // takes place and the index is passed on as given. Callers have to make sure BankIndexOf did
    // not return 0.
    emit form().ShowClickLabel.Events().MouseDown(i, button, 0, 0, 0);
    emit form().ShowClickLabel.Events().MouseUp(i, button, 0, 0, 0);
  }
  // The visible bank labels' captions, in bank order.
  QStringList Bank() {
    QStringList words;
    for (int i = 1; i <= state().SenBlankCount; ++i)
      if (form().ShowClickLabel(i).Visible()) words << form().ShowClickLabel(i).Caption();
    return words;
  }
  // The first visible bank label showing `word`.
  int BankIndexOf(const QString& word) {
    // The comparison is case-sensitive: "The" and "the" are different bank words here, which the
    // wrong-click test depends on.
    for (int i = 1; i <= state().SenBlankCount; ++i)
      if (form().ShowClickLabel(i).Visible() && form().ShowClickLabel(i).Caption() == word) return i;
    return 0;
  }
  // Every slot filled from the bank in sentence order.
  void OrderAll() {
    // Goes on from the current slot, so it also finishes a sentence that is partly ordered. The
    // bubble marks the end of the try; the guard stops the loop after 100 rounds if it never
    // shows.
    for (int guard = 0; guard < 100 && form().Picture7(kOrderingBubble).Visible() == false; ++guard) {
      const int slot = state().OrderSlotIndex;
      // The slot's label already carries the right word while it is still hidden, so its caption
      // tells which bank word to click. The slot is read again each round because a right click
      // moves it.
      const int bank = BankIndexOf(form().OrderLabel(slot).Caption());
      ASSERT_GE(bank, 1) << "no bank word for slot " << slot;
      ClickBank(bank);
    }
  }
  QStringList SoundNames() {
    QStringList names;
    // Cuts at the last backslash and then at the last slash, so the file name comes out whichever
    // separator the path uses.
    for (const QString& path : sounds().played) names << path.section(u'\\', -1).section(u'/', -1);
    return names;
  }

  std::unique_ptr<StudySession> session;
};

TEST(OrderingRulesTest, TheScoreTakesTheQuotientFirst) {
  struct Case {
    int words, wrong, score;
  };
  // The score is words / (words + wrong) * 100 with the fraction dropped: 4 words and 1 wrong
  // click give 4 / 5, so 80, and 2 words with 1 wrong give 66. For 29 and 21 the quotient 0.58 is
  // not exact in binary, and times 100 it falls just under 58, hence 57.
  const Case cases[] = {{4, 0, 100}, {4, 1, 80}, {3, 1, 75}, {2, 1, 66}, {1, 100, 0}, {29, 21, 57}};
  for (const Case& c : cases) {
    // Puts both inputs into one number for the failure message: 4 words with 1 wrong click show as
    // 4001.
    SCOPED_TRACE(c.words * 1000 + c.wrong);
    EXPECT_EQ(ordering::TryScore(c.words, c.wrong), c.score);
  }
  // Where whole-number arithmetic would differ: 100 * 29 / 50 is 58.
  EXPECT_EQ(100 * 29 / 50, 58);
  EXPECT_FALSE(ordering::TryScore(0, 0).has_value()) << "a sentence without words has no score";
}

TEST(OrderingRulesTest, ImpliedClicksNeverDivideByZero) {
  // The reverse of the score: 100 * words / score is the number of clicks it stands for. 4 words
  // at 80 give 400 / 80 = 5, and 2 words at 66 give 200 / 66 = 3.03, so 3. Scores over 100 are
  // accepted too: 500 / 120 gives 4.
  EXPECT_EQ(ordering::ImpliedClicks(4, 80), 5);
  EXPECT_EQ(ordering::ImpliedClicks(2, 66), 3);
  EXPECT_EQ(ordering::ImpliedClicks(1, 7), 14);
  EXPECT_EQ(ordering::ImpliedClicks(5, 120), 4);
  // A score of zero or below yields no value, and the results panel then keeps the count it
  // already shows.
  EXPECT_FALSE(ordering::ImpliedClicks(4, 0).has_value());
  EXPECT_FALSE(ordering::ImpliedClicks(4, -3).has_value());
}

TEST(OrderingRulesTest, TheBankSortsStablyByLettersOrLength) {
  using L = QStringList;
  // Letters are compared without case. A case-sensitive order would put "Apple" in front of "an".
  EXPECT_EQ(ordering::SortedBank(L{"Apple", "an", "zoo"}, true), (L{"an", "Apple", "zoo"}));
  // "dog" and "cat" have equal length and keep the order they came in.
  EXPECT_EQ(ordering::SortedBank(L{"dog", "cat", "a"}, false), (L{"a", "dog", "cat"}));
  // From the alphabetical order, words of equal length stay alphabetical.
  EXPECT_EQ(ordering::SortedBank(ordering::SortedBank(L{"dog", "cat", "a"}, true), false), (L{"a", "cat", "dog"}));
  EXPECT_EQ(ordering::SortedBank(L{"the", "dog", "the"}, true), (L{"dog", "the", "the"}));
  EXPECT_TRUE(ordering::SortedBank({}, true).isEmpty());
  // A long bank with every kind of tie (the same word in other cases, equal lengths, empty
  // captions) comes out as the rule has it: the largest key taken again and again, the last of
  // equal keys first, and put in front.
  const auto byTheRule = [](QStringList left, bool byLetters) {
    // The "or equal" lets a later entry replace an equal candidate, so the last of the equals is
    // taken first. As each one is put in front of those taken before, equals end up in their
    // original order.
    const auto greaterOrEqual = [byLetters](const QString& a, const QString& b) {
      return byLetters ? a.toLower() >= b.toLower() : a.size() >= b.size();
    };
    QStringList sorted;
    for (qsizetype round = 0; round < left.size(); ++round) {
      qsizetype candidate = 0;
      for (qsizetype i = 0; i < left.size(); ++i) {
        if (greaterOrEqual(left[i], left[candidate])) candidate = i;
      }
      sorted.prepend(left[candidate]);
      // The entry is emptied instead of removed, so the indices and the number of rounds stay
      // fixed. Empty text is the smallest key under both orders and is picked again only when
      // nothing else is left.
      left[candidate].clear();
    }
    return sorted;
  };
  const char* const kWords[] = {"The", "the", "THE", "dog", "Dog", "a", "", "cat", "zebra", "Zoo", "an", "An", "b"};
  L bank;
  // Since 7 and 13 share no factor, each full run of 13 entries holds every word once, and i / 13
  // shifts the start of the next run by one. The ties therefore lie far apart and in changing
  // order, with each word 30 or 31 times in the 400.
  for (int i = 0; i < 400; ++i) bank << QString::fromLatin1(kWords[(i * 7 + i / 13) % 13]);
  for (bool byLetters : {true, false}) {
    SCOPED_TRACE(byLetters ? "by letters" : "by length");
    EXPECT_EQ(ordering::SortedBank(bank, byLetters), byTheRule(bank, byLetters));
  }
}

TEST(OrderingRulesTest, TheStandardZeroMeansNinety) {
  EXPECT_TRUE(ordering::Completes(80, 80));
  EXPECT_FALSE(ordering::Completes(79, 80));
  // 85 would pass a standard of 80, so this case and the next pin the replacement for zero between
  // 86 and 90.
  EXPECT_FALSE(ordering::Completes(85, 0));
  EXPECT_TRUE(ordering::Completes(90, 0));
}

TEST_F(WordOrderingTest, TheLastSlotStoresTheScoreInFieldThirteenOnly) {
  struct Case {
    int words, wrong;
    const char* stored;
  };
  const Case cases[] = {{4, 0, "100"}, {4, 1, "80"}, {3, 1, "75"}, {2, 1, "66"}, {1, 100, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The record starts with an old score of 12, so the test also shows that a new try replaces an
    // earlier result.
    const QString before = OrderRecord(Pieces(c.words), QStringLiteral("12"));
    Open({before, OrderRecord(Pieces(2))});
    // Set after Open, which zeroes the count. The case of one word and 100 wrong clicks can only
    // be made this way, because a bank of one word has no wrong word to click.
    state().OrderWrongClicks = c.wrong;
    OrderAll();
    ASSERT_TRUE(form().Picture7(kOrderingBubble).Visible());
    const QString expected = lesson::ReplaceField(before, 13, QString::fromLatin1(c.stored));
    EXPECT_EQ(Record(1), expected);
    // An equal number of separators shows that the field was replaced in place and no later field
    // moved.
    EXPECT_EQ(Record(1).count(u'#'), before.count(u'#'));
    const QStringList saved = SavedRecords();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0], expected) << "saved in place, every other field as it was";
    EXPECT_EQ(saved[1], OrderRecord(Pieces(2)));
    EXPECT_EQ(Caption(kOrderingScore), QString::fromLatin1(c.stored) + u'%');
  }
}

TEST_F(WordOrderingTest, AWrongClickCountsAndChangesNothing) {
  Open({OrderRecord({"The", " ", "cat", " ", "saw", " ", "the", " ", "dog", "."})});
  ASSERT_EQ(state().OrderSlotIndex, 1);
  const QStringList bank = Bank();
  // The first slot wants "The"; the lower-case "the" belongs to slot 7, so clicking it now is a
  // wrong click.
  ClickBank(BankIndexOf(QStringLiteral("the")));
  EXPECT_EQ(state().OrderWrongClicks, 1);
  EXPECT_EQ(SoundNames().last(), QStringLiteral("wrong.wav"));
  EXPECT_EQ(Bank(), bank);
  EXPECT_EQ(state().OrderSlotIndex, 1);
  for (int k : {1, 3, 5, 7, 9}) EXPECT_TRUE(form().OrderLine(k).Visible()) << k;
  EXPECT_EQ(Caption(kOrderingClickCount), QStringLiteral("1"));
  // The right word fills the slot and moves on.
  ClickBank(BankIndexOf(QStringLiteral("The")));
  EXPECT_FALSE(form().OrderLine(1).Visible());
  EXPECT_TRUE(form().OrderLabel(1).Visible());
  // Slot 2 is the space between the words and is passed over.
  EXPECT_EQ(state().OrderSlotIndex, 3);
  EXPECT_EQ(SoundNames().last(), QStringLiteral("WordRight.wav"));
  OrderAll();
  EXPECT_EQ(lesson::Field(Record(1), 13), QStringLiteral("83"));  // 5 words, 1 wrong
}

TEST_F(WordOrderingTest, AWordTwiceFillsEitherOfItsSlots) {
  Open({OrderRecord({"the", " ", "dog", " ", "saw", " ", "the", " ", "cat"})});
  // The loop does not stop at the first match, so it ends on the later of the two "the" labels.
  // Clicking that one for the first slot shows that the word is compared, not which label carries
  // it.
  const int second = [this] {
    int found = 0;
    for (int i = 1; i <= state().SenBlankCount; ++i)
      if (form().ShowClickLabel(i).Caption() == QStringLiteral("the")) found = i;
    return found;
  }();
  ClickBank(second);
  EXPECT_FALSE(form().OrderLine(1).Visible());
  OrderAll();
  EXPECT_EQ(lesson::Field(Record(1), 13), QStringLiteral("100"));
}

TEST_F(WordOrderingTest, TheBankFollowsTheTickedOrder) {
  Open({OrderRecord({"zoo", " ", "Apple", " ", "an"}), OrderRecord({"dog", " ", "cat", " ", "a"})});
  Form2& menus = *session->app.Form2;
  exercises().WordOrderTab_Click(0);
  EXPECT_TRUE(menus.WordOrderTab(0).Checked());
  EXPECT_FALSE(menus.WordOrderTab(1).Checked());
  EXPECT_EQ(Bank(), (QStringList{"an", "Apple", "zoo"}));
  // Every row starts under the first slot, the entries 180 apart on one row.
  EXPECT_EQ(form().ShowClickLabel(1).Left(), form().OrderLabel(1).Left());
  EXPECT_EQ(form().ShowClickLabel(2).Left(), form().ShowClickLabel(1).Left() + form().ShowClickLabel(1).Width() + 180);
  // Label 5 is the last piece of this sentence, "an", so the bank starts 140 below the bottom of
  // the sentence.
  EXPECT_EQ(form().ShowClickLabel(1).Top(), form().OrderLabel(5).Top() + form().OrderLabel(5).Height() + 140);
  // Changing f alone redraws nothing; ShowCurrentSen builds the bank for the new sentence, which
  // has to come out in the order ticked before.
  state().f = 2;
  session->app.presentation().ShowCurrentSen();
  EXPECT_EQ(Bank(), (QStringList{"a", "cat", "dog"}));
  // By length from there: the words of equal length stay alphabetical, the try starts again.
  ClickBank(BankIndexOf(QStringLiteral("dog")));
  // "dog" was the right first word, so the try is already under way. Choosing another order has to
  // bring it back to the bank and return to slot 1. Sorting the sentence itself by length would
  // give a, dog, cat; the expected a, cat, dog needs the alphabetical order as its start.
  testing::Choose(menus.WordOrderTab(1));
  EXPECT_EQ(testing::Marked(menus.WordOrderTab), std::vector<int>({1}));
  EXPECT_EQ(menus.LastChecked(menus.WordOrderTab), 1);
  EXPECT_EQ(Bank(), (QStringList{"a", "cat", "dog"}));
  EXPECT_TRUE(form().OrderLine(1).Visible());
  EXPECT_EQ(state().OrderSlotIndex, 1);
}

TEST_F(WordOrderingTest, OnlyWordsEndingInALetterWrapToANewRow) {
  Open({OrderRecord({"go", " ", "TV", " ", "mp3", " ", "dogs'"})});
  Form1& f = form();
  // With the page 4000 wide and the first entry at 3000, the second one runs past the limit of
  // 4000 - 300 = 3700, whatever its caption. Only the last character then decides whether it
  // wraps.
  f.OrderModePicture->SetWidth(4000);
  for (const char* caption : {"TV", "mp3", "dogs'"}) {
    SCOPED_TRACE(caption);
    DrawnLabel& before = f.ShowClickLabel(1);
    before.SetLeft(3000);
    DrawnLabel& entry = f.ShowClickLabel(2);
    entry.SetCaption(QString::fromLatin1(caption));
    word_flow::PlaceBankEntry(f, 2, 1.0f);
    const bool wraps = QString::fromLatin1(caption) == QStringLiteral("TV");
    EXPECT_EQ(entry.Top() > before.Top(), wraps);
    if (!wraps) {
      // Confirms that the entry really was too wide, so that staying on the row is due to its
      // digit or apostrophe and not to lucky font widths.
      EXPECT_GT(entry.Left() + entry.Width(), f.OrderModePicture->Width() - 300);
    }
  }
}

TEST_F(WordOrderingTest, TheBubbleSaysPassFailOrTheWholeLesson) {
  Open({OrderRecord(Pieces(2)), OrderRecord(Pieces(2))});
  // A pass that leaves the other sentence unfinished.
  OrderAll();
  EXPECT_EQ(Caption(kOrderingBubbleText), QStringLiteral("本句正确率：100%，您已完成本句排序，请点击页面空白处进入下一句"));
  EXPECT_EQ(Caption(kOrderingDoneCount), QStringLiteral("1"));
  EXPECT_EQ(form().Picture7(kOrderingBubble).Width(), form().Label1(kOrderingBubbleText).Width() + 260);
  // The page click goes to the next sentence.
  exercises().OrderPageClick();
  EXPECT_EQ(state().f, 2);
  EXPECT_FALSE(form().Picture7(kOrderingBubble).Visible());
  // A failed try: its score is stored too, and the page click redoes the sentence.
  state().OrderWrongClicks = 1;
  // One wrong click on two words gives 2 / 3, so 66, below the standard of 80.
  OrderAll();
  EXPECT_EQ(Caption(kOrderingBubbleText),
            QStringLiteral("本句正确率：66%，低于句子完成标准（正确率80%），您未能完成本句排序，请点击页面空白处重做。"));
  // Index 1 is the second sentence, the one just failed.
  EXPECT_EQ(lesson::Field(SavedRecords().value(1), 13), QStringLiteral("66"));
  exercises().OrderPageClick();
  EXPECT_EQ(state().f, 2);
  EXPECT_TRUE(form().OrderLine(1).Visible());
  EXPECT_EQ(state().OrderWrongClicks, 0);
  // The pass that completes the lesson.
  OrderAll();
  // Sentence 1 kept its 100 from the start of the test, so this pass leaves no sentence unfinished
  // and selects the text for the whole lesson.
  EXPECT_EQ(Caption(kOrderingBubbleText), QStringLiteral("本句正确率：100%，恭喜您已完成本句和本课全部句子的排序"));
  EXPECT_TRUE(form().IconImage(kOrderingAllDoneMark).Visible());
}

TEST_F(WordOrderingTest, TheResultsPanelReadsTheStoredScores) {
  struct Case {
    const char* stored;
    int words;
    const char* score;
    const char* status;
    const char* clicks;  // nullptr: the live count stays
  };
  // The clicks are worked out from the stored score: "7" on one word gives 100 / 7, so 14, and
  // "120" on three words gives 2.5, shown as 2. An empty field shows a dash and 0 clicks. "0" and
  // "abc" yield no count, yet their stored text still appears with a percent sign.
  const Case cases[] = {{"80", 4, "80%", "（已完成）", "5"},  {"66", 2, "66%", "（未完成）", "3"},
                        {"7", 1, "7%", "（未完成）", "14"},   {"", 3, "-", "（未完成）", "0"},
                        {"0", 3, "0%", "（未完成）", nullptr}, {"abc", 3, "abc%", "（未完成）", nullptr},
                        {"120", 3, "120%", "（已完成）", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const QString record = OrderRecord(Pieces(c.words), QString::fromLatin1(c.stored));
    Open({record});
    // A value none of the cases computes, so a 9 found afterwards means the count was left alone.
    form().Label1(kOrderingClickCount).SetCaption(QStringLiteral("9"));
    exercises().OrderRes();
    EXPECT_EQ(Caption(kOrderingScore), QString::fromUtf8(c.score));
    EXPECT_EQ(Caption(kOrderingStatus), QString::fromUtf8(c.status));
    EXPECT_EQ(Caption(kOrderingClickCount), c.clicks ? QString::fromLatin1(c.clicks) : QStringLiteral("9"));
    EXPECT_EQ(Caption(kOrderingWordCount), QString::number(c.words));
    EXPECT_EQ(form().IconImage(kOrderingDoneMark).Visible(), QString::fromUtf8(c.status) == QStringLiteral("（已完成）"));
    // Read, never written: the file keeps the stored text.
    EXPECT_EQ(Record(1), record);
    EXPECT_EQ(SavedRecords().value(0), record);
  }
}

TEST_F(WordOrderingTest, TheLessonRowCountsTheCompletedSentences) {
  // Against the standard of 80 the first three are completed. Their average is 275 / 3 = 91.67,
  // shown as 91%; the two sentences without a score do not pull it down.
  Open({OrderRecord(Pieces(2), "100"), OrderRecord(Pieces(2), "90"), OrderRecord(Pieces(2), "85"),
        OrderRecord(Pieces(2)), OrderRecord(Pieces(2))});
  exercises().OrderRes();
  EXPECT_EQ(Caption(kOrderingDoneCount), QStringLiteral("3"));
  EXPECT_EQ(Caption(kOrderingSentenceCount), QStringLiteral("5"));
  EXPECT_EQ(Caption(kOrderingAverage), QStringLiteral("91%"));
  EXPECT_TRUE(form().Label1(kOrderingBarFill).Visible());
  EXPECT_NEAR(form().Label1(kOrderingBarFill).Width(), form().Picture7(kOrderingBar).Width() * 3 / 5, 1);
  EXPECT_FALSE(form().IconImage(kOrderingAllDoneMark).Visible());
  // A higher standard: the 85 is no longer completed; the scores stay.
  exercises().RightNum_Click(1);
  EXPECT_EQ(state().OrderRightRes, 90);
  EXPECT_TRUE(session->app.Form2->RightNum(1).Checked());
  EXPECT_FALSE(session->app.Form2->RightNum(2).Checked());
  EXPECT_EQ(Caption(kOrderingDoneCount), QStringLiteral("2"));
  // Only 100 and 90 still count as completed, so the average rises to 95 although no score
  // changed.
  EXPECT_EQ(Caption(kOrderingAverage), QStringLiteral("95%"));
  // The third sentence holds the 85, which passed at 80 and is now shown as unfinished.
  state().f = 3;
  session->app.presentation().ShowCurrentSen();
  EXPECT_EQ(Caption(kOrderingStatus), QStringLiteral("（未完成）"));
  // The row follows the counts' widths.
  EXPECT_EQ(form().Label1(250).Left(),
            form().Label1(kOrderingDoneCount).Left() + form().Label1(kOrderingDoneCount).Width() + 75);
}

TEST_F(WordOrderingTest, ClearingEmptiesEveryScoreUnlessFiltered) {
  Open({OrderRecord(Pieces(2), "100"), OrderRecord(Pieces(3), "66")});
  // The raw bytes are compared, so even a rewrite with the same records but another encoding would
  // be noticed.
  const QByteArray before = [this] {
    QFile file(LessonPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  // While the lesson is filtered, the clear command may only give its message; the file has to
  // stay as it is.
  state().ShowLessonMode = 1;
  testing::Choose(session->app.Form2->OrderRightSet(2));
  ASSERT_EQ(session->platform.dialogs.Log().size(), 1u);
  EXPECT_EQ(session->platform.dialogs.Log()[0].prompt, QStringLiteral("请切换回“显示全文”模式后再进行清除。"));
  EXPECT_EQ(session->platform.dialogs.Log()[0].title, QStringLiteral("提示"));
  QFile file(LessonPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  file.close();
  state().ShowLessonMode = 0;
  exercises().ClearToOrder();
  const QStringList saved = SavedRecords();
  ASSERT_EQ(saved.size(), 2);
  // Only the score text is gone. The separators remain, so the record equals one built without a
  // score.
  EXPECT_EQ(saved[0], OrderRecord(Pieces(2)));
  EXPECT_EQ(saved[1], OrderRecord(Pieces(3)));
  EXPECT_EQ(Caption(kOrderingScore), QStringLiteral("-"));
  EXPECT_EQ(Caption(kOrderingDoneCount), QStringLiteral("0"));
  EXPECT_EQ(Caption(kOrderingAverage), QStringLiteral("-")) << "no completed sentence, no average";
  EXPECT_FALSE(form().Label1(kOrderingBarFill).Visible());
  // The next lesson, nothing ordered yet: no average carried over either.
  Open({OrderRecord(Pieces(2), "100")});
  EXPECT_EQ(Caption(kOrderingAverage), QStringLiteral("100%"));
  // The only score here, 40, is below the standard. The average covers completed sentences alone,
  // so it has to go back to the dash instead of keeping the 100% of the lesson before.
  Open({OrderRecord(Pieces(2)), OrderRecord(Pieces(3), "40")});
  EXPECT_EQ(Caption(kOrderingAverage), QStringLiteral("-"));
}

TEST_F(WordOrderingTest, AScoreEqualToTheStandardCompletesTheSentence) {
  Open({OrderRecord(Pieces(2), "80"), OrderRecord(Pieces(2), "95")});
  Form2& menus = *session->app.Form2;
  struct Case {
    int item;
    const char* status;
    const char* done;
  };
  // The scores are 80 and 95. Item 2 is the standard 80 and completes both, item 1 is 90 and
  // leaves the 95, and item 0 is met by neither. The last case returns to 80 to show that the
  // status also changes back.
  const Case cases[] = {{2, "（已完成）", "2"}, {1, "（未完成）", "1"}, {0, "（未完成）", "0"}, {2, "（已完成）", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(menus.RightNum(c.item).Caption().toStdString());
    testing::Choose(menus.RightNum(c.item));
    EXPECT_EQ(Caption(kOrderingStatus), QString::fromUtf8(c.status));
    EXPECT_EQ(Caption(kOrderingDoneCount), QString::fromUtf8(c.done));
    EXPECT_EQ(testing::Marked(menus.RightNum), std::vector<int>({c.item}));
    EXPECT_EQ(menus.LastChecked(menus.RightNum), c.item);
  }
  // "句子完成标准" only opens its submenu.
  testing::Choose(menus.OrderRightSet(1));
  EXPECT_EQ(state().OrderRightRes, 80);
  EXPECT_EQ(SavedRecords().value(0), OrderRecord(Pieces(2), "80"));
}

TEST_F(WordOrderingTest, ClearingThatCannotBeSavedIsReportedAndKeepsTheScores) {
  Open({OrderRecord(Pieces(2), "100"), OrderRecord(Pieces(3), "66")});
  // The lesson's place holds a folder: the file cannot be replaced.
  ASSERT_TRUE(QFile::remove(LessonPath()));
  // A folder under the lesson's name makes the save fail on the real file system, without a fake
  // library.
  ASSERT_TRUE(QDir().mkdir(LessonPath()));
  session->platform.dialogs.ClearLog();
  testing::Choose(session->app.Form2->OrderRightSet(2));
  ASSERT_EQ(session->platform.dialogs.Log().size(), 1u);
  EXPECT_EQ(session->platform.dialogs.Log()[0].prompt, QStringLiteral("课文文件无法保存，成绩没有清除。"));
  EXPECT_EQ(session->platform.dialogs.Log()[0].title, QStringLiteral("提示"));
  // The scores in memory stay when the save fails; otherwise the panel would show them as cleared
  // while the message says they were not.
  EXPECT_EQ(lesson::Field(Record(1), 13), QStringLiteral("100"));
  EXPECT_EQ(lesson::Field(Record(2), 13), QStringLiteral("66"));
  EXPECT_EQ(Caption(kOrderingScore), QStringLiteral("100%"));
}

// The end of a try whose score the lesson file cannot take: the record keeps what the file holds,
// the results count nothing and the bubble says the score was not saved.
TEST_F(WordOrderingTest, ATryThatCannotBeSavedIsReportedAndStoresNothing) {
  const QString record = OrderRecord(Pieces(2));
  Open({record, OrderRecord(Pieces(3))});
  ASSERT_TRUE(QFile::remove(LessonPath()));
  ASSERT_TRUE(QDir().mkdir(LessonPath()));
  OrderAll();
  ASSERT_TRUE(form().Picture7(kOrderingBubble).Visible());
  EXPECT_EQ(Record(1), record);
  EXPECT_EQ(Caption(kOrderingBubbleText), QStringLiteral("本句正确率：100%，但本句成绩未能保存到课程文件，请检查文件是否可以写入"));
  // The bubble may name the 100% just reached, but the panel reads the stored score, and nothing
  // was stored.
  EXPECT_EQ(Caption(kOrderingScore), QStringLiteral("-"));
  EXPECT_EQ(Caption(kOrderingDoneCount), QStringLiteral("0"));
}

// The marker stands on the slot the next word goes to, as long as a slot waits for one.
TEST_F(WordOrderingTest, TheMarkerShowsWhereTheNextWordGoes) {
  // The second sentence has only a number and a full stop, so it offers no slot for the marker at
  // the end of the test.
  Open({OrderRecord(Pieces(3)), OrderRecord({"2015", "."})});
  const Label& marker = form().Label1(kSlotMarker);
  const auto onSlot = [&](int k) {
    const DrawnLabel& slot = form().OrderLabel(k);
    EXPECT_TRUE(marker.Visible()) << "slot " << k;
    // The centres are compared, not the edges, so the marker may be larger or smaller than the
    // word it stands on.
    EXPECT_FLOAT_EQ(marker.Left() + marker.Width() / 2, slot.Left() + slot.Width() / 2) << "slot " << k;
    EXPECT_FLOAT_EQ(marker.Top() + marker.Height() / 2, slot.Top() + slot.Height() / 2) << "slot " << k;
    EXPECT_NE(marker.BackColor(), form().AllWordTextPicture->BackColor()) << "seen on the page";
  };
  onSlot(1);
  ClickBank(BankIndexOf(QStringLiteral("worda")));
  onSlot(3);
  ClickBank(BankIndexOf(QStringLiteral("wordc")));  // wrong: the marker stays
  onSlot(3);
  OrderAll();
  EXPECT_FALSE(marker.Visible()) << "no slot left: nothing over the words placed";
  // This button starts the sentence again, so the marker that went away with the last word has to
  // return to slot 1.
  emit form().OrderModeCommand(4).Click(4);
  onSlot(1);
  state().f = 2;
  session->app.presentation().ShowCurrentSen();
  EXPECT_FALSE(marker.Visible()) << "a sentence without words has no slot";
}

TEST_F(WordOrderingTest, RedoStartsTheTryAgainButKeepsTheClickCount) {
  Open({OrderRecord(Pieces(3))});
  ClickBank(BankIndexOf(QStringLiteral("worda")));
  // The second slot wants "wordb", so this click is wrong. The counter takes right and wrong
  // clicks alike and stands at 2.
  ClickBank(BankIndexOf(QStringLiteral("wordc")));
  EXPECT_EQ(Caption(kOrderingClickCount), QStringLiteral("2"));
  emit form().OrderModeCommand(4).Click(4);
  EXPECT_EQ(state().OrderWrongClicks, 0);
  EXPECT_EQ(state().OrderSlotIndex, 1);
  EXPECT_EQ(Bank().size(), 3);
  EXPECT_TRUE(form().OrderLine(1).Visible());
  EXPECT_FALSE(form().OrderLabel(1).Visible());
  EXPECT_TRUE(form().OrderLabel(6).Visible()) << "the full stop stays in place";
  // Redo clears the wrong clicks, which lower the score, but not the total the panel shows.
  EXPECT_EQ(exercises().OrderClickCount, 2);
}

TEST_F(WordOrderingTest, ASentenceWithoutWordsHasNoTry) {
  // The old score of 55 would be lost if either call below ended a try and stored a result.
  const QString record = OrderRecord({"2015", "."}, QStringLiteral("55"));
  Open({record});
  EXPECT_EQ(state().SenBlankCount, 0);
  exercises().RestOrder();
  // With no blank to fill, asking for the next word must not be taken for the end of a finished
  // sentence.
  exercises().OrderNextWord();
  EXPECT_FALSE(form().Picture7(kOrderingBubble).Visible());
  EXPECT_EQ(Record(1), record);
  EXPECT_EQ(SavedRecords().value(0), record);
}

TEST_F(WordOrderingTest, AClickOnTheResultsPanelGoesOnAtThePassMarkAndOrdersAgainBelowIt) {
  Open({OrderRecord(Pieces(2)), OrderRecord(Pieces(2)), OrderRecord(Pieces(2))});
  PictureBox& results = form().Picture7(kOrderingResults);
  // The cases build on each other, starting at sentence 1: 80 meets the mark and goes on to 2, 79
  // stays on 2 for another try, and 100 goes on to 3.
  const struct {
    double score;
    int f;
  } cases[] = {{80, 2}, {79, 2}, {100, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    // The end of a try is set up by hand: the score decides where the click leads, the 3 wrong
    // clicks reveal whether the sentence was restarted, and the visible bubble makes the click
    // count as one that goes on.
    state().OrderSenScore = c.score;
    state().OrderWrongClicks = 3;
    form().Picture7(kOrderingBubble).SetVisible(true);
    emit results.Click(Number(kOrderingResults));
    EXPECT_EQ(state().f, c.f);
    if (c.score < 80) {
      EXPECT_EQ(state().OrderWrongClicks, 0) << "ordered again";
    }
  }
  // Without the bubble the click only ends the editing state.
  state().WordEditMode = true;
  emit results.Click(Number(kOrderingResults));
  // The sentence stays where it was, so a click on the panel outside the end of a try does not
  // move the learner.
  EXPECT_EQ(state().f, 3);
  EXPECT_FALSE(state().WordEditMode);
}

}  // namespace
}  // namespace sundrel
