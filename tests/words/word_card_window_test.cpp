// The word card's window: a phrase part's press shows its level and tag (nsk), its release plays
// the part and shows its dictionary entry, a hold on a part, the headword or the more icon switches
// the study mode; the hover hints of the level icons and the exam tag; the level explanation, the
// word-forms help and the phonetic chart; the card dragged by its background.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/fake_platform.h"
#include "media/playback.h"
#include "modes/study_mode.h"
#include "platform/controls/rich_text_box.h"
#include "platform/timer.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "tutorials/form11.h"
#include "tutorials/form19.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::Record;
using testing::StudySession;
using Call = PlayerCall;

constexpr int kLeft = 1, kRight = 2;

FakeMediaPlayer& Fake(MediaPlayer& player) { return static_cast<FakeMediaPlayer&>(player); }

// A library with the phrases, the sample's star pictures, level lists that give the parts of
// "look after" their own levels, and recordings of "look", "after" and "Look".
std::unique_ptr<ProgramFolder> PartsFolder() {
  auto folder = std::make_unique<ProgramFolder>();
  for (int n = 1; n <= 5; ++n) folder->CopyFromSample(QStringLiteral("Bitmap\\word%1.bmp").arg(n));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\3.dat"), QStringLiteral("$after$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\5.dat"), QStringLiteral("$look$after$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\S2.dat"), QStringLiteral("$AFTER$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\S5.dat"), QStringLiteral("$after$"));
  folder->WritePlain(QStringLiteral("SETTING\\Level\\S7.dat"), QStringLiteral("$go$"));
  folder->WritePlain(QStringLiteral("SETTING\\lib.dll"),
                     QStringLiteral("$walk[wo:k]v. 走$look[lUk]v. 看$after[C:ftE]prep. 在……之后$go[gEu]v. 去$"
                                    "going[gEuiN]n. 进展$look after[lUk C:ftE]照顾$going after[gEuiN C:ftE]追求$"
                                    "up[Rp]adv. 向上$to[tu:]prep. 到$date[deIt]n. 日期$up-to-date[Rp tE deIt]adj. 最新的$"));
  // The dictionary entry of "after", which a release on part 2 shows.
  folder->WritePlain(QStringLiteral("Dic\\a\\after.txt"),
                     QStringLiteral("<单词块>\r\n<单词><![CDATA[after]]></单词>\r\n<单词解释块>\r\n<基本词义>\r\n<单词项>\r\n"
                                    "<解释项><![CDATA[在……之后（词典）]]></解释项>\r\n</单词项>\r\n</基本词义>\r\n"
                                    "</单词解释块>\r\n</单词块>\r\n"));
  for (const char* word : {"look", "after"}) {
    const QString w = QString::fromLatin1(word);
    folder->WriteBytes(QStringLiteral("Word/%1/%2.wav").arg(w.left(1), w), "RIFF");
  }
  return folder;
}

class WordCardWindowTest : public ::testing::Test {
 protected:
  WordCardWindowTest()
      : session({Record({"I", "walk", "to", "look after", "the", "up-to-date", "tree"}, "0", "1")},
                StudyMode::SentenceStudy, false, PartsFolder()),
        card(session.app.wordCard()),
        f1(session.form()) {
    card.PointerPixels = [] { return QPointF(100, 200); };
  }

  WordPictureForm& Pick(const QString& word) {
    SharedState& s = session.state();
    s.ParsedBaseForm = word;
    s.CurrentWord = word;
    session.app.words().FindCurrentWord();
    card.WordPictureSet();
    card.ShowWordPicture();
    return *card.Window;
  }
  FakeMediaPlayer& WordPlayer() { return Fake(session.app.media().WindowsMediaPlayer2()); }
  QStringList Opened() {
    QStringList opened;
    for (const Call& call : WordPlayer().calls()) {
      if (call.kind == Call::Kind::Open) opened << call.source;
    }
    return opened;
  }

