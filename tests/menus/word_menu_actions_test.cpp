// The word menu and the new-word list menu in the program on a small folder: the web look-up's
// addresses, the look-up items' captions and visibility, the dictionary choice, the new-word toggle,
// the jumps into word browsing and fill-in, and the list's hide switch.

#include <QUrlQuery>
#include <gtest/gtest.h>

#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "menus/web_dictionary.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel::testing {
namespace {

// FullyDecoded turns the percent escapes back into characters, so the result can be compared with
// the word as typed. A missing key gives an empty string, which fails against a real word.
QString Decoded(const QUrl& url, const char* key) {
  return QUrlQuery(url).queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

// Services 1 and 3 carry the word in the query value "q", while 0 and 2 carry it as the path. The
// service may be given as a number or as a numeric string. An unknown number, an empty Loose or an
// empty word gives no address at all.
TEST(WebDictionaryTest, AddressesOfTheFourServices) {
  const auto youdao = WebDictionaryAddress(1, QStringLiteral("apple"));
  ASSERT_TRUE(youdao);
  EXPECT_EQ(youdao->scheme(), QStringLiteral("https"));
  EXPECT_EQ(youdao->toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), QStringLiteral("/search?q=apple&keyfrom=dict.index"));
  const auto bing = WebDictionaryAddress(QStringLiteral("3"), QStringLiteral("look after"));
  ASSERT_TRUE(bing);
  EXPECT_EQ(bing->path(), QStringLiteral("/dict/search"));
  EXPECT_EQ(Decoded(*bing, "q"), QStringLiteral("look after"));
  EXPECT_TRUE(bing->toString(QUrl::FullyEncoded).endsWith(QStringLiteral("&go=&qs=bs&form=CM")));
  for (int service : {0, 2}) {
    const auto address = WebDictionaryAddress(service, QStringLiteral("apple"));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->path(), QStringLiteral("/apple"));
    EXPECT_TRUE(address->query().isEmpty());
  }
  EXPECT_EQ(WebDictionaryAddress(7, QStringLiteral("apple")), std::nullopt);
  EXPECT_EQ(WebDictionaryAddress(Loose(), QStringLiteral("apple")), std::nullopt);
  EXPECT_EQ(WebDictionaryAddress(1, QString()), std::nullopt);
}

// Each special character here could change the address if it went in raw: & would start another
// query item, # a fragment, / another path segment, and %41 would be read back as "A".
TEST(WebDictionaryTest, TheWordStaysOneValueOrOneSegment) {
  const QString word = QStringLiteral("a&b#c/d+e%41");
  for (int service : {1, 3}) {
    const auto address = WebDictionaryAddress(service, word);
    ASSERT_TRUE(address);
    EXPECT_EQ(Decoded(*address, "q"), word);
    EXPECT_TRUE(address->fragment().isEmpty());
    // The host must equal the one built for a harmless word, so the characters of the word cannot
    // move the address elsewhere.
    EXPECT_EQ(address->host(), WebDictionaryAddress(service, QStringLiteral("x"))->host());
    const auto items = QUrlQuery(*address).queryItems();
    // The counts are the fixed parameters plus the word: q and keyfrom for service 1; q, go, qs
    // and form for service 3. An unescaped & in the word would raise them.
    EXPECT_EQ(items.size(), service == 1 ? 2 : 4);
  }
  for (int service : {0, 2}) {
    const auto address = WebDictionaryAddress(service, word);
    ASSERT_TRUE(address);
    // The encoded form is compared because decoding would hide the difference between %2F and a
    // real slash. The percent sign itself becomes %25, so "%41" must appear as "%2541".
    EXPECT_EQ(address->path(QUrl::FullyEncoded), QStringLiteral("/a%26b%23c%2Fd%2Be%2541"));
    EXPECT_TRUE(address->query().isEmpty());
    EXPECT_TRUE(address->fragment().isEmpty());
  }
}

class WordMenuActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook collects the object name of each menu that pops up. It captures this fixture, so
    // TearDown has to clear it before the fixture is destroyed.
    SetPopupHook([this](MenuItem& menu, const QPoint&) { opened << menu.objectName(); });
    program.WriteLesson(kTextbook, 1, LessonOf(3));
    program.Start();
    // Messages from the start are taken out here, so a test that counts messages sees only its
    // own.
    program.TakeMessages();
  }
  void TearDown() override { SetPopupHook({}); }
  Form2& menus() { return *program.app().Form2; }
  WordPictureForm& card() { return *program.app().wordCard().Window; }
  // Indexes are collected in ascending order, so expected lists must be written that way.
  std::vector<int> ShownLookUps() {
    std::vector<int> shown;
    for (int i = 0; i <= 4; ++i) {
      if (menus().WebFindWord(i).Visible()) shown.push_back(i);
    }
    return shown;
  }
  // The sentence word shown as `word`, and the card's phrase parts.
  void SentenceWord(const QString& word, const QStringList& parts = {}) {
    program.form().SenWordLabel(program.state().CurrentWriteIndex).SetCaption(word);
    const int labels[] = {153, 158, 161};
    // Labels beyond the given parts are emptied, so the parts of an earlier phrase cannot leak
    // into the next check.
    for (int k = 0; k < 3; ++k) card().Label1(labels[k]).SetCaption(k < parts.size() ? parts[k] : QString());
  }

  LessonProgram program;
  QStringList opened;
};

// The four stages build on each other. A single word shows item 0 alone, and a visible
// Picture7(47) adds item 1. With that picture hidden again, a phrase adds one item per part from
// item 2 on: two parts give 2 and 3, three parts give 2, 3 and 4. CutThisWord goes with the
// phrase. Each WordMoreSet call opens the menu once, hence the four recorded openings.
TEST_F(WordMenuActionsTest, LookUpItemsShownForWordsAndPhrases) {
  SentenceWord(QStringLiteral("apple"));
  card().Picture7(47).SetVisible(false);
  program.app().words().WordMoreSet();
  EXPECT_EQ(ShownLookUps(), std::vector<int>({0}));
  EXPECT_FALSE(menus().CutThisWord->Visible());
  card().Picture7(47).SetVisible(true);
  program.app().words().WordMoreSet();
  EXPECT_EQ(ShownLookUps(), std::vector<int>({0, 1}));
  card().Picture7(47).SetVisible(false);
  SentenceWord(QStringLiteral("look after"), {QStringLiteral("look"), QStringLiteral("after")});
  program.app().words().WordMoreSet();
  EXPECT_EQ(ShownLookUps(), std::vector<int>({0, 2, 3}));
  EXPECT_TRUE(menus().CutThisWord->Visible());
  EXPECT_EQ(menus().WebFindWord(2).Caption(), QStringLiteral("查询“look”"));
  SentenceWord(QStringLiteral("up-to date"), {QStringLiteral("up"), QStringLiteral("to"), QStringLiteral("date")});
  program.app().words().WordMoreSet();
  EXPECT_EQ(ShownLookUps(), std::vector<int>({0, 2, 3, 4}));
  EXPECT_EQ(opened.count(QStringLiteral("WordMenu")), 4);
}

// Each item reads its word from a different label at the moment of the click: WebFindWord(0) from
// the card's heading, WebFindWord(1) from the sentence, WebListWord(0) from Label1(142) of the
// main window. The captions are therefore changed just before each choice, and a word kept from an
// earlier click would show up in the address.
TEST_F(WordMenuActionsTest, LookUpOpensTheChosenServiceWithTheWordOfTheClick) {
  Choose(menus().WordDic(1));
  card().WordEnglishTextLabel->SetCaption(QStringLiteral("apple"));
  Choose(menus().WebFindWord(0));
  ASSERT_EQ(program.platform.fakeOpener.opened.size(), 1);
  EXPECT_EQ(program.platform.fakeOpener.opened[0].host(), QStringLiteral("dict.youdao.com"));
  EXPECT_EQ(Decoded(program.platform.fakeOpener.opened[0], "q"), QStringLiteral("apple"));
  program.state().DicIndex = QStringLiteral("3");
  SentenceWord(QStringLiteral("look after"));
  Choose(menus().WebFindWord(1));
  ASSERT_EQ(program.platform.fakeOpener.opened.size(), 2);
  EXPECT_EQ(Decoded(program.platform.fakeOpener.opened[1], "q"), QStringLiteral("look after"));
  program.form().Label1(142).SetCaption(QStringLiteral("book"));
  Choose(menus().WebListWord(0));
  ASSERT_EQ(program.platform.fakeOpener.opened.size(), 3);
  EXPECT_EQ(Decoded(program.platform.fakeOpener.opened[2], "q"), QStringLiteral("book"));
  // Two choices that must open nothing follow: a service number with no address, then a valid
  // service with an empty phrase part. DicIndex goes back to 1 in between so that only the empty
  // word can stop the second one. The count stays at 3.
  program.state().DicIndex = 7;
  Choose(menus().WebListWord(0));
  program.state().DicIndex = 1;
  card().Label1(153).SetCaption(QString());
  Choose(menus().WebFindWord(2));
  EXPECT_EQ(program.platform.fakeOpener.opened.size(), 3);
}

