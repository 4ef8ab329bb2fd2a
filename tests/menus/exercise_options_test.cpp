// The exercise options chosen in the menus as the learner chooses them: the fill-in cues, word
// browsing's pacing and held-back meaning, and text recall's covering style.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "media/playback.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "recorder/audio_recorder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::Choose;
using testing::FolderWithoutPacing;
using testing::Marked;
using testing::StudySession;
using testing::TimedLesson;

// The long pair is expected when automatic mode is chosen while the meaning is already held back,
// the short pair when the meaning is held back in a mode that is already automatic. Both are
// compared character by character, and the readings notice comes before the sentence notice when
// both apply.
const QString kLongReadingsNotice =
    QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间");
const QString kLongSentenceNotice =
    QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次");
const QString kShortReadingsNotice = QStringLiteral("如需调整词义缓出时间，请增加单词的朗读次数或间隔时间");
const QString kShortSentenceNotice = QStringLiteral("使用词义自动缓出功能，句子朗读至少1次");

// Drains the dialog log, so a call returns just the prompts shown since the previous one. Tests
// call it once after their set-up and drop the result, then again after the choice under test. The
// title check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
// value.
std::vector<QString> Prompts(StudySession& session) {
  std::vector<QString> prompts;
  for (const auto& shown : session.platform.dialogs.Log()) {
    EXPECT_EQ(shown.title, QStringLiteral("提示"));
    prompts.push_back(shown.prompt);
  }
  session.platform.dialogs.ClearLog();
  return prompts;
}

// ---- Sentence fill-in: the cues of "提示选项"

class FillInCuesTest : public ::testing::Test {
 protected:
  // Gives each test a one-sentence lesson in fill-in mode, with known text on the word card. The
  // tests then toggle menu items and read the cue labels back.
  FillInCuesTest() : session(TimedLesson(1), StudyMode::SentenceFillIn) {
    // The cues are built from the card as it stands, not looked up again.
    WordPictureForm& card = *session.app.wordCard().Window;
    card.WordEnglishTextLabel->SetCaption(QStringLiteral("apple"));
    card.WordChineseTextLabel->SetCaption(QStringLiteral("苹果"));
    card.WordPronTextLabel->SetCaption(QStringLiteral("ˈæpl"));
    // The timer starts switched off so that finding it on later can be put down to the choice the
    // test made.
    session.form().Timer25[Form1::kWordSoundOpen]->setEnabled(false);
  }
  Form2& menus() { return *session.app.Form2; }
  Label& Cue(int index) { return session.form().CurrentWordTextLabel(index); }
  // A reading counts as asked for as soon as its timer is enabled; no time has to pass and no
  // sound has to play.
  bool ReadingAsked() { return session.form().Timer25[Form1::kWordSoundOpen]->enabled(); }

  StudySession session;
};

TEST_F(FillInCuesTest, ATickFillsItsCueAndAnUntickLeavesANarrowEmptyLabel) {
  struct Case {
    // A pointer to member lets the table name menu items before any session object is at hand; the
    // loop applies it to the live form and then dereferences the item pointer it yields.
    MenuItem* Form2::*item;
    int label;
    const char* text;
  };
  // The trailing spaces are part of the expected captions: two after the English and the Chinese,
  // three after the pronunciation.
  const Case cases[] = {
      {&Form2::CurrentWordEnglish, 0, "apple  "},
      {&Form2::CurrentWordChinese, 1, "苹果  "},
      {&Form2::CurrentWordPron, 2, "ˈæpl   "},
  };
  const float ratio = session.state().DpiRatio;
  for (const Case& c : cases) {
    MenuItem& item = *(menus().*c.item);
    SCOPED_TRACE(item.Caption().toStdString());
    // Choosing toggles the item, so a known unticked start makes the first choice a tick and the
    // second an untick, whatever the start-up settings were.
    item.SetChecked(false);
    Choose(item);
    EXPECT_TRUE(item.Checked());
    EXPECT_EQ(Cue(c.label).Caption(), QString::fromUtf8(c.text));
    Choose(item);
    EXPECT_FALSE(item.Checked());
    EXPECT_EQ(Cue(c.label).Caption(), QString());
    // The emptied label keeps a width of 15 units scaled by the display ratio, for example 22.5 at
    // a ratio of 1.5, hence the floating-point comparison.
    EXPECT_FLOAT_EQ(Cue(c.label).Width(), 15 * ratio);
    EXPECT_FALSE(ReadingAsked()) << "only the reading cue reads the word";
  }
}

