// Slowing a recording with its pitch kept: the stretched samples' length, the pitch of a tone
// in them, where a sound lands in time, and the WAV files that can and cannot be stretched.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <vector>

#include "platform/media/time_stretch.h"
#include "platform/media/wav_writer.h"

namespace sundrel {
namespace {

constexpr int kRate = 22050;

// `seconds` of a tone of `hz` (interleaved over `channels`), silent before `onset` seconds.
QByteArray Tone(double seconds, double hz, int channels = 1, double onset = 0) {
  const int frames = static_cast<int>(seconds * kRate);
  QByteArray pcm(frames * channels * 2, '\0');
  for (int i = static_cast<int>(onset * kRate); i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      qToLittleEndian(static_cast<qint16>(10000 * std::sin(2 * M_PI * hz * i / kRate)), pcm.data() + 2 * (i * channels + c));
  return pcm;
}

std::vector<double> Channel(const QByteArray& pcm, int channels, int channel) {
  std::vector<double> out;
  for (qsizetype i = 2 * channel; i + 2 <= pcm.size(); i += 2 * channels)
    out.push_back(qFromLittleEndian<qint16>(pcm.constData() + i));
  return out;
}

// The tone's frequency from its rising zero crossings between two times.
double Frequency(const std::vector<double>& s, double from, double to) {
  int crossings = 0;
  double first = -1, last = -1;
  for (size_t i = std::max<size_t>(1, size_t(from * kRate)); i < std::min(s.size(), size_t(to * kRate)); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double at = double(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  return crossings > 1 ? (crossings - 1) * double(kRate) / (last - first) : 0;
}

double Onset(const std::vector<double>& s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (std::abs(s[i]) > 3000) return double(i) / kRate;
  return -1;
}

TEST(TimeStretchTest, SlowerOrFasterTheLengthFollowsTheRateAndTheToneKeepsItsPitch) {
  struct Case {
    double rate;
    int channels;
    double hz;
  };
  const Case cases[] = {{0.5, 1, 440}, {0.5, 2, 1000}, {0.75, 1, 220}, {1.5, 1, 440}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rate " << c.rate << ", " << c.channels << " channels, " << c.hz << " Hz");
    const QByteArray in = Tone(2.0, c.hz, c.channels);
    const QByteArray out = StretchPcm16(in, c.channels, kRate, c.rate);
    const double seconds = double(out.size()) / (2 * c.channels * kRate);
    EXPECT_NEAR(seconds, 2.0 / c.rate, 0.001);
    for (int channel = 0; channel < c.channels; ++channel) {
      const std::vector<double> s = Channel(out, c.channels, channel);
      EXPECT_NEAR(Frequency(s, 0.2, seconds - 0.2), c.hz, c.hz * 0.005) << "channel " << channel;
    }
  }
}

TEST(TimeStretchTest, ASoundLandsAtItsTimeDividedByTheRate) {
  for (double rate : {0.5, 0.8}) {
    SCOPED_TRACE(rate);
    const QByteArray out = StretchPcm16(Tone(3.0, 500, 1, 1.2), 1, kRate, rate);
    // Within one piece of its place: 30 ms, and the 5 ms a piece may move.
    EXPECT_NEAR(Onset(Channel(out, 1, 0)), 1.2 / rate, 0.035);
  }
}

TEST(TimeStretchTest, RateOneAndEmptyInputComeBackAsTheyAre) {
  const QByteArray in = Tone(0.1, 440);
  EXPECT_EQ(StretchPcm16(in, 1, kRate, 1.0), in);
  EXPECT_EQ(StretchPcm16(in, 1, kRate, 0.0), in) << "no rate: nothing to stretch by";
  EXPECT_TRUE(StretchPcm16(QByteArray(), 1, kRate, 0.5).isEmpty());
  // Shorter than one piece still gives its length over the rate.
  EXPECT_EQ(StretchPcm16(QByteArray(20, '\0'), 1, kRate, 0.5).size(), 40);
}

TEST(TimeStretchTest, OnlySixteenBitPcmWavFilesAreStretchedAndTheCopyIsKept) {
  QTemporaryDir dir;
  const QString wav = dir.filePath("a.wav");
  ASSERT_TRUE(WriteWavFile(wav, {kRate, 1, 16}, Tone(1.0, 440)));
  const QString eight = dir.filePath("b.wav");
  ASSERT_TRUE(WriteWavFile(eight, {kRate, 1, 8}, QByteArray(kRate, '\x80')));
  const QString text = dir.filePath("c.wav");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a recording");
  }
  EXPECT_FALSE(ReadPcm16Wav(eight));
  EXPECT_FALSE(ReadPcm16Wav(text));
  EXPECT_FALSE(ReadPcm16Wav(dir.filePath("missing.wav")));
  const auto pcm = ReadPcm16Wav(wav);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->format, (PcmFormat{kRate, 1, 16}));
  EXPECT_EQ(pcm->samples.size(), 2 * kRate);

  const QString copies = dir.filePath("copies");
  const QString target = StretchedCopyPath(copies, wav, 0.5);
  EXPECT_NE(target, StretchedCopyPath(copies, wav, 0.75)) << "one copy per rate";
  ASSERT_EQ(MakeStretchedCopy(wav, 0.5, target), target);
  const auto stretched = ReadPcm16Wav(target);
  ASSERT_TRUE(stretched);
  EXPECT_EQ(stretched->samples.size(), 4 * kRate);
  // A copy made before is taken as it is.
  QFile::resize(target, 100);
  EXPECT_EQ(MakeStretchedCopy(wav, 0.5, target), target);
  EXPECT_EQ(QFile(target).size(), 100);
  EXPECT_FALSE(MakeStretchedCopy(eight, 0.5, StretchedCopyPath(copies, eight, 0.5)));
  EXPECT_FALSE(QFile::exists(StretchedCopyPath(copies, eight, 0.5))) << "nothing written for a refused file";
}

}  // namespace
}  // namespace sundrel
