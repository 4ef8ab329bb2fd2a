// The word library: the entry lookup and its index, the base forms of inflected words, the card
// filled from an entry, the append of a missing word and the library file as it is read and saved.
#include <gtest/gtest.h>

#include <QDir>

#include "app/app.h"
#include "app/fake_platform.h"
#include "menus/form4.h"
#include "platform/text_files.h"
#include "support/program_folder.h"
#include "words/word_card.h"
#include "words/word_library.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

const QString kLibrary = QStringLiteral("SETTING\\lib.dll");
const QString kNoMeaning = QStringLiteral("暂无解释");

// The program on a folder holding `library` as its word library (GBK), the library read as
// the lesson loader's first use of Form4 reads it.
struct LibraryProgram {
  explicit LibraryProgram(const std::optional<QByteArray>& library) {
    QDir(folder.Path()).mkpath(QStringLiteral("SETTING"));
    if (library) folder.WriteBytes(kLibrary, *library);
    app = std::make_unique<App>(folder.Path(), platform);
    app->Form4.Get();
  }
  explicit LibraryProgram(const QString& library) : LibraryProgram(std::optional<QByteArray>(EncodeGbk(library))) {}

  void Look(const QString& word) {
    app->state.CurrentWord = word;
    app->words().FindCurrentWord();
  }
  WordPictureForm& Card() { return *app->wordCard().Window; }
  QStringList CardTexts() {
    return {Card().WordEnglishTextLabel->Caption(), Card().WordPronTextLabel->Caption(),
            Card().WordChineseTextLabel->Caption()};
  }
  QString File() { return DecodeGbk(folder.ReadBytes(kLibrary)); }

  ProgramFolder folder;
  FakePlatform platform;
  std::unique_ptr<App> app;
};

QByteArray EncodeGbkBytes(const char* utf8) { return EncodeGbk(QString::fromUtf8(utf8)); }

TEST(WordLibraryTest, TheIndexFindsWhatTheTextSearchFinds) {
  // Case variants, a repeated headword, phrases, an entry without "[", a "$" inside a meaning
  // position, a last entry without its closing "$" and words that only a text search can match.
  const QString library = QString::fromUtf8(
      "$The[ðə]这$the[ði:]那个$an[æn]一个$and[ænd]和$ice cream[]冰淇淋$well-known[]著名的$broken$"
      "x[]$[]空$Straße[]街$hello[hə]你好");
  const char* words[] = {"the", "THE", "an", "And", "ice cream", "ICE CREAM", "well-known", "broken", "x", "",
                         "straße", "STRASSE", "hello", "a", "nd", "[", "broken$x", "an[æn]一个$and", "$an", "zzz"};
  WordLibraryIndex index;
  for (const char* w : words) {
    const QString word = QString::fromUtf8(w);
    EXPECT_EQ(index.Find(library, word), FindEntryInText(library, word)) << w;
  }
  // After an append the new entry and the old ones are found as in the text.
  QString grown = library;
  index.Find(grown, QStringLiteral("the"));
  const qsizetype oldSize = grown.size();
  AppendNewEntry(grown, QStringLiteral("Xyz"));
  index.Appended(grown, oldSize);
  for (const char* w : {"xyz", "hello", "the", "and"}) {
    EXPECT_EQ(index.Find(grown, QString::fromUtf8(w)), FindEntryInText(grown, QString::fromUtf8(w))) << w;
  }
  EXPECT_GT(index.Find(grown, QStringLiteral("xyz")), 0);
  // A change the index was not told of is followed too.
  grown.replace(QStringLiteral("$an["), QStringLiteral("$on["));
  for (const char* w : {"an", "on", "and"}) {
    EXPECT_EQ(index.Find(grown, QString::fromUtf8(w)), FindEntryInText(grown, QString::fromUtf8(w))) << w;
  }
}

TEST(WordLibraryTest, AnEntrySplitsIntoHeadwordPhoneticAndMeaning) {
  const struct {
    const char* data;
    qsizetype pos;
    const char* headword;
    const char* pron;
    const char* meaning;
    qsizetype endPos;
  } cases[] = {
      {"$an[æn]一个$", 1, "an", "æn", "一个", 10},
      {"$a[b]c$d[e]f$", 7, "d", "e", "f", 13},
      {"$last[l]最后", 1, "last", "l", "最后", 0},  // no closing "$": to the end of the text
      {"$bare$", 1, "bare", "", "", 6},             // no "[" and no "]"
  };
  for (const auto& c : cases) {
    const WordEntry e = EntryAt(QString::fromUtf8(c.data), c.pos);
    EXPECT_EQ(e.headword, QString::fromUtf8(c.headword)) << c.data;
    EXPECT_EQ(e.pron, QString::fromUtf8(c.pron)) << c.data;
    EXPECT_EQ(e.meaning, QString::fromUtf8(c.meaning)) << c.data;
    EXPECT_EQ(e.endPos, c.endPos) << c.data;
  }
}

