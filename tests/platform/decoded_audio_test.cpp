// MP3 recordings are played from a PCM copy: the copy holds the recording's sound at the
// recording's own times, so a seek in it lands on the sound that belongs there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/media/decoded_audio.h"
#include "platform/media/qt_media_player.h"
#include "platform/media/wav_writer.h"

namespace sundrel {
namespace {

constexpr int kRate = 44100;

// Silence with two tone bursts, at 0.5 s (quiet) and at 1.25 s (loud).
QByteArray TwoTones(double seconds) {
  QByteArray pcm(static_cast<int>(seconds * kRate) * 2, '\0');
  for (int i = 0; i < pcm.size() / 2; ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    if (t >= 0.5 && t < 0.7) v = 3000 * std::sin(2 * M_PI * 440 * t);
    if (t >= 1.25 && t < 1.5) v = 20000 * std::sin(2 * M_PI * 1000 * t);
    qToLittleEndian(static_cast<qint16>(v), pcm.data() + 2 * i);
  }
  return pcm;
}

struct Wave {
  int rate = 0;
  int channels = 0;
  std::vector<qint16> samples;
};

Wave ReadWave(const QString& path) {
  QFile file(path);
  Wave wave;
  if (!file.open(QIODevice::ReadOnly)) return wave;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 44) return wave;
  wave.channels = qFromLittleEndian<quint16>(bytes.constData() + 22);
  wave.rate = static_cast<int>(qFromLittleEndian<quint32>(bytes.constData() + 24));
  for (qsizetype i = 44; i + 2 <= bytes.size(); i += 2) wave.samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
  return wave;
}

double FirstAbove(const Wave& wave, int level) {
  for (size_t i = 0; i < wave.samples.size(); ++i)
    if (std::abs(wave.samples[i]) > level) return double(i) / wave.rate;
  return -1;
}

class DecodedAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QString lame = QStandardPaths::findExecutable("lame");
    if (lame.isEmpty()) GTEST_SKIP() << "lame is not installed: no MP3 fixture";
    const QString wav = dir_.filePath("tones.wav");
    ASSERT_TRUE(WriteWavFile(wav, {kRate, 1, 16}, TwoTones(2.0)));
    mp3_ = dir_.filePath("tones.mp3");
    QProcess encode;
    encode.start(lame, {"--quiet", "-m", "m", "--cbr", "-b", "64", wav, mp3_});
    ASSERT_TRUE(encode.waitForFinished(30000) && encode.exitCode() == 0);
    DecodedAudio::SetCacheFolder(dir_.filePath("cache"));
  }
  void TearDown() override { DecodedAudio::SetCacheFolder(QString()); }

  // Decodes `mp3` and gives the copy's path; empty when it failed. `atOnce` tells whether the copy
  // was there before: ready() came inside start().
  QString Decode(const QString& mp3, bool* atOnce = nullptr) {
    DecodedAudio decoded;
    QSignalSpy ready(&decoded, &DecodedAudio::ready);
    decoded.start(mp3);
    if (atOnce) *atOnce = ready.size() == 1;
    if (ready.isEmpty() && !ready.wait(10000)) return QString();
    return ready.first().first().toString();
  }

  // A second recording, the first one with a different length.
  QString OtherMp3(const QString& name) {
    const QString wav = dir_.filePath(name + ".wav");
    const QString mp3 = dir_.filePath(name + ".mp3");
    EXPECT_TRUE(WriteWavFile(wav, {kRate, 1, 16}, TwoTones(1.6)));
    QProcess encode;
    encode.start(QStandardPaths::findExecutable("lame"), {"--quiet", "-m", "m", "--cbr", "-b", "64", wav, mp3});
    EXPECT_TRUE(encode.waitForFinished(30000) && encode.exitCode() == 0);
    return mp3;
  }

  QStringList CacheFiles() const { return QDir(dir_.filePath("cache")).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir dir_;
  QString mp3_;
};

TEST_F(DecodedAudioTest, CopyHoldsTheRecordingAtItsOwnTimesWithoutTheEncoderDelay) {
  DecodedAudio decoded;
  QSignalSpy ready(&decoded, &DecodedAudio::ready);
  decoded.start(mp3_);
  ASSERT_TRUE(ready.wait(10000));
  const Wave wave = ReadWave(ready.first().first().toString());
  EXPECT_EQ(wave.rate, kRate);
  EXPECT_EQ(wave.channels, 1);
  EXPECT_EQ(wave.samples.size(), size_t(2 * kRate)) << "as long as the recording, delay and padding trimmed";
  EXPECT_NEAR(FirstAbove(wave, 1500), 0.5, 0.002);
  EXPECT_NEAR(FirstAbove(wave, 12000), 1.25, 0.002);

  // Opening the same file again takes the copy made before.
  QSignalSpy again(&decoded, &DecodedAudio::ready);
  decoded.start(mp3_);
  EXPECT_EQ(again.size(), 1);
  EXPECT_EQ(DecodedAudio::CachedCopy(mp3_), ready.first().first().toString());
}