// Choosing the marked dictionary again must keep its mark rather than switch it off, and choosing
// another must move the mark.
TEST_F(WordMenuActionsTest, DictionaryChoiceLeavesOneMark) {
  Choose(menus().WordDic(2));
  Choose(menus().WordDic(2));
  EXPECT_EQ(Marked(menus().WordDic), std::vector<int>({2}));
  EXPECT_EQ(program.state().DicIndex, 2);
  Choose(menus().WordDic(0));
  EXPECT_EQ(Marked(menus().WordDic), std::vector<int>({0}));
}

TEST_F(WordMenuActionsTest, NewWordToggleMarksTheTokenAndTheMenuFollows) {
  // The order matters: the mode is chosen, the sentence shown, the word at hand fetched, and only
  // then does WordMoreSet have a word from which to set the caption of AddKeyWord.
  program.state().ModeIndex = StudyMode::SentenceStudy;
  program.app().modes().ModeSelect();
  program.app().presentation().ShowCurrentSen();
  program.app().words().GetWord();
  program.app().words().WordMoreSet();
  ASSERT_EQ(menus().AddKeyWord->Caption(), QStringLiteral("将该单词设为生词"));
  Choose(*menus().AddKeyWord);
  EXPECT_TRUE(program.form().BasicLabel(program.state().f).Caption().contains(QStringLiteral("◆")));
  EXPECT_TRUE(program.LessonFile(kTextbook, 1).contains(QStringLiteral("◆")));
  // The mark has reached both the sentence label and the lesson file by now. WordMoreSet runs
  // again before the caption is read, since the menu is brought up to date when it is opened.
  program.app().words().WordMoreSet();
  EXPECT_EQ(menus().AddKeyWord->Caption(), QStringLiteral("取消该单词为生词"));
}

// The same item hides and shows the list, and its caption names the next action, not the present
// state. The study-mode submenu must be enabled again after the second choice.
TEST_F(WordMenuActionsTest, HidingTheListDisablesItsStudyModes) {
  MenuItem* studyMode = menus().findChild<MenuItem*>(QStringLiteral("WordStudyMode"));
  ASSERT_NE(studyMode, nullptr);
  Choose(*menus().CloseWordList);
  EXPECT_EQ(program.state().CloseWord, 1);
  EXPECT_EQ(menus().CloseWordList->Caption(), QStringLiteral("显示生词列表"));
  EXPECT_FALSE(studyMode->Enabled());
  Choose(*menus().CloseWordList);
  EXPECT_EQ(menus().CloseWordList->Caption(), QStringLiteral("隐藏生词列表"));
  EXPECT_TRUE(studyMode->Enabled());
}

// The second jump starts from word browsing, where the first one ended, so each jump has to set
// the mode itself. Each also shows its own bubble, and bubble 49 must stay hidden after the first.
TEST_F(WordMenuActionsTest, JumpsGoToWordBrowsingAndFillInWithTheirBubbles) {
  Choose(*menus().findChild<MenuItem*>(QStringLiteral("FindThisWord")));
  EXPECT_EQ(program.state().ModeIndex, StudyMode::WordBrowsing);
  EXPECT_TRUE(program.form().Picture7(63).Visible());
  EXPECT_FALSE(program.form().Picture7(49).Visible());
  Choose(*menus().findChild<MenuItem*>(QStringLiteral("ListToWrite")));
  EXPECT_EQ(program.state().ModeIndex, StudyMode::SentenceFillIn);
  EXPECT_TRUE(program.form().Picture7(59).Visible());
}

TEST_F(WordMenuActionsTest, ListAddWordExplains) {
  Choose(*menus().findChild<MenuItem*>(QStringLiteral("ListAddWord")));
  const auto shown = program.TakeMessages();
  // A count of exactly one holds because SetUp has already removed the messages of the start.
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("请使用鼠标右键点击课文中需要添加的单词")));
}

}  // namespace
}  // namespace sundrel::testing
