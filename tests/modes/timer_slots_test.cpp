// The delayed-action array and the single timers on the manual clock: the countdown rules of a
// slot, press and hold, the jump from a held full-text word to word browsing, the word-browse
// reading cycle and the held repeats of the dictation buttons.
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/settings_slots.h"
#include "library/lesson_file.h"
#include "menus/form2.h"
#include "platform/media/fake_media_player.h"
#include "modes/mode_control.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "platform/controls/rich_text_box.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::Record;
using testing::StudySession;
using testing::TimedLesson;

// Records which services that are not built yet were asked for, by the name each one logs.
class ServiceCalls {
 public:
  ServiceCalls() {
    active_ = this;
    previousFilter_ = QLoggingCategory::installFilter(&EnableDebug);
    previousHandler_ = qInstallMessageHandler(&Record);
  }
  ~ServiceCalls() {
    qInstallMessageHandler(previousHandler_);
    QLoggingCategory::installFilter(previousFilter_);
    active_ = nullptr;
  }
  int Count(const QString& service) const { return calls_.count(service); }

 private:
  static void EnableDebug(QLoggingCategory* category) {
    if (QByteArray(category->categoryName()).startsWith("sundrel")) category->setEnabled(QtDebugMsg, true);
  }
  static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    const qsizetype end = message.indexOf(QStringLiteral(": not built yet"));
    if (active_ && end > 0) active_->calls_ << message.left(end);
  }
  static inline ServiceCalls* active_ = nullptr;
  QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
  QtMessageHandler previousHandler_ = nullptr;
  QStringList calls_;
};

