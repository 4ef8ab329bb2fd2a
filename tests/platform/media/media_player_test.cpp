// The playback engines: the fake on the test clock, the backup engine's whole
// milliseconds, and the real default engine on a recording made by the test.
#include <gtest/gtest.h>

#include <QAudio>
#include <QAudioDecoder>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include <dlfcn.h>
#include <unistd.h>

#include "platform/media/fake_media_player.h"
#include "platform/media/media_framework.h"
#include "platform/media/media_log.h"
#include "platform/media/player_start.h"
#include "platform/media/qt_media_player.h"
#include "platform/media/wav_writer.h"
#include "support/machine_needs.h"

namespace sundrel {
namespace {

class TestClock : public Clock {
 public:
  qint64 nowMs() const override { return now; }
  qint64 now = 1000;
};

struct Events {
  explicit Events(MediaPlayer& p) {
    QObject::connect(&p, &MediaPlayer::loaded, [this] { ++loaded; });
    QObject::connect(&p, &MediaPlayer::finished, [this] { ++finished; });
    QObject::connect(&p, &MediaPlayer::failed, [this] { ++failed; });
    QObject::connect(&p, &MediaPlayer::stateChanged, [this](PlayState s) { states.append(s); });
  }
  int loaded = 0, finished = 0, failed = 0;
  QList<PlayState> states;
};

TEST(FakeMediaPlayerTest, PositionFollowsTheClockFromTheSeekPointTimesTheRate) {
  TestClock clock;
  FakeMediaPlayer player(clock, PositionUnit::Seconds);
  player.setDurationMs(30000);
  player.open("Sound/Book/1.mp3");
  player.setRate(0.5);
  player.setPosition(12.5);
  player.play();
  clock.now += 2000;
  EXPECT_DOUBLE_EQ(player.position(), 13.5);
  player.pause();
  clock.now += 5000;
  EXPECT_DOUBLE_EQ(player.position(), 13.5) << "a paused player stands still";
  player.setRate(1.0);
  player.play();
  clock.now += 1500;
  EXPECT_DOUBLE_EQ(player.position(), 15.0);
  using Call = PlayerCall;
  EXPECT_EQ(player.calls(), (QList<Call>{Call::Open("Sound/Book/1.mp3"), Call::SetRate(0.5), Call::SetPosition(12.5),
                                         Call::Play(), Call::Pause(), Call::SetRate(1), Call::Play()}));
}

TEST(FakeMediaPlayerTest, SeekBeforeLoadIsAppliedWhenLoadedAndPlayStartsThen) {
  TestClock clock;
  FakeMediaPlayer player(clock, PositionUnit::Seconds);
  Events events(player);
  player.setLoadDelayMs(300);
  player.open("a.mp3");
  player.setPosition(4.0);
  player.play();
  clock.now += 200;
  player.update();
  EXPECT_EQ(player.status(), MediaStatus::Loading);
  EXPECT_DOUBLE_EQ(player.position(), 4.0) << "the kept start point is reported while loading";
  EXPECT_EQ(events.loaded, 0);
  clock.now += 300;  // the file loaded at +300 ms and has played 200 ms since
  player.update();
  EXPECT_EQ(events.loaded, 1);
  EXPECT_EQ(player.status(), MediaStatus::Loaded);
  EXPECT_DOUBLE_EQ(player.position(), 4.2) << "playing from the seek point since the moment of loading";
}

TEST(FakeMediaPlayerTest, PlayingToTheEndStopsAndReportsTheEndOnce) {
  TestClock clock;
  FakeMediaPlayer player(clock, PositionUnit::Seconds);
  Events events(player);
  player.setAutoStart(true);  // the word player
  player.setDurationMs(800);
  player.open("Word/a/apple.wav");
  clock.now += 500;
  player.update();
  EXPECT_EQ(player.state(), PlayState::Playing);
  clock.now += 500;
  player.update();
  player.update();
  EXPECT_EQ(player.state(), PlayState::Stopped);
  EXPECT_EQ(player.status(), MediaStatus::Ended);
  EXPECT_DOUBLE_EQ(player.position(), 0.8);
  EXPECT_EQ(events.finished, 1);
  EXPECT_EQ(events.states, (QList<PlayState>{PlayState::Playing, PlayState::Stopped}));
}

TEST(FakeMediaPlayerTest, MissingFileFailsQuietlyAndStaysStopped) {
  TestClock clock;
  FakeMediaPlayer player(clock, PositionUnit::Milliseconds, /*fixedRate=*/true);
  Events events(player);
  player.setMissing("gone.mp3");
  player.open("gone.mp3");
  player.play();
  player.update();
  EXPECT_EQ(player.status(), MediaStatus::Invalid);
  EXPECT_EQ(player.state(), PlayState::Stopped);
  EXPECT_EQ(events.failed, 1);
  clock.now += 1000;
  EXPECT_EQ(player.position(), 0);
}

TEST(FakeMediaPlayerTest, BackupUnitTakesWholeMillisecondsAndIgnoresTheRate) {
  TestClock clock;
  FakeMediaPlayer player(clock, PositionUnit::Milliseconds, /*fixedRate=*/true);
  player.open("a.mp3");
  player.update();
  player.setRate(0.5);
  player.setPosition(12345.6);
  EXPECT_EQ(player.position(), 12346);
  player.play();
  clock.now += 250;
  EXPECT_EQ(player.position(), 12596);
  EXPECT_EQ(player.rate(), 1.0);
}

TEST(BackupEngineTest, StartPointsRoundToWholeMillisecondsHalfToEven) {
  struct Case {
    double ms;
    qint32 whole;
  };
  const Case cases[] = {
      {12345.6, 12346},  // a sentence start of 12.3456 s
      {12345.4, 12345},
      {2.5, 2},
      {3.5, 4},
      {-0.4, 0},
      {1e12, std::numeric_limits<qint32>::max()},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupEnginePlayer::WholeMs(c.ms), c.whole) << c.ms;
}

// A recording of `seconds` at 44.1 kHz: silence, then from `toneAt` a 440 Hz tone.
QByteArray ToneRecording(double seconds, double toneAt) {
  const int rate = 44100;
  const int frames = static_cast<int>(seconds * rate);
  QByteArray pcm(frames * 2, '\0');
  for (int i = static_cast<int>(toneAt * rate); i < frames; ++i) {
    const auto v = static_cast<qint16>(12000 * std::sin(2 * M_PI * 440 * i / rate));
    qToLittleEndian(v, pcm.data() + 2 * i);
  }
  return pcm;
}

// Where the decoded sound first passes a loud sample, in seconds; -1 when never.
double ToneOnset(const QString& path) {
  QAudioDecoder decoder;
  QAudioFormat format;
  format.setSampleFormat(QAudioFormat::Int16);
  format.setChannelCount(1);
  format.setSampleRate(44100);
  decoder.setAudioFormat(format);
  decoder.setSource(QUrl::fromLocalFile(path));
  double onset = -1;
  bool done = false;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
    const QAudioBuffer buffer = decoder.read();
    const qint16* s = buffer.constData<qint16>();
    for (int i = 0; onset < 0 && i < buffer.frameCount(); ++i)
      if (std::abs(s[i]) > 4000) onset = buffer.startTime() / 1e6 + double(i) / buffer.format().sampleRate();
  });
  QObject::connect(&decoder, &QAudioDecoder::finished, [&] { done = true; });
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] { done = true; });
  decoder.start();
  (void)QTest::qWaitFor([&] { return done || onset >= 0; }, 10000);
  decoder.stop();
  return onset;
}

class RealEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    wav_ = dir_.filePath("lesson.wav");
    ASSERT_TRUE(WriteWavFile(wav_, {44100, 1, 16}, ToneRecording(4.0, 1.0)));
    const QString lame = QStandardPaths::findExecutable("lame");
    if (!lame.isEmpty()) {
      mp3_ = dir_.filePath("lesson.mp3");
      QProcess encode;
      encode.start(lame, {"--quiet", "-b", "64", wav_, mp3_});
      if (!encode.waitForFinished(30000) || encode.exitCode() != 0) mp3_.clear();
    }
  }

  // Opens, seeks to the sentence start before the file is loaded, plays, and
  // follows the position; then pauses and checks it stands still.
  void PlaySentence(const QString& path) {
    DefaultEnginePlayer player;
    Events events(player);
    player.open(path);
    player.setPosition(1.0);
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded > 0 || events.failed > 0; }, 10000));
    ASSERT_EQ(events.failed, 0) << "the file could not be played";
    EXPECT_NEAR(player.duration(), 4.0, 0.1);
    // Right after loading the position is the sentence start, not the file start.
    EXPECT_GE(player.position(), 0.95);
    EXPECT_LT(player.position(), 1.6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 1.5; }, 5000))
        << "the position does not advance; it stands at " << player.position();
    EXPECT_EQ(player.state(), PlayState::Playing);
    player.pause();
    EXPECT_EQ(player.state(), PlayState::Paused);
    QTest::qWait(100);
    const double paused = player.position();
    EXPECT_GE(paused, 1.5);
    QTest::qWait(300);
    EXPECT_NEAR(player.position(), paused, 0.03) << "a paused player stands still";
    // A later sentence on the loaded file: seek while paused, play on from there.
    player.setPosition(2.5);
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 2.7; }, 5000));
    EXPECT_LT(player.position(), 3.6);
    EXPECT_EQ(events.failed, 0);
  }

  QTemporaryDir dir_;
  QString wav_;
  QString mp3_;
};

