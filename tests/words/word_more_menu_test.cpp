// The word card's more menu: the word menu captioned and trimmed for the card's word and the
// current sentence, the exam-level tag's explanation, and the card's in-place editors.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPoint>
#include <QScrollBar>
#include <QTextCursor>

#include "app/app.h"
#include "app/fake_platform.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "platform/timer.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::Record;
using testing::StudySession;

// Builds a folder with a small library of its own, so the tests know each phonetic and meaning
// exactly. One $ both closes an entry and opens the next. The parts of the two phrases, such as
// look and after, have entries too. The caller owns the folder and hands it to the session.
std::unique_ptr<ProgramFolder> LibraryFolder() {
  auto folder = std::make_unique<ProgramFolder>();
  folder->WritePlain(QStringLiteral("SETTING\\lib.dll"),
                     QStringLiteral("$tree[tri:]n. 树$walk[wo:k]v. 走 n. 散步$look[lUk]v. 看$after[C:ftE]prep. 在……之后$"
                                    "up[Rp]adv. 向上$to[tu:]prep. 到$date[deIt]n. 日期$look after[lUk C:ftE]照顾$"
                                    "up-to-date[Rp tE deIt]adj. 最新的$"));
  return folder;
}

// Every line of the multi-line box `box` lies inside its editor's view, none scrolled away.
void ExpectWholeTextShown(const TextBox& box) {
  auto* editor = box.findChild<QPlainTextEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->resize(box.size());  // as the box keeps its editor
  // Delivers the events the resize left pending, so that the positions are measured on the
  // finished layout.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
  QTextCursor start(editor->document());
  QTextCursor end(editor->document());
  end.movePosition(QTextCursor::End);
  // Cursor rectangles are in viewport coordinates: a first line scrolled out of sight would have a
  // negative top, and a last line that does not fit would end below the viewport's height.
  const QRect top = editor->cursorRect(start), bottom = editor->cursorRect(end);
  EXPECT_GE(top.top(), 0);
  EXPECT_LE(bottom.bottom(), editor->viewport()->height()) << "the last line reaches below the editor's view";
}

// Holds a session on a one-sentence lesson whose words cover the menu's cases: tree is plain,
// walked is inflected, look after has two parts and up-to-date has three. Tests call Pick first,
// then click the card or the menu items and read the captions, the visibility and the recorded
// popups.
class WordMoreMenuTest : public ::testing::Test {
 protected:
  WordMoreMenuTest()
      : session({Record({"I", "walked", "to", "look after", "the", "up-to-date", "tree"}, "0", "1")},
                StudyMode::SentenceStudy, false, LibraryFolder()),
        card(session.app.wordCard()),
        f1(session.form()),
        menus(*session.app.Form2) {
    // A fixed pointer position keeps the tests independent of where the real mouse is.
    card.PointerPixels = [] { return QPointF(100, 200); };
    SetPopupHook([this](MenuItem& menu, const QPoint&) { opened << menu.Name(); });
  }
  // The hook captures this fixture and is installed outside it, so it has to be removed before the
  // fixture is gone.
  ~WordMoreMenuTest() override { SetPopupHook({}); }

  // The sentence word `written` picked and `word` on the card, as the word-pick chain leaves it.
  void Pick(const QString& word, const QString& written) {
    SharedState& s = session.state();
    // Zero stands for not found, since the sentence's words are numbered from 1. The assertion
    // below relies on this reset, or an index left by an earlier Pick would pass.
    s.CurrentWriteIndex = 0;
    for (int i = 1; i <= s.SenWordCount; ++i) {
      if (const DrawnLabel* label = f1.SenWordLabel[i]; label && label->Caption() == written) s.CurrentWriteIndex = i;
    }
    // A fatal assertion in a helper only leaves the helper; the test that called Pick goes on.
    ASSERT_NE(s.CurrentWriteIndex, 0) << written.toStdString();
    s.ParsedBaseForm = word;
    s.CurrentWord = word;
    session.app.words().FindCurrentWord();
    // Fills the card without calling ShowWordPicture, because these tests click its controls
    // through their handlers.
    card.WordPictureSet();
  }
  // Collects the indices of the visible look-up items. Item 0 is for the card's word, 1 for the
  // form written in the sentence, and 2 to 4 for the parts of a phrase.
  std::vector<int> ShownLookUps() {
    std::vector<int> shown;
    for (int k = 0; k <= 4; ++k) {
      if (menus.WebFindWord(k).Visible()) shown.push_back(k);
    }
    return shown;
  }

