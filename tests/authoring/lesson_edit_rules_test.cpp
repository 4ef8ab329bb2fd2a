// The rules of the two lesson-edit dialogs on their own: which edited sentences give a phrase and
// the record they give, and how a new lesson title or book name is taken.

#include <gtest/gtest.h>

#include "authoring/form13.h"
#include "authoring/form14.h"

namespace sundrel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

const QString kLibrary = U("$we[wi]我们$the[ðə]这$car[kɑ]车$");

TEST(PhraseRulesTest, FieldOfTheBracketedPhrase) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"we [pick up] the car.", "^we$we$$$$$^ ^pick up$pick up$$$$$^ ^the$the$$$$$^ ^car$car$$$$$^.^"},
      {"[Pick Up] the car", "^Pick Up$Pick Up$$$$$^ ^the$the$$$$$^ ^car$car$$$$$^"},
      {"we[pick up]the car", "^we$we$$$$$^pick up$pick up$$$$$^the$the$$$$$^ ^car$car$$$$$^"},
      // Only the first pair counts; the second stays in the sentence as separators.
      {"[a] b [c]", "^a$a$$$$$^ ^b$b$$$$$^ [^c$c$$$$$^]^"},
      {"we []", "^we$we$$$$$^ ^$$$$$$^"},
      // Typed record separators outside the phrase are made full width.
      {"we#car [pick up]", "^we$we$$$$$^＃^car$car$$$$$^ ^pick up$pick up$$$$$^"},
  };
  for (const Case& c : cases) {
    const QString text = U(c.text);
    ASSERT_FALSE(PhraseRefusal(text)) << c.text;
    EXPECT_EQ(PhraseField(text, kLibrary), U(c.field)) << c.text;
  }
}

TEST(PhraseRulesTest, RefusalsInTheirOrder) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"pick up", "请在需要添加的词组前面输入“[”"},
      {"pick up]", "请在需要添加的词组前面输入“[”"},
      {"［pick up］", "请在需要添加的词组前面输入“[”"},
      {"x [pick up", "请在需要添加的词组后面输入“]”"},
      // A "]" before the first "[" closes nothing.
      {"b] x [a", "请在需要添加的词组后面输入“]”"},
      {"[ pick]", "“[”之后不能有空格"},
      {"[pick ]", "“]”之前不能有空格"},
      {"[one two three four]", "添加词组中的单词不能大于3个"},
      {"[one  two three]", "添加词组中的单词不能大于3个"},
      {"[a#b]", "添加词组中不能含有“*”“#”“~”“^”“$”"},
      {"[a^b]", "添加词组中不能含有“*”“#”“~”“^”“$”"},
  };
  for (const Case& c : cases) EXPECT_EQ(PhraseRefusal(U(c.text)), U(c.message)) << c.text;
  for (const char* accepted : {"[a b c]", "[a-b-c-d]", "[]"}) EXPECT_FALSE(PhraseRefusal(U(accepted))) << accepted;
}

TEST(PhraseRulesTest, RecordKeepsFieldsThreeOnward) {
  const QString old = U("^we$we$◆$$$$^#我们#1.5#3.25#note#1######A#7#@#");
  EXPECT_EQ(PhraseRecord(U("^x$x$$$$$^"), U("新#中文"), old), U("^x$x$$$$$^#新＃中文#1.5#3.25#note#1######A#7#@#"));
  // A record of two fields only keeps nothing after them.
  EXPECT_EQ(PhraseRecord(U("^x^"), U("中"), U("^y^#旧")), U("^x^#中"));
}

TEST(CourseEditRulesTest, WholeEntriesChangeAndMarksStay) {
  EXPECT_EQ(RenamedTitleList(U("^Day 2^Day 20^Day 3^"), U("Day 2"), U("Start")), U("^Start^Day 20^Day 3^"));
  EXPECT_EQ(RenamedResults(U("^☆Day 2^★Day 20^☆Day 3^"), U("Day 2"), U("Start")), U("^☆Start^★Day 20^☆Day 3^"));
  EXPECT_EQ(RenamedResults(U("^★Day 2^☆Day 2^Day 2^"), U("Day 2"), U("X")), U("^★X^☆X^Day 2^"));
  EXPECT_EQ(RenamedTitleList(U("^a^b^a^"), U("a"), U("c")), U("^c^b^c^"));
  // An empty old title changes nothing.
  EXPECT_EQ(RenamedTitleList(U("^^a^"), QString(), U("x")), U("^^a^"));
}

TEST(CourseEditRulesTest, NamesThatAreRefused) {
  for (const char* title : {"", "a^b", "☆Day", "★Day"}) EXPECT_TRUE(TitleRefusal(U(title))) << title;
  for (const char* title : {"Day 1", "第1课 ☆", "a/b"}) EXPECT_FALSE(TitleRefusal(U(title))) << title;
  for (const char* name : {"a/b", "a\\b", "..", ".", "", " ", "x^y", "a#b", "a:b", "a..b"})
    EXPECT_TRUE(BookNameRefusal(U(name))) << name;
  for (const char* name : {"听力", "课本 4", "[自建]x"}) EXPECT_FALSE(BookNameRefusal(U(name))) << name;
}

}  // namespace
}  // namespace sundrel