  StudySession session;
  WordCard& card;
  Form1& f1;
};

TEST_F(WordCardWindowTest, APressedPartShowsItsOwnLevelAndTagWrittenIntoAllThreeSlots) {
  WordPictureForm& window = Pick(QStringLiteral("look after"));
  ASSERT_EQ(window.Label1(158).Caption(), QStringLiteral("after"));
  const float r = session.state().DpiRatio;
  const struct {
    const char* name;
    int label;  // the part's word label, or its speaker icon when `speaker`
    bool speaker;
    int part;   // 1 to 3
    const char* cut;
    const char* tag;
    const char* stars;
  } cases[] = {
      // "after" stands in the three- and the five-star list, and in S2 (in capitals) before S5.
      {"part 2's word", 158, false, 2, "after", "(高中)", "五星级高频词"},
      {"part 1's speaker", 34, true, 1, "look", "", "五星级高频词"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.speaker) {
      window.IconImage(c.label).MouseDown(c.label, kRight, 0, 0, 0);
    } else {
      window.Label1(c.label).MouseDown(c.label, kRight, 0, 0, 0);
    }
    EXPECT_EQ(session.state().CurrentWordCut, QString::fromUtf8(c.cut));
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(k);
      const bool pressed = k == c.part;
      EXPECT_EQ(window.Label1(k - 1).Caption(), QString::fromUtf8(c.tag));
      EXPECT_EQ(f1.Label7(k).Caption(), QString::fromUtf8(c.stars));
      const Image& stars = window.IconImage(60 + k);
      EXPECT_FALSE(stars.Picture().isNull()) << "Bitmap\\word5.bmp";
      EXPECT_EQ(stars.Visible(), pressed);
      EXPECT_EQ(window.Picture7(k - 1).Visible(), pressed) << "only the pressed part's box";
      const PictureBox& box = window.Picture7(k - 1);
      EXPECT_FLOAT_EQ(box.Left(), stars.Left() + stars.Width() + 60 * r);
      EXPECT_FLOAT_EQ(box.Top(), stars.Top() - 15 * r);
      EXPECT_FLOAT_EQ(box.Width(), 15 * r + window.Label1(0).Width());
    }
    if (c.speaker) {
      window.IconImage(c.label).MouseUp(c.label, kRight, 0, 0, 0);
    } else {
      window.Label1(c.label).MouseUp(c.label, kRight, 0, 0, 0);
    }
    // A move over the background takes the badges away again.
    window.WordPicture->MouseMove(-1, 0, 0, 10, 10);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(window.IconImage(60 + k).Visible() || window.Picture7(k - 1).Visible());
  }

  // A part that no list holds: nothing to see, the images keep no picture and 15 twips.
  session.state().ParsedBaseForm = QStringLiteral("going after");
  Pick(QStringLiteral("going after"));
  window.Label1(153).MouseDown(153, kRight, 0, 0, 0);
  EXPECT_EQ(session.state().CurrentWordCut, QStringLiteral("going")) << "not \"go\": the whole entry";
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(window.Label1(k - 1).Caption().isEmpty());
    EXPECT_TRUE(f1.Label7(k).Caption().isEmpty());
    EXPECT_TRUE(window.IconImage(60 + k).Picture().isNull());
    EXPECT_EQ(window.IconImage(60 + k).Width(), 15);
  }
  window.Label1(153).MouseUp(153, kRight, 0, 0, 0);
}

