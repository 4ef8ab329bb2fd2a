// The English and Chinese speech windows on the fake platform: their settings pages, the end
// of a spoken sentence, the Chinese read-aloud cycle and its switch.
#include <QPointer>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "app/settings_slots.h"
#include "media/chinese_speech.h"
#include "media/english_speech.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/media/fake_speech_voice.h"
#include "stats/statistics.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

// Each case builds a fresh StudySession, puts saved settings into SharedState, loads a speech
// window, moves the test clock with Advance, and then reads back what the fake voice spoke and how
// the counters and timers stand. VoiceOf reaches the fake behind a window's Voice through an
// unchecked static_cast, so it holds only while the session's platform supplies FakeSpeechVoice
// objects. The settings tests run the same steps over both rows of kWindows. The Chinese cycle
// tests start from ReadyForTheChinese, and the sentence number f tells them whether the study has
// moved on.
FakeSpeechVoice& VoiceOf(SpeechWindow& window) { return static_cast<FakeSpeechVoice&>(*window.Voice); }

// One row per speech window, so that a single test body serves both; what differs between the
// windows belongs here and not in branches inside the tests.
struct Window {
  const char* name;
  std::function<SpeechWindow&(App&)> get;
  // Pointers to members, used as s.*w.voiceSlot on the state of the current session; a row holds
  // no state itself and can be shared by all sessions.
  Loose SharedState::*voiceSlot;
  Loose SharedState::*rateSlot;
  // Form7 answers such a place with -1, nothing chosen, while Form16 falls back to 0, its first
  // entry.
  int placeForUnknown;  // the list place a saved place outside the list gives
  const char* testText;
  // Indexes into kMachineVoices, not list places: with {1, 7, 2} the second line of the Chinese
  // list is voice 7, Chinese (Taiwan), which stands before Cantonese although the machine lists it
  // later.
  std::vector<int> listed;  // the voices of kMachineVoices the list offers, in its order
  const char* noVoice;      // the list's one line where none is installed
};

// Voices as espeak-ng lists them: a hundred languages (Armenian sorts first), Mandarin without a
// locale of its own, Cantonese with one.
const QList<FakeSpeechVoice::Voice> kMachineVoices = {
    {QStringLiteral("Armenian (West Armenia)"), QLocale(QLocale::Armenian, QLocale::Armenia)},
    {QStringLiteral("Chinese (Mandarin, latin as Pinyin)"), QLocale::c()},
    {QStringLiteral("Chinese (Cantonese)"), QLocale(QLocale::Cantonese, QLocale::HongKong)},
    {QStringLiteral("English (America)"), QLocale(QLocale::English, QLocale::UnitedStates)},
    {QStringLiteral("English (Great Britain)"), QLocale(QLocale::English, QLocale::UnitedKingdom)},
    {QStringLiteral("Hakka Chinese"), QLocale::c()},
    {QStringLiteral("German"), QLocale(QLocale::German, QLocale::Germany)},
    {QStringLiteral("Chinese (Taiwan)"), QLocale(QLocale::Chinese, QLocale::Taiwan)},
};

// The lambdas spell out their return type because a deduced one would drop the reference, and a
// form has to be handed on as the very object the app holds.
const Window kWindows[] = {
    {"Form7", [](App& app) -> SpeechWindow& { return app.Form7.Get(); }, &SharedState::TM2, &SharedState::TM3, -1,
     "please input words here", {3, 4}, "（本机没有安装英文语音）"},
    {"Form16", [](App& app) -> SpeechWindow& { return app.Form16.Get(); }, &SharedState::TM11, &SharedState::TM12,
     0, "请在这里输入朗读测试文本\n", {1, 7, 2}, "（本机没有安装中文语音）"},
};

// Reads the lines in list order, so comparing the result checks the count and the order as well as
// the names.
QStringList ListOf(const SpeechWindow& window) {
  QStringList names;
  for (int i = 0; i < window.VoiceCB->ListCount(); ++i) names << window.VoiceCB->List(i);
  return names;
}

