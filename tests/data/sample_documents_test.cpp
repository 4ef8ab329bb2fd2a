// The rich-text data files of the sample program folder: lessons, title lists, results files and
// the settings record read back to well-formed records.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <gmock/gmock.h>

#include "data/sample_files.h"
#include "platform/rtf.h"
#include "platform/text_files.h"
#include "build_paths.h"

namespace sundrel::sample {
namespace {

using ::testing::SizeIs;

// Reads the sample folder's files from the outside in: first the bytes of the rich-text shell,
// then the text inside it, then the records and fields that the text is divided into. Titles,
// lesson counts and sentence counts are compared with ExpectedBooks, and the settings with a table
// made by the build. The tests only read, so they neither depend on each other nor change the
// folder. Loops over files name the current one in a trace, so that a failure can be placed.
const QByteArray kRtfHead =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil\\fcharset134 "
    "\\'cb\\'ce\\'cc\\'e5;}}\r\n\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";

// Fields of a record separated by "#", counted from 1 as the program counts them.
QStringList Fields(const QString& record) { return record.split('#'); }

TEST(SampleDocuments, EveryRichTextFileHasTheRichEditFormAndOneParagraph) {
  QStringList files;
  for (const char* dir : {"Book", "SETTING/BookList", "SETTING/Results"}) {
    QDirIterator it(ProgramPath(dir), {"*.dat"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  // The settings record lies outside the three folders searched above, so it is added by hand.
  files << ProgramPath("SETTING\\SetFile.dat");
  // Without a lower limit, a wrong or empty folder would give an empty list and the loop would
  // pass without checking anything.
  ASSERT_GT(files.size(), 20);
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->startsWith(kRtfHead));
    EXPECT_TRUE(bytes->endsWith("\\par\r\n}\r\n"));
    // DocumentText is given the path relative to the program folder, while ReadFileBytes takes the
    // full one.
    const QString rel = QDir(QStringLiteral(SUNDREL_PROGRAM_DIR)).relativeFilePath(path);
    auto text = DocumentText(rel);
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->contains('\n')) << "a record text holds no line break";
    EXPECT_FALSE(text->isEmpty());
  }
}

// Every RTF file of the folder (data files, help and notes documents) reads without a character
// the reader could not decode, in the plain text and in the shown document alike, and the files of
// the program's own form write back byte for byte from the text read.
TEST(SampleDocuments, EveryRtfFileReadsWholeAndTheProgramsOwnWriteBackTheSame) {
  int rtfFiles = 0, own = 0;
  QDirIterator it(QStringLiteral(SUNDREL_PROGRAM_DIR), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    // Rich text is recognised by content and not by the file's ending, so documents that are not
    // ".dat" files are covered too.
    if (!rtf::IsRtf(*bytes)) continue;
    SCOPED_TRACE(path.toStdString());
    ++rtfFiles;
    const QString text = rtf::ReadText(*bytes);
    // A byte sequence that cannot be decoded becomes the replacement character, so finding none
    // means that nothing was lost. The plain reader and the document reader are checked
    // separately.
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << text.toStdString();
    QTextDocument document;
    rtf::ReadDocument(*bytes, document);
    EXPECT_FALSE(document.toPlainText().contains(QChar::ReplacementCharacter));
    if (bytes->startsWith(kRtfHead)) {
      ++own;
      // Reading and writing back has to give the same bytes, so saving an unchanged text does not
      // alter its file. Documents with another head are left out, as the writer produces just this
      // one form.
      EXPECT_EQ(rtf::WriteDocument(text), *bytes);
    }
  }
  EXPECT_GT(rtfFiles, 20);
  EXPECT_GT(own, 20);
}

TEST(SampleDocuments, TitleListsAndResultsFilesListEveryLessonOfTheBook) {
  for (const ExpectedBook& book : ExpectedBooks()) {
    SCOPED_TRACE(book.name.toStdString());
    auto titles_text = DocumentText("SETTING\\BookList\\" + book.name + ".dat");
    ASSERT_TRUE(titles_text);
    auto titles = Enclosed(*titles_text, '^');
    ASSERT_TRUE(titles) << titles_text->toStdString();
    // The sizes are asserted and not merely expected, because the loops below index both lists up
    // to book.titles.
    ASSERT_THAT(*titles, SizeIs(book.titles));
    for (const QString& t : *titles) EXPECT_FALSE(t.isEmpty());

    auto results_text = DocumentText("SETTING\\Results\\" + book.name + ".dat");
    ASSERT_TRUE(results_text);
    auto results = Enclosed(*results_text, '^');
    ASSERT_TRUE(results);
    ASSERT_THAT(*results, SizeIs(book.titles));
    // The results file repeats the titles in the same order with "☆" in front, so entry i of both
    // lists belongs to the same lesson.
    for (int i = 0; i < book.titles; ++i) EXPECT_EQ((*results)[i], "☆" + (*titles)[i]);

    for (int n = 1; n <= book.lesson_files; ++n) {
      EXPECT_TRUE(QFileInfo::exists(ProgramPath(QString("Book\\%1\\%2.dat").arg(book.name).arg(n)))) << n;
    }
    // The files must run from 1 without a gap, and the number after the last must not exist. With
    // both checks the count is exact, neither too low nor too high.
    const QString after_last = QString("Book\\%1\\%2.dat").arg(book.name).arg(book.lesson_files + 1);
    EXPECT_FALSE(QFileInfo::exists(ProgramPath(after_last)));
  }
  auto notebooks = Enclosed(*DocumentText("SETTING\\BookList\\我的笔记本.dat"), '^');
  ASSERT_TRUE(notebooks);
  // Notebook numbers start at 1 and list positions at 0, so notebook 1 is entry 0.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ((*notebooks)[n - 1], QString("笔记本%1").arg(n));
  auto selfbuilt = Enclosed(*DocumentText("SETTING\\BookList\\[自建]课本2.dat"), '^');
  ASSERT_TRUE(selfbuilt);
  EXPECT_EQ(selfbuilt->first(), "第1课");
  EXPECT_EQ(selfbuilt->last(), "第100课");
}

TEST(SampleDocuments, LessonFilesHoldSeventeenFieldRecordsOfWordTokens) {
  for (const ExpectedBook& book : ExpectedBooks()) {
    for (int n = 1; n <= book.lesson_files; ++n) {
      const QString rel = QString("Book\\%1\\%2.dat").arg(book.name).arg(n);
      SCOPED_TRACE(rel.toStdString());
      auto text = DocumentText(rel);
      ASSERT_TRUE(text);
      auto records = LessonRecords(*text);
      ASSERT_TRUE(records) << "a lesson text begins and ends with \"*\"";
      ASSERT_THAT(*records, SizeIs(book.sentences));
      // Both values start afresh for each lesson file: new words are counted over the whole
      // lesson, and times run on from sentence to sentence.
      int new_words = 0;
      double last_end = 0;
      for (const QString& record : *records) {
        SCOPED_TRACE(record.toStdString());
        const QStringList f = Fields(record);
        // Asserted first because the fields are used by index below. The list counts from 0, so
        // field 1 is f[0] and the speaker, field 12, is f[11].
        ASSERT_THAT(f, SizeIs(17));
        // Field 1: word tokens "^surface$base$mark$$$$^" with separators between them.
        auto pieces = Enclosed(f[0], '^');
        ASSERT_TRUE(pieces);
        int words = 0;
        for (const QString& piece : *pieces) {
          // A piece without "$" is the text between two words, such as a space or a full stop, and
          // not a word.
          if (!piece.contains('$')) continue;
          const QStringList parts = piece.split('$');
          // A word has six "$" and so seven parts: surface, base, the new-word mark, and four that
          // have to be empty here.
          ASSERT_THAT(parts, SizeIs(7));
          EXPECT_FALSE(parts[0].isEmpty());
          EXPECT_EQ(parts[1], parts[1].toLower()) << "base forms are lower case";
          EXPECT_FALSE(parts[1].isEmpty());
          EXPECT_TRUE(parts[2].isEmpty() || parts[2] == "◆");
          // The comparison adds 1 for a marked word and 0 for another.
          new_words += parts[2] == "◆";
          for (int k = 3; k < 7; ++k) EXPECT_TRUE(parts[k].isEmpty());
          ++words;
        }
        EXPECT_GT(words, 0);
        EXPECT_FALSE(f[1].isEmpty()) << "the Chinese";
        if (book.timed) {
          bool ok_start = false, ok_end = false;
          const double start = f[2].toDouble(&ok_start), end = f[3].toDouble(&ok_end);
          ASSERT_TRUE(ok_start && ok_end);
          // With last_end at 0 to begin with, the first sentence has to start after 0, and each
          // later one strictly after the end of the one before.
          EXPECT_GT(start, last_end);
          EXPECT_GT(end, start);
          last_end = end;
        } else {
          EXPECT_TRUE(record.contains("#0#0#")) << "an untimed sentence is spoken by the voice";
        }
        // Works both ways: a book with speakers needs one in every sentence, and a book without
        // must have none.
        EXPECT_EQ(!f[11].isEmpty(), book.speakers) << "field 12, the speaker";
        // These are positions from 0; 0 to 3 and 11 are left out because they were checked above.
        // The message prints k + 1, the field's number.
        for (int k : {4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}) EXPECT_TRUE(f[k].isEmpty()) << k + 1;
      }
      if (book.timed) { EXPECT_GT(new_words, 0) << "each recorded lesson marks a few new words"; }
    }
  }
}

TEST(SampleDocuments, SettingsRecordHoldsThe152DefaultFields) {
  auto text = DocumentText("SETTING\\SetFile.dat");
  ASSERT_TRUE(text);
  // Each field is closed by "/", so 152 fields have 152 of them.
  EXPECT_EQ(text->count('/'), 152);
  ASSERT_TRUE(text->endsWith('/'));
  // The last "/" is cut off before splitting, since it would otherwise add an empty field at the
  // end.
  const QStringList fields = text->left(text->size() - 1).split('/');
  ASSERT_THAT(fields, SizeIs(152));

  // The same values as the readable table the build writes from the program's rows.
  QFile table(QStringLiteral(SUNDREL_SETTINGS_TABLE));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  int rows = 0;
  for (const QString& line : QString::fromUtf8(table.readAll()).split('\n')) {
    // Lines starting with "#" and blank lines are not rows of the table.
    if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
    const QStringList parts = line.split('|');
    ASSERT_GE(parts.size(), 3) << line.toStdString();
    // The first column is the field's number, counted from 0 as in the list, so it is used as the
    // index without a shift.
    const int field = parts[0].trimmed().toInt();
    EXPECT_EQ(fields[field], parts[1].trimmed()) << "field " << field;
    ++rows;
  }
  // Catches a table with too few rows, which the loop alone would pass.
  EXPECT_EQ(rows, 152);

  struct Case {
    int field;
    const char* value;
  };
  // A few values are written out here as well, so that the record is not checked against the
  // build's table alone.
  for (const Case& c : {Case{0, "3"}, Case{1, "1"}, Case{2, "2"}, Case{113, "[自建]课本1"},
                        Case{115, "[自建]课本1"}, Case{116, "[自建]课本2"}, Case{117, "[自建]课本3"}}) {
    EXPECT_EQ(fields[c.field], QString::fromUtf8(c.value)) << "field " << c.field;
  }
  static const QStringList counts = {"0", "1", "2", "3", "5", "8", "10", "20"};
  static const QStringList pauses = {"10",    "1000",  "2000",  "3000",  "5000",   "10000",  "20000",
                                     "30000", "60000", "70000", "80000", "90000", "100000", "110000"};
  // The two lists go in pairs: each number in the second loop is one more than its partner here, 9
  // with 10 up to 69 with 70. A repeat count is thus followed directly by its pause.
  for (int f : {9, 11, 13, 15, 17, 35, 37, 42, 69}) EXPECT_TRUE(counts.contains(fields[f])) << f;
  for (int f : {10, 12, 14, 16, 18, 36, 38, 43, 70}) EXPECT_TRUE(pauses.contains(fields[f])) << f;
  for (int f : {79, 86}) EXPECT_FALSE(fields[f].contains('/')) << "dates are written with \"-\"";
}

TEST(SampleDocuments, StudyLogsAreEmptyPlainTextLogs) {
  for (const char* rel : {"SETTING\\StudyData.dat", "SETTING\\WordData.dat"}) {
    // Read as raw bytes, because these logs have no rich-text shell: the whole file is the single
    // character "*".
    auto bytes = ReadFileBytes(ProgramPath(rel));
    ASSERT_TRUE(bytes) << rel;
    EXPECT_EQ(*bytes, "*") << rel;
  }
}

}  // namespace
}  // namespace sundrel::sample