TEST_F(WordCardWindowTest, ATagBoxNearTheRightEdgeWidensTheCardAndItsBorderButNeverNarrowsIt) {
  WordPictureForm& window = Pick(QStringLiteral("look after"));
  const float r = session.state().DpiRatio;
  const float wide = window.Width();
  // Part 2's stars placed so that its tag box would end 20 twips from the edge.
  window.Label1(158).MouseDown(158, kRight, 0, 0, 0);
  window.Label1(158).MouseUp(158, kRight, 0, 0, 0);
  const float boxWidth = window.Picture7(1).Width();
  Image& stars = window.IconImage(62);
  stars.SetLeft(wide - 20 * r - boxWidth - 60 * r - stars.Width());
  window.Label1(158).MouseDown(158, kRight, 0, 0, 0);
  EXPECT_FLOAT_EQ(window.Width(), window.Picture7(1).Left() + boxWidth + 30 * r);
  EXPECT_FLOAT_EQ(window.ModeShape(2).Width(), window.Width());
  EXPECT_GT(window.Width(), wide);
  window.Label1(158).MouseUp(158, kRight, 0, 0, 0);
  // Back far from the edge: the card keeps its width.
  const float widened = window.Width();
  stars.SetLeft(300);
  window.Label1(158).MouseDown(158, kRight, 0, 0, 0);
  EXPECT_FLOAT_EQ(window.Width(), widened);
  window.Label1(158).MouseUp(158, kRight, 0, 0, 0);
}

TEST_F(WordCardWindowTest, AReleaseBeforeTheHoldPlaysThePartAndShowsItsEntryAndAHoldSwitchesTheMode) {
  const struct {
    const char* name;
    int control;  // 158 part 2's word; 35 its speaker; 25 the headword area; -1 the more icon
    int button;
    qint64 heldMs;
    StudyMode mode;          // after the hold
    bool partPlayed;  // the release played part 2 and showed its entry
  } cases[] = {
      {"part 2 released after 200 ms", 158, kLeft, 200, StudyMode::SentenceStudy, true},
      {"part 2's speaker released after 200 ms", 35, kLeft, 200, StudyMode::SentenceStudy, true},
      {"a right press on part 2: no hold", 158, kRight, 400, StudyMode::SentenceStudy, true},
      {"part 2 held 300 ms", 158, kLeft, 300, StudyMode::WordBrowsing, true},
      {"the headword held", 25, kLeft, 350, StudyMode::WordBrowsing, false},
      {"the headword released early", 25, kLeft, 250, StudyMode::SentenceStudy, false},
      {"the more icon held", -1, kLeft, 300, StudyMode::SentenceFillIn, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState& s = session.state();
    s.ModeIndex = StudyMode::SentenceStudy;
    WordPictureForm& window = Pick(QStringLiteral("look after"));
    s.CurrentDic.clear();
    s.WordEditMode = true;
    WordPlayer().clearCalls();
    Control* control = c.control == -1   ? static_cast<Control*>(window.WordMoreImage)
                       : c.control == 158 ? static_cast<Control*>(&window.Label1(158))
                                          : static_cast<Control*>(&window.IconImage(c.control));
    const float speakerTop = window.IconImage(35).Top();
    control->MouseDown(c.control, c.button, 0, 0, 0);
    if (c.control == 158 || c.control == 35) {
      EXPECT_FLOAT_EQ(window.IconImage(35).Top(), speakerTop + 15);
    }
    EXPECT_EQ(s.ViewMode, 1);
    session.Advance(c.heldMs);
    EXPECT_EQ(s.ModeIndex, c.mode);
    EXPECT_EQ(window.isVisible(), c.mode == StudyMode::SentenceStudy) << "the mode switch hides the card";
    control->MouseUp(c.control, c.button, 0, 0, 0);
    EXPECT_FALSE(s.WordEditMode);
    EXPECT_FLOAT_EQ(window.IconImage(35).Top(), speakerTop) << "the speaker back at rest";
    if (c.partPlayed) {
      EXPECT_EQ(Opened(), QStringList{session.folder->FilePath(QStringLiteral("Word/a/after.wav"))});
      EXPECT_EQ(s.CurrentDic, QStringLiteral("after"));
      EXPECT_TRUE(f1.RichTextBox5->Text().contains(QStringLiteral("在……之后（词典）"))) << "FindDic shows the entry";
    } else {
      EXPECT_TRUE(Opened().isEmpty());
      EXPECT_TRUE(s.CurrentDic.isEmpty() || c.mode == StudyMode::WordBrowsing);
    }
  }
}

TEST_F(WordCardWindowTest, APartIsHeardFromItsOwnRecordingInTheCaseItIsWrittenOrNotAtAll) {
  session.folder->WriteBytes(QStringLiteral("Word/L/Look.wav"), "RIFF");
  const struct {
    const char* part;
    bool backup;
    const char* path;  // nullptr: silence
  } cases[] = {
      {"Look", false, "Word/L/Look.wav"}, {"look", true, "Word/l/look.wav"},
      {"date", false, nullptr},           {"..", false, nullptr},
      {"a/b", false, nullptr},            {"", true, nullptr},
  };
  WordPictureForm& window = Pick(QStringLiteral("look after"));
  Playback& media = session.app.media();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    f1.Option3->SetValue(c.backup);
    FakeMediaPlayer& player = Fake(c.backup ? media.MMControl3() : media.WindowsMediaPlayer2());
    player.clearCalls();
    window.Label1(153).SetCaption(QString::fromUtf8(c.part));
    card.PartRead1();
    if (!c.path) {
      EXPECT_EQ(player.count(Call::Kind::Open), 0);
      continue;
    }
    const QString path = session.folder->FilePath(QString::fromUtf8(c.path));
    const QList<Call> expected = c.backup ? QList<Call>{Call::Open({}), Call::Open(path), Call::Play()}
                                          : QList<Call>{Call::Open(path), Call::SetPosition(0)};
    EXPECT_EQ(player.calls(), expected);
  }
}

