// The speech voice: the fake's queue on the test clock, the real voice on an engine
// of the test's (what it lists and how it is told to speak) and on the flite
// engine, which answers at once and, without a sound device, ends every text at
// once instead of hanging; the probe of the speech-dispatcher daemon.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "platform/media/fake_speech_voice.h"
#include "platform/media/interface_sound.h"
#include "platform/media/wav_writer.h"
#include "platform/media/speech_voice.h"
#include "platform/ports/speech_port.h"
#include "platform/services/desktop_opener.h"
#include "support/machine_needs.h"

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

// Whether Qt has the flite engine, which the voice then reaches through the module.
bool QtOffersFlite() { return QTextToSpeech::availableEngines().contains(QStringLiteral("flite")); }

TEST(QtSpeechVoiceTest, FliteVoiceListsItsVoicesAndNeverHangsWithoutSound) {
  if (!QtOffersFlite()) return testing::NotOnThisMachine("no flite engine installed");
  QtSpeechVoice voice(SpeechEngineChoice::Flite);
  ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
  ASSERT_EQ(QtSpeechVoice::engineName().toStdString(), "flite");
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

// An engine of the test's in place of Qt's: voices in the languages and the order it is given,
// and a record of each text it is told to say with the settings it says it with. It says each
// text at once (speaking, then ready) from the speech thread's event loop.
struct SaidText {
  std::string text;
  std::string locale;  // its name
  std::string voice;
  double rate = 0;
  double volume = 1;
};

struct FakeEngineSetup {
  // The voices of each language, in the order the engine lists the languages.
  QList<std::pair<QLocale, QStringList>> voices;
  QLocale original;
  bool failsToStart = false;
  // Filled in the speech thread; read once the engine has ended.
  QList<SaidText> said;
};

class FakeSpeechEngine : public SpeechEnginePort {
 public:
  explicit FakeSpeechEngine(FakeEngineSetup& setup)
      : setup_(setup),
        locale_(setup.original),
        state_(setup.failsToStart ? SpeechEngineState::Error : SpeechEngineState::Ready) {}
  ~FakeSpeechEngine() override { onState_ = nullptr; }

  void setStateCallback(std::function<void(SpeechEngineState)> callback) override { onState_ = std::move(callback); }
  SpeechEngineState state() const override { return state_; }
  QList<QLocale> availableLocales() const override {
    QList<QLocale> locales;
    for (const auto& [locale, names] : setup_.voices) locales.append(locale);
    return locales;
  }
  QLocale locale() const override { return locale_; }
  void setLocale(const QLocale& locale) override { locale_ = locale; }
  QList<SpeechEngineVoice> availableVoices() override {
    QList<SpeechEngineVoice> voices;
    for (const auto& [locale, names] : setup_.voices) {
      if (locale != locale_) continue;
      // Keys of its own, unlike positions in any list.
      for (const QString& name : names) {
        voices.append({name, 1000 + static_cast<int>(keys_.size())});
        keys_.append(name);
      }
    }
    return voices;
  }
  void setVoice(int key) override { voice_ = keys_.value(key - 1000, QStringLiteral("unknown key")); }
  void setRate(double rate) override { rate_ = rate; }
  void setVolume(double volume) override { volume_ = volume; }
  void say(const QString& text) override {
    setup_.said.append({text.toStdString(), locale_.name().toStdString(), voice_.toStdString(), rate_, volume_});
    state_ = SpeechEngineState::Speaking;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
          report(SpeechEngineState::Speaking);
          report(SpeechEngineState::Ready);
        },
        Qt::QueuedConnection);
  }
  void pause() override {}
  void resume() override {}
  void stop() override { report(SpeechEngineState::Ready); }

 private:
  void report(SpeechEngineState state) {
    state_ = state;
    if (onState_) onState_(state);
  }

  FakeEngineSetup& setup_;
  QObject context_;
  std::function<void(SpeechEngineState)> onState_;
  QLocale locale_;
  SpeechEngineState state_;
  QString voice_;
  double rate_ = 0;
  double volume_ = 1;
  QStringList keys_;
};

