// The speech voice: the fake's queue on the test clock, and the real voice on the
// flite engine, which answers at once and, without a sound device, ends every
// text at once instead of hanging.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/media/fake_speech_voice.h"
#include "platform/media/interface_sound.h"
#include "platform/media/wav_writer.h"
#include "platform/media/speech_voice.h"
#include "platform/services/desktop_opener.h"

namespace sundrel {
namespace {

class TestClock : public Clock {
 public:
  qint64 nowMs() const override { return now; }
  qint64 now = 0;
};

TEST(FakeSpeechVoiceTest, QueuedTextsAreSpokenOneAfterAnotherAndPauseHoldsThem) {
  TestClock clock;
  FakeSpeechVoice voice(clock);
  voice.setSpeechTime(500, 10);
  voice.speak("Hello.");       // 560 ms
  voice.speak("How are you?");  // 620 ms, queued behind it
  clock.now += 1000;
  EXPECT_TRUE(voice.isSpeaking());
  voice.pause();
  clock.now += 5000;
  EXPECT_TRUE(voice.isSpeaking()) << "a paused voice is not done";
  voice.resume();
  clock.now += 179;
  EXPECT_TRUE(voice.isSpeaking());
  clock.now += 1;
  EXPECT_FALSE(voice.isSpeaking());
  voice.speak("");
  EXPECT_FALSE(voice.isSpeaking()) << "an empty text is done at once";
  voice.speak("One");
  voice.speak("Two", SpeakMode::Purge);
  clock.now += 530;
  EXPECT_FALSE(voice.isSpeaking()) << "the purge dropped the first text";
  EXPECT_EQ(voice.spoken(), (QStringList{"Hello.", "How are you?", "", "One", "Two"}));
}

TEST(FakeSpeechVoiceTest, VoicesAreChosenByPositionOrLanguage) {
  TestClock clock;
  FakeSpeechVoice voice(clock);
  EXPECT_EQ(voice.findVoice(QLocale(QLocale::Chinese, QLocale::China)), 1);
  EXPECT_EQ(voice.findVoice(QLocale(QLocale::French)), -1);
  EXPECT_FALSE(voice.chooseVoice(5));
  EXPECT_EQ(voice.voiceIndex(), -1) << "a position outside the list leaves the default voice";
  EXPECT_TRUE(voice.chooseVoice(1));
  voice.setRate(14);
  EXPECT_EQ(voice.rate(), 10);
}

TEST(QtSpeechVoiceTest, FliteVoiceListsItsVoicesAndNeverHangsWithoutSound) {
  QtSpeechVoice voice(SpeechEngineChoice::Flite);
  ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
  if (QtSpeechVoice::engineName().isEmpty()) GTEST_SKIP() << "no flite engine installed";
  const QStringList names = voice.voiceNames();
  ASSERT_FALSE(names.isEmpty());
  EXPECT_EQ(voice.findVoice(QLocale(QLocale::English, QLocale::UnitedStates)), 0);
  EXPECT_EQ(voice.findVoice(QLocale(QLocale::Chinese, QLocale::China)), -1) << "flite has no Chinese voice";
  EXPECT_TRUE(voice.chooseVoice(names.size() - 1));
  voice.setRate(-3);
  voice.setVolume(150);
  EXPECT_EQ(voice.volume(), 100);
  voice.speak("Good morning.");
  voice.speak("Nice to meet you.");
  EXPECT_TRUE(voice.isSpeaking());
  // With a sound device the texts are heard; without one the engine reports an
  // error for each. Either way they end, and the voice says so.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !voice.isSpeaking(); }, 30000));
  voice.speak("Again.", SpeakMode::Purge);
  voice.stop();
  EXPECT_FALSE(voice.isSpeaking());
}

// The end of the program ends the engine: its thread ends at once, whether it is idle or still has
// texts to say, and nothing waits for what was cut off.
TEST(QtSpeechVoiceTest, EndingTheEngineEndsItsThreadAtOnceAndTheVoicesSayNothingMore) {
  constexpr qint64 kPromptMs = 1000;
  for (const bool busy : {false, true}) {
    SCOPED_TRACE(busy ? "with texts to say" : "idle");
    QtSpeechVoice voice(SpeechEngineChoice::Flite);
    ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
    if (QtSpeechVoice::engineName().isEmpty()) GTEST_SKIP() << "no flite engine installed";
    if (busy) {
      for (int i = 0; i < 20; ++i) voice.speak("A long sentence that the engine is still saying when the program ends.");
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QtSpeechVoice::endEngine()) << "the speech thread has ended";
    EXPECT_LT(clock.elapsed(), kPromptMs);
    EXPECT_FALSE(voice.isSpeaking()) << "nothing waits for the texts cut off";
    EXPECT_FALSE(QtSpeechVoice::engineReady());
    voice.speak("After the end.");
    EXPECT_FALSE(voice.isSpeaking()) << "a voice made before the end says nothing more";
  }
  // A voice made afterwards starts the engine again; one made before stays silent beside it.
  QtSpeechVoice before(SpeechEngineChoice::Flite);
  ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
  ASSERT_TRUE(QtSpeechVoice::endEngine());
  QtSpeechVoice after(SpeechEngineChoice::Flite);
  ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
  before.speak("Silent.");
  EXPECT_FALSE(before.isSpeaking());
  after.speak("Again.");
  EXPECT_TRUE(after.isSpeaking());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !after.isSpeaking(); }, 30000)) << "the new engine speaks";
}

TEST(SpeechDispatcherProbeTest, AnswersQuicklyWhenNoDaemonListens) {
  qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/speechd.sock");
  EXPECT_FALSE(SpeechDispatcherAnswers(300));
  qunsetenv("SPEECHD_ADDRESS");
}

TEST(InterfaceSoundTest, MissingFilesAndNoDeviceAreIgnored) {
  QTemporaryDir dir;
  const QString click = dir.filePath("click.wav");
  ASSERT_TRUE(WriteWavFile(click, {11025, 1, 16}, QByteArray(2205 * 2, '\x10')));
  QtInterfaceSound sound;
  sound.play("no/such/sound.wav");
  sound.play(QString());
  sound.play(click);
  sound.play(click);  // again while the first may still play
  QTest::qWait(300);
  FakeInterfaceSound fake;
  fake.play("SETTING/Sound/right.wav");
  EXPECT_EQ(fake.played, QStringList{"SETTING/Sound/right.wav"});
}

TEST(DesktopOpenerTest, OpensOnlyPathsThatExist) {
  FakeDesktopOpener opener;
  EXPECT_FALSE(opener.openPath("/no/such/folder"));
  EXPECT_TRUE(opener.openPath(QDir::tempPath()));
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(QDir::tempPath()));
}

}  // namespace
}  // namespace sundrel
