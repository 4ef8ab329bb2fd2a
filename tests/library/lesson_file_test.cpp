/*
 * Checks the text format of a lesson from the whole file down to a single word, and the functions
 * that store it. A lesson splits at "*" into records, a record at "#" into numbered fields, and
 * field 1 at "^" into pieces, of which those with a "$" are words. The tests go through these
 * levels in that order, largely with tables that pair an input with its expected result. The last
 * test saves whole texts and reads them back in a temporary folder of its own, so no state passes
 * from one test to another.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "library/lesson_file.h"
#include "platform/data_root.h"
#include "platform/text_files.h"

namespace sundrel::lesson {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(LessonTextTest, RecordsAreTheTextsBetweenStars) {
  struct Case {
    const char* text;
    QStringList records;
  };
  const Case cases[] = {
      {"*", {}},
      {"", {}},
      {"*a#*", {"a#"}},
      {"*a#*b#*", {"a#", "b#"}},
      {"*a#**b#*", {"a#", "", "b#"}},
      {"*a#*b#", {"a#"}},       // text after the last "*" is no record
      {"x*a#*", {"a#"}},        // nor is text before the first
      {"*^Hi$hi$$$$$^#你好#1.2#2.5#####*", {U("^Hi$hi$$$$$^#你好#1.2#2.5#####")}},
  };
  for (const auto& c : cases) {
    const QString text = U(c.text);
    EXPECT_EQ(SplitRecords(text), c.records) << c.text;
    // The count has to agree with the split, empty records included: "*a#**b#*" counts three.
    EXPECT_EQ(SentenceCount(text), c.records.size()) << c.text;
  }
  // A lesson without sentences is a single star, not an empty string, although the split above
  // turns both into no records.
  EXPECT_EQ(JoinRecords({}), "*");
  EXPECT_EQ(JoinRecords({"a#", "", "b#"}), "*a#**b#*");
  const QString lesson = U("*^A$a$$$$$^#甲#0#0#############*^B$b$◆$$$$^#乙#1#2#############@#*");
  EXPECT_EQ(JoinRecords(SplitRecords(lesson)), lesson);
  EXPECT_EQ(NewWordCount(lesson), 1);
  // The count goes by marks, not by words or records: two ◆ in the first record and one in the
  // second give 3.
  EXPECT_EQ(NewWordCount(U("*◆◆#*◆*")), 3);
}

TEST(LessonTextTest, LoadTimeCleanUpAndCompletion) {
  struct Case {
    const char* text;
    const char* cleaned;
  };
  // A full-width mark alone between two carets becomes its ASCII form, exactly three blanks
  // between carets become a comma and a blank, and "￥" becomes "＄" wherever it stands.
  const Case cleanUps[] = {
      {"*^Hi$hi$$$$$^？^#你好￥#1#2*", "*^Hi$hi$$$$$^?^#你好＄#1#2*"},
      {"^a$a$$$$$^。^", "^a$a$$$$$^.^"},
      {"^a$a$$$$$^   ^b$b$$$$$^", "^a$a$$$$$^, ^b$b$$$$$^"},
      {"^a$a$$$$$^？。^#？#", "^a$a$$$$$^？。^#？#"},  // only a mark standing alone between carets
      {"^a$a$$$$$^    ^", "^a$a$$$$$^    ^"},        // four blanks are not three
      {"￥5 ￥", "＄5 ＄"},
  };
  for (const auto& c : cleanUps) EXPECT_EQ(NormalisedLessonText(U(c.text)), U(c.cleaned)) << c.text;

  // Records with a run of seven "#", or with the seventeen separators of the fifth case, stay as
  // they are; the others get thirteen more at the end. The first case has three separators, so it
  // ends with sixteen, as many as the dialog's record in the third case.
  const QString run13(13, '#');
  struct Completion {
    const char* record;
    bool completed;
  };
  const Completion completions[] = {
      {"^Hi$hi$$$$$^#你好#1.2#2.5", true},              // four fields of an older file
      {"^Hi$hi$$$$$^#你好#1.2#2.5#####", true},         // eight "#", no run of seven
      {"^Hi$hi$$$$$^#你好#0#0#############", false},    // as the add-sentence dialog writes it
      {"^Hi$hi$$$$$^#你好#0#0#############@#", false},  // a key sentence
      // All seventeen fields without an empty run: a passed sentence with speaker and score.
      {"^Hi$hi$$$$$^#你好#0#2#n#1######Tom#90####@#", false},
      {"^Hi$hi$$$$$^#你好#######x", false},  // a run of seven in the middle
      {"######^Hi$hi$$$$$^######", true},    // runs of six: twelve "#"
      {"", true},
  };
  for (const auto& c : completions) {
    const QString record = U(c.record);
    EXPECT_EQ(CompletedRecord(record), c.completed ? record + run13 : record) << c.record;
  }
}

TEST(TitleListTest, TitlesAndResultsEntries) {
  // Two carets in a row hold an empty title, which is kept so that the titles after it do not move
  // up.
  EXPECT_EQ(ParseTitleList("^A^^B^"), (QStringList{"A", "", "B"}));
  EXPECT_EQ(ParseTitleList(U("^第1课^")), QStringList{U("第1课")});
  EXPECT_EQ(ParseTitleList("x^A^"), (QStringList{"", "A"}));  // the first character is the opening "^"
  // A list without its closing caret, or without a title, is refused as a whole; the titles before
  // the damage are not returned.
  for (const char* bad : {"", "^", "^A^B", "A"}) EXPECT_EQ(ParseTitleList(bad), std::nullopt) << bad;

  EXPECT_EQ(ResultsEntries(U("^☆第一课^★第二课^")), (QStringList{U("☆第一课"), U("★第二课")}));
  // A text that lacks its final "^" keeps its last entry.
  EXPECT_EQ(ResultsEntries(U("^☆a^★b")), (QStringList{U("☆a"), U("★b")}));
  EXPECT_TRUE(ResultsEntries("").isEmpty());
  EXPECT_TRUE(ResultsEntries("^").isEmpty());
}

TEST(SentenceRecordTest, FieldsAreLocatedBetweenHashes) {
  const QString record = U("^Hi$hi$$$$$^#你好#1.2#2.5#####");
  struct Case {
    int k;
    std::optional<QString> field;
  };
  const Case cases[] = {
      {1, "^Hi$hi$$$$$^"}, {2, U("你好")}, {3, "1.2"}, {4, "2.5"}, {5, ""}, {6, ""},
      {8, ""},             {9, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt},
  };
  // Fields count from 1. Field 8 exists and is empty because the eighth "#" ends it, while field 9
  // has no "#" and gives nullopt, so an empty field and an absent one stay distinct.
  for (const auto& c : cases) EXPECT_EQ(Field(record, c.k), c.field) << c.k;
  EXPECT_EQ(Field(u"no hash", 1), std::nullopt);
  EXPECT_EQ(Field(u"a#b", 2), std::nullopt);  // a field needs the "#" that ends it

  // Positions count from 1, which leaves 0 free to mean that there is no such separator. The
  // English field has 12 characters, so its "#" is at 13; two characters of Chinese put the next
  // one at 16. The record has eight separators, hence two zeros.
  const std::vector<qsizetype> p = SeparatorPositions(record, 10);
  EXPECT_EQ(p, (std::vector<qsizetype>{13, 16, 20, 24, 25, 26, 27, 28, 0, 0}));
}

TEST(SentenceRecordTest, ReplacingAFieldKeepsEverythingElse) {
  const QString record = U("^Hi$hi$$$$$^#你好#1.2#2.5#note#1######Tom#80####@#");
  struct Case {
    int k;
    const char* content;
    const char* expected;
  };
  const Case cases[] = {
      {3, "0.01", "^Hi$hi$$$$$^#你好#0.01#2.5#note#1######Tom#80####@#"},
      {2, "", "^Hi$hi$$$$$^##1.2#2.5#note#1######Tom#80####@#"},
      {1, "^Yo$yo$$$$$^", "^Yo$yo$$$$$^#你好#1.2#2.5#note#1######Tom#80####@#"},
      {13, "100", "^Hi$hi$$$$$^#你好#1.2#2.5#note#1######Tom#100####@#"},
      {17, "x", "^Hi$hi$$$$$^#你好#1.2#2.5#note#1######Tom#80####x#"},  // the "@" before the last "#"
      {18, "x", "^Hi$hi$$$$$^#你好#1.2#2.5#note#1######Tom#80####@#"},  // absent: unchanged
      // Typed separators cannot split the record.
      {5, "a#b*c~d", "^Hi$hi$$$$$^#你好#1.2#2.5#a＃b＊c～d#1######Tom#80####@#"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceField(record, c.k, U(c.content)), U(c.expected)) << c.k;
  EXPECT_EQ(Field(record, 12), "Tom");
  EXPECT_EQ(Field(record, 13), "80");

  // The note writers set fields 5 and 6 together; a key sentence stays one.
  EXPECT_EQ(WriteNote(record, U("新注释"), u""), U("^Hi$hi$$$$$^#你好#1.2#2.5#新注释#######Tom#80####@#"));
  // There are eight separators before and after: the text goes into field 5 with its typed "#"
  // made full width, "1" goes into field 6, and the two empty fields behind them stay.
  EXPECT_EQ(WriteNote(u"a#b#0#0#####", u"n#", u"1"), "a#b#0#0#n＃#1###");
  EXPECT_EQ(WriteNote(u"a#b#0#0#x#", u"n", u"1"), "a#b#0#0#x#");  // no field 6: unchanged
  EXPECT_TRUE(IsKeySentence(WriteNote(record, u"n", u"1")));
}

TEST(SentenceRecordTest, MarksFoundBySearching) {
  const QString plain = "^A$a$$$$$^#x#0#0#############";
  EXPECT_FALSE(IsKeySentence(plain));
  const QString key = SetKeyMark(plain);
  EXPECT_EQ(key, plain + "@#");
  EXPECT_TRUE(IsKeySentence(key));
  EXPECT_EQ(SetKeyMark(key), key);  // marking twice keeps one mark
  EXPECT_EQ(ClearKeyMark(key), plain);
  EXPECT_EQ(ClearKeyMark(plain), plain);
  // The mark is the pair "@#"; an "@" without its closing "#" does not count.
  EXPECT_FALSE(IsKeySentence(u"@"));
  EXPECT_TRUE(IsKeySentence(u"@#"));

  EXPECT_TRUE(HasNoRecording(plain));
  // One time other than zero is enough to count as recorded. The start "10" below guards against a
  // search that takes the end of "10#0#" for two zero times.
  EXPECT_FALSE(HasNoRecording(u"^A$a$$$$$^#x#0#1.5#############"));
  EXPECT_FALSE(HasNoRecording(u"^A$a$$$$$^#x#10#0#############"));
}

TEST(SentenceRecordTest, NotebookCopiesCarryTheirSource) {
  const QString record = U("^Hi$hi$$$$$^#你好#1.2#2.5#n#1######Tom#80####");
  // The copy appends an empty field 17 and then the source as field 18, book and lesson joined by
  // "~".
  const QString copy = NotebookCopy(record, U("新概念英语"), 12);
  EXPECT_EQ(copy, record + U("#新概念英语~12#"));
  EXPECT_FALSE(IsKeySentence(copy));
  EXPECT_EQ(FindNotebookSource(copy), (NotebookSource{U("新概念英语"), "12"}));

  const QString keyCopy = NotebookCopy(record + "@#", U("[自建]课本1"), 3);
  // The key mark moves behind the source, because it has to stay at the end of the record to be
  // found.
  EXPECT_EQ(keyCopy, record + U("#[自建]课本1~3#@#"));
  EXPECT_TRUE(IsKeySentence(keyCopy));
  EXPECT_EQ(FindNotebookSource(keyCopy), (NotebookSource{U("[自建]课本1"), "3"}));

  // The tail after field 17 does not disturb fields 1 to 13.
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(Field(keyCopy, k), Field(record, k)) << k;

  EXPECT_EQ(FindNotebookSource(record), std::nullopt);
  EXPECT_EQ(FindNotebookSource(u"a~b"), std::nullopt);
  // A book name typed with "~" or "#" cannot break the tail.
  EXPECT_EQ(FindNotebookSource(NotebookCopy(record, u"a~b#c", 1)), (NotebookSource{U("a～b＃c"), "1"}));
  // A "~" in the Chinese or the note is not the source: the tail is read from the end.
  const QString tilde = U("^Age$age$$$$$^#3~5岁#1#2#a~b#############");
  EXPECT_EQ(FindNotebookSource(NotebookCopy(tilde, U("日常口语"), 2)), (NotebookSource{U("日常口语"), "2"}));
  EXPECT_EQ(FindNotebookSource(NotebookCopy(tilde + "@#", U("日常口语"), 2)), (NotebookSource{U("日常口语"), "2"}));
  EXPECT_EQ(FindNotebookSource(tilde), std::nullopt);
}

TEST(WordTokenTest, PiecesOfTheEnglishField) {
  const QString english = U("^Hello$hello$◆$$$$^, ^world$world$$$$$^^s$s$$$$$^!^");
  // The neighbouring carets "^^" yield an empty piece that keeps its place in Pieces, whereas
  // Words drops it together with the separators.
  EXPECT_EQ(Pieces(english), (QStringList{U("Hello$hello$◆$$$$"), ", ", "world$world$$$$$", "", "s$s$$$$$", "!"}));
  EXPECT_EQ(Words(english), (QStringList{U("Hello$hello$◆$$$$"), "world$world$$$$$", "s$s$$$$$"}));
  EXPECT_EQ(Pieces(u"^^"), QStringList{""});
  EXPECT_EQ(Pieces(u"no carets"), QStringList{});

  struct Case {
    const char* piece;
    bool word;
    bool newWord;
    const char* shown;
    std::array<const char*, 7> parts;
  };
  const Case cases[] = {
      {"Hello$hello$◆$$$$", true, true, "Hello", {"Hello", "hello", "◆", "", "", "", ""}},
      {"went$go$$$$$", true, false, "went", {"went", "go", "", "", "", "", ""}},
      {"a$b$$d$e$f$g$h", true, false, "a", {"a", "b", "", "d", "e", "f", "g$h"}},
      {"x$y", true, false, "x", {"x", "y", "", "", "", "", ""}},
      {", ", false, false, ", ", {", ", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    const QString piece = U(c.piece);
    EXPECT_EQ(IsWordToken(piece), c.word) << c.piece;
    EXPECT_EQ(IsNewWord(piece), c.newWord) << c.piece;
    EXPECT_EQ(DisplayedWord(piece), U(c.shown)) << c.piece;
    // Parts that are missing come back empty, and the seventh takes whatever is left, so "g$h" is
    // not split further.
    const auto parts = WordTokenParts(piece);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(parts[k], U(c.parts[k])) << c.piece << " part " << k + 1;
  }

  EXPECT_EQ(MakeWordToken(u"Hi", u"hi"), "^Hi$hi$$$$$^");
  EXPECT_EQ(MakeWordToken(u"Hi", u"hi", true), U("^Hi$hi$◆$$$$^"));
  // Carets, dollars and hashes inside a word become full width, since each of them would otherwise
  // end a piece, a part or a field.
  EXPECT_EQ(MakeWordToken(u"a^b$c", u"a#b"), U("^a＾b＄c$a＃b$$$$$^"));
}

TEST(LessonFileTest, SavedLessonsReadBackExactly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath(U("book/新概念英语")));  // copied from Windows in lower case
  const DataRoot root(dir.path());

  // The path takes the spelling of the folder that exists, "book", so that the file is also found
  // where case matters. Names with a path step and lesson number 0 give no path.
  const auto path = LessonFilePath(root, U("新概念英语"), 10);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, root.Folder() + U("/book/新概念英语/10.dat"));
  EXPECT_EQ(LessonFilePath(root, "..", 1), std::nullopt);
  EXPECT_EQ(LessonFilePath(root, "a/b", 1), std::nullopt);
  EXPECT_EQ(LessonFilePath(root, "x", 0), std::nullopt);

  // The third text holds braces and a backslash, which are markup in RTF, besides Chinese text and
  // symbols; they have to come back unchanged.
  const QString texts[] = {
      "*",
      U("*^Hi$hi$$$$$^#你好#1.2#2.5#####*"),
      U("*^Hello$hello$◆$$$$^, ^world$world$$$$$^!^#你好，世界＄★☆■#0#0#############@#*"
        "^A$a$$$$$^#甲#1#2#注释{x}\\y#1######Tom#80####新概念英语~3#@#*"),
  };
  for (const QString& text : texts) {
    ASSERT_TRUE(SaveLessonFile(*path, text));
    const auto read = ReadLessonFile(*path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, text);
    EXPECT_TRUE(read->endsWith('*'));
    EXPECT_EQ(SentenceCount(*read), SplitRecords(text).size());
  }
  // A file that is not there gives nullopt, not "*", so a caller can tell a missing lesson from an
  // empty one.
  EXPECT_EQ(ReadLessonFile(root.Folder() + "/Book/none/1.dat"), std::nullopt);

  // A lesson kept as GBK plain text reads the same.
  {
    // The block ends the file's life before the read below, so the buffered bytes are on disk by
    // then.
    QFile file(dir.filePath("plain.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeGbk(texts[1]));
  }
  EXPECT_EQ(ReadLessonFile(dir.filePath("plain.dat")), texts[1]);

  // Saving into a book folder that is gone fails and creates nothing.
  EXPECT_FALSE(SaveLessonFile(root.Folder() + "/Book/gone/1.dat", "*"));
  EXPECT_FALSE(QFile::exists(root.Folder() + "/Book/gone"));
}

}  // namespace
}  // namespace sundrel::lesson