TEST_F(RealEngineTest, DefaultEnginePlaysAWaveFromASentenceStartWithoutASoundDevice) { PlaySentence(wav_); }

TEST_F(RealEngineTest, DefaultEnginePlaysAnMp3FromASentenceStart) {
  if (mp3_.isEmpty()) return testing::NotOnThisMachine("lame is not installed: no MP3 fixture");
  // The decoder trims the encoder's delay: the tone is heard where it was recorded,
  // so sentence times hold for MP3 lessons.
  EXPECT_NEAR(ToneOnset(mp3_), 1.0, 0.01);
  PlaySentence(mp3_);
}

TEST_F(RealEngineTest, BackupEngineReportsWholeMillisecondsAndPlaysToTheEnd) {
  BackupEnginePlayer player;
  Events events(player);
  player.setRate(0.5);
  player.open(wav_);
  player.setPosition(3600.4);
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.finished > 0 || events.failed > 0; }, 10000));
  EXPECT_EQ(events.failed, 0);
  EXPECT_EQ(events.loaded, 1);
  EXPECT_EQ(player.rate(), 1.0);
  EXPECT_EQ(player.state(), PlayState::Stopped);
  EXPECT_EQ(player.status(), MediaStatus::Ended);
  const double end = player.position();
  EXPECT_EQ(end, std::floor(end));
  EXPECT_NEAR(end, 4000, 50);
  // The next reading after the end of the file starts where it is told to.
  player.setPosition(1000);
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 1200; }, 5000));
  EXPECT_LT(player.position(), 2000);
  // And so does one after a stop.
  player.stop();
  EXPECT_EQ(player.state(), PlayState::Stopped);
  player.setPosition(3000);
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 3200; }, 5000));
  EXPECT_LT(player.position(), 3900);
}