TEST(SpeechSettingsTest, TheVoiceIsChosenByItsPlaceAndTheRateByTheSlider) {
  struct Case {
    const char* savedPlace;
    const char* savedRate;
    int place;  // -2: the window's own answer for a place outside the list
    int rate;
  };
  // Saved text is rounded to the nearest whole number: "1.4" gives place 1 and "-2.6" gives rate
  // -3, where cutting off the fraction would give -2. Places "5" and "-1" lie past the end of and
  // before either list.
  const Case cases[] = {{"0", "0", 0, 0}, {"1", "3", 1, 3}, {"1.4", "-2.6", 1, -3}, {"5", "0", -2, 0}, {"-1", "0", -2, 0}};
  for (const Window& w : kWindows) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << w.name << " place " << c.savedPlace << " rate " << c.savedRate);
      StudySession session({});
      SharedState& s = session.state();
      s.*w.voiceSlot = QString::fromUtf8(c.savedPlace);
      s.*w.rateSlot = QString::fromUtf8(c.savedRate);
      // Set before w.get, like both slots above, so that the window finds the voices and the saved
      // settings when it loads.
      session.platform.voicesInstalled = kMachineVoices;
      SpeechWindow& window = w.get(session.app);
      FakeSpeechVoice& voice = VoiceOf(window);
      QStringList listed;
      for (int index : w.listed) listed << kMachineVoices[index].name;
      EXPECT_EQ(ListOf(window), listed);
      const int place = c.place == -2 ? w.placeForUnknown : c.place;
      EXPECT_EQ(window.VoiceCB->ListIndex(), place);
      // Maps the list place back to the engine's voice: place 1 of Form16 must select voice 7. The
      // test for a negative place also keeps -1 from being cast to a huge index.
      EXPECT_EQ(voice.voiceIndex(), place < 0 ? -1 : w.listed[static_cast<std::size_t>(place)]);
      EXPECT_EQ(voice.volume(), 100);
      EXPECT_EQ(voice.rate(), c.rate);
      EXPECT_EQ(window.RateSldr->Value(), c.rate);
      EXPECT_EQ(window.RateSldr->Min(), -10);
      EXPECT_EQ(window.RateSldr->Max(), 10);
      EXPECT_EQ(window.Text1->Text(), QString::fromUtf8(w.testText));
      // Applies only where nothing is chosen, which is Form7 with "5" or "-1"; the unusable text
      // must survive loading unchanged.
      if (place < 0) {
        EXPECT_EQ((s.*w.voiceSlot).text(), QString::fromUtf8(c.savedPlace)) << "kept until a choice";
      }

      // The learner's choices, kept in the slots.
      window.VoiceCB->SetListIndex(1);
      EXPECT_EQ(voice.voiceIndex(), w.listed[1]);
      // The slot keeps the list place, not the engine's index: Form16 now speaks with voice 7 but
      // stores 1.
      EXPECT_EQ((s.*w.voiceSlot).number(), 1);
      // Place 1 and then place 0, so that at least one of the two is a real change whichever place
      // was loaded.
      window.VoiceCB->SetListIndex(0);
      EXPECT_EQ(voice.voiceIndex(), w.listed[0]);
      EXPECT_EQ((s.*w.voiceSlot).number(), 0);
      window.RateSldr->SetValue(-7);
      EXPECT_EQ(voice.rate(), -7);
      EXPECT_EQ((s.*w.rateSlot).number(), -7);

      // The test text is spoken, and no watch starts.
      window.Command3_Click();
      // value(0) gives an empty string if nothing was spoken, so the check fails instead of
      // reading past the end of the list.
      EXPECT_EQ(voice.spoken().value(0), QString::fromUtf8(w.testText));
      EXPECT_EQ(s.CurrentReadCount, 0);
      // Three seconds give a watch time to notice the end of the speech; a test reading must add
      // nothing to the study counters.
      session.Advance(3000);
      EXPECT_EQ(s.CurrentReadCount, 0);
      EXPECT_EQ(session.app.stats().SpokenNum, 0);
    }
  }
}