  // Declared before the references, which are bound to objects inside it: members are initialized
  // in declaration order.
  StudySession session;
  WordCard& card;
  Form1& f1;
  Form2& menus;
  QStringList opened;
};

// Runs the rows on one session, so each row undoes its changes before the next. Captions are
// checked on hidden items too: for tree, item 1 is captioned but hidden because the written form
// is the same word, while for walk it shows walked.
TEST_F(WordMoreMenuTest, TheMenuIsCaptionedForTheSentenceAndTheCardsWord) {
  const struct {
    const char* name;
    StudyMode mode;
    bool keySentence;
    bool newInSentence;  // the sentence word drawn as a new word
    bool newOnPage;      // the full-text token drawn as a new word
    const char* word;
    const char* written;
    const char* keyCaption;
    const char* newCaption;
    bool cut;
    std::vector<int> lookUps;
    // Parts the word does not have leave empty quotes: look after fills items 2 and 3, and item 4
    // stays empty.
    QStringList lookUpCaptions;  // items 0 to 4
  } cases[] = {
      {"a plain word of a plain sentence", StudyMode::SentenceStudy, false, false, false, "tree", "tree",
       "将当前句设为重点句", "将该单词设为生词", false, {0},
       {"查询“tree”", "查询“tree”", "查询“”", "查询“”", "查询“”"}},
      {"a key sentence read from the page in another mode", StudyMode::SentenceStudy, true, false, false, "tree",
       "tree", "取消当前句为重点句", "将该单词设为生词", false, {0},
       {"查询“tree”", "查询“tree”", "查询“”", "查询“”", "查询“”"}},
      {"a new word of the sentence", StudyMode::SentenceStudy, false, true, false, "tree", "tree",
       "将当前句设为重点句", "取消该单词为生词", false, {0},
       {"查询“tree”", "查询“tree”", "查询“”", "查询“”", "查询“”"}},
      {"full text reads the page's token, not the sentence's", StudyMode::FullText, false, true, false, "tree", "tree",
       "将当前句设为重点句", "将该单词设为生词", false, {0},
       {"查询“tree”", "查询“tree”", "查询“”", "查询“”", "查询“”"}},
      {"a new word on the full-text page", StudyMode::FullText, false, false, true, "tree", "tree",
       "将当前句设为重点句", "取消该单词为生词", false, {0},
       {"查询“tree”", "查询“tree”", "查询“”", "查询“”", "查询“”"}},
      {"the base form with the inflection box", StudyMode::SentenceStudy, false, false, false, "walk", "walked",
       "将当前句设为重点句", "将该单词设为生词", false, {0, 1},
       {"查询“walk”", "查询“walked”", "查询“”", "查询“”", "查询“”"}},
      {"a phrase of two parts", StudyMode::SentenceStudy, false, false, false, "look after", "look after",
       "将当前句设为重点句", "将该单词设为生词", true, {0, 2, 3},
       {"查询“look after”", "查询“look after”", "查询“look”", "查询“after”", "查询“”"}},
      {"a phrase of three parts", StudyMode::SentenceStudy, false, false, false, "up-to-date", "up-to-date",
       "将当前句设为重点句", "将该单词设为生词", true, {0, 2, 3, 4},
       {"查询“up-to-date”", "查询“up-to-date”", "查询“up”", "查询“to”", "查询“date”"}},
  };
  SharedState& s = session.state();
  // The ordinary colour is taken from label 0, outside the sentence's words, before a row
  // recolours anything.
  const qint32 plain = f1.SenWordLabel(0).ForeColor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pick(QString::fromUtf8(c.word), QString::fromUtf8(c.written));
    s.ModeIndex = c.mode;
    // Points the full-text position at the token just after PrevEndToken, the one recoloured
    // below.
    s.AllCurrentWord = s.PrevEndToken + 1;
    if (c.keySentence) menus.WordSetSen->Click(0);
    // A new word is recognized by its colour, and the mode decides which label is read. In the
    // full-text row with only the sentence label coloured, the caption still offers to add the
    // word.
    f1.SenWordLabel(s.CurrentWriteIndex).SetForeColor(c.newInSentence ? s.WordColor : plain);
    f1.AllWordTextLabel(s.AllCurrentWord).SetForeColor(c.newOnPage ? s.WordColor : f1.AllWordTextLabel(0).ForeColor());
    opened.clear();

    card.Window->WordMoreImage->Click(0);

    EXPECT_EQ(opened, QStringList{"WordMenu"});
    EXPECT_EQ(menus.WordSetSen->Caption(), QString::fromUtf8(c.keyCaption));
    EXPECT_EQ(menus.AddKeyWord->Caption(), QString::fromUtf8(c.newCaption));
    EXPECT_EQ(menus.CutThisWord->Visible(), c.cut);
    EXPECT_EQ(ShownLookUps(), c.lookUps);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(menus.WebFindWord(k).Caption(), c.lookUpCaptions[k]) << k;
    // The click toggles the mark, so a second one makes the sentence plain again for the next row.
    if (c.keySentence) menus.WordSetSen->Click(0);
    f1.SenWordLabel(s.CurrentWriteIndex).SetForeColor(plain);
    f1.AllWordTextLabel(s.AllCurrentWord).SetForeColor(f1.AllWordTextLabel(0).ForeColor());
  }
  s.ModeIndex = StudyMode::SentenceStudy;

  // The headword row's frame opens the same menu; the other card icons do not.
  opened.clear();
  card.Window->IconImage(25).Click(25);
  card.Window->IconImage(34).Click(34);
  // One entry after two clicks shows that only icon 25 opened the menu.
  EXPECT_EQ(opened, QStringList{"WordMenu"});
}