TEST_F(WordCardWindowTest, TheHintsOfTheLevelIconsAndTheExamTag) {
  WordPictureForm& window = Pick(QStringLiteral("look after"));
  const float r = session.state().DpiRatio;
  PictureBox& levelTip = window.Picture7(58);
  PictureBox& examTip = window.Picture7(3);
  // The exam tag's hint: the tag without its parentheses, at the card's right edge.
  for (const char* tag : {"(GRE)", "(初中)"}) {
    SCOPED_TRACE(tag);
    window.WordPicture->MouseMove(-1, 0, 0, 5, 5);
    window.Label1(272).SetCaption(QString::fromUtf8(tag));
    window.Label1(272).MouseMove(272, 0, 0, 0, 0);
    EXPECT_TRUE(examTip.Visible());
    EXPECT_EQ(window.Label1(3).Caption(), QString::fromUtf8(tag).mid(1, QString::fromUtf8(tag).size() - 2) + "词汇");
    EXPECT_FLOAT_EQ(examTip.Width(), window.Label1(3).Width() + 90 * r);
    EXPECT_FLOAT_EQ(examTip.Left(), window.Width() - examTip.Width() - 30 * r);
    EXPECT_FLOAT_EQ(examTip.Top(), window.Picture7(64).Top() + window.Picture7(64).Height());
  }
  EXPECT_EQ(window.Label1(3).Caption(), QStringLiteral("初中词汇"));

  // The headword's level icon replaces it, kept inside the card; a part's icon is not kept.
  f1.Label7(0).SetCaption(QStringLiteral("五星级高频词"));
  f1.Label7(2).SetCaption(QStringLiteral("三星级中频词"));
  for (int j : {0, 2}) {
    SCOPED_TRACE(j);
    Image& icon = window.IconImage(60 + j);
    icon.SetLeft(window.Width() - 100);
    window.WordPicture->MouseMove(-1, 0, 0, 5, 5);
    window.Label1(272).MouseMove(272, 0, 0, 0, 0);
    icon.MouseMove(60 + j, 0, 0, 0, 0);
    EXPECT_TRUE(levelTip.Visible());
    EXPECT_EQ(examTip.Visible(), j != 0) << "the headword's icon takes the exam hint away";
    EXPECT_EQ(window.Label1(254).Caption(), f1.Label7(j).Caption());
    EXPECT_FLOAT_EQ(levelTip.Top(), icon.Top() + icon.Height() + 30 * r);
    if (j == 0) {
      EXPECT_FLOAT_EQ(levelTip.Left(), window.Width() - levelTip.Width() - 30 * r) << "clamped";
    } else {
      EXPECT_FLOAT_EQ(levelTip.Left(), icon.Left()) << "not clamped";
    }
  }
  // The background takes both away.
  window.WordPicture->MouseMove(-1, 0, 0, 5, 5);
  EXPECT_FALSE(levelTip.Visible() || examTip.Visible());
}