// Each list offers only the voices of its language, so that a saved "0" (the settings file's
// default) reads English or Chinese and never the engine's first language; where none is
// installed the list's one line says so, and choosing it keeps the saved place.
TEST(SpeechSettingsTest, EachListOffersTheVoicesOfItsLanguageOrSaysThereAreNone) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    StudySession session({});
    SharedState& s = session.state();
    s.*w.voiceSlot = QStringLiteral("0");
    SpeechWindow& window = w.get(session.app);
    FakeSpeechVoice& voice = VoiceOf(window);
    // Replaces the voices of a window that is already loaded; the list is filled again and the
    // saved place applied to it, giving voice 3 for Form7 and voice 1 for Form16.
    voice.setVoices(kMachineVoices);
    // Has to stop the test on failure, because the index is used on kMachineVoices just below.
    ASSERT_GE(voice.voiceIndex(), 0);
    // Any row not named Form7 is taken as Chinese, so a window for a third language needs a change
    // here.
    const QLocale::Language language = QString::fromUtf8(w.name) == QStringLiteral("Form7") ? QLocale::English : QLocale::Chinese;
    // For Form16 this is the Mandarin voice, whose locale is QLocale::c(); it must still count as
    // Chinese, so the locale alone cannot decide.
    EXPECT_TRUE(voice.speaks(voice.voiceIndex(), language)) << kMachineVoices[voice.voiceIndex()].name.toStdString();
    EXPECT_NE(voice.voiceIndex(), 0) << "not the Armenian voice";

    // A saved 1 differs from the place of the single message line, 0, so storing that line's place
    // by mistake would show.
    s.*w.voiceSlot = QStringLiteral("1");
    voice.setVoices({kMachineVoices[0], kMachineVoices[6]});  // Armenian and German only
    EXPECT_EQ(ListOf(window), QStringList{QString::fromUtf8(w.noVoice)});
    EXPECT_EQ(window.VoiceCB->ListIndex(), 0);
    // Called directly because the message line is already the chosen one.
    window.VoiceCB_Click();
    EXPECT_EQ((s.*w.voiceSlot).text(), QStringLiteral("1")) << "the saved place is kept";

    voice.setVoices(kMachineVoices);  // a voice installed, and the list filled again
    EXPECT_EQ(window.VoiceCB->ListCount(), static_cast<int>(w.listed.size()));
    // The kept "1" takes effect again: voice 4 for Form7 and voice 7 for Form16.
    EXPECT_EQ(voice.voiceIndex(), w.listed[1]);
  }
}

TEST(SpeechSettingsTest, TheHelpLinkOpensTheVoiceEngineHelpPageWhenItIsThere) {
  for (const Window& w : kWindows) {
    for (const bool present : {true, false}) {
      SCOPED_TRACE(::testing::Message() << w.name << (present ? " with" : " without") << " the page");
      StudySession session({});
      if (present) session.folder->WritePlain(QStringLiteral("SETTING/tts.htm"), QStringLiteral("<html></html>"));
      w.get(session.app).Label3_Click();
      const QList<QUrl>& opened = session.platform.fakeOpener.opened;
      // Without the page nothing may be opened at all; with it, the assertion guards the access to
      // opened[0].
      ASSERT_EQ(opened.size(), present ? 1 : 0);
      if (present) {
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(session.folder->FilePath(QStringLiteral("SETTING/tts.htm"))));
      }
    }
  }
}

TEST(SpeechWindowsTest, OnlyTheEnglishWindowShowsItselfWhenAScreenScalesIt) {
  struct Case {
    int dpi;
    bool englishShown;
  };
  // 96 dpi is the unscaled screen and 120 the scaled one, where sizes shrink by 96 / 120 = 0.8, so
  // a width of 6450 becomes 5160.
  for (const Case& c : {Case{96, false}, Case{120, true}}) {
    SCOPED_TRACE(c.dpi);
    StudySession session(TimedLesson(2));
    session.platform.setScreenDpi(c.dpi);
    session.state().TM14 = QString::fromLatin1(kChineseReadAloudOn);
    session.app.Form16->Command1_Click();
    EXPECT_FALSE(session.app.Form16->Visible()) << "the Chinese voice reads unseen";
    EXPECT_EQ(session.app.Form7->Visible(), c.englishShown);
    if (c.dpi == 120) {
      EXPECT_FLOAT_EQ(session.app.Form16->Width(), 6450 * 0.8f);
    }

    // Comes last because it makes the window visible, which would spoil the check above that
    // reading leaves it hidden.
    session.app.Form16->ShowSettings();
    EXPECT_TRUE(session.app.Form16->Visible()) << "the settings menu shows it";
  }
}