TEST_F(FillInCuesTest, TheLettersCueStartsAtOneLetterAndItsUntickStartsTheHintAfresh) {
  MenuItem& letters = *menus().CurrentWordFrist;
  letters.SetChecked(false);
  // Starting from 3 shows that the tick sets the letter count rather than adding to it: "apple"
  // must give "a" and a count of 1, not four letters.
  session.state().wnp = 3;
  Choose(letters);
  EXPECT_EQ(Cue(3).Caption(), QStringLiteral("a   "));
  EXPECT_EQ(session.state().wnp, 1);
  Choose(letters);
  EXPECT_EQ(Cue(3).Caption(), QString());
  EXPECT_FLOAT_EQ(Cue(3).Width(), 15 * session.state().DpiRatio);
  EXPECT_EQ(session.state().wnp, 0) << "the next letters hint shows one letter";
}

TEST_F(FillInCuesTest, TheReadingCueReadsTheWordWhenTickedOnly) {
  MenuItem& reading = *menus().CurrentWordRead;
  reading.SetChecked(false);
  // Captions are recorded before the first choice and compared after both, so a reading cue that
  // wrote into labels 0 to 3 and left its text there would be caught.
  QStringList before;
  for (int i = 0; i <= 4; ++i) before << Cue(i).Caption();
  Choose(reading);
  EXPECT_TRUE(reading.Checked());
  EXPECT_TRUE(ReadingAsked());
  // Switched off by hand because the tick left it on; otherwise the untick could not be shown to
  // be silent.
  session.form().Timer25[Form1::kWordSoundOpen]->setEnabled(false);
  Choose(reading);
  EXPECT_FALSE(reading.Checked());
  EXPECT_FALSE(ReadingAsked()) << "unticking is silent";
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Cue(i).Caption(), before[i]) << i;
}

// ---- Word browsing: "跟读对比"

// A two-sentence lesson whose second word of each sentence is a new word, every word with a
// recording; field 66 (the next word by itself) as given.
std::unique_ptr<StudySession> WordBrowseSession(bool automatic) {
  auto folder = FolderWithoutPacing({{66, automatic ? QStringLiteral("True") : QStringLiteral("False")}});
  // Puts a recording where each word is looked up, under its first letter, such as
  // Word/n/numbera.wav. The content is just the four characters RIFF, so these files can stand for
  // a recording's presence but hold no sound.
  for (const char* word : {"sentence", "numbera", "numberb"}) {
    folder->WriteBytes(QStringLiteral("Word/%1/%2.wav").arg(QChar::fromLatin1(word[0]), QLatin1String(word)), "RIFF");
  }
  QStringList lesson = TimedLesson(2);
  // Appends the mark to the matching word entry: "^numbera$numbera$" becomes "^numbera$numbera$◆".
  // The other words do not match the pattern and stay as they were.
  for (QString& record : lesson) record.replace(QRegularExpression("(\\^number\\w\\$number\\w\\$)"), "\\1◆");
  auto session = std::make_unique<StudySession>(QStringList{}, StudyMode::WordBrowsing, false, std::move(folder));
  testing::PutLesson(session->app, lesson);
  Form1& form = session->form();
  // Each sentence takes a block of four labels, so the coloured new word is label 3 in the first
  // sentence and 7 in the second. Labels 4 and 8 receive the record's text from its # sign onward.
  for (int sentence = 0; sentence < 2; ++sentence) {
    form.AllWordTextLabel(4 * sentence + 3).SetForeColor(session->state().WordColor);
    const QString& record = lesson[sentence];
    form.AllWordTextLabel(4 * sentence + 4).SetCaption(record.mid(record.indexOf(u'#')));
  }
  return session;
}