TEST_F(RealEngineTest, SlowedTheDefaultEnginePlaysAStretchedCopyAtRateOneAndKeepsThePosition) {
  DefaultEnginePlayer player;
  Events events(player);
  player.open(wav_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded > 0 || events.failed > 0; }, 10000));
  ASSERT_EQ(events.failed, 0);
  const QString plain = player.playedFile();
  player.setPosition(1.0);
  player.setRate(0.5);
  EXPECT_NEAR(player.position(), 1.0, 0.002) << "the position stays while the copy is made";
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded > 1 || events.failed > 0; }, 10000));
  ASSERT_EQ(events.failed, 0);
  EXPECT_NE(player.playedFile(), plain);
  EXPECT_EQ(player.playedRate(), 1.0) << "a copy played slowed by the player would sound lower";
  EXPECT_EQ(player.rate(), 0.5);
  EXPECT_NEAR(player.duration(), 4.0, 0.01) << "the recording's duration, not the copy's";
  EXPECT_GE(player.position(), 0.99);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 1.2; }, 5000));
  const double from = player.position();
  QElapsedTimer clock;
  clock.start();
  QTest::qWait(1000);
  const double perSecond = (player.position() - from) / (clock.elapsed() / 1000.0);
  EXPECT_GT(perSecond, 0.35);
  EXPECT_LT(perSecond, 0.65);
  // Back at full speed the file itself plays on from where the slowed one stood.
  player.pause();
  const double stood = player.position();
  player.setRate(1.0);
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded > 2 || events.failed > 0; }, 10000));
  EXPECT_EQ(player.playedFile(), plain);
  EXPECT_GE(player.position(), stood - 0.01);
  EXPECT_LT(player.position(), stood + 0.5);
}

TEST_F(RealEngineTest, MissingFileFailsQuietly) {
  DefaultEnginePlayer player;
  Events events(player);
  player.open(dir_.filePath("missing.mp3"));
  player.setPosition(2.0);
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.failed > 0; }, 10000));
  EXPECT_EQ(player.status(), MediaStatus::Invalid);
  EXPECT_EQ(player.state(), PlayState::Stopped);
  EXPECT_EQ(player.position(), 0);
  EXPECT_EQ(events.loaded, 0);
  player.pause();
  player.stop();
  EXPECT_EQ(player.state(), PlayState::Stopped);
}

TEST_F(RealEngineTest, ReopeningTheSameFileLoadsItAgain) {
  // An MP3 file reopened plays from its PCM copy, which is there at once the second time.
  for (const QString& path : {wav_, mp3_}) {
    if (path.isEmpty()) continue;
    SCOPED_TRACE(path.toStdString());
    DefaultEnginePlayer player;
    Events events(player);
    player.open(path);
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded == 1 && player.position() >= 0.3; }, 10000));
    player.open(path);
    EXPECT_EQ(player.status(), MediaStatus::Loading) << "the file let go of is not the file being opened";
    EXPECT_EQ(events.loaded, 1);
    player.setPosition(0.5);
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded == 2; }, 10000));
    EXPECT_NEAR(player.position(), 0.5, 0.05);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 0.8; }, 5000))
        << "the reopened file does not play; it stands at " << player.position();
    EXPECT_LT(player.position(), 1.6);
  }
}

// Releases the players' start when the test ends, also when it fails half-way.
struct PlayerStartHold {
  PlayerStartHold() { HoldPlayerStart(); }
  ~PlayerStartHold() { ReleasePlayerStart(); }
};