// The hold is timed between press and release: 100 ms is too short and 400 ms is enough, but only
// with the left button.
TEST_F(WordMoreMenuTest, HoldingTheMoreIconGoesToWordFillInAndAShortPressDoesNot) {
  Pick(QStringLiteral("tree"), QStringLiteral("tree"));
  Image& more = *card.Window->WordMoreImage;
  SharedState& s = session.state();
  Timer& hold = *f1.Timer25[Form1::kCardWordToFillIn];
  // A short press, and a press of the right button.
  more.MouseDown(-1, 1, 0, 0, 0);
  // Started by hand so that the release has a running timer to stop.
  f1.Timer25[Form1::kHideWordCard]->setEnabled(true);
  session.Advance(100);
  more.MouseUp(-1, 1, 0, 0, 0);
  EXPECT_FALSE(hold.enabled());
  EXPECT_FALSE(f1.Timer25[Form1::kHideWordCard]->enabled()) << "the release keeps the card open";
  more.MouseDown(-1, 2, 0, 0, 0);
  // Long enough for a hold, so only the button can be what prevents the mode change.
  session.Advance(400);
  more.MouseUp(-1, 2, 0, 0, 0);
  EXPECT_EQ(s.ModeIndex, StudyMode::SentenceStudy);

  more.MouseDown(-1, 1, 0, 0, 0);
  session.Advance(400);
  // The mode changes while the button is still down; the release is sent afterwards only to end
  // the press.
  EXPECT_EQ(s.ModeIndex, StudyMode::SentenceFillIn);
  more.MouseUp(-1, 1, 0, 0, 0);
}