TEST(WordBrowseOptionsTest, TheAutomaticNextWordGivesTheNoticesThatApplyAndSwitchesAnyway) {
  struct Case {
    const char* name;
    bool wordLate, onceNoPause, sentenceOff;
    std::vector<QString> notices;
  };
  // The readings notice needs one reading and no pause together; the third case keeps the pause at
  // none but reads twice, which is enough to drop it. The sentence notice depends on sentence
  // reading being off. With the meaning shown, neither appears even though both other conditions
  // hold.
  const Case cases[] = {
      {"meaning held back, 1次, 无间隔, 不朗读", true, true, true, {kLongReadingsNotice, kLongSentenceNotice}},
      {"meaning held back, sentence read", true, true, false, {kLongReadingsNotice}},
      {"meaning held back, 2次", true, false, true, {kLongSentenceNotice}},
      {"meaning shown", false, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = WordBrowseSession(false);
    Form2& m = *session->app.Form2;
    m.WordLate->SetChecked(c.wordLate);
    Choose(m.WordReadNumSet(c.onceNoPause ? 0 : 1));
    Choose(m.WordIntTimeSet(0));
    m.RecordModeReadSet(0).SetChecked(c.sentenceOff);
    // Discards anything the set-up choices logged, so the next call sees the mode change alone.
    Prompts(*session);
    Choose(m.RecordModeSet(1));
    EXPECT_EQ(Prompts(*session), c.notices);
    EXPECT_TRUE(session->state().WordAutoMode);
    EXPECT_EQ(Marked(m.RecordModeSet), std::vector<int>({1}));
    // The caption follows the mode, not the tick: it is expected even in the case where the item
    // is unticked.
    EXPECT_EQ(m.WordLate->Caption(), QStringLiteral("词义缓出"));
    EXPECT_EQ(m.WordLate->Checked(), c.wordLate);
  }
}

TEST(WordBrowseOptionsTest, TheNextWordByHandLoadsTheRecorderOnce) {
  auto session = WordBrowseSession(true);
  Form2& m = *session->app.Form2;
  // IfLoaded reports the recorder without creating it, so this check does not disturb what it
  // measures. The session starts in automatic mode for the same reason.
  ASSERT_EQ(session->app.AudioRecorder.IfLoaded(), nullptr) << "the automatic mode starts without it";
  Choose(m.RecordModeSet(0));
  AudioRecorder* recorder = session->app.AudioRecorder.IfLoaded();
  ASSERT_NE(recorder, nullptr);
  // Choosing the same mode again must leave the very same object in place, which the pointer
  // comparison shows.
  Choose(m.RecordModeSet(0));
  EXPECT_EQ(session->app.AudioRecorder.IfLoaded(), recorder);
  EXPECT_FALSE(session->state().WordAutoMode);
  EXPECT_EQ(Marked(m.RecordModeSet), std::vector<int>({0}));
  EXPECT_EQ(m.WordLate->Caption(), QStringLiteral("点出词义"));
  EXPECT_EQ(m.LastChecked(m.RecordModeSet), 0);
  Choose(m.RecordModeSet(1));
  EXPECT_EQ(m.LastChecked(m.RecordModeSet), 1);
}

TEST(WordBrowseOptionsTest, TheReadingsAndPausesOfEachWord) {
  auto session = WordBrowseSession(true);
  Form2& m = *session->app.Form2;
  Timer& pause = *session->form().Timer25[Form1::kNextWordReading];
  const struct {
    int item;
    int ms;
  } pauses[] = {{0, 10}, {8, 60000}, {2, 2000}};
  // Item 0, the choice without a pause, still gives the timer 10 ms. The items are taken out of
  // order, so the single mark has to move both up and down the list.
  for (const auto& p : pauses) {
    Choose(m.WordIntTimeSet(p.item));
    EXPECT_EQ(pause.interval(), p.ms) << p.item;
    EXPECT_EQ(Marked(m.WordIntTimeSet), std::vector<int>({p.item}));
  }
  const struct {
    int item;
    int count;
  } counts[] = {{0, 1}, {6, 20}, {3, 5}};
  // The count is not the item number plus one throughout: item 3 means 5 readings and item 6 means
  // 20.
  for (const auto& c : counts) {
    Choose(m.WordReadNumSet(c.item));
    EXPECT_EQ(session->state().WordReadCount, c.count) << c.item;
    EXPECT_EQ(Marked(m.WordReadNumSet), std::vector<int>({c.item}));
  }
}

TEST(WordBrowseOptionsTest, HoldingTheMeaningBackPausesHidesItAndReadsTheWordAgain) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic" : "by hand");
    auto session = WordBrowseSession(automatic);
    Form1& form = session->form();
    Form2& m = *session->app.Form2;
    // The set-up meets the conditions of both notices in both modes, so the silence expected by
    // hand comes from the mode alone.
    m.WordLate->SetChecked(false);
    Choose(m.WordReadNumSet(0));
    Choose(m.WordIntTimeSet(0));
    m.RecordModeReadSet(0).SetChecked(true);
    // The two timers start opposite to what the tick must leave: the next reading running, the
    // word's sound idle.
    form.Timer25[Form1::kNextWordReading]->setEnabled(true);
    form.Timer25[Form1::kWordSoundOpen]->setEnabled(false);
    Prompts(*session);
    Choose(*m.WordLate);
    EXPECT_TRUE(m.WordLate->Checked());
    EXPECT_FALSE(form.Timer25[Form1::kNextWordReading]->enabled()) << "playback paused";
    EXPECT_TRUE(form.Timer25[Form1::kWordSoundOpen]->enabled()) << "the word is read again";
    EXPECT_FALSE(form.VoiceChineseTextLabel->Visible()) << "the meaning is held back";
    if (automatic) {
      EXPECT_EQ(Prompts(*session), std::vector<QString>({kShortReadingsNotice, kShortSentenceNotice}));
    } else {
      EXPECT_TRUE(Prompts(*session).empty());
    }
    // Reset so that the last check proves the untick asks for a reading too, rather than seeing
    // the one left by the tick.
    form.Timer25[Form1::kWordSoundOpen]->setEnabled(false);
    Choose(*m.WordLate);
    EXPECT_FALSE(m.WordLate->Checked());
    EXPECT_TRUE(form.VoiceChineseTextLabel->Visible());
    EXPECT_TRUE(Prompts(*session).empty()) << "unticking never gives a notice";
    EXPECT_TRUE(form.Timer25[Form1::kWordSoundOpen]->enabled());
  }
}