TEST_F(WordCardWindowTest, TheLevelIconsTheInflectionHintAndThePhoneticOpenTheirExplanations) {
  auto& dialogs = session.platform.dialogs;
  WordPictureForm& window = Pick(QStringLiteral("look after"));
  // A level icon: the card goes first, then the message.
  bool hiddenFirst = false;
  dialogs.OnShown = [&](const ScriptedDialogs::Shown&) { hiddenFirst = !window.isVisible(); };
  window.IconImage(62).Click(62);
  ASSERT_EQ(dialogs.Log().size(), 1u);
  EXPECT_TRUE(hiddenFirst);
  EXPECT_TRUE(dialogs.Log()[0].prompt.startsWith(QStringLiteral("软件根据权威英语词典的高频词汇和分级方法")));
  EXPECT_EQ(dialogs.Log()[0].title, QStringLiteral("提示"));

  // The inflection hint opens the word-forms help over the card, which then goes.
  session.folder->WriteRtf(QStringLiteral("SETTING\\word.rtf"), QStringLiteral("词形变化"));
  Pick(QStringLiteral("walk"));
  window.Label1(169).MouseUp(169, kLeft, 0, 0, 0);
  ASSERT_TRUE(session.app.Form11.IsLoaded());
  EXPECT_TRUE(session.app.Form11->isVisible());
  EXPECT_EQ(session.app.Form11->Label1->Caption(), QStringLiteral("单词词形变化说明"));
  EXPECT_TRUE(session.app.Form11->RichTextBox1->Text().contains(QStringLiteral("词形变化")));
  EXPECT_FALSE(window.isVisible());
  session.app.Form11->Hide();

  // The phonetic opens the chart; the card stays.
  Pick(QStringLiteral("walk"));
  window.WordPronTextLabel->Click(-1);
  EXPECT_TRUE(session.app.Form19.IsLoaded() && session.app.Form19->isVisible());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(WordCardWindowTest, TheCardIsDraggedByItsBackgroundWithTheLeftButton) {
  WordPictureForm& window = Pick(QStringLiteral("walk"));
  const float left = window.Left(), top = window.Top();
  window.WordPicture->MouseDown(-1, kLeft, 0, 300, 200);
  window.WordPicture->MouseMove(-1, kLeft, 0, 450, 260);
  EXPECT_FLOAT_EQ(window.Left(), left + 150);
  EXPECT_FLOAT_EQ(window.Top(), top + 60);
  window.WordPicture->MouseMove(-1, kRight, 0, 900, 900);
  EXPECT_FLOAT_EQ(window.Left(), left + 150) << "only the left button drags";
  // A move over the background keeps the card up for the pointer.
  f1.Timer25[Form1::kHideWordCard]->setEnabled(true);
  window.WordPicture->MouseMove(-1, 0, 0, 10, 10);
  EXPECT_FALSE(f1.Timer25[Form1::kHideWordCard]->enabled());
  // The background follows the window's size.
  window.SetWidth(window.Width() + 600);
  EXPECT_FLOAT_EQ(window.WordPicture->Width(), window.Width());
}

}  // namespace
}  // namespace sundrel