// The tag must match as a whole: lower-case letters, a trailing space or missing brackets give no
// message.
TEST_F(WordMoreMenuTest, TheExamTagExplainsItsLevelAndNothingElse) {
  const struct {
    const char* tag;
    const char* message;  // empty: no message box
  } cases[] = {
      {"(初中)", "当前单词为初中英语词汇（词汇量1500左右）"},
      {"(高中)", "当前单词为高中英语词汇（词汇量3500左右）"},
      {"(四级)", "当前单词为大学英语四级词汇（词汇量4500左右）"},
      {"(六级)", "当前单词为大学英语六级词汇（词汇量6000左右）"},
      {"(雅思)", "当前单词为雅思词汇（词汇量7000-8000）"},
      {"(托福)", "当前单词为托福词汇（词汇量8000-10000）"},
      {"(GRE)", "当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）"},
      {"", ""},
      {"(gre)", ""},
      {"(四级) ", ""},
      {"四级", ""},
  };
  WordPictureForm& window = *card.Window;
  auto& dialogs = session.platform.dialogs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // Each row starts with an empty log, so the size of one counts this row's message alone.
    dialogs.ClearLog();
    // Released on the card's tag, the same as the main window's tags.
    window.Label1(272).SetCaption(QString::fromUtf8(c.tag));
    window.Label1(272).MouseUp(272, 1, 0, 0, 0);
    // The level is stored as captioned even when no message belongs to it.
    EXPECT_EQ(session.state().CurrentWordLevel, QString::fromUtf8(c.tag));
    if (*c.message == 0) {
      EXPECT_TRUE(dialogs.Log().empty());
      continue;
    }
    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].prompt, QString::fromUtf8(c.message));
    EXPECT_EQ(dialogs.Log()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.Log()[0].Icon(), vbInformation);
  }
}

TEST_F(WordMoreMenuTest, TheEditorsOpenOverWhatTheyEditWithTheWholeTextSelected) {
  Pick(QStringLiteral("walk"), QStringLiteral("walked"));
  WordPictureForm& window = *card.Window;
  auto& dialogs = session.platform.dialogs;

  menus.EditSet(1).Click(1);  // "修改音标"
  EXPECT_TRUE(session.state().WordEditMode);
  EXPECT_TRUE(window.Text1(4).Visible());
  // The editor receives the phonetics without their square brackets, four characters that are all
  // selected.
  EXPECT_EQ(window.Text1(4).Text(), QStringLiteral("wo:k"));
  EXPECT_EQ(window.Text1(4).SelLength(), 4);
  EXPECT_TRUE(window.Picture7(48).Visible()) << "the phonetic keypad";

  menus.EditSet(2).Click(2);  // "修改单词": told first that the sentence keeps its word
  // A log of exactly one also shows that opening the phonetic editor before gave no message.
  ASSERT_EQ(dialogs.Log().size(), 1u);
  EXPECT_TRUE(dialogs.Log()[0].prompt.startsWith(QStringLiteral("注意：此处修改的是查词窗口中的单词")));
  EXPECT_TRUE(window.Text1(5).Visible());
  EXPECT_EQ(window.Text1(5).Text(), QStringLiteral("walk"));
  EXPECT_EQ(window.Text1(5).SelStart(), 0);
  EXPECT_EQ(window.Text1(5).SelLength(), 4);

  menus.EditSet(0).Click(0);  // "修改词义": over the meaning's lines, showing the whole text
  const TextBox& meaning = window.Text1(6);
  const Label& first = window.Label5(1);
  // The meaning is drawn in labels numbered from 1 to MeaningCharCount, so the first label's top
  // and the last one's bottom bound the text that the editor must cover.
  const Label& last = window.Label5(card.MeaningCharCount);
  EXPECT_TRUE(meaning.Visible());
  // Over the lines, with as much room above them as below, and the whole text in sight.
  const float above = first.Top() - meaning.Top();
  const float below = meaning.Top() + meaning.Height() - (last.Top() + last.Height());
  EXPECT_GE(above, 0);
  // Equal margins mean the box is centred on the lines; the tolerance of 1 absorbs rounding.
  EXPECT_NEAR(above, below, 1);
  EXPECT_LE(meaning.Top() + meaning.Height(), window.Height()) << "inside the card";
  ExpectWholeTextShown(meaning);
  // The editor runs from its left edge to 45 scaled units short of the card's right edge, however
  // short the meaning is.
  EXPECT_EQ(meaning.Width(), window.Width() - meaning.Left() - 45 * session.state().DpiRatio);
  // Both senses count, ten characters with the spaces.
  EXPECT_EQ(meaning.SelLength(), QStringLiteral("v. 走 n. 散步").size());
}

}  // namespace
}  // namespace sundrel
