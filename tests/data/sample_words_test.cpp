// The word data of the sample program folder: the word library covers every lesson word, the
// phonetics are written in the letters of the font "pron", and level lists, word audio and
// dictionary entries belong to library words.
#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <gmock/gmock.h>

#include "data/sample_files.h"
#include "platform/text_files.h"
#include "build_paths.h"

namespace sundrel::sample {
namespace {

// Base forms of every word token of every sample lesson.
QSet<QString> LessonWords() {
  // Unreadable lessons and malformed records add nothing here instead of failing, so a caller must
  // check that enough words came back. The set merges words that occur in several lessons.
  QSet<QString> words;
  for (const ExpectedBook& book : ExpectedBooks()) {
    for (int n = 1; n <= book.lesson_files; ++n) {
      auto text = DocumentText(QString("Book\\%1\\%2.dat").arg(book.name).arg(n));
      if (!text) continue;
      for (const QString& record : LessonRecords(*text).value_or(QStringList())) {
        for (const QString& piece : Enclosed(record.section('#', 0, 0), '^').value_or(QStringList())) {
          // The words are the first '#' field of a record, enclosed in '^'. In "^Books$book^.^"
          // the first piece gives "book", the part after '$', and the full stop has no '$' and is
          // passed over.
          if (piece.contains('$')) words.insert(piece.section('$', 1, 1));
        }
      }
    }
  }
  return words;
}

QHash<QString, LibraryEntry> Library() {
  QHash<QString, LibraryEntry> library;
  auto text = PlainText("SETTING\\lib.dll");
  if (!text) return library;
  // Keys are lower-case while the entry keeps its headword as written. Of two headwords that
  // differ only in case, the later one replaces the earlier. Lookups must therefore use lower-case
  // words.
  for (const LibraryEntry& e : LibraryEntries(*text)) library.insert(e.headword.toLower(), e);
  return library;
}

TEST(SampleWords, EveryLessonWordHasALibraryEntryWithPhoneticAndMeaning) {
  auto text = PlainText("SETTING\\lib.dll");
  ASSERT_TRUE(text);
  ASSERT_TRUE(text->startsWith('$') && text->endsWith('$'));
  const auto library = Library();
  const QSet<QString> words = LessonWords();
  // Without a lower bound, lessons that failed to load would leave the loop below with nothing to
  // check and the test would pass.
  ASSERT_GT(words.size(), 100);

  QSet<QChar> letters;
  for (const auto& [letter, symbol] : PronTable()) letters.insert(letter);
  ASSERT_FALSE(letters.isEmpty());
  for (const QString& word : words) {
    SCOPED_TRACE(word.toStdString());
    // The word is looked up as it stands, so a base form with a capital letter in a lesson fails
    // here even if the library has the word.
    ASSERT_TRUE(library.contains(word)) << "missing from lib.dll";
    // Indexing a const QHash returns a value; binding it to the reference keeps that copy alive
    // for the rest of the loop body.
    const LibraryEntry& e = library[word];
    EXPECT_FALSE(e.phonetic.isEmpty());
    EXPECT_FALSE(e.meaning.isEmpty());
    EXPECT_NE(e.meaning, "暂无解释");
    // A phrase's phonetic keeps the blanks between its words.
    const bool phrase = word.contains(' ') || word.contains('-');
    for (QChar c : e.phonetic) {
      // A letter is either in the table or a plain a to z that stands for itself; a blank is
      // accepted only for a phrase, which includes hyphenated words.
      EXPECT_TRUE(letters.contains(c) || (c >= 'a' && c <= 'z') || (phrase && c == ' '))
          << "phonetic " << e.phonetic.toStdString();
    }
    // The program finds an entry by "$" + word + "[", ignoring case.
    EXPECT_TRUE(text->contains("$" + word + "[", Qt::CaseInsensitive));
  }
}

TEST(SampleWords, EveryLibraryWordHasItsWordAudio) {
  const auto library = Library();
  ASSERT_FALSE(library.isEmpty());
  for (auto it = library.cbegin(); it != library.cend(); ++it) {
    const QString& word = it.key();
    // The program plays no sound file for a phrase: its parts have theirs.
    if (word.contains(' ') || word.contains('-')) continue;
    // The folder is the word's first letter: "hello" is looked for as Word\h\hello.wav.
    const QString rel = QString("Word\\%1\\%2.wav").arg(word.left(1), word);
    auto bytes = ReadFileBytes(ProgramPath(rel));
    ASSERT_TRUE(bytes) << rel.toStdString();
    EXPECT_TRUE(bytes->startsWith("RIFF") && bytes->mid(8, 4) == "WAVE") << rel.toStdString();
    // 44 bytes is the size of a plain PCM WAV header; with 22050 / 10 = 2205 the file must be
    // larger than 2249 bytes, so a header without sound fails.
    EXPECT_GT(bytes->size(), 44 + 22050 / 10) << "a tenth of a second of speech at least";
  }
}

TEST(SampleWords, LevelListsEncloseLibraryWordsInDollars) {
  const auto library = Library();
  QStringList lists;
  // Twelve lists in all: 1.dat to 5.dat, then S1.dat to S7.dat.
  for (int n = 1; n <= 5; ++n) lists << QString("SETTING\\Level\\%1.dat").arg(n);
  for (int n = 1; n <= 7; ++n) lists << QString("SETTING\\Level\\S%1.dat").arg(n);
  for (const QString& rel : lists) {
    SCOPED_TRACE(rel.toStdString());
    auto text = PlainText(rel);
    ASSERT_TRUE(text);
    auto words = Enclosed(*text, '$');
    ASSERT_TRUE(words);
    ASSERT_FALSE(words->isEmpty());
    // This also catches a list that is just "$$": Enclosed gives it one empty word, which passes
    // the check above but is never a library key, since a headword has at least one character.
    for (const QString& w : *words) EXPECT_TRUE(library.contains(w.toLower())) << w.toStdString();
  }
}

TEST(SampleWords, DictionaryEntriesHoldTheBlockOfTheirWord) {
  const auto library = Library();
  const auto table = PronTable();
  QDirIterator it(ProgramPath("Dic"), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
  int entries = 0;
  while (it.hasNext()) {
    const QFileInfo file(it.next());
    const QString word = file.completeBaseName();
    SCOPED_TRACE(word.toStdString());
    EXPECT_EQ(file.dir().dirName(), word.left(1)) << "Dic\\<first letter>\\<word>.txt";
    // The file name is compared with lower-case keys without conversion, so dictionary files need
    // lower-case names.
    EXPECT_TRUE(library.contains(word));
    // PlainText puts the program folder in front of its argument, so the iterator's path is first
    // made relative to that folder.
    auto text = PlainText(QDir(QStringLiteral(SUNDREL_PROGRAM_DIR)).relativeFilePath(file.filePath()));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->startsWith("<单词块>"));
    // The leading "[" is the end of "<![CDATA[", so the whole word has to match: an entry for
    // "concat" does not pass for "cat".
    const qsizetype found = text->indexOf("[" + word + "]]></单词>");
    ASSERT_GE(found, 0);
    // Searching from the word onwards makes sure the block closes after it; if no closing tag
    // follows, indexOf gives -1 and the comparison fails.
    EXPECT_GT(text->indexOf("</单词块>", found), found);
    EXPECT_TRUE(text->contains("<单词原型><![CDATA["));
    // The entry holds the IPA symbols that the library's letters of "pron" stand for.
    QString ipa;
    for (QChar letter : library[word].phonetic) {
      const auto pair = std::find_if(table.begin(), table.end(), [letter](const auto& p) { return p.first == letter; });
      // A letter missing from the table is copied unchanged, the same rule by which plain a to z
      // is allowed in the library's phonetics.
      ipa += pair == table.end() ? letter : pair->second;
    }
    EXPECT_TRUE(text->contains("<词典音标><![CDATA[" + ipa + "]]></词典音标>")) << ipa.toStdString();
    EXPECT_TRUE(text->contains("<解释项><![CDATA["));
    ++entries;
  }
  // Keeps the test from passing when the folder is missing or empty and the loop never runs.
  EXPECT_GE(entries, 5);
}

TEST(SampleWords, PronFontDrawsTheIpaSymbolAtEachLetter) {
  const QString path = ProgramPath("SETTING\\Font\\pron.ttf");
  const int id = QFontDatabase::addApplicationFont(path);
  // addApplicationFont returns -1 when the file cannot be loaded, and the family lookup below
  // needs a valid id.
  ASSERT_GE(id, 0) << path.toStdString();
  EXPECT_THAT(QFontDatabase::applicationFontFamilies(id), ::testing::Contains(QString("pron")));
  EXPECT_TRUE(QFileInfo::exists(ProgramPath("SETTING\\Font\\pron-LICENSE.txt")));

  // Loads the glyphs straight from the file, so a substitute from the system's fonts cannot stand
  // in for a missing one.
  QRawFont font(path, 48);
  ASSERT_TRUE(font.isValid());
  const auto table = PronTable();
  ASSERT_GT(table.size(), 10u);
  for (const auto& [letter, symbol] : table) {
    SCOPED_TRACE(QString("%1 -> %2").arg(letter).arg(symbol).toStdString());
    ASSERT_TRUE(font.supportsCharacter(letter));
    ASSERT_TRUE(font.supportsCharacter(symbol));
    const auto letter_glyph = font.glyphIndexesForString(QString(letter));
    const auto symbol_glyph = font.glyphIndexesForString(QString(symbol));
    // Exactly one glyph each, so that index 0 below exists and is the whole drawing.
    ASSERT_EQ(letter_glyph.size(), 1);
    ASSERT_EQ(symbol_glyph.size(), 1);
    const QPainterPath drawn = font.pathForGlyph(letter_glyph[0]);
    const QPainterPath wanted = font.pathForGlyph(symbol_glyph[0]);
    // Two blank glyphs would agree in every comparison below, so the symbol's outline must not be
    // empty.
    EXPECT_FALSE(wanted.isEmpty());
    // Compares the shape by its bounds and number of path elements, not by glyph index, so the
    // letter may have a separate glyph with a copy of the outline.
    EXPECT_EQ(drawn.boundingRect(), wanted.boundingRect());
    EXPECT_EQ(drawn.elementCount(), wanted.elementCount());
  }
  // A letter that is no code keeps its own glyph.
  EXPECT_TRUE(font.supportsCharacter(QChar('k')));
}

}  // namespace
}  // namespace sundrel::sample
