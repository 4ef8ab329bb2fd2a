// MP3 recordings are played from a PCM copy: the copy holds the recording's sound at the
// recording's own times, so a seek in it lands on the sound that belongs there.
#include <QFile>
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
  }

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