TEST(WordLibraryTest, BaseFormCandidatesFollowTheEndingInExactCase) {
  const struct {
    const char* word;
    QStringList candidates;
  } cases[] = {
      {"stopped", {"stopp", "stoppe", "stopy", "stop"}},
      {"running", {"runn", "runne", "run"}},
      {"happier", {"happi", "happie", "happy", "happ"}},
      {"largest", {"larg", "large", "lary"}},
      {"studies", {"studie", "studi", "study"}},
      {"Working", {"Work", "Worke", "Wor"}},
      {"WORKING", {}},
      {"ing", {}},  // every candidate would drop the whole word
      {"s", {}},
      {"as", {"a"}},
      {"ed", {}},
      {"book", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseFormCandidates(QString::fromUtf8(c.word)), c.candidates) << c.word;
}

TEST(WordLibraryTest, FindWinWordEndsAtTheFirstCandidateInTheLibrary) {
  LibraryProgram p(QStringLiteral("$stop[stɒp]停$love[lʌv]爱$bar[bɑ:]酒吧$bare[beə]赤裸的$big[bɪg]大的$work[wɜ:k]工作$"));
  const struct {
    const char* inflected;
    const char* base;
    bool found;
  } cases[] = {
      {"stopped", "stop", true}, {"loved", "love", true},      {"bared", "bar", true},
      {"biggest", "biggest", false}, {"WORKING", "WORKING", false}, {"ing", "ing", false},
      {"s", "s", false},
  };
  WordLookup& words = p.app->words();
  for (const auto& c : cases) {
    words.InflectWord = QString::fromUtf8(c.inflected);
    words.FindWinWord();
    EXPECT_EQ(words.WordPos > 0, c.found) << c.inflected;
    EXPECT_EQ(words.BaseWord, QString::fromUtf8(c.base)) << c.inflected;
  }
}

TEST(WordLibraryTest, TheCardShowsTheEarliestEntryIgnoringCase) {
  LibraryProgram p(QStringLiteral("$and[ænd]和$an[æn]一个$the[ðə]这$The[ði:]那$"));
  const struct {
    const char* word;
    QStringList card;
  } cases[] = {
      {"an", {"an", "æn", "一个"}},   // "an" never finds "and"
      {"AND", {"and", "ænd", "和"}},  // the headword as stored
      {"The", {"the", "ðə", "这"}},   // the earliest of two entries
  };
  for (const auto& c : cases) {
    p.Look(QString::fromUtf8(c.word));
    EXPECT_EQ(p.CardTexts(), c.card) << c.word;
  }
  EXPECT_EQ(p.Card().Label5(1).Caption(), QStringLiteral("这")) << "the meaning is laid out on the card";
  EXPECT_EQ(p.app->state.WordMid, QStringLiteral("$the[ðə]这"));
}

TEST(WordLibraryTest, TheSameWordAgainLeavesTheCardAsItIs) {
  LibraryProgram p(QStringLiteral("$the[ðə]这$"));
  p.Look(QStringLiteral("the"));
  p.Card().WordEnglishTextLabel->SetCaption(QStringLiteral("shown by another window"));
  p.Look(QStringLiteral("the"));
  EXPECT_EQ(p.Card().WordEnglishTextLabel->Caption(), QStringLiteral("shown by another window"));
  p.Look(QStringLiteral("The"));  // another letter case is looked up again
  EXPECT_EQ(p.Card().WordEnglishTextLabel->Caption(), QStringLiteral("the"));
}

TEST(WordLibraryTest, AnInflectedFormShowsItsBaseFormAndAddsNothing) {
  const QString library = QStringLiteral("$study[stʌdi]学习$book[bʊk]书$");
  LibraryProgram p(library);
  p.Look(QStringLiteral("studies"));
  EXPECT_EQ(p.CardTexts(), (QStringList{"study", "stʌdi", "学习"}));
  p.Look(QStringLiteral("books"));
  EXPECT_EQ(p.CardTexts(), (QStringList{"book", "bʊk", "书"}));
  EXPECT_EQ(p.app->state.WordData, library);
  EXPECT_EQ(p.File(), library);
}

TEST(WordLibraryTest, AMissingWordIsAppendedOnceAndSavedAtOnce) {
  const struct {
    const char* name;
    std::optional<QByteArray> file;
    const char* after;  // the library text after "xyz" was looked up
  } cases[] = {
      {"well formed", EncodeGbkBytes("$an[æn]一个$"), "$an[æn]一个$xyz[]暂无解释$"},
      {"no final $", EncodeGbkBytes("$an[æn]一个"), "$an[æn]一个$xyz[]暂无解释$"},
      {"empty", QByteArray(), "$xyz[]暂无解释$"},
      {"missing", std::nullopt, "$xyz[]暂无解释$"},
      {"UTF-8", QByteArray("\xEF\xBB\xBF$an[\xC3\xA6n]\xE4\xB8\x80\xE4\xB8\xAA$"), "$an[æn]一个$xyz[]暂无解释$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryProgram p(c.file);
    p.Look(QStringLiteral("xyz"));
    EXPECT_EQ(p.CardTexts(), (QStringList{"xyz", "", kNoMeaning}));
    EXPECT_EQ(p.File(), QString::fromUtf8(c.after));
    p.Look(QStringLiteral("xyz"));
    EXPECT_EQ(p.File(), QString::fromUtf8(c.after)) << "the second call does nothing";
    // A later lookup finds the new entry.
    p.app->words().LastFindWord.clear();
    p.Look(QStringLiteral("XYZ"));
    EXPECT_EQ(p.CardTexts(), (QStringList{"xyz", "", kNoMeaning}));
    EXPECT_EQ(p.File(), QString::fromUtf8(c.after));
  }
}

TEST(WordLibraryTest, ALibraryThatCouldNotBeReadIsNeverWrittenOver) {
  const QByteArray binary("\x00\x81\xFF\xFE\x80\x01$an[", 11);
  LibraryProgram p{std::optional<QByteArray>(binary)};
  p.Look(QStringLiteral("xyz"));
  EXPECT_EQ(p.CardTexts(), (QStringList{"xyz", "", kNoMeaning})) << "the lookup goes on";
  EXPECT_EQ(p.folder.ReadBytes(kLibrary), binary);
  p.Look(QStringLiteral("an"));
  EXPECT_EQ(p.folder.ReadBytes(kLibrary), binary);
}

TEST(WordLibraryTest, ALibraryThatCannotBeWrittenDoesNotStopTheLookup) {
  LibraryProgram p(std::nullopt);
  // SETTING is a file, so no library can be saved in it.
  QDir(p.folder.FilePath(QStringLiteral("SETTING"))).removeRecursively();
  p.folder.WriteBytes(QStringLiteral("SETTING"), "not a folder");
  p.Look(QStringLiteral("xyz"));
  EXPECT_EQ(p.CardTexts(), (QStringList{"xyz", "", kNoMeaning}));
  EXPECT_EQ(p.app->state.WordData, QStringLiteral("$xyz[]暂无解释$"));
  const QStringList leftovers = QDir(p.folder.Path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(leftovers, QStringList{"SETTING"}) << "no temporary file is left behind";
}

TEST(WordLibraryTest, DamagedLibrariesAreLookedUpWithoutFailing) {
  const QByteArray damaged[] = {
      EncodeGbkBytes("no dollar at all"), EncodeGbkBytes("$without bracket$an"), EncodeGbkBytes("$$$[[]]$"),
      EncodeGbkBytes("$a[b"), QByteArray(4096, '$'), QByteArray(4096, '['),
  };
  for (const QByteArray& bytes : damaged) {
    LibraryProgram p{std::optional<QByteArray>(bytes)};
    for (const char* w : {"an", "without bracket", "a", "", "[", "stopped", "s"}) p.Look(QString::fromUtf8(w));
    EXPECT_TRUE(p.app->state.WordData.endsWith(u'$')) << bytes.left(20).toStdString();
  }
}

TEST(WordLibraryTest, ShowWordEntryRefillsTheCardFromItsHeadword) {
  LibraryProgram p(QStringLiteral("$Ice cream[aɪs]冰淇淋$"));
  p.Card().WordEnglishTextLabel->SetCaption(QStringLiteral("ice cream"));
  p.app->words().ShowWordEntry();
  EXPECT_EQ(p.CardTexts(), (QStringList{"Ice cream", "aɪs", "冰淇淋"}));
  WordPictureForm& card = p.Card();
  EXPECT_GT(card.WordMoreImage->Left(), card.WordEnglishTextLabel->Left() + card.WordEnglishTextLabel->Width());
  // The meaning flow's layout pass closes the bracket right after the phonetic; the card fill
  // moves it 30 twips on.
  EXPECT_FLOAT_EQ(card.Label1(90).Left(), card.WordPronTextLabel->Left() + card.WordPronTextLabel->Width());
  // A headword the library lacks changes nothing.
  card.WordEnglishTextLabel->SetCaption(QStringLiteral("nothing"));
  p.app->words().ShowWordEntry();
  EXPECT_EQ(p.CardTexts(), (QStringList{"nothing", "aɪs", "冰淇淋"}));
}

}  // namespace
}  // namespace sundrel