TEST_F(RealEngineTest, PlayersOpenedWhileTheStartIsHeldOpenTheirLastFileWhenReleased) {
  for (const QString& path : {wav_, mp3_}) {
    if (path.isEmpty()) continue;
    SCOPED_TRACE(path.toStdString());
    PlayerStartHold hold;
    DefaultEnginePlayer player;
    Events events(player);
    // Asked whether it works, as the start-up asks while the start is held: it is made without its
    // sound output, which it gets with the file once the hold ends.
    EXPECT_TRUE(player.available());
    player.setVolume(40);
    EXPECT_EQ(player.findChild<QAudioOutput*>(), nullptr) << "no sound output before the window shows";
    // A player gone before the release is passed over.
    auto gone = std::make_unique<BackupEnginePlayer>();
    gone->open(path);
    gone.reset();
    player.open(dir_.filePath("missing.mp3"));
    player.open(path);
    player.setPosition(1.0);
    player.play();
    QTest::qWait(300);
    EXPECT_EQ(player.status(), MediaStatus::Loading);
    EXPECT_EQ(player.state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(player.position(), 1.0);
    EXPECT_EQ(events.loaded + events.failed, 0) << "nothing is opened while the start is held";
    ReleasePlayerStart();
    EXPECT_FALSE(PlayerStartHeld());
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded > 0 || events.failed > 0; }, 10000));
    EXPECT_EQ(events.failed, 0) << "the file opened first was never tried";
    EXPECT_EQ(events.loaded, 1);
    const QAudioOutput* output = player.findChild<QAudioOutput*>();
    ASSERT_NE(output, nullptr);
    EXPECT_FLOAT_EQ(output->volume(), static_cast<float>(QAudio::convertVolume(0.4, QAudio::LogarithmicVolumeScale,
                                                                              QAudio::LinearVolumeScale)))
        << "the volume set while held";
    EXPECT_GE(player.position(), 0.95);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 1.3; }, 5000))
        << "the held reading does not play; it stands at " << player.position();
    EXPECT_EQ(player.state(), PlayState::Playing);
  }
}

// The start-up asks its players whether they work before the main window shows. Where the media
// framework's start ahead found every piece of a player, they answer without their engine being
// made; each is made with its first file once the hold ends and the start ahead, which waits for
// the hold, has gone on and ended. Outside a hold asking makes it.
TEST_F(RealEngineTest, AskedWhileHeldAfterTheStartAheadAPlayerIsMadeOnlyWithItsFile) {
  const MediaFrameworkAhead ahead(MediaFrameworkAhead::Pace::UntilContinued);
  ASSERT_TRUE(PlayerPiecesThereAhead()) << "a piece of the player is missing here";
  int made = 0;
  const PlayerBackendMaker counted = [&made](QObject* parent) {
    ++made;
    return MakeQtPlayerBackend(parent);
  };
  {
    PlayerStartHold hold;
    DefaultEnginePlayer player(nullptr, counted);
    Events events(player);
    EXPECT_TRUE(player.available());
    player.open(wav_);
    player.play();
    EXPECT_EQ(made, 0) << "the engine was made before the window shows";
    EXPECT_FALSE(MediaFrameworkAheadEnded()) << "the start ahead waits for the hold";
    ReleasePlayerStart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.loaded > 0 || events.failed > 0; }, 10000));
    EXPECT_TRUE(MediaFrameworkAheadEnded());
    EXPECT_EQ(events.failed, 0);
    EXPECT_EQ(made, 1);
  }
  DefaultEnginePlayer unheld(nullptr, counted);
  EXPECT_TRUE(unheld.available());
  EXPECT_EQ(made, 2) << "asked outside a hold, the engine itself answers";
}

TEST_F(RealEngineTest, WithoutAHoldAPlayerOpensAtOnce) {
  ASSERT_FALSE(PlayerStartHeld());
  DefaultEnginePlayer player;
  Events events(player);
  player.open(dir_.filePath("missing.mp3"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.failed > 0; }, 10000));
  EXPECT_EQ(player.status(), MediaStatus::Invalid);
}

// What reaches the message handler installed before the players.
struct Logged {
  QString category;
  QString message;
  bool operator==(const Logged&) const = default;
  friend void PrintTo(const Logged& l, std::ostream* os) { *os << l.category.toStdString() << ": " << l.message.toStdString(); }
};
QList<Logged> logged;
void CollectMessages(QtMsgType, const QMessageLogContext& context, const QString& message) {
  logged.append({QString::fromLatin1(context.category ? context.category : ""), message});
}