// The voices' engine for the life of the object is the fake (made for the engine `name` only);
// the module's engines come back after it, with an engine of their own.
class FakeEngineInUse {
 public:
  FakeEngineInUse(FakeEngineSetup& setup, const QString& name) {
    QtSpeechVoice::endEngine();
    QtSpeechVoice::setEngineMaker([&setup, name](const QString& asked) -> std::unique_ptr<SpeechEnginePort> {
      if (asked != name) return nullptr;
      return std::make_unique<FakeSpeechEngine>(setup);
    });
  }
  ~FakeEngineInUse() {
    QtSpeechVoice::endEngine();
    QtSpeechVoice::setEngineMaker({});
  }
};

TEST(QtSpeechVoiceEngineTest, VoicesAreListedByLanguageThenNameAndSpeakInTheirLanguageAtTheSettingsGiven) {
  FakeEngineSetup setup;
  // espeak-ng's way: a voice again with each of its variants; and a voice listed twice.
  setup.voices = {{QLocale(QLocale::English, QLocale::UnitedKingdom), {"alan"}},
                  {QLocale(QLocale::English, QLocale::UnitedStates), {"zoe", "adam", "adam+Max", "adam"}},
                  {QLocale(QLocale::German, QLocale::Germany), {"karl", "karl+Anna"}}};
  setup.original = QLocale(QLocale::English, QLocale::UnitedKingdom);
  {
    FakeEngineInUse engine(setup, QStringLiteral("speechd"));
    QtSpeechVoice voice(SpeechEngineChoice::SpeechDispatcher);
    voice.chooseVoice(3);  // while the engine starts: made once it is ready
    ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
    EXPECT_EQ(QtSpeechVoice::engineName().toStdString(), "speechd");
    ASSERT_EQ(voice.voiceNames(), (QStringList{"karl", "alan", "adam", "zoe"}));
    EXPECT_EQ(voice.voiceLocale(3), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(voice.findVoice(QLocale(QLocale::English, QLocale::UnitedStates)), 2);
    EXPECT_EQ(voice.voiceIndex(), 3);

    voice.speak("First.");
    voice.chooseVoice(0);
    voice.setRate(-3);
    voice.setVolume(50);
    voice.speak("Second.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !voice.isSpeaking(); }, 15000)) << "the engine's ends end the texts";
  }
  ASSERT_EQ(setup.said.size(), 2);
  EXPECT_EQ(setup.said[0].text, "First.");
  EXPECT_EQ(setup.said[0].voice, "zoe");
  EXPECT_EQ(setup.said[0].locale, "en_US");
  EXPECT_DOUBLE_EQ(setup.said[0].rate, 0);
  EXPECT_DOUBLE_EQ(setup.said[0].volume, 1);
  EXPECT_EQ(setup.said[1].voice, "karl");
  EXPECT_EQ(setup.said[1].locale, "de_DE");
  EXPECT_DOUBLE_EQ(setup.said[1].rate, -0.3);
  EXPECT_DOUBLE_EQ(setup.said[1].volume, 0.5);
}

TEST(QtSpeechVoiceEngineTest, TheDefaultVoiceSpeaksInTheEnginesOwnLanguageAfterTheListing) {
  FakeEngineSetup setup;
  setup.voices = {{QLocale(QLocale::English, QLocale::UnitedKingdom), {"alan"}},
                  {QLocale(QLocale::German, QLocale::Germany), {"karl"}}};
  setup.original = QLocale(QLocale::English, QLocale::UnitedKingdom);
  {
    FakeEngineInUse engine(setup, QStringLiteral("flite"));
    QtSpeechVoice voice(SpeechEngineChoice::Flite);
    ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
    voice.speak("Hello.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !voice.isSpeaking(); }, 15000));
  }
  ASSERT_EQ(setup.said.size(), 1);
  EXPECT_EQ(setup.said[0].locale, "en_GB");
  EXPECT_EQ(setup.said[0].voice, "") << "no voice was chosen";
}

// Without an engine (the module missing, Qt without the engine asked for, an engine that cannot
// start) the voice lists nothing and every text ends at once.
TEST(QtSpeechVoiceEngineTest, WithoutAnEngineNothingIsListedAndEveryTextEndsAtOnce) {
  struct Case {
    const char* what;
    const char* engineMade;  // the only engine the maker makes
    bool failsToStart;
  };
  for (const Case& c : {Case{"no such engine", "speechd", false}, Case{"an engine that cannot start", "flite", true}}) {
    SCOPED_TRACE(c.what);
    FakeEngineSetup setup;
    setup.voices = {{QLocale(QLocale::English, QLocale::UnitedStates), {"kal"}}};
    setup.failsToStart = c.failsToStart;
    FakeEngineInUse engine(setup, QString::fromLatin1(c.engineMade));
    QtSpeechVoice voice(SpeechEngineChoice::Flite);
    voice.speak("Waits for the engine.");
    EXPECT_TRUE(voice.isSpeaking()) << "a text waits while the engine starts";
    ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
    EXPECT_EQ(QtSpeechVoice::engineName().toStdString(), "");
    EXPECT_EQ(voice.voiceNames(), QStringList());
    EXPECT_FALSE(voice.isSpeaking()) << "what waited has ended";
    voice.speak("Hello.");
    EXPECT_FALSE(voice.isSpeaking());
    EXPECT_TRUE(setup.said.isEmpty());
  }
}

// The end of the program ends the engine: its thread ends at once, whether it is idle or still has
// texts to say, and nothing waits for what was cut off. "At once" is judged against the idle end
// measured in the same run, so a loaded machine slows both alike.
TEST(QtSpeechVoiceTest, EndingTheEngineEndsItsThreadAtOnceAndTheVoicesSayNothingMore) {
  constexpr qint64 kGenerousMs = 15000;
  constexpr qint64 kMarginMs = 500;
  qint64 idleEndMs = -1;
  for (const bool busy : {false, true}) {
    SCOPED_TRACE(busy ? "with texts to say" : "idle");
    QtSpeechVoice voice(SpeechEngineChoice::Flite);
    ASSERT_TRUE(QTest::qWaitFor([] { return QtSpeechVoice::engineReady(); }, 15000));
    if (!QtOffersFlite()) return testing::NotOnThisMachine("no flite engine installed");
    ASSERT_EQ(QtSpeechVoice::engineName().toStdString(), "flite");
    if (busy) {
      for (int i = 0; i < 20; ++i) voice.speak("A long sentence that the engine is still saying when the program ends.");
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QtSpeechVoice::endEngine()) << "the speech thread has ended";
    const qint64 endMs = clock.elapsed();
    EXPECT_LT(endMs, kGenerousMs) << "the end does not wait for the texts";
    if (!busy) {
      idleEndMs = endMs;
    } else if (idleEndMs >= 0) {
      EXPECT_LE(endMs, 3 * idleEndMs + kMarginMs)
          << "with texts to say the end takes " << endMs << " ms, idle " << idleEndMs << " ms";
    }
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

// A daemon of the test's on a local socket: it reads the client's greeting and answers with
// `reply` (nothing when empty), then waits for the client to go.
class FakeSpeechDispatcher {
 public:
  FakeSpeechDispatcher(const QString& path, QByteArray reply) : listener_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toUtf8();
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    bound_ = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener_, 1) == 0;
    if (!bound_) return;
    thread_ = std::thread([this, reply = std::move(reply)] {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[256];
      if (read(client, buffer, sizeof buffer) > 0 && !reply.isEmpty())
        (void)!write(client, reply.constData(), static_cast<std::size_t>(reply.size()));
      while (read(client, buffer, sizeof buffer) > 0) {
      }
      close(client);
    });
  }
  ~FakeSpeechDispatcher() {
    // A client that never came leaves the daemon waiting for it: it stops.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }
  bool bound() const { return bound_; }

 private:
  int listener_;
  bool bound_ = false;
  std::thread thread_;
};

TEST(SpeechDispatcherProbeTest, ADaemonAnswersOnlyWithAnOkayToTheGreeting) {
  struct Case {
    const char* what;
    QByteArray reply;
    bool answers;
  };
  for (const Case& c : {Case{"okay", "208 OK CLIENT NAME SET\r\n", true},
                        Case{"refusal", "401 ERR\r\n", false},
                        Case{"silence", "", false}}) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("speechd.sock");
    {
      FakeSpeechDispatcher daemon(path, c.reply);
      ASSERT_TRUE(daemon.bound());
      qputenv("SPEECHD_ADDRESS", ("unix_socket:" + path).toUtf8());
      EXPECT_EQ(SpeechDispatcherAnswers(300), c.answers);
      qunsetenv("SPEECHD_ADDRESS");
    }
  }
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
