// The sentence player and the sentence-end watch, on the fake platform: a reading starts at
// S1 on the chosen engine and ends once the position passes S2, exactly once; a sentence of a
// self-built book without times is spoken by the English voice instead.
#include <QPointer>
#include <gtest/gtest.h>

#include "media/playback.h"
#include "platform/media/fake_speech_voice.h"
#include "support/study_fixture.h"
#include "media/chinese_speech.h"
#include "media/english_speech.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "stats/statistics.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;

using Call = PlayerCall;

// The player is parked, so the watch meets the same position on every tick. The first tick decides
// the outcome; the 200 ms after it show that the end, once handled, turns ReadTimer off and is not
// handled again.
TEST(SentenceEndWatchTest, EndsTheReadingOnceThePositionIsPastTheSentenceEnd) {
  struct Case {
    double position;
    bool ends;
  };
  // The sentence ends at 3.5 and the comparison is strict: standing exactly on 3.5 the watch goes
  // on, and 3.51 is the first position here that ends the reading.
  const Case cases[] = {{3.49, false}, {3.5, false}, {3.51, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    StudySession session({Record({"Hello", "world"}, "1", "3.5")}, /*mode=*/2);
    SharedState& s = session.state();
    Form1& form = session.form();
    s.SenReadCount = 1;  // the repeat timer then finds the count reached and stops
    int repeatTicks = 0;
    QObject::connect(form.Timer3, &Timer::tick, [&] { ++repeatTicks; });
    FakeMediaPlayer& player = session.Player();
    player.setPosition(c.position);  // standing there, so every tick sees this position
    player.clearCalls();
    form.ReadTimer->setEnabled(true);

    session.Advance(10);  // one tick of the watch
    EXPECT_EQ(s.GetCurrentPosition, c.position);
    EXPECT_EQ(session.app.stats().SpokenNum, c.ends ? 1 : 0);
    EXPECT_EQ(player.count(Call::Kind::Pause), c.ends ? 1 : 0);
    EXPECT_EQ(s.CurrentReadCount, c.ends ? 1 : 0);
    EXPECT_EQ(form.ReadTimer->enabled(), !c.ends) << "the watch goes on until the end is passed";
    EXPECT_EQ(form.Timer3->enabled(), c.ends);

    // The position stays beyond the end, yet nothing is counted again.
    session.Advance(200);
    EXPECT_EQ(session.app.stats().SpokenNum, c.ends ? 1 : 0);
    EXPECT_EQ(player.count(Call::Kind::Pause), c.ends ? 1 : 0);
    EXPECT_EQ(s.CurrentReadCount, c.ends ? 1 : 0);
    // One tick is enough for Timer3 to compare CurrentReadCount 1 with SenReadCount 1 and stop; a
    // second would mean that it kept running or started another reading.
    EXPECT_EQ(repeatTicks, c.ends ? 1 : 0);
  }
}

// A single pass of the watch, called directly with the position past the end, has to start the one
// repeat timer that belongs to the mode, or none in modes 3, 5 and 9. Modes 10 and 11 share
// Timer10.
TEST(SentenceEndWatchTest, StartsTheRepeatTimerOfTheCurrentMode) {
  struct Case {
    int mode;
    int repeatTimer;  // 0 none, 25 for slot 12 of Timer25
  };
  const Case cases[] = {{1, 5}, {2, 3}, {3, 0}, {4, 4}, {5, 0}, {6, 25}, {7, 7},
                        {8, 6}, {9, 0}, {10, 9}, {11, 10}, {12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StudySession session({Record({"Hello"}, "0.5", "1.0")}, c.mode);
    Form1& form = session.form();
    // The keys are the numbers used in the table. All the timers are checked for each mode, so
    // starting a second one fails too, and a 0 matches no key and requires every timer to be off.
    const std::map<int, Timer*> timers = {{3, form.Timer3}, {4, form.Timer4}, {5, form.Timer5}, {6, form.Timer6},
                                          {7, form.Timer7}, {9, form.Timer9}, {10, form.Timer10},
                                          {12, form.Timer12}, {25, form.Timer25[Form1::kWordSentenceRepeat]}};
    // 2.0 is past the end at 1.0. The clock is not advanced afterwards, so the repeat timer just
    // started cannot tick and stop itself before it is checked.
    session.Player().setPosition(2.0);
    // The buttons are put in their playing state first, so that the checks below see the end of
    // the reading swap them.
    form.VideoReadCommand->SetVisible(false);
    form.VideoPauseCommand->SetVisible(true);
    session.app.media().ReadTimer_Timer();
    for (const auto& [number, timer] : timers) EXPECT_EQ(timer->enabled(), number == c.repeatTimer) << number;
    EXPECT_EQ(session.state().CurrentReadCount, 1) << "every mode counts the reading";
    EXPECT_TRUE(form.VideoReadCommand->Visible());
    EXPECT_FALSE(form.VideoPauseCommand->Visible());
  }
}

// The sentence should end at 3.0 s but the recording lasts 2 s, so the position can never pass S2.
// The reading has to end with the recording instead, or the watch would tick forever and the
// repeat would never come.
TEST(SentenceEndWatchTest, ASentenceEndingPastTheRecordingEndsWithTheRecording) {
  StudySession session({Record({"Hello"}, "0.5", "3.0"), Record({"Bye"}, "4.0", "5.0")}, 2);
  SharedState& s = session.state();
  s.SenReadCount = 2;
  session.Player().setDurationMs(2000);
  session.app.media().VoiceOpen();
  session.Player().clearCalls();
  session.app.modes().SenPlayCommand_Click();
  ASSERT_TRUE(session.AdvanceUntil([&] { return s.CurrentReadCount == 1; }, 3000)) << "the reading never ended";
  EXPECT_EQ(session.app.stats().SpokenNum, 1);
  EXPECT_FALSE(session.form().ReadTimer->enabled());
  // The repeat reads it again from its start, and that reading ends the same way.
  ASSERT_TRUE(session.AdvanceUntil([&] { return s.CurrentReadCount == 2; }, 6000));
  // One seek for each reading: the click's and the repeat's. The calls were cleared after the
  // opening, so it adds none.
  EXPECT_EQ(session.Player().seeks().size(), 2);
  EXPECT_FALSE(session.form().ReadTimer->enabled());
}

// The position can never be found past a time that cannot be read, so such an end has to count as
// already passed; otherwise the reading would have no end.
TEST(SentenceEndWatchTest, AnEndTimeThatIsNoNumberEndsTheReadingAtOnce) {
  StudySession session({Record({"Hello"}, "0.5", "end")}, 2);
  session.Player().setPosition(0.6);
  session.form().ReadTimer->setEnabled(true);
  session.Advance(10);
  EXPECT_EQ(session.state().CurrentReadCount, 1);
  EXPECT_FALSE(session.form().ReadTimer->enabled());
}

// On this engine S1 and S2 hold the lesson's seconds times 1000. S1 keeps its fraction, 12.3456 s
// being 12345.6, and the rounding to a whole millisecond happens only when the player is told to
// seek.
TEST(BackupEngineTest, TimesAreWholeMillisecondsOnTheBackupPlayer) {
  StudySession session({Record({"Hello", "there"}, "12.3456", "13.5")}, 2, /*backupEngine=*/true);
  SharedState& s = session.state();
  EXPECT_EQ(s.S1.number(), 12345.6);
  EXPECT_EQ(s.S2.number(), 13500);
  FakeMediaPlayer& player = session.Player();
  EXPECT_EQ(player.unit(), PositionUnit::Milliseconds);
  EXPECT_EQ(&player, &session.app.media().MMControl2());
  player.clearCalls();
  // With a single reading the repeat does not seek back to the start, so the last checks still
  // find the position where the watch paused it.
  s.SenReadCount = 1;
  session.app.modes().SenPlayCommand_Click();
  // The seek has to come before the play, or the reading would begin wherever the player last
  // stood. 12345.6 rounds up to 12346.
  EXPECT_EQ(player.calls().mid(0, 2), QList<Call>({Call::SetPosition(12346), Call::Play()}));
  session.Advance(500);
  EXPECT_EQ(s.GetCurrentPosition, std::floor(s.GetCurrentPosition))
      << "positions read back are whole milliseconds";
  EXPECT_EQ(s.CurrentReadCount, 0);
  // From 12346 the end at 13500 lies 1154 ms away: the first 500 ms stop short of it, and the 1700
  // ms reached here are past it.
  session.Advance(1200);
  EXPECT_EQ(s.CurrentReadCount, 1);
  EXPECT_GT(s.GetCurrentPosition, 13500);
  EXPECT_LE(s.GetCurrentPosition, 13510) << "paused on the first tick past the end";
}

// The voice of the English speech window, made on its first load.
FakeSpeechVoice* Voice(App& app) {
  // Looks only for a window already loaded, so that asking for the voice does not make one; null
  // then means that no speech window exists. A replay replaces the window, so the voice must be
  // fetched again after it.
  Form7* window = app.Form7.IfLoaded();
  return window ? static_cast<FakeSpeechVoice*>(window->Voice.get()) : nullptr;
}

// Three things must hold together: a self-built book, a start of zero and an end of zero. The
// voice and the recording exclude each other, so each row checks both.
TEST(UntimedSentenceTest, OnlyASelfBuiltSentenceWhoseTimesAreBothZeroIsSpoken) {
  struct Case {
    const char* name;
    QString book;
    QString start, end;
    QString chinese;
    bool spoken;
  };
  // Times are compared as numbers, so 0.0 counts as 0. In the third row two zeros also stand side
  // by side, but they are the Chinese line and the start; with the end at 3.5 the sentence is
  // timed and its recording plays.
  const Case cases[] = {
      {"self-built, no times", "[自建]课本1", "0", "0", "中文", true},
      {"self-built, times written 0.0", "[自建]课本1", "0.0", "0.0", "中文", true},
      {"self-built, Chinese line 0 before a start of 0", "[自建]课本1", "0", "3.5", "0", false},
      {"self-built, timed", "[自建]课本1", "1.2", "3.5", "中文", false},
      {"catalogue book, no times", "入门英语第一册", "0", "0", "中文", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session({Record({"Good", "morning"}, c.start, c.end, c.chinese)}, 2);
    SharedState& s = session.state();
    s.CurrentBook = c.book;
    FakeMediaPlayer& player = session.Player();
    player.clearCalls();
    // This timer already runs from start-up, so it is turned off here; finding it on afterwards
    // then proves that the click started it.
    session.form().Timer25[Form1::kReadAloudSecond]->setEnabled(false);
    session.app.modes().SenPlayCommand_Click();
    EXPECT_EQ(player.count(Call::Kind::Play), c.spoken ? 0 : 1);
    FakeSpeechVoice* voice = Voice(session.app);
    EXPECT_EQ(voice ? voice->spoken() : QStringList(), c.spoken ? QStringList{"Good morning"} : QStringList());
    EXPECT_EQ(session.form().Timer25[Form1::kReadAloudSecond]->enabled(), !c.spoken) << "read-aloud time counts recordings only";
  }
}

// Speech has no position to watch, so a poll notices when the voice falls silent and then counts
// the reading and starts the repeat timer, as the watch does for a recording. TsRead is 1 while
// the voice speaks.
TEST(UntimedSentenceTest, TheEndOfSpeechEndsTheReadingAsTheWatchDoes) {
  StudySession session({Record({"Good", "morning"}, "0", "0")}, 2);
  SharedState& s = session.state();
  s.CurrentBook = QStringLiteral("[自建]课本1");
  s.SenReadCount = 2;
  session.app.modes().SenPlayCommand_Click();
  FakeSpeechVoice* voice = Voice(session.app);
  ASSERT_NE(voice, nullptr);
  session.Advance(300);
  EXPECT_EQ(s.TsRead, 1) << "the voice is speaking";
  EXPECT_EQ(s.CurrentReadCount, 0);
  session.Advance(900);  // the fake voice says a text in one second; the poll runs every 100 ms
  EXPECT_EQ(s.CurrentReadCount, 1);
  EXPECT_EQ(session.app.stats().SpokenNum, 1);
  // The repeat timer replays: the speech window goes with the speech that it cuts off, and
  // a fresh one speaks the sentence again.
  session.Advance(50);
  voice = Voice(session.app);
  ASSERT_NE(voice, nullptr);
  // Covers the second of speech and the next poll, so the replay is counted once more.
  session.Advance(1200);
  EXPECT_EQ(s.CurrentReadCount, 2);
  EXPECT_EQ(session.app.stats().SpokenNum, 2);
}

// A second click during speech must silence the old voice first, or two voices would talk over
// each other. The old voice gets pause and then stop; the new speech goes to the voice of a new
// window.
TEST(UntimedSentenceTest, ASpeechInProgressIsCutOffBeforeTheSentenceIsSpokenAgain) {
  StudySession session({Record({"Good", "morning"}, "0", "0")}, 2);
  SharedState& s = session.state();
  s.CurrentBook = QStringLiteral("[自建]课本1");
  session.app.modes().SenPlayCommand_Click();
  session.Advance(300);
  ASSERT_EQ(s.TsRead, 1);
  // A QPointer turns null when its window is deleted, so the comparison below holds even if the
  // new window is given the old one's address.
  QPointer<Form7> speaking = session.app.Form7.IfLoaded();
  FakeSpeechVoice* first = Voice(session.app);
  session.app.modes().SenPlayCommand_Click();
  EXPECT_EQ(first->calls().mid(0, 3), QStringList({"speak(Good morning)", "pause", "stop"}));
  Form7* fresh = session.app.Form7.IfLoaded();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, speaking.data()) << "the window went with the speech it cut off";
  EXPECT_EQ(Voice(session.app)->spoken(), QStringList{"Good morning"});
}

// With SenReadCount 1 and PlayMode 1, one counted reading would move the lesson to sentence 2, so
// f staying at 1 shows that the silent reading was not taken as finished. The 5000 ms are far more
// than a speech and its poll need.
TEST(UntimedSentenceTest, NothingIsCountedOrAdvancedWhileTheWindowIsMinimised) {
  StudySession session({Record({"Good", "morning"}, "0", "0"), Record({"Good", "night"}, "0", "0")}, 2);
  SharedState& s = session.state();
  s.CurrentBook = QStringLiteral("[自建]课本1");
  s.SenReadCount = 1;
  s.PlayMode = 1;
  session.form().SetWindowState(vbMinimized);
  ASSERT_EQ(session.form().WindowState(), vbMinimized);
  session.app.modes().SenPlayCommand_Click();
  session.Advance(5000);
  FakeSpeechVoice* voice = Voice(session.app);
  ASSERT_NE(voice, nullptr);
  EXPECT_TRUE(voice->spoken().isEmpty());
  EXPECT_EQ(s.CurrentReadCount, 0) << "a reading nobody heard is no reading";
  EXPECT_EQ(session.app.stats().SpokenNum, 0);
  EXPECT_EQ(s.f, 1) << "and the lesson does not move on unheard";

  // Back on the screen, the same button reads, counts and advances.
  session.form().SetWindowState(vbNormal);
  session.app.modes().SenPlayCommand_Click();
  // Long enough for the first sentence to be spoken, polled and followed by the second, but too
  // short for the second to finish, so SpokenNum is still 1.
  session.Advance(1500);
  voice = Voice(session.app);
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(session.app.stats().SpokenNum, 1);
  EXPECT_EQ(s.f, 2);
  EXPECT_EQ(voice->spoken().last(), "Good night") << "the next sentence is being read";
}

// InputLoad 1 holds back the voice for a sentence that would otherwise be spoken, and the speech
// window is not even loaded. The rest of VoicePlay still runs, so each timer and button is first
// set to the opposite of what is expected.
TEST(UntimedSentenceTest, WhileADialogHoldsTheLessonNothingIsVoicedButTheRestStillHappens) {
  StudySession session({Record({"Good", "morning"}, "0", "0")}, 2);
  SharedState& s = session.state();
  s.CurrentBook = QStringLiteral("[自建]课本1");
  s.InputLoad = 1;
  s.TM14 = QStringLiteral("1");
  Form16& chinese = *session.app.Form16;
  chinese.Timer1->setEnabled(true);
  chinese.Timer4->setEnabled(true);
  session.form().ABReadCommand->SetEnabled(false);
  session.form().Timer25[Form1::kReadAloudSecond]->setEnabled(false);
  session.app.media().VoicePlay();
  EXPECT_FALSE(session.app.Form7.IsLoaded());
  EXPECT_FALSE(session.form().Timer25[Form1::kReadAloudSecond]->enabled());
  EXPECT_FALSE(chinese.Timer1->enabled()) << "a Chinese read-aloud of the last reading does not run on";
  EXPECT_FALSE(chinese.Timer4->enabled());
  EXPECT_TRUE(session.form().ABReadCommand->Enabled());
}

// Mode 9 needs both the ReadWordSen menu item and PickReadSen, mode 6 needs PickReadSen alone, and
// mode 4 speaks with neither.
TEST(UntimedSentenceTest, WordModesSpeakTheSentenceOnlyWhenAWordActionAskedForIt) {
  struct Case {
    int mode;
    bool readWordSen;
    bool pickReadSen;
    bool spoken;
  };
  const Case cases[] = {{9, false, true, false}, {9, true, false, false}, {9, true, true, true},
                        {6, false, false, false}, {6, false, true, true}, {4, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " " << c.readWordSen << c.pickReadSen);
    StudySession session({Record({"Good", "morning"}, "0", "0")}, c.mode);
    session.state().CurrentBook = QStringLiteral("[自建]课本2");
    session.app.Form2->ReadWordSen->SetChecked(c.readWordSen);
    session.state().PickReadSen = c.pickReadSen;
    session.app.media().VoicePlay();
    FakeSpeechVoice* voice = Voice(session.app);
    // The window is loaded in the silent rows too, so only the list of spoken texts tells the
    // cases apart.
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->spoken().size(), c.spoken ? 1 : 0);
  }
}

// A pause disables the A-B button unless its caption is A-B复读. It also stops the repeat timers,
// which would otherwise start the reading again by themselves after the pause.
TEST(SentencePlayerTest, PauseStopsTheRepeatTimersAndKeepsASetABLoopUsable) {
  StudySession session({Record({"Hello"}, "0.5", "1.0")}, 2);
  Form1& form = session.form();
  for (const QString& caption : {QStringLiteral("A-B"), QStringLiteral("A-B复读"), QStringLiteral("结束点")}) {
    form.ABReadCommand->SetCaption(caption);
    // Playing enables the button again after the pause of the round before, and starts the
    // read-aloud timer that the pause has to stop.
    session.app.media().VoicePlay();
    EXPECT_TRUE(form.ABReadCommand->Enabled());
    // All are turned on by hand, whatever the mode would use, so that one found off was stopped by
    // the pause; kVideoWindowBack is the one that must survive.
    for (Timer* t : {form.Timer3, form.Timer12, form.Timer25[Form1::kNextWordReading], form.Timer25[Form1::kWordSentenceRepeat], form.Timer25[Form1::kVideoWindowBack]})
      t->setEnabled(true);
    session.app.media().VoicePause();
    EXPECT_EQ(form.ABReadCommand->Enabled(), caption == "A-B复读") << caption.toStdString();
    EXPECT_FALSE(form.Timer3->enabled());
    EXPECT_FALSE(form.Timer12->enabled());
    EXPECT_FALSE(form.Timer25[Form1::kNextWordReading]->enabled());
    EXPECT_FALSE(form.Timer25[Form1::kWordSentenceRepeat]->enabled());
    EXPECT_FALSE(form.Timer25[Form1::kReadAloudSecond]->enabled()) << "read-aloud time stops with the pause";
    EXPECT_TRUE(form.Timer25[Form1::kVideoWindowBack]->enabled()) << "other slots of the array are left alone";
  }
}

TEST(SentencePlayerTest, ReadAloudTimeCountsOnlyWhileARecordingPlays) {
  StudySession session({}, 2);
  Form1& form = session.form();
  EXPECT_TRUE(form.Timer25[Form1::kReadAloudSecond]->enabled()) << "read-aloud time counts from start-up to the first pause";
  session.app.media().VoicePause();
  EXPECT_FALSE(form.Timer25[Form1::kReadAloudSecond]->enabled());
  session.SetLesson({Record({"Hello"}, "0.5", "2.0")});
  session.app.modes().SenPlayCommand_Click();
  EXPECT_TRUE(form.Timer25[Form1::kReadAloudSecond]->enabled());
  // The reading takes 1.5 s of the 3 s allowed. If it never ended, the timer would still be
  // running and the next check would fail.
  session.AdvanceUntil([&] { return session.state().CurrentReadCount == 1; }, 3000);
  EXPECT_FALSE(form.Timer25[Form1::kReadAloudSecond]->enabled()) << "the watch's pause stops it";
}

// The speed is read from the menu when the recording is opened, so each change is followed by
// VoiceOpen. Entry 1 gives half speed and entry 0 normal speed.
TEST(SentencePlayerTest, OpeningSetsTheSpeedOnTheDefaultEngineOnly) {
  StudySession session({Record({"Hello"}, "0.5", "1.0")}, 2);
  Form2& menus = *session.app.Form2;
  FakeMediaPlayer& player = session.Player();
  menus.AllSpeedSet(0).SetChecked(false);
  menus.AllSpeedSet(1).SetChecked(true);
  session.app.media().VoiceOpen();
  EXPECT_EQ(player.rate(), 0.5);
  menus.AllSpeedSet(0).SetChecked(true);
  session.app.media().VoiceOpen();
  EXPECT_EQ(player.rate(), 1.0);
  EXPECT_EQ(player.source(), session.state().GetCurrentPath);
  EXPECT_FALSE(player.autoStart()) << "opening plays nothing";
}

// TM16 sets the sentence player and TM17 the word player, but only while TM15 is 1. With TM15 at 0
// both texts stay stored and are ignored, and the volumes become 100 and 70.
TEST(SentencePlayerTest, VolumesFollowTheManualSettingsOrTheAutomaticRule) {
  StudySession session({Record({"Hello"}, "0.5", "1.0")}, 2);
  SharedState& s = session.state();
  Playback& media = session.app.media();
  s.TM15 = QStringLiteral("1");
  s.TM16 = QStringLiteral("62.5");
  s.TM17 = QStringLiteral("loud");
  media.VoiceSet();
  EXPECT_EQ(media.WindowsMediaPlayer1().volume(), 62) << "a half goes to the even neighbour";
  EXPECT_EQ(media.WindowsMediaPlayer2().volume(), 0) << "a text without a number gives 0";
  s.TM15 = QStringLiteral("0");
  media.VoiceSet();
  EXPECT_EQ(media.WindowsMediaPlayer1().volume(), 100);
  EXPECT_EQ(media.WindowsMediaPlayer2().volume(), 70);
}

// The name is joined to a path under Sound, so it must be one plain folder name. The opener only
// records what it is asked to open, and its list keeps growing, so the single entry at the end
// belongs to the last name.
TEST(SentencePlayerTest, TheRecordingFolderOfASelfBuiltBookIsOpenedByItsNameOnly) {
  StudySession session({Record({"Hello"}, "0.5", "1.0")}, 2);
  session.folder->WriteBytes(QStringLiteral("Sound/[自建]课本1/1.mp3"), QByteArray("x"));
  FakeDesktopOpener& opener = session.platform.fakeOpener;
  // Under Sound, the first name and the empty one would both lead to the Sound folder itself,
  // which exists here, so they must be refused for their form and not because nothing is found.
  // The second tries backslashes as separators.
  for (const QString& book : {QStringLiteral("../Sound"), QStringLiteral("a\\..\\b"), QString()}) {
    session.state().PickBook = book;
    session.app.media().SenSoundDir();
  }
  EXPECT_TRUE(opener.opened.isEmpty()) << "a name that is no single folder name opens nothing";
  session.state().PickBook = QStringLiteral("[自建]课本1");
  session.app.media().SenSoundDir();
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened.first().toLocalFile(), session.folder->FilePath(QStringLiteral("Sound/[自建]课本1")));
}

}  // namespace
}  // namespace sundrel