TEST_F(DecodedAudioTest, CopyIsKeptForLaterRunsUntilTheRecordingChanges) {
  bool atOnce = true;
  const QString first = Decode(mp3_, &atOnce);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_FALSE(atOnce);
  EXPECT_TRUE(first.startsWith(dir_.filePath("cache"))) << "in the cache folder, which outlives the run";

  // A later run finds the copy in the folder (nothing of it is kept in memory but the folder).
  DecodedAudio::SetCacheFolder(dir_.filePath("cache"));
  EXPECT_EQ(Decode(mp3_, &atOnce), first);
  EXPECT_TRUE(atOnce);
  EXPECT_EQ(ReadWave(first).samples.size(), size_t(2 * kRate));

  // The same path with a new modification time, then with a new size: decoded again each time.
  const QDateTime later = QFileInfo(mp3_).lastModified().addSecs(60);
  {
    QFile file(mp3_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
  }
  EXPECT_FALSE(DecodedAudio::CachedCopy(mp3_).has_value());
  const QString touched = Decode(mp3_, &atOnce);
  EXPECT_FALSE(atOnce);
  EXPECT_NE(touched, first);

  ASSERT_TRUE(QFile::remove(mp3_));
  ASSERT_TRUE(QFile::copy(OtherMp3("shorter"), mp3_));
  {
    QFile file(mp3_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
  }
  const QString resized = Decode(mp3_, &atOnce);
  EXPECT_FALSE(atOnce);
  EXPECT_NE(resized, touched);
  EXPECT_EQ(ReadWave(resized).samples.size(), size_t(1.6 * kRate)) << "the copy of the file as it is now";
}

TEST_F(DecodedAudioTest, CacheFolderKeepsToItsBoundDroppingTheLeastRecentlyUsedCopy) {
  const QString a = mp3_;
  const QString b = OtherMp3("b");
  const QString c = OtherMp3("c");
  const QString copyA = Decode(a);
  ASSERT_FALSE(copyA.isEmpty());
  const qint64 one = QFileInfo(copyA).size();
  // Room for two copies, not three.
  DecodedAudio::SetCacheFolder(dir_.filePath("cache"), 2 * one + one / 2);
  const QString copyB = Decode(b);
  ASSERT_FALSE(copyB.isEmpty());
  EXPECT_EQ(CacheFiles().size(), 2);

  // a is used again after b: b is now the least recently used and gives way to c.
  QTest::qWait(20);
  bool atOnce = false;
  EXPECT_EQ(Decode(a, &atOnce), copyA);
  EXPECT_TRUE(atOnce);
  const QString copyC = Decode(c);
  ASSERT_FALSE(copyC.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(copyA));
  EXPECT_FALSE(QFileInfo::exists(copyB));
  EXPECT_TRUE(QFileInfo::exists(copyC));
  EXPECT_EQ(CacheFiles().size(), 2);

  // A copy larger than the whole bound is still made and played; it only pushes out the rest.
  DecodedAudio::SetCacheFolder(dir_.filePath("cache"), one / 2);
  const QString again = Decode(b, &atOnce);
  EXPECT_FALSE(atOnce);
  EXPECT_TRUE(QFileInfo::exists(again));
  EXPECT_EQ(CacheFiles(), QStringList{QFileInfo(again).fileName()});
}

TEST_F(DecodedAudioTest, FilesThatAreNoMp3OrCannotBeDecodedAreLeftToThePlayer) {
  EXPECT_TRUE(PlaysFromPcmCopy(mp3_));
  EXPECT_TRUE(PlaysFromPcmCopy(dir_.filePath("LESSON.MP3")));
  EXPECT_FALSE(PlaysFromPcmCopy(dir_.filePath("lesson.wav")));
  EXPECT_FALSE(PlaysFromPcmCopy(dir_.filePath("lesson.wmv")));
  EXPECT_FALSE(PlaysFromPcmCopy(QStringLiteral("http://example.org/lesson.mp3")));
  QFile huge(dir_.filePath("audiobook.mp3"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(kLargestCopiedMp3Bytes + 1));
  huge.close();
  EXPECT_FALSE(PlaysFromPcmCopy(huge.fileName())) << "hours of sound are not copied";

  const QString broken = dir_.filePath("broken.mp3");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, 'x'));
  file.close();
  DecodedAudio decoded;
  QSignalSpy failed(&decoded, &DecodedAudio::failed);
  decoded.start(broken);
  EXPECT_EQ(failed.size(), 0) << "reported from the event loop, not inside start()";
  EXPECT_TRUE(failed.wait(10000));
}

TEST_F(DecodedAudioTest, PlayerStartsTheSentenceOnTheCopy) {
  DefaultEnginePlayer player;
  QSignalSpy loaded(&player, &MediaPlayer::loaded);
  player.open(mp3_);
  player.setPosition(1.2);
  ASSERT_TRUE(loaded.wait(10000));
  EXPECT_EQ(player.source(), mp3_) << "the player names the recording, not its copy";
  EXPECT_TRUE(DecodedAudio::CachedCopy(mp3_).has_value());
  EXPECT_NEAR(player.duration(), 2.0, 0.01);
  EXPECT_NEAR(player.position(), 1.2, 0.005);
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 1.4; }, 5000));
}

}  // namespace
}  // namespace sundrel