TEST(SoundSystemLogTest, TheSoundSystemsWarningsAreWrittenOnlyUnderTheMediaCategory) {
  const QtMessageHandler saved = qInstallMessageHandler(CollectMessages);
  { DefaultEnginePlayer player; }  // a real player puts the routing in front of the handler
  const QLoggingCategory gstreamer("qt.multimedia.player");
  const auto emitAll = [&] {
    logged.clear();
    qCWarning(gstreamer) << "Failed to connect: Connection refused";
    qWarning("PulseAudioService: pa_context_connect() failed");
    qWarning("No audio device detected");
    // Qt says this at its debug level, which the test environment turns off.
    qInfo("QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion.");
    qWarning("an unrelated warning");
  };
  const QList<Logged> unrelated = {{"default", "an unrelated warning"}};

  emitAll();
  EXPECT_EQ(logged, unrelated) << "off by default";

  QLoggingCategory::setFilterRules(QStringLiteral("sundrel.media=true"));
  emitAll();
  QLoggingCategory::setFilterRules(QString());
  EXPECT_EQ(logged, (QList<Logged>{{"sundrel.media", "Failed to connect: Connection refused"},
                                   {"sundrel.media", "PulseAudioService: pa_context_connect() failed"},
                                   {"sundrel.media", "No audio device detected"},
                                   {"sundrel.media", "QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion."},
                                   {"default", "an unrelated warning"}}));
  qInstallMessageHandler(saved);
}

// What `write` puts on the terminal (standard error), with the messages it logs.
template <typename Write>
QByteArray TerminalOutput(Write write) {
  std::fflush(stderr);
  QTemporaryFile file;
  if (!file.open()) return "no temporary file";
  const int saved = dup(2);
  dup2(file.handle(), 2);
  write();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  file.seek(0);
  return file.readAll();
}

TEST(SoundSystemLogTest, AlsasErrorsAreWrittenOnlyUnderTheMediaCategory) {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return testing::NotOnThisMachine("ALSA's library is not on this machine");
  using Open = int (*)(void**, const char*, int, int);
  const auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
  ASSERT_NE(open, nullptr);
  RouteAudioLibraryMessages();
  const QtMessageHandler saved = qInstallMessageHandler(CollectMessages);
  // A device no configuration names: ALSA complains "Unknown PCM".
  const auto openMissing = [&] {
    void* pcm = nullptr;
    EXPECT_LT(open(&pcm, "sundrel_no_such_device", 0, 0), 0);
  };

  logged.clear();
  EXPECT_EQ(TerminalOutput(openMissing), QByteArray()) << "off by default";
  EXPECT_TRUE(logged.isEmpty());

  QLoggingCategory::setFilterRules(QStringLiteral("sundrel.media=true"));
  TerminalOutput(openMissing);
  QLoggingCategory::setFilterRules(QString());
  ASSERT_FALSE(logged.isEmpty());
  for (const Logged& l : logged) {
    EXPECT_EQ(l.category, QStringLiteral("sundrel.media"));
    EXPECT_TRUE(l.message.startsWith(QStringLiteral("ALSA lib "))) << l.message.toStdString();
  }
  EXPECT_TRUE(logged.last().message.endsWith(QStringLiteral("Unknown PCM sundrel_no_such_device")))
      << logged.last().message.toStdString();
  qInstallMessageHandler(saved);
}

// A test's handler that passes messages on to the one it replaced, put back behind the routing
// when a player is made while it is installed: the routing must not send a message round the two
// for ever.
QtMessageHandler replaced = nullptr;
void CollectAndPassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  CollectMessages(type, context, message);
  if (replaced) replaced(type, context, message);
}

TEST(SoundSystemLogTest, AHandlerRestoredBehindTheRoutingDoesNotLoop) {
  { DefaultEnginePlayer player; }  // the routing is installed
  replaced = qInstallMessageHandler(CollectAndPassOn);
  { DefaultEnginePlayer player; }  // the routing goes in front again, with the test's handler behind
  qInstallMessageHandler(replaced);  // the routing, whose next handler passes back to it
  logged.clear();
  qWarning("an unrelated warning");
  EXPECT_EQ(logged, (QList<Logged>{{"default", "an unrelated warning"}})) << "reached the test's handler once";
  replaced = nullptr;
}

}  // namespace
}  // namespace sundrel