TEST(TimerSlotsTest, StartingARunningSlotKeepsItsDeadlineAndARestartPushesItBack) {
  struct Case {
    const char* name;
    std::function<void(Timer&)> at1000ms;
    bool hiddenAt1510ms;
  };
  const Case cases[] = {
      {"enabled again while running", [](Timer& t) { t.setEnabled(true); }, true},
      {"its interval set again", [](Timer& t) { t.setInterval(t.interval()); }, false},
      {"stopped and started", [](Timer& t) { t.setEnabled(false); t.setEnabled(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session(TimedLesson(2));
    Form1& form = session.form();
    PictureBox& hint = form.Picture7(elements::kLessonEndHint);
    Timer& slot = *form.Timer25[Form1::kHideEndHints];
    hint.SetVisible(true);
    slot.setEnabled(true);
    session.Advance(1000);
    c.at1000ms(slot);
    session.Advance(510);
    EXPECT_EQ(!hint.Visible(), c.hiddenAt1510ms);
    session.Advance(1000);
    EXPECT_FALSE(hint.Visible()) << "a restarted countdown still ends";
  }
}

TEST(TimerSlotsTest, AOneShotSlotActsOnceThoughTicksGoOnWhileItsActionHoldsAMessageBox) {
  StudySession session(TimedLesson(4));
  Form1& form = session.form();
  // What a message box opened by the action does to the timers: time passes while it is up
  // and due ticks are delivered meanwhile.
  QObject::connect(form.Timer25[Form1::kFillInNextSentence], &Timer::tick, &form,
                   [&session] { session.platform.manualClock.advance(1000); });
  form.Timer25[Form1::kFillInNextSentence]->setEnabled(true);
  session.Advance(3000);
  EXPECT_EQ(session.state().f, 2) << "the next-sentence step ran once";
  EXPECT_FALSE(form.WriteCommand(4).Visible());
}

// Three sentences on the full-text page; the second one opens with a quotation mark. The end
// token of each sentence carries the record from its first "#", as the lesson page lays it.
struct FullTextPage {
  explicit FullTextPage(StudySession& session) {
    session.SetLesson({Record({"One", "two"}, "0", "1"), Record({"\"", "Three", "four", "."}, "2", "3"),
                       Record({"Five", "six"}, "4", "5")});
    Form1& form = session.form();
    for (int k = 1; k <= session.state().AllWordCount; ++k) {
      DrawnLabel& token = form.AllWordTextLabel(k);
      if (token.Caption().startsWith(u'#')) token.SetCaption(QStringLiteral("#中文#0#1#"));
    }
  }
  // Tokens: 1 "One" 2 " " 3 "two" 4 end | 5 '"' 6 " " 7 "Three" 8 " " 9 "four" 10 " " 11 "." 12 end |
  // 13 "Five" 14 " " 15 "six" 16 end.
};

TEST(TimerSlotsTest, AFullTextWordHeldFor300msJumpsToWordBrowsingOnce) {
  struct Case {
    const char* name;
    qint64 downMs;
    bool released;  // the button comes up after downMs
    StudyMode mode;
  };
  const Case cases[] = {
      {"released after 299 ms: nothing", 299, true, StudyMode::FullText},
      {"held 300 ms: word browsing", 300, false, StudyMode::WordBrowsing},
      {"held 2 s: word browsing", 2000, false, StudyMode::WordBrowsing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session({}, StudyMode::FullText);
    FullTextPage page(session);
    SharedState& s = session.state();
    Timer& hold = *session.form().Timer25[Form1::kPageWordToBrowsing];
    s.nzc = 9;
    hold.setEnabled(true);
    session.Advance(c.downMs);
    if (c.released) hold.setEnabled(false);
    EXPECT_EQ(s.ModeIndex, c.mode);
    EXPECT_EQ(s.WordPessMode, c.mode == StudyMode::WordBrowsing);
    s.ModeIndex = StudyMode::FullText;
    session.Advance(1000);
    EXPECT_EQ(s.ModeIndex, StudyMode::FullText) << "however long it is held, the jump comes once";
    hold.setEnabled(false);
  }
}

TEST(TimerSlotsTest, TheHeldFullTextTokenSelectsItsWordAndUnderlinesExactlyItsSentence) {
  struct Case {
    const char* name;
    int pressed;
    int token;     // AllCurrentWord
    int f;
    const char* word;
    int firstLine, lastLine;  // underlined: the previous sentence's end token to the sentence's last
  };
  const Case cases[] = {
      {"a word", 9, 9, 2, "four", 4, 11},
      {"a full stop: the word before it", 11, 10, 2, "", 4, 11},
      {"a blank between words: the word before it", 14, 13, 3, "five", 12, 15},
      {"the opening mark of a sentence: the word after it", 5, 6, 2, "", 4, 11},
      {"the first word of the lesson", 1, 1, 1, "one", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session({}, StudyMode::FullText);
    FullTextPage page(session);
    SharedState& s = session.state();
    Form1& form = session.form();
    s.nzc = c.pressed;
    form.Timer25[Form1::kPageWordToBrowsing]->setEnabled(true);
    session.Advance(300);
    EXPECT_EQ(s.AllCurrentWord, c.token);
    EXPECT_EQ(s.f, c.f);
    if (*c.word) {
      EXPECT_EQ(s.CurrentWord, QString::fromUtf8(c.word));
    }
    for (int k = 1; k <= s.AllWordCount; ++k)
      EXPECT_EQ(form.AllWordLine(k).Visible(), k >= c.firstLine && k <= c.lastLine) << "token " << k;
  }
}

// Word browsing: the word is read WordReadCount times, then its sentence RecordReadCount times,
// then the next word is taken when the browsing goes on by itself.
struct WordBrowsing {
  explicit WordBrowsing(StudySession& session) : session(session) {
    Form1& form = session.form();
    // The end of a word's sound starts the pause before the next reading, as the word players do.
    QObject::connect(form.Timer25[Form1::kWordSoundOpen], &Timer::tick, &form, [this, &form] {
      ++wordReadings;
      form.Timer25[Form1::kNextWordReading]->setEnabled(true);
    });
  }
  StudySession& session;
  int wordReadings = 0;
};

TEST(TimerSlotsTest, WordBrowsingReadsTheWordThenTheSentenceThenMovesOn) {
  struct Case {
    const char* name;
    bool automatic;
    bool sentenceOff;  // "不朗读"
    const char* chinese;  // TM14
    int wordReadings;
    int sentenceReadings;
    bool meaningShown;
    int nextWord;      // Command1_Click: the next new word, in sentence 2, becomes current
    int chineseSpoken; // Form16::Command1_Click
  };
  const Case cases[] = {
      {"automatic", true, false, "0", 3, 2, true, 1, 0},
      {"by hand: the cycle stops after the sentence", false, false, "0", 3, 2, false, 0, 0},
      {"Chinese read aloud, then the next word", true, false, "1", 3, 2, true, 1, 1},
      {"sentence not read: the next word at once", true, true, "0", 3, 0, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each sentence's second word is a new word, coloured on the full-text page as the loader does,
    // and the sentence's end token holds the record from its first "#".
    QStringList lesson = TimedLesson(2);
    for (QString& record : lesson) record.replace(QRegularExpression("(\\^number\\w\\$number\\w\\$)"), "\\1◆");
    StudySession session(QStringList{}, StudyMode::WordBrowsing);
    SharedState& s = session.state();
    Form1& form = session.form();
    testing::PutLesson(session.app, lesson);
    for (int sentence = 0; sentence < 2; ++sentence) {
      form.AllWordTextLabel(4 * sentence + 3).SetForeColor(s.WordColor);
      const QString& record = lesson[sentence];
      form.AllWordTextLabel(4 * sentence + 4).SetCaption(record.mid(record.indexOf(u'#')));
    }
    // The word is chosen before the mode shows it, so that only the test's request reads it.
    s.f = 1;
    s.ModeIndex = StudyMode::SentenceStudy;
    session.app.presentation().ShowCurrentSen();
    session.app.words().GetWord();
    s.ModeIndex = StudyMode::WordBrowsing;
    WordBrowsing browsing(session);
    s.WordReadCount = 3;
    s.RecordReadCount = 2;
    s.WordAutoMode = c.automatic;
    s.TM14 = QString::fromLatin1(c.chinese);
    session.app.Form2->RecordModeReadSet(0).SetChecked(c.sentenceOff);
    form.Command1->SetEnabled(true);
    form.VoiceChineseTextLabel->SetVisible(false);
    s.CurrentWord = QStringLiteral("sentence");
    session.Advance(100);  // the sentence shown in word browsing stands cued at its start
    session.Player().clearCalls();
    session.app.words().ReadWord();
    // Up to the step to the next word, which starts the next word's cycle.
    bool meaningShown = form.VoiceChineseTextLabel->Visible();
    session.AdvanceUntil([&] {
      if (s.f == 2) return true;
      meaningShown = form.VoiceChineseTextLabel->Visible();
      return false;
    }, 20000);
    const int nextWord = s.f == 2 ? 1 : 0;
    EXPECT_EQ(browsing.wordReadings, c.wordReadings);
    // The step to the next word places the player at its sentence.
    EXPECT_EQ(session.Player().seeks().size() - nextWord, c.sentenceReadings);
    EXPECT_EQ(meaningShown, c.meaningShown);
    EXPECT_EQ(nextWord, c.nextWord);
    // The Chinese voice reads the meaning, then moves on to the next word itself.
    EXPECT_EQ(session.app.Form16.IsLoaded() ? 1 : 0, c.chineseSpoken);
    EXPECT_EQ(s.PlayStateNum, 0);
  }
}

TEST(TimerSlotsTest, ANewWordStartsItsReadingCountAfresh) {
  StudySession session(TimedLesson(2), StudyMode::WordBrowsing);
  WordBrowsing browsing(session);
  SharedState& s = session.state();
  s.WordReadCount = 3;
  s.RecordReadCount = 1;
  session.app.Form2->RecordModeReadSet(0).SetChecked(false);
  s.CurrentWord = QStringLiteral("sentence");
  session.Advance(100);  // the sentence shown in word browsing stands cued at its start
  session.app.words().ReadWord();
  session.Advance(10 + 2000 + 10 + 5);  // one reading, one pause: the second reading has started
  ASSERT_EQ(browsing.wordReadings, 2);
  // The learner takes another word before the first one's count is reached.
  session.form().Timer25[Form1::kNextWordReading]->setEnabled(false);
  s.CurrentWord = QStringLiteral("numbera");
  browsing.wordReadings = 0;
  session.Player().clearCalls();
  session.app.words().ReadWord();
  session.Advance(10 + 2000 + 10 + 2000 + 10 + 2000 + 50);
  EXPECT_EQ(browsing.wordReadings, 3);
  EXPECT_EQ(session.Player().seeks().size(), 1) << "the sentence follows the third reading";
}

TEST(TimerSlotsTest, TwoWordRequestsWithin10msGiveOneReading) {
  StudySession session(TimedLesson(1), StudyMode::SentenceFillIn);
  int readings = 0;
  QObject::connect(session.form().Timer25[Form1::kWordSoundOpen], &Timer::tick, &session.form(), [&] { ++readings; });
  session.app.words().ReadWord();
  session.Advance(5);
  session.app.words().ReadWord();
  session.Advance(100);
  EXPECT_EQ(readings, 1);
  session.state().ski = true;  // a full-text word is being pressed
  session.app.words().ReadWord();
  session.Advance(100);
  EXPECT_EQ(readings, 1);
}

TEST(TimerSlotsTest, AHeldRepeatEndsByItselfWhenItsButtonIsDisabled) {
  struct Case {
    const char* name;
    Timer* Form1::*hold;  // nullptr: a Timer25 hold slot
    int holdSlot;
    int button;  // WriteCommand index
    bool hintsAfter;
  };
  const Case cases[] = {
      {"fill", nullptr, Form1::kFillInFillHold, 5, false},
      {"delete", &Form1::Timer16, 0, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Six words, so that the held fill has words left to fill.
    StudySession session({testing::Record({"one", "two", "three", "four", "five", "six"}, "0", "1")},
                         StudyMode::DictationTest);
    Form1& form = session.form();
    SharedState& s = session.state();
    form.WriteWordModePicture->SetVisible(true);  // the mode's panel, as the mode shows it
    // The automatic hints' runs: each start of Timer20 gives one tick.
    int hintRuns = 0;
    QObject::connect(form.Timer20, &Timer::tick, &form, [&hintRuns] { ++hintRuns; });
    auto revealed = [&] {
      int words = 0;
      for (int i = 1; i <= s.SenWordCount; ++i) words += form.WriteWordLabel(i).MousePointer() == vbCustom && !form.WriteWordLine(i).Visible();
      return words;
    };
    // The delete has words to delete: five of the six filled.
    if (c.hold) {
      for (int i = 0; i < 5; ++i) session.app.dictation().WritWordNext();
    }
    const int revealedBefore = revealed();
    // The steps taken: the words the fill has revealed, or the words the delete has made blanks.
    auto steps = [&] { return c.hold ? revealedBefore - revealed() : revealed(); };
    Timer& hold = c.hold ? *(form.*c.hold) : *form.Timer25[c.holdSlot];
    s.wnt = 2;
    form.WriteCommand(c.button).SetEnabled(true);
    session.Advance(20);
    hold.setEnabled(true);
    session.Advance(299);
    EXPECT_FALSE(form.WordStepHeld) << "not repeating before 300 ms";
    const int hintsBefore = hintRuns;
    session.Advance(1 + 50 * 3);
    EXPECT_TRUE(form.WordStepHeld);
    EXPECT_EQ(steps(), 3);
    form.WriteCommand(c.button).SetEnabled(false);
    session.Advance(50);
    EXPECT_FALSE(form.WordStepHeld);
    session.Advance(500);
    EXPECT_EQ(steps(), 3) << "the repeat has stopped";
    EXPECT_EQ(hintRuns - hintsBefore, c.hintsAfter ? 1 : 0);
    // A filled word starts its next blank afresh (wnt 0); the delete's end starts the hints afresh.
    EXPECT_EQ(s.wnt, 0);
  }
}

// What a slot does when it falls due, each on a fresh two-sentence session.
TEST(TimerSlotsTest, EachSlotActsOnWhatItIsFor) {
  struct Case {
    const char* name;
    int slot;
    StudyMode mode;
    std::function<void(StudySession&)> before;
    std::function<void(StudySession&, const ServiceCalls&)> after;
  };
  const Case cases[] = {
      {"8: the next sentence, 150 ms after the press", Form1::kFillInNextSentence, StudyMode::DictationTest,
       [](StudySession&) {},
       [](StudySession& t, const ServiceCalls&) { EXPECT_EQ(t.state().f, 2); }},
      {"8 at the last sentence: back to the first", Form1::kFillInNextSentence, StudyMode::DictationTest,
       [](StudySession& t) { t.SetLesson(TimedLesson(2), 2); },
       [](StudySession& t, const ServiceCalls&) { EXPECT_EQ(t.state().f, 1); }},
      {"9 in dictation: the current blank's word becomes the current word", Form1::kBlankWordCurrent,
       StudyMode::DictationTest, [](StudySession& t) { t.state().CurrentBlankIndex = 3; },
       [](StudySession& t, const ServiceCalls&) { EXPECT_EQ(t.state().CurrentWord, QStringLiteral("numberb")); }},
      {"9 in another mode: nothing", Form1::kBlankWordCurrent, StudyMode::SentenceStudy,
       [](StudySession& t) { t.state().CurrentBlankIndex = 3; },
       [](StudySession& t, const ServiceCalls&) { EXPECT_EQ(t.state().CurrentWord, QString()); }},
      {"3: the covered reverse-dictation words show black on the cover", Form1::kReverseSentenceHint,
       StudyMode::ReverseDictation,
       [](StudySession& t) {
         Form1& form = t.form();
         const qint32 cover = form.Label1(elements::kEnglishCover).BackColor();
         form.BackLabel(1).SetBackColor(cover);
         form.BackLabel(1).SetForeColor(cover);
         form.BackLabel(3).SetBackColor(0xFFFFFF);
         form.BackLabel(3).SetForeColor(0xFF);
       },
       [](StudySession& t, const ServiceCalls&) {
         EXPECT_EQ(t.form().BackLabel(1).ForeColor(), 0);
         EXPECT_EQ(t.form().BackLabel(3).ForeColor(), 0xFF) << "an uncovered word keeps its colour";
         EXPECT_EQ(t.form().WordCueCountLabel->Caption(), QStringLiteral("1")) << "the hint is counted";
         EXPECT_EQ(t.form().SenFractionLabel->Caption(), QStringLiteral("30")) << "and charged";
       }},
      {"22: back to the whole lesson and its menus", Form1::kWholeLessonBack, StudyMode::FullText,
       [](StudySession& t) {
         Form2& menus = *t.app.Form2;
         t.state().ShowLessonMode = 1;
         menus.ShowTextMode(0).SetChecked(false);
         menus.ShowTextMode(1).SetChecked(true);
         for (MenuItem* item : {menus.ShowKeySen, menus.SetKeySen, &menus.ymk(0), &menus.ymk(2)}) item->SetEnabled(false);
       },
       [](StudySession& t, const ServiceCalls&) {
         Form2& menus = *t.app.Form2;
         EXPECT_EQ(t.state().ShowLessonMode, 0);
         EXPECT_TRUE(menus.ShowTextMode(0).Checked());
         EXPECT_FALSE(menus.ShowTextMode(1).Checked());
         for (MenuItem* item : {menus.ShowKeySen, menus.SetKeySen, &menus.ymk(0), &menus.ymk(2)}) EXPECT_TRUE(item->Enabled());
       }},
      {"26: the word card goes", Form1::kHideWordCard, StudyMode::SentenceStudy,
       [](StudySession& t) { t.app.wordCard().ShowWordPicture(); },
       [](StudySession& t, const ServiceCalls&) { EXPECT_FALSE(t.app.wordCard().Window->isVisible()); }},
      {"26 while the card is edited: it stays", Form1::kHideWordCard, StudyMode::SentenceStudy,
       [](StudySession& t) {
         t.state().WordEditMode = true;
         t.app.wordCard().ShowWordPicture();
       },
       [](StudySession& t, const ServiceCalls&) { EXPECT_TRUE(t.app.wordCard().Window->isVisible()); }},
      {"38: the dictionary entry of the current word", Form1::kWordDictionary, StudyMode::WordBrowsing,
       [](StudySession& t) {
         t.state().CurrentWord = QStringLiteral("numbera");
         t.folder->WritePlain(QStringLiteral("Dic\\n\\numbera.txt"), QStringLiteral("[numbera]]></单词>数字</单词块>"));
       },
       [](StudySession& t, const ServiceCalls&) {
         EXPECT_EQ(t.state().CurrentDic, QStringLiteral("numbera"));
         EXPECT_TRUE(t.form().RichTextBox5->Text().contains(QStringLiteral("数字")));
       }},
      {"17: a held next letter types one every 30 ms from the 300th", Form1::kSpellingNextHold,
       StudyMode::FreeSpelling,
       [](StudySession& t) {
         t.state().WriteMode = 1;
         t.app.modes().ModeSelect();
       },
       [](StudySession& t, const ServiceCalls&) {
         EXPECT_EQ(t.form().WriteText->Text(), QStringLiteral("Sen")) << "at 330, 360 and 390 ms";
         EXPECT_TRUE(t.form().Timer25[Form1::kSpellingNextRepeat]->enabled()) << "until the button comes up";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session(TimedLesson(2), c.mode);
    session.Advance(100);
    c.before(session);
    ServiceCalls calls;
    session.form().Timer25[c.slot]->setEnabled(true);
    session.Advance(Form1::TimerSlotTable[c.slot].intervalMs + 95);
    c.after(session, calls);
  }
}

TEST(TimerSlotsTest, ASpareSlotTicksAndDoesNothing) {
  StudySession session(TimedLesson(2), StudyMode::SentenceStudy);
  session.Advance(600);  // past the start's own focus and video placement
  Form1& form = session.form();
  ServiceCalls calls;
  int ticks = 0;
  for (const Form1::TimerSlotRow& row : Form1::TimerSlotTable) {
    if (row.kind != Form1::SlotKind::Spare) continue;
    QObject::connect(form.Timer25[row.slot], &Timer::tick, &form, [&ticks] { ++ticks; });
    form.Timer25[row.slot]->setEnabled(true);
  }
  session.Player().clearCalls();
  session.Advance(1100);
  EXPECT_EQ(ticks, 7);
  EXPECT_EQ(session.state().f, 1);
  EXPECT_EQ(session.state().ModeIndex, StudyMode::SentenceStudy);
  EXPECT_TRUE(session.Player().calls().isEmpty());
  for (const char* service : {"Dictation::WriteCueMode", "WordLookup::FindDic", "Video::SetVideoFormPos"})
    EXPECT_EQ(calls.Count(QString::fromLatin1(service)), 0) << service;
}

TEST(TimerSlotsTest, TheHoveredNewWordListRowShowsTheReadingSpeakerFor150ms) {
  StudySession session(TimedLesson(1), StudyMode::FullText, false, std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
  Form1& form = session.form();
  // The sample lesson's new-word list may already have made the row.
  if (!form.WordReadImage.Exists(1)) {
    ASSERT_TRUE(form.WordReadImage.Load(1));
  }
  session.state().ListWordIndex = 1;
  Image atRest(nullptr, "reference"), reading(nullptr, "reference");
  ASSERT_TRUE(atRest.LoadPicture(session.app.Path(QStringLiteral("Bitmap\\Read_0.gif"))));
  ASSERT_TRUE(reading.LoadPicture(session.app.Path(QStringLiteral("Bitmap\\Read_1.gif"))));
  ASSERT_NE(atRest.Picture().toImage(), reading.Picture().toImage());
  form.Timer25[Form1::kListHoverReading]->setEnabled(true);
  session.Advance(249);
  EXPECT_NE(form.WordReadImage(1).Picture().toImage(), reading.Picture().toImage());
  session.Advance(1);
  EXPECT_EQ(form.WordReadImage(1).Picture().toImage(), reading.Picture().toImage());
  session.Advance(150);
  EXPECT_EQ(form.WordReadImage(1).Picture().toImage(), atRest.Picture().toImage());
}

TEST(TimerSlotsTest, SentenceIdentificationRevealsTheWholeSentenceOnlyInItsMode) {
  for (const StudyMode mode : {StudyMode::ByEar, StudyMode::SentenceStudy}) {
    SCOPED_TRACE(mode);
    StudySession session(TimedLesson(1), mode);
    Form1& form = session.form();
    const qint32 cover = form.Label1(elements::kEnglishCover).BackColor();
    for (int i = 1; i <= session.state().SenWordCount; ++i) {
      form.ClickWordLabel(i).SetBackColor(cover);
      form.ClickWordLine(i).SetVisible(true);
    }
    form.Timer25[Form1::kByEarRevealOnDouble]->setEnabled(true);
    session.Advance(200);
    for (int i = 1; i <= session.state().SenWordCount; ++i) {
      EXPECT_EQ(form.ClickWordLine(i).Visible(), mode != StudyMode::ByEar) << i;
      EXPECT_EQ(form.ClickWordLabel(i).BackColor() == cover, mode != StudyMode::ByEar) << i;
    }
  }
}

TEST(TimerSlotsTest, SingleTimersPauseOrCueTheSentence) {
  struct Case {
    const char* name;
    Timer* Form1::*timer;
    qint64 dueMs;
    bool watchOff;
  };
  const Case cases[] = {
      {"Timer11: the reading is paused a second after the lesson opened", &Form1::Timer11, 1000, false},
      {"Timer19: the sentence cued at its start without reading it", &Form1::Timer19, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A sentence long enough to be still playing when the timer falls due.
    StudySession session({Record({"Long", "sentence"}, "0", "30")}, StudyMode::WordBrowsing);
    Form1& form = session.form();
    session.Advance(100);  // the sentence shown in word browsing stands cued at its start
    session.state().NoteReadSen = true;  // word browsing plays a sentence only when asked to
    session.app.modes().SenPlayCommand_Click();
    session.Advance(300);
    ASSERT_TRUE((session.Player().state() == PlayState::Playing));
    (form.*c.timer)->setEnabled(true);
    session.Advance(c.dueMs - 1);
    EXPECT_TRUE((session.Player().state() == PlayState::Playing));
    session.Advance(1);
    EXPECT_FALSE((session.Player().state() == PlayState::Playing));
    EXPECT_EQ(form.ReadTimer->enabled(), !c.watchOff);
    if (c.watchOff) {
      EXPECT_EQ(session.Player().calls().mid(session.Player().calls().size() - 3),
                QList<PlayerCall>({PlayerCall::SetPosition(0), PlayerCall::Play(), PlayerCall::Pause()}))
          << "left paused at the sentence's start";
    }
  }
}

TEST(TimerSlotsTest, ASlotThatFallsDueAfterTheWindowIsUnloadedDoesNothing) {
  StudySession session(TimedLesson(2));
  Form1& form = session.form();
  form.Picture7(elements::kLessonEndHint).SetVisible(true);
  for (int slot : {int(Form1::kHideEndHints), int(Form1::kFirstSentencePlay), int(Form1::kFillInNextSentence)})
    form.Timer25[slot]->setEnabled(true);
  form.Timer11->setEnabled(true);
  ASSERT_TRUE(session.app.Form1.Unload());
  session.Advance(2000);
  EXPECT_FALSE(session.app.Form1.IsLoaded()) << "no tick loads the window again";
}

}  // namespace
}  // namespace sundrel
