// The real engines opened, opened again, closed and deleted quickly, round after round, on a short
// WAV file, an MP3 file and a missing file, with and without the players' start held: no call waits
// for good on a Qt player whose pipeline is starting in GStreamer's threads, the file opened last is
// the one that loads, and every Qt player let go of is deleted in the end. The rounds run in a
// process of their own, so that a hang fails the test with every thread's backtrace instead of
// holding up the rest of the program's tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/media/player_backend.h"
#include "platform/media/player_start.h"
#include "platform/media/qt_media_player.h"
#include "platform/media/wav_writer.h"
#include "support/fresh_process.h"

namespace sundrel {
namespace {

constexpr const char* kStressProcess = "SUNDREL_PLAYER_STRESS_PROCESS";
constexpr int kRounds = 180;
// However loaded the machine, a file opened last loads (or fails) within this long.
constexpr int kLoadWaitMs = 20000;

// A 0.4 s tone, 44.1 kHz mono.
QByteArray ShortTone() {
  QByteArray samples(17640 * 2, Qt::Uninitialized);
  auto* s = reinterpret_cast<qint16*>(samples.data());
  for (int i = 0; i < samples.size() / 2; ++i) s[i] = static_cast<qint16>(8000 * std::sin(i * 0.0627));
  return samples;
}

// Keeps the main thread busy for `us` microseconds without handling an event: the Qt player's
// reports wait meanwhile, as they do while the program works.
void Busy(int us) {
  QElapsedTimer clock;
  clock.start();
  while (clock.nsecsElapsed() < qint64(us) * 1000) {
  }
}

// What happens between two calls of a round: nothing, a busy main thread, or a few milliseconds of
// events (the Qt player's reports among them).
void Pause(int round, int step) {
  const int k = round * 7 + step * 3;
  switch (k % 3) {
    case 0: return;
    case 1: Busy(k * 37 % 3000); return;
    default: QTest::qWait(1 + k % 12); return;
  }
}

TEST(RealEngineStressTest, OpeningReopeningClosingAndDeletingQuicklyNeverHangs) {
  const testing::FreshRun run = testing::RunInFreshProcess("RealEngineStressInItsOwnProcess.*", kStressProcess);
  EXPECT_TRUE(run.passed) << run.output.constData();
}

TEST(RealEngineStressInItsOwnProcess, Rounds) {
  if (!testing::InFreshProcess(kStressProcess)) GTEST_SKIP() << "run by RealEngineStressTest in a process of its own";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString wav = dir.filePath("short.wav");
  ASSERT_TRUE(WriteWavFile(wav, {44100, 1, 16}, ShortTone()));
  QStringList files{wav};
  // Without lame there is no MP3 file: the rounds use the WAV file for it.
  const QString lame = QStandardPaths::findExecutable("lame");
  QString mp3 = wav;
  if (!lame.isEmpty()) {
    mp3 = dir.filePath("short.mp3");
    QProcess encode;
    encode.start(lame, {"--quiet", "-b", "64", wav, mp3});
    ASSERT_TRUE(encode.waitForFinished(30000) && encode.exitCode() == 0) << "lame did not encode the MP3 file";
  }
  const QString missing = dir.filePath("missing.wav");
  const QString kinds[] = {wav, mp3, wav, mp3, missing};

  for (int round = 0; round < kRounds; ++round) {
    // The parent process waits while rounds end.
    if (round % 10 == 0) {
      std::printf("round %d\n", round);
      std::fflush(stdout);
    }
    const QString& first = kinds[round % 5];
    const QString& second = kinds[(round / 5 + round) % 4];
    const bool held = (round / 6) % 2 == 1;
    // The first and the sixteenth cycle of the six kinds of round wait for what they opened last (a
    // load takes a tenth of a second or more); the others go on at once.
    const bool waited = (round / 6) % 15 == 0;
    SCOPED_TRACE("round " + std::to_string(round) + (held ? ", held" : "") + ": " + QFileInfo(first).fileName().toStdString() +
                 " then " + QFileInfo(second).fileName().toStdString());
    std::unique_ptr<QtMediaPlayer> player;
    if (round % 3 == 0) {
      player = std::make_unique<BackupEnginePlayer>();
    } else {
      player = std::make_unique<DefaultEnginePlayer>();
    }
    if (held) HoldPlayerStart();
    // The file opened last, once the round has opened all of its files: it is waited for.
    QString last;
    switch (round % 6) {
      case 0:  // opened again at once, deleted
        player->open(first);
        Pause(round, 1);
        if (held) ReleasePlayerStart();
        player->open(first);
        Pause(round, 2);
        break;
      case 1:  // playing, another file, closed, deleted
        player->open(first);
        player->play();
        Pause(round, 1);
        if (held) ReleasePlayerStart();
        player->open(second);
        Pause(round, 2);
        player->open(QString());
        Pause(round, 3);
        break;
      case 2:  // another file, the first again: the first loads
        player->open(first);
        Pause(round, 1);
        player->open(second);
        if (held) ReleasePlayerStart();
        Pause(round, 2);
        player->open(first);
        last = first;
        break;
      case 3:  // deleted while it starts
        player->open(first);
        if (held) ReleasePlayerStart();
        Pause(round, 1);
        break;
      case 4:  // playing (loaded, where waited for), then another file: it loads
        player->open(first);
        player->play();
        if (held) ReleasePlayerStart();
        if (waited) {
          ASSERT_TRUE(QTest::qWaitFor([&] { return player->status() != MediaStatus::Loading; }, kLoadWaitMs));
        }
        Pause(round, 1);
        player->open(second);
        Pause(round, 2);
        last = second;
        break;
      default:  // closed while it starts, then another file: it loads
        player->open(first);
        Pause(round, 1);
        player->open(QString());
        if (held) ReleasePlayerStart();
        Pause(round, 2);
        player->open(second);
        last = second;
        break;
    }
    if (held) ReleasePlayerStart();
    if (waited && !last.isEmpty()) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return player->status() != MediaStatus::Loading; }, kLoadWaitMs))
          << "the file opened last never loaded";
      EXPECT_EQ(player->source(), last);
      EXPECT_EQ(player->status(), last == missing ? MediaStatus::Invalid : MediaStatus::Loaded);
    }
    player.reset();
    Pause(round, 4);
  }
  // The Qt players let go of while they started are deleted once their starts have ended.
  EXPECT_TRUE(QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<PlayerBackend*>().isEmpty(); },
                              kLoadWaitMs))
      << QCoreApplication::instance()->findChildren<PlayerBackend*>().size() << " Qt players left";
}

}  // namespace
}  // namespace sundrel