// The learner picks "自动进入下一词", one reading, no pause and no sentence reading: after the
// word's one reading the program takes the next new word by itself, in the next sentence.
TEST(WordBrowseOptionsEndToEnd, TheAutomaticNextWordStepsByItself) {
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "自动进入下一词" : "手动进入下一词");
    // Starts in the opposite mode, so the choice below really has to switch it.
    auto session = WordBrowseSession(!automatic);
    SharedState& s = session->state();
    Form1& form = session->form();
    Form2& m = *session->app.Form2;
    Playback& media = session->app.media();
    // A 300 ms clip keeps one reading far inside the 5000 ms limit. The cast is unchecked and
    // relies on the session's player being the fake one.
    static_cast<FakeMediaPlayer&>(media.WindowsMediaPlayer2()).setDurationMs(300);
    s.f = 1;
    // The sentence is shown and its words are fetched in sentence study, and the mode returns to
    // word browsing before any option is chosen. Position 1 is the first sentence.
    s.ModeIndex = StudyMode::SentenceStudy;
    session->app.presentation().ShowCurrentSen();
    session->app.words().GetWord();
    s.ModeIndex = StudyMode::WordBrowsing;
    form.Command1->SetEnabled(true);
    Choose(m.RecordModeSet(automatic ? 1 : 0));
    Choose(m.WordReadNumSet(0));
    Choose(m.WordIntTimeSet(0));
    Choose(m.RecordModeReadSet(0));
    s.CurrentWord = QStringLiteral("numbera");
    session->Advance(100);
    session->app.words().ReadWord();
    // Reaching position 2 means the program moved to the second sentence unaided. By hand, the
    // wait must run out with the position unchanged.
    const bool moved = session->AdvanceUntil([&] { return s.f == 2; }, 5000);
    EXPECT_EQ(moved, automatic);
  }
}

