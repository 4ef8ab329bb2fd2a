// The sentence encoder against small word libraries: phrase windows, ending rows, the field's
// shape, and that the fast lookup answers as a search of the library text would.

#include <gtest/gtest.h>

#include "authoring/sentence_encoder.h"

namespace sundrel {
namespace {

// A library text holding `headwords`, each entry "$word[p]m" and a final "$".
QString Library(std::initializer_list<const char*> headwords) {
  QString text;
  // Library({"he", "cat"}) gives "$he[p]m$cat[p]m$". A headword stands between "$" and "[", and
  // the final "$" added below closes the last entry.
  for (const char* word : headwords) text += u'$' + QString::fromUtf8(word) + QStringLiteral("[p]m");
  return text + u'$';
}

struct EncodeCase {
  // Becomes the last part of the test's name, so it has to be unique among the cases and made of
  // letters, digits or underscores.
  const char* name;
  QString library;
  QString english;
  // A word is written "^surface$base$$$$$^", with the text between words kept as it was typed.
  QString field;
};

class EncodeSentenceTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeSentenceTest, GivesTheField) {
  const EncodeCase& c = GetParam();
  EXPECT_EQ(EncodeSentence(c.english, c.library), c.field);
}

// "look after" stands beside its own parts "look" and "after", so the encoder has to prefer the
// phrase. "looked after" reaches it through the base of its first word.
const QString kSheLooks = Library({"she", "look", "after", "look after", "it", "don't", "cat"});

// A phrase needs exactly one space between its words, and the longer one wins: "as well as" beats
// "as well". In "a b c" the left pair is taken and "c" stays alone. Lookup ignores case and
// returns the library's spelling, the first entry winning between "Bill" and "bill". Ending rows
// do not apply to capitals: "WALKED" keeps itself when just "walk" is listed. A hyphen stays
// inside a word if the whole is a headword, else it separates. Digits and accented letters
// separate too.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeSentenceTest,
    ::testing::Values(
        EncodeCase{"SurfacePhrase", Library({"he", "put", "off", "put off", "cat"}), "He put off the cats",
                   "^He$he$$$$$^ ^put off$put off$$$$$^ ^the$the$$$$$^ ^cats$cat$$$$$^"},
        EncodeCase{"BaseFormPhrase", kSheLooks, "She looked after it",
                   "^She$she$$$$$^ ^looked after$look after$$$$$^ ^it$it$$$$$^"},
        EncodeCase{"Contraction", kSheLooks, "Don't!", "^Don't$don't$$$$$^!^"},
        EncodeCase{"LeadingSeparator", kSheLooks, "3 cats", "^3 ^cats$cat$$$$$^"},
        EncodeCase{"Empty", kSheLooks, "", "^"},
        EncodeCase{"SeparatorsOnly", kSheLooks, "...", "^...^"},
        EncodeCase{"CapitalsKeepNoRow", Library({"walk"}), "WALKED", "^WALKED$WALKED$$$$$^"},
        EncodeCase{"CapitalsFoundCaseAside", Library({"walked"}), "WALKED", "^WALKED$walked$$$$$^"},
        EncodeCase{"LoneS", Library({"it"}), "it's", "^it$it$$$$$^'^s$s$$$$$^"},
        EncodeCase{"TwoSpacesNoPhrase", kSheLooks, "look  after", "^look$look$$$$$^  ^after$after$$$$$^"},
        EncodeCase{"LineBreakNoPhrase", kSheLooks, "look\nafter", "^look$look$$$$$^\n^after$after$$$$$^"},
        EncodeCase{"DigitsSplitWords", Library({"mp"}), "mp3", "^mp$mp$$$$$^3^"},
        EncodeCase{"AccentSplitsWord", Library({}), "café", "^caf$caf$$$$$^é^"},
        EncodeCase{"ThreeWordAfterTwo", Library({"as well", "as well as"}), "as well as",
                   "^as well as$as well as$$$$$^"},
        EncodeCase{"LeftOverlapWins", Library({"a b", "b c"}), "a b c", "^a b$a b$$$$$^ ^c$c$$$$$^"},
        EncodeCase{"LibrarySpellingWins", Library({"New York"}), "new york", "^new york$New York$$$$$^"},
        EncodeCase{"FirstOfSeveralCases", Library({"Bill", "bill"}), "bill", "^bill$Bill$$$$$^"},
        EncodeCase{"HyphenHeadword", Library({"well-known"}), "well-known", "^well-known$well-known$$$$$^"},
        EncodeCase{"HyphenNoHeadword", Library({"well"}), "well-made", "^well$well$$$$$^-^made$made$$$$$^"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BaseCase {
  const char* word;
  const char* base;
};

// A stripped ending counts if the result is a headword: "making" gives "make", "running" loses its
// doubled letter, and "cities" gets its "y" back. A word for which nothing is found returns
// unchanged, as "unknown" does. The table also fixes that "bigger" gives "big" while "biggest"
// stays "biggest".
TEST(FindBaseWordTest, EndingRowsFindTheLibrarysForm) {
  // "hop" and "ti" are listed as rivals: "hoped" must still give "hope" and "tied" must give
  // "tie", so the order in which endings are tried matters.
  const HeadwordIndex index(Library({"go", "make", "run", "tall", "large", "happy", "big", "cat", "study", "like",
                                     "walk", "stop", "write", "city", "plan", "hope", "hop", "tie", "ti"}));
  for (const BaseCase& c : {BaseCase{"going", "go"}, BaseCase{"making", "make"}, BaseCase{"running", "run"},
                            BaseCase{"taller", "tall"}, BaseCase{"larger", "large"}, BaseCase{"happier", "happy"},
                            BaseCase{"bigger", "big"}, BaseCase{"tallest", "tall"}, BaseCase{"largest", "large"},
                            BaseCase{"happiest", "happy"}, BaseCase{"biggest", "biggest"}, BaseCase{"cats", "cat"},
                            BaseCase{"goes", "go"}, BaseCase{"studies", "study"}, BaseCase{"liked", "like"},
                            BaseCase{"walked", "walk"}, BaseCase{"studied", "study"}, BaseCase{"stopped", "stop"},
                            BaseCase{"writing", "write"}, BaseCase{"cities", "city"}, BaseCase{"planned", "plan"},
                            BaseCase{"hoped", "hope"}, BaseCase{"tied", "tie"}, BaseCase{"unknown", "unknown"}}) {
    EXPECT_EQ(FindBaseWord(QString::fromUtf8(c.word), index), QString::fromUtf8(c.base)) << c.word;
  }
}

TEST(HeadwordIndexTest, AnswersAsTheTextSearchDoes) {
  // The entries are chosen for the edges. "ok" has no "[" and so is no headword. "$x[y[z]w"
  // answers to both "x" and "x[y", since each is followed by "[".
  const QString library = QStringLiteral("$Apple[a]fruit$apple pie[b]food$ok$x[y[z]w$");
  const HeadwordIndex index(library);
  for (const char* candidate : {"apple", "APPLE", "apple pie", "appl", "pie", "ok", "x", "x[y", "", "fruit"}) {
    const QString c = QString::fromUtf8(candidate);
    // This plain search is the rule that the index has to match. "pie" fails because no "$" stands
    // right before it, "appl" because no "[" follows, and the empty text because "$[" does not
    // occur.
    const QString needle = u'$' + c + u'[';
    EXPECT_EQ(index.Holds(c), library.contains(needle, Qt::CaseInsensitive)) << candidate;
  }
  EXPECT_EQ(index.LookUpHeadword(QStringLiteral("APPLE")), QStringLiteral("Apple"));
}

TEST(HeadwordIndexTest, FollowsAChangedLibrary) {
  QString library = Library({"cat"});
  EXPECT_EQ(EncodeSentence(QStringLiteral("dogs"), library), QStringLiteral("^dogs$dogs$$$$$^"));
  // Removes the closing "$", as the added entry brings its own; otherwise two would stand side by
  // side.
  library.chop(1);
  library += QStringLiteral("$dog[d]m$");
  // The same variable now holds another text, so an index kept from the first call would still
  // answer "dogs".
  EXPECT_EQ(EncodeSentence(QStringLiteral("dogs"), library), QStringLiteral("^dogs$dog$$$$$^"));
}

}  // namespace
}  // namespace sundrel