TEST(EnglishSpeechTest, TheEndOfASpokenSentenceCountsItAndStartsTheModesRepeatTimer) {
  struct Case {
    int mode;
    // Also the key in the timers map below, so 25 stands for one element of the Timer25 array and
    // not for the whole of it.
    int repeatTimer;  // 0 none, 25 for slot 12 of Timer25
  };
  // Modes 3, 5 and 9 start none of the listed timers, yet their sentence is counted like the
  // others.
  const Case cases[] = {{2, 3}, {4, 4}, {1, 5}, {8, 6}, {7, 7}, {10, 9}, {11, 10}, {12, 12}, {6, 25},
                        {3, 0}, {5, 0}, {9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StudySession session(TimedLesson(2), c.mode);
    SharedState& s = session.state();
    Form1& form = session.form();
    const std::map<int, Timer*> timers = {{3, form.Timer3}, {4, form.Timer4}, {5, form.Timer5}, {6, form.Timer6},
                                          {7, form.Timer7}, {9, form.Timer9}, {10, form.Timer10},
                                          {12, form.Timer12}, {25, form.Timer25[Form1::kWordSentenceRepeat]}};
    // The lesson's own first reading is not the one under test.
    session.Advance(1000);
    // Stops the reading that the lesson began by itself, and the next line stops ReadTimer, so
    // that the counters checked below move only through Command2_Click.
    session.app.media().VoicePause();
    form.ReadTimer->setEnabled(false);
    // Far longer than the 600 ms advanced below, so a timer that was started cannot fire and
    // change the state before it is checked.
    for (const auto& [number, timer] : timers) timer->setInterval(60000);  // they stay started
    Form7& english = session.app.Form7.Get();
    VoiceOf(english).setSpeechTime(500);
    english.Command2_Click();
    EXPECT_EQ(VoiceOf(english).spoken(), QStringList{form.SenEnglishTextLabel->Caption()});
    // 400 ms is still inside the 500 ms speech, so nothing may be counted; the further 200 ms pass
    // its end and leave 100 ms for it to be noticed.
    session.Advance(400);
    EXPECT_EQ(s.CurrentReadCount, 0);
    EXPECT_EQ(session.app.stats().SpokenNum, 0);
    session.Advance(200);
    EXPECT_EQ(s.CurrentReadCount, 1);
    EXPECT_EQ(session.app.stats().SpokenNum, 1);
    // Checks the timers that must stay off as well as the one that must run; with 0 no key
    // matches, so all of them must be off.
    for (const auto& [number, timer] : timers) EXPECT_EQ(timer->enabled(), number == c.repeatTimer) << number;
    // This is the speech window's own Timer3, not the Timer3 of Form1 in the map.
    EXPECT_FALSE(english.Timer3->enabled());
    EXPECT_FALSE(session.app.Form16.IsLoaded()) << "a spoken sentence is not followed by its Chinese";
  }
}

// The times (test clock, ms) at which each Chinese reading started and ended.
struct Readings {
  // Entries pair up by position: ends[i] closes starts[i]. A reading still going on when the
  // following stops leaves ends one shorter.
  QList<qint64> starts, ends;
};

// Follows for `forMs`, or until the cycle has moved the study on to another sentence.
Readings FollowChineseReadings(StudySession& session, FakeSpeechVoice& voice, qint64 forMs) {
  Readings r;
  qsizetype spoken = voice.spoken().size();
  bool speaking = voice.isSpeaking();
  // A reading begun before the call, as by Command1_Click, is entered with the present time as its
  // start.
  if (spoken > 0) r.starts << session.platform.manualClock.nowMs();
  // Steps of 10 ms set the precision of the recorded times. The loop ends early once f leaves 1,
  // so the callers must begin at sentence 1.
  for (qint64 t = 0; t < forMs && session.state().f == 1; t += 10) {
    session.Advance(10);
    // Compares the number of texts spoken and not isSpeaking, so a new reading is seen even if it
    // starts in the same step in which the last one ends.
    if (voice.spoken().size() > spoken) r.starts << session.platform.manualClock.nowMs();
    if (speaking && !voice.isSpeaking()) r.ends << session.platform.manualClock.nowMs();
    spoken = voice.spoken().size();
    speaking = voice.isSpeaking();
  }
  return r;
}

// Sentence study with Chinese read-aloud on, the next sentence by itself, the English readings
// of sentence 1 done: what the repeat timer leaves when it hands over to the Chinese voice.
void ReadyForTheChinese(SharedState& s, int readings) {
  s.TM14 = QString::fromLatin1(kChineseReadAloudOn);
  s.TM13 = readings;
  s.TM24 = QString::fromLatin1(kContinuousPlayOn);
  s.PlayMode = 1;
  // Sets the reading counts together, so that one preparation serves the different modes;
  // CurrentReadCount of 1 then meets whichever of them applies.
  s.SenReadCount = s.AllReadCount = s.MiniReadCount = s.WriteReadCount = s.ClickReadCount = 1;
  s.CurrentReadCount = 1;
}

TEST(ChineseSpeechTest, TheChineseIsReadTheSetNumberOfTimesASecondApartAndThenTheModeGoesOn) {
  struct Case {
    StudyMode mode;
    int readings;
    // 1 means that the study stays on its sentence after the Chinese, as the dictation and by-ear
    // cases expect.
    int nextSentence;  // f after the cycle
  };
  const Case cases[] = {{StudyMode::SentenceStudy, 3, 2}, {StudyMode::SentenceStudy, 1, 2},
                        {StudyMode::FullText, 2, 2},      {StudyMode::Mini, 2, 2},
                        {StudyMode::DictationTest, 3, 1}, {StudyMode::ByEar, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", " << c.readings << " readings");
    StudySession session(TimedLesson(3), c.mode);
    SharedState& s = session.state();
    ReadyForTheChinese(s, c.readings);
    Form16& chinese = session.app.Form16.Get();
    FakeSpeechVoice& voice = VoiceOf(chinese);
    voice.setSpeechTime(500);

    chinese.Command1_Click();
    // The longest case needs about 3 x (500 + 1000) = 4500 ms. Where f stays at 1 the whole 6000
    // ms run, which also shows that no extra reading follows.
    const Readings r = FollowChineseReadings(session, voice, 6000);
    ASSERT_EQ(r.starts.size(), c.readings);
    ASSERT_EQ(r.ends.size(), c.readings);
    for (int i = 1; i < c.readings; ++i) {
      // Measured from the end of one reading to the start of the next, so the length of the speech
      // does not count; the 100 ms allowed above the second cover timer steps and the 10 ms
      // sampling.
      EXPECT_GE(r.starts[i] - r.ends[i - 1], 1000) << "reading " << i + 1;
      EXPECT_LE(r.starts[i] - r.ends[i - 1], 1100) << "reading " << i + 1;
    }
    for (const QString& text : voice.spoken()) EXPECT_EQ(text, QStringLiteral("中文"));
    EXPECT_EQ(s.f, c.nextSentence);
    EXPECT_FALSE(chinese.Timer1->enabled());
    EXPECT_FALSE(chinese.Timer4->enabled());
  }
}

TEST(ChineseSpeechTest, PlayingANewSentenceEndsTheCycleWithoutItsContinuation) {
  StudySession session(TimedLesson(3), StudyMode::SentenceStudy);
  SharedState& s = session.state();
  ReadyForTheChinese(s, 3);
  Form16& chinese = session.app.Form16.Get();
  VoiceOf(chinese).setSpeechTime(500);
  chinese.Command1_Click();
  // At 700 ms the first 500 ms reading is over and the second is not yet due, so VoicePlay falls
  // into the pause between them.
  session.Advance(700);
  session.app.media().VoicePlay();
  // Longer than the rest of the cycle would have taken, so a second reading or a move to sentence
  // 2 would show.
  session.Advance(6000);
  EXPECT_EQ(VoiceOf(chinese).spoken().size(), 1);
  EXPECT_EQ(s.f, 1);
}

TEST(ChineseSpeechTest, WithoutAChineseVoiceThePageSaysSoAndTheCycleGoesOnSilently) {
  StudySession session(TimedLesson(3), StudyMode::SentenceStudy);
  SharedState& s = session.state();
  ReadyForTheChinese(s, 2);
  Form16& chinese = session.app.Form16.Get();
  EXPECT_FALSE(chinese.NoVoiceLabel->Visible());
  FakeSpeechVoice& voice = VoiceOf(chinese);
  // Leaves a voice installed, but an English one: the message depends on the language and not on
  // an empty voice list.
  voice.setVoices({{QStringLiteral("Fake English"), QLocale(QLocale::English, QLocale::UnitedStates)}});
  chinese.ShowSettings();
  EXPECT_TRUE(chinese.NoVoiceLabel->Visible());
  EXPECT_FALSE(chinese.NoVoiceLabel->Caption().isEmpty());

  voice.setSpeechTime(60000);  // a reading that were spoken would hold the cycle up
  chinese.Command1_Click();
  // Two pauses of 1000 ms plus 300 ms to spare; the 60000 ms set above would keep f at 1 if
  // anything were spoken.
  session.Advance(2300);  // two silent readings, each followed by its second's pause
  EXPECT_TRUE(voice.spoken().isEmpty()) << "Chinese is not read by a voice of another language";
  EXPECT_EQ(s.f, 2);
}

TEST(ChineseSpeechTest, TheCountListAndTheCheckBoxKeepTheirSettings) {
  struct Case {
    const char* readings;
    int listIndex;
  };
  // The list holds the counts 1 to 5, so a count sits at the place one below it: "3" at 2. "7" has
  // no place, which gives -1.
  for (const Case& c : {Case{"3", 2}, Case{"1", 0}, Case{"5", 4}, Case{"7", -1}}) {
    SCOPED_TRACE(c.readings);
    StudySession session({});
    SharedState& s = session.state();
    s.TM13 = QString::fromUtf8(c.readings);
    s.TM23 = QStringLiteral("1");
    Form16& chinese = session.app.Form16.Get();
    EXPECT_EQ(chinese.Combo1->ListCount(), 5);
    EXPECT_EQ(chinese.Combo1->List(4), QStringLiteral("5"));
    EXPECT_EQ(chinese.Combo1->ListIndex(), c.listIndex);
    // Filling the list must not write back to the slot, or the 7 would be lost on loading.
    EXPECT_EQ(s.TM13.text(), QString::fromUtf8(c.readings)) << "a count outside the list still counts";
    EXPECT_EQ(chinese.Check1->Value(), 1);

    chinese.Combo1->SetListIndex(1);
    EXPECT_EQ(s.TM13.number(), 2);
    chinese.Check1->SetValue(0);
    // The test calls the handler itself after setting the value, and only then looks at the slot.
    chinese.Check1_MouseUp();
    EXPECT_EQ(s.TM23.number(), 0);
  }
}

TEST(ChineseReadAloudSwitchTest, TheSwitchStoresItsStateShowsItInItsCaptionAndLoadsTheVoice) {
  StudySession session({});
  SharedState& s = session.state();
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  MenuItem& item = session.app.Form2->bjk(2);
  // Drops dialogs logged while the session started, so that the counts below cover the switch
  // alone.
  session.platform.dialogs.ClearLog();

  emit item.Click(2);
  EXPECT_EQ(s.TM14.text(), QStringLiteral("1"));
  // The caption names what the next click will do: it offers to turn reading off while reading is
  // on, and the other way round.
  EXPECT_EQ(item.Caption(), QStringLiteral("关闭中文朗读"));
  EXPECT_TRUE(session.app.Form16.IsLoaded());
  EXPECT_FALSE(session.app.Form16->Visible());
  ASSERT_EQ(session.platform.dialogs.Log().size(), 1u);
  EXPECT_EQ(session.platform.dialogs.Log()[0].title, QStringLiteral("提示"));

  emit item.Click(2);
  EXPECT_EQ(s.TM14.text(), QStringLiteral("0"));
  EXPECT_EQ(item.Caption(), QStringLiteral("开启中文朗读"));
  // Still one entry: switching off shows no message of its own.
  EXPECT_EQ(session.platform.dialogs.Log().size(), 1u);
}

}  // namespace
}  // namespace sundrel