// ---- Text recall: "英汉互译设置"

TEST(RecallOptionsTest, ACoveringStylePausesGivesThePageTheKeysAndMovesTheMark) {
  StudySession session(TimedLesson(3), StudyMode::TextRecall);
  Form1& form = session.form();
  Form2& m = *session.app.Form2;
  // Shows the focus holder and its ancestors up to the window, because Qt does not give focus to a
  // widget while it is hidden. The climb also ends at a parent that is not a Control, where the
  // cast yields null.
  for (Control* panel = form.Combo1; panel; panel = qobject_cast<Control*>(panel->parentWidget())) {
    panel->SetVisible(true);
    if (panel->isWindow()) break;
  }
  // The window need not be active: the focus widget it keeps is the one its keys go to.
  form.SenNoteText->SetVisible(true);
  // Focus is parked on another control first, so its later move can be credited to the choice.
  form.SenNoteText->SetFocus();
  // Focus on a child of the holder counts as well, and a form with no focus widget gives false.
  auto holdsFocus = [&form] {
    QWidget* focus = form.focusWidget();
    return focus && (focus == form.Combo1 || form.Combo1->isAncestorOf(focus));
  };
  ASSERT_FALSE(holdsFocus());
  for (int item : {1, 2}) m.RSW(item).SetChecked(false);
  m.RSW(1).SetChecked(true);  // as the start-up marks ClickMode 1
  // Forgets the player calls made during start-up, so a pause counted below comes from the choice.
  session.Player().clearCalls();
  Choose(m.RSW(2));
  EXPECT_GT(session.Player().count(PlayerCall::Kind::Pause), 0);
  EXPECT_TRUE(holdsFocus()) << "the arrow keys go to the page's focus holder";
  // Only the item the handler marked last loses its mark; the opener marks ClickMode's item.
  EXPECT_EQ(Marked(m.RSW), std::vector<int>({1, 2}));
  // Item 2 was marked by the previous choice and is cleared now, while item 1, marked directly
  // above, stays: {1, 2} becomes {0, 1}.
  Choose(m.RSW(0));
  EXPECT_EQ(Marked(m.RSW), std::vector<int>({0, 1}));
  EXPECT_EQ(m.LastChecked(m.RSW), 0);
}

// Each style covers the rows as its name says, through the page's own covering routines.
TEST(RecallOptionsTest, EachCoveringStyleCoversItsLinesAndSetsTheClickMode) {
  struct Case {
    int item;
    int clickMode;
    bool english, chinese;
  };
  // Item and click mode do not run in step: items 0, 1 and 2 give modes 2, 1 and 3. A new session
  // for each case keeps one style's covering from showing up in the next.
  for (const Case c : {Case{0, 2, true, false}, Case{1, 1, false, true}, Case{2, 3, true, true}}) {
    SCOPED_TRACE(c.item);
    StudySession session(TimedLesson(3), StudyMode::TextRecall);
    Form1& form = session.form();
    Choose(session.app.Form2->RSW(c.item));
    EXPECT_EQ(session.app.state.ClickMode.number(), c.clickMode);
    // Row 0 serves as the uncovered reference: a row counts as covered when its text colour
    // differs from row 0's. For item 0 the English rows must differ and the Chinese rows must
    // match.
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(form.Text2(row).ForeColor() != form.Text2(0).ForeColor(), c.english) << row;
      EXPECT_EQ(form.ChineseTextLabel(row).ForeColor() != form.ChineseTextLabel(0).ForeColor(), c.chinese) << row;
    }
  }
}

}  // namespace
}  // namespace sundrel
