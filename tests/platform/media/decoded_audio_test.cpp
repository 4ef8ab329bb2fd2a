// MP3 recordings are played from a PCM copy: the copy holds the recording's sound at the
// recording's own times, so a seek in it lands on the sound that belongs there.
#include <QAudioDecoder>
#include <QCryptographicHash>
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

#include "platform/backends.h"
#include "platform/media/decoded_audio.h"
#include "platform/media/qt_media_player.h"
#include "platform/media/wav_writer.h"
#include "platform/ports/audio_decoder_port.h"
#include "support/machine_needs.h"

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

// A 16-bit PCM WAV file, ours or ffmpeg's (which puts a LIST chunk before the samples).
Wave ReadWave(const QString& path) {
  QFile file(path);
  Wave wave;
  if (!file.open(QIODevice::ReadOnly)) return wave;
  const QByteArray bytes = file.readAll();
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
    const char* body = bytes.constData() + at + 8;
    if (id == "fmt " && size >= 16) {
      wave.channels = qFromLittleEndian<quint16>(body + 2);
      wave.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
    } else if (id == "data") {
      const qsizetype end = std::min(bytes.size(), at + 8 + size);
      for (qsizetype i = at + 8; i + 2 <= end; i += 2) wave.samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
      break;
    }
    at += 8 + size + (size & 1);
  }
  return wave;
}

size_t Frames(const Wave& wave) { return wave.channels > 0 ? wave.samples.size() / size_t(wave.channels) : 0; }

// The time of the first sample frame in which a channel passes `level`.
double FirstAbove(const Wave& wave, int level) {
  for (size_t i = 0; i < wave.samples.size(); ++i)
    if (std::abs(wave.samples[i]) > level) return double(i / size_t(wave.channels)) / wave.rate;
  return -1;
}

bool RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A temporary folder that holds the recordings and the cache folder of their copies.
class CopiesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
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

  QTemporaryDir dir_;
};

// The lessons' own recordings: mono, 64 kbit/s, made by lame.
class DecodedAudioTest : public CopiesFixture {
 protected:
  void SetUp() override {
    CopiesFixture::SetUp();
    if (QStandardPaths::findExecutable("lame").isEmpty()) return testing::NotOnThisMachine("lame is not installed: no MP3 fixture");
    mp3_ = TonesMp3("tones", 2.0);
    ASSERT_FALSE(mp3_.isEmpty());
  }

  // TwoTones of `seconds` as an MP3 file named `name`; empty when lame failed.
  QString TonesMp3(const QString& name, double seconds) {
    const QString wav = dir_.filePath(name + ".wav");
    const QString mp3 = dir_.filePath(name + ".mp3");
    if (!WriteWavFile(wav, {kRate, 1, 16}, TwoTones(seconds))) return QString();
    if (!RunTool(QStandardPaths::findExecutable("lame"), {"--quiet", "-m", "m", "--cbr", "-b", "64", wav, mp3})) return QString();
    return mp3;
  }

  // A second recording, the first one with a different length.
  QString OtherMp3(const QString& name) {
    const QString mp3 = TonesMp3(name, 1.6);
    EXPECT_FALSE(mp3.isEmpty());
    return mp3;
  }

  QStringList CacheFiles() const { return QDir(dir_.filePath("cache")).entryList(QDir::Files | QDir::Hidden); }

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

TEST_F(DecodedAudioTest, CopiesMadeBeforeFfmpegsEncoderDelayWasLeftOutAreNotTaken) {
  // A copy named as the first version of the copies named it: by a digest of the recording's path,
  // size and modification time. It may hold the encoder's delay: it is never played.
  const QFileInfo info(mp3_);
  const QString key = QStringLiteral("%1|%2|%3").arg(info.absoluteFilePath(), QString::number(info.size()),
                                                     QString::number(info.lastModified().toMSecsSinceEpoch()));
  const QString old = QDir(dir_.filePath("cache"))
                          .filePath(QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex()) +
                                    QStringLiteral(".wav"));
  ASSERT_TRUE(QDir().mkpath(dir_.filePath("cache")));
  ASSERT_TRUE(WriteWavFile(old, {kRate, 1, 16}, QByteArray(2 * kRate * 2, '\0')));
  EXPECT_FALSE(DecodedAudio::CachedCopy(mp3_).has_value());
  bool atOnce = true;
  const QString made = Decode(mp3_, &atOnce);
  EXPECT_FALSE(atOnce);
  EXPECT_NE(made, old);
  EXPECT_NEAR(FirstAbove(ReadWave(made), 12000), 1.25, 0.002) << "decoded again";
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

// MP3s of other encoders, each a tone from exactly 1.000 s: the copy holds the tone where
// ffmpeg's own decode (`ffmpeg -i X.mp3 X.wav`) puts it, and where a Xing/Info tag states the
// encoder's delay, that is at 1.000 s. ffmpeg's libmp3lame states its delay under another name
// than LAME, which the decoder passes over; without a tag the decoded sound keeps the delays.
struct EncodedTone {
  const char* encoder;  // "ffmpeg" (libmp3lame) or "lame"
  bool vbr;
  int rate;
  int channels;
  bool id3;     // an ID3v2 tag before the first frame
  bool header;  // the Xing/Info tag in the first frame
};

std::string Describe(const EncodedTone& t) {
  return std::string(t.encoder) + (t.vbr ? "Vbr" : "Cbr") + std::to_string(t.rate) + (t.channels == 1 ? "Mono" : "Stereo") +
         (t.id3 ? "Id3" : "") + (t.header ? "Header" : "NoHeader");
}
void PrintTo(const EncodedTone& t, std::ostream* out) { *out << Describe(t); }
std::string ToneName(const ::testing::TestParamInfo<EncodedTone>& info) { return Describe(info.param); }

// Two seconds: silence, then a 1 kHz tone at half of full scale from exactly 1.000 s.
QByteArray ToneFromOneSecond(int rate, int channels) {
  QByteArray pcm(2 * rate * channels * 2, '\0');
  for (int i = rate; i < 2 * rate; ++i) {
    const auto v = static_cast<qint16>(std::lround(16384 * std::sin(2 * M_PI * 1000 * double(i - rate) / rate)));
    for (int c = 0; c < channels; ++c) qToLittleEndian(v, pcm.data() + 2 * (i * channels + c));
  }
  return pcm;
}

class OtherEncodersTest : public CopiesFixture, public ::testing::WithParamInterface<EncodedTone> {};

TEST_P(OtherEncodersTest, CopyHoldsTheToneWhereFfmpegsDecodePutsIt) {
  const EncodedTone& tone = GetParam();
  const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
  if (ffmpeg.isEmpty()) return testing::NotOnThisMachine("ffmpeg is not installed: no MP3 fixture and no reference decode");
  const QString wav = dir_.filePath("tone.wav");
  ASSERT_TRUE(WriteWavFile(wav, {tone.rate, tone.channels, 16}, ToneFromOneSecond(tone.rate, tone.channels)));
  const QString mp3 = dir_.filePath("tone-other.mp3");
  QStringList arguments;
  if (QLatin1String(tone.encoder) == QLatin1String("ffmpeg")) {
    arguments << "-v" << "error" << "-y" << "-i" << wav << "-c:a" << "libmp3lame";
    if (tone.vbr) arguments << "-q:a" << "4";
    else arguments << "-b:a" << (tone.channels == 1 ? "64k" : "128k");
    if (tone.id3) arguments << "-metadata" << "title=Tone";
    else arguments << "-id3v2_version" << "0";
    if (!tone.header) arguments << "-write_xing" << "0";
    ASSERT_TRUE(RunTool(ffmpeg, arguments << mp3));
  } else {
    const QString lame = QStandardPaths::findExecutable("lame");
    if (lame.isEmpty()) return testing::NotOnThisMachine("lame is not installed");
    arguments << "--quiet" << "-m" << (tone.channels == 1 ? "m" : "j");
    if (tone.vbr) arguments << "-V" << "4";
    else arguments << "--cbr" << "-b" << (tone.channels == 1 ? "64" : "128");
    arguments << "--resample" << QString::number(tone.rate / 1000.0);
    if (tone.id3) arguments << "--id3v2-only" << "--tt" << "Tone";
    if (!tone.header) arguments << "-t";
    ASSERT_TRUE(RunTool(lame, arguments << wav << mp3));
  }
  {
    // The fixture is what its row says.
    QFile file(mp3);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(1024);
    EXPECT_EQ(head.startsWith("ID3"), tone.id3);
    EXPECT_EQ(head.contains("Info") || head.contains("Xing"), tone.header);
  }

  const QString reference = dir_.filePath("tone-ffmpeg.wav");
  ASSERT_TRUE(RunTool(ffmpeg, {"-v", "error", "-y", "-i", mp3, reference}));
  const Wave byFfmpeg = ReadWave(reference);
  const QString copyPath = Decode(mp3);
  ASSERT_FALSE(copyPath.isEmpty());
  const Wave copy = ReadWave(copyPath);
  EXPECT_EQ(copy.rate, tone.rate);
  EXPECT_EQ(copy.channels, tone.channels);
  const double onset = FirstAbove(copy, 4096);
  EXPECT_NEAR(onset, FirstAbove(byFfmpeg, 4096), 0.001);
  if (tone.header) {
    EXPECT_NEAR(onset, 1.0, 0.001) << "the tag states the delay";
  }
  EXPECT_NEAR(double(Frames(copy)), double(Frames(byFfmpeg)), tone.rate * 0.001) << "the padding as ffmpeg leaves it";
}

// Each encoder, rate, channel count, bit-rate mode, tag and header is in more than one row.
INSTANTIATE_TEST_SUITE_P(
    Tones, OtherEncodersTest,
    ::testing::Values(EncodedTone{"ffmpeg", false, 44100, 1, true, true}, EncodedTone{"ffmpeg", false, 22050, 2, false, true},
                      EncodedTone{"ffmpeg", true, 48000, 2, true, true}, EncodedTone{"ffmpeg", true, 22050, 1, false, true},
                      EncodedTone{"ffmpeg", false, 48000, 1, false, true}, EncodedTone{"ffmpeg", true, 44100, 2, false, true},
                      EncodedTone{"ffmpeg", false, 48000, 1, false, false}, EncodedTone{"ffmpeg", true, 44100, 2, true, false},
                      EncodedTone{"ffmpeg", false, 22050, 1, true, false}, EncodedTone{"lame", false, 44100, 2, false, true},
                      EncodedTone{"lame", true, 22050, 2, true, true}, EncodedTone{"lame", false, 48000, 2, true, true},
                      EncodedTone{"lame", true, 48000, 1, false, true}, EncodedTone{"lame", false, 22050, 1, false, false},
                      EncodedTone{"lame", true, 44100, 1, true, false}),
    ToneName);


// The decoder of the program's media module on a WAV file of known samples: what it hands over
// crosses into the program as plain samples and a layout of the program's own.
struct AskedFormat {
  AudioSampleFormat format;
  int channels;
  double tolerance;  // of full scale: 8 bits are dithered down from the file's 16
  const char* name;
};
void PrintTo(const AskedFormat& row, std::ostream* out) { *out << row.name; }

constexpr int kPortRate = 22050;
constexpr int kPortFrames = kPortRate / 4;

// Sample `frame` of `channel` in the fixture: a 440 Hz tone, the second channel at half of the
// first one's level and of the other sign, so that the channels' order shows.
qint16 FixtureSample(int frame, int channel) {
  const double v = 12000 * std::sin(2 * M_PI * 440 * frame / kPortRate);
  return static_cast<qint16>(std::lround(channel == 0 ? v : -v / 2));
}

QString FixtureWave(const QTemporaryDir& dir, int channels) {
  QByteArray pcm(kPortFrames * channels * 2, '\0');
  for (int i = 0; i < kPortFrames; ++i)
    for (int c = 0; c < channels; ++c) qToLittleEndian(FixtureSample(i, c), pcm.data() + 2 * (i * channels + c));
  const QString path = dir.filePath(QStringLiteral("fixture.wav"));
  return WriteWavFile(path, {kPortRate, channels, 16}, pcm) ? path : QString();
}

// Sample `i` of a buffer as a part of full scale.
double FullScale(const DecodedBuffer& buffer, qsizetype i) {
  switch (buffer.layout.sampleFormat) {
    case AudioSampleFormat::UInt8:
      return (static_cast<const quint8*>(buffer.samples)[i] - 128) / 128.0;
    case AudioSampleFormat::Int16:
      return static_cast<const qint16*>(buffer.samples)[i] / 32768.0;
    case AudioSampleFormat::Int32:
      return static_cast<const qint32*>(buffer.samples)[i] / 2147483648.0;
    case AudioSampleFormat::Float:
      return static_cast<const float*>(buffer.samples)[i];
    case AudioSampleFormat::Unknown:
      break;
  }
  return std::nan("");
}

class AudioDecoderPortTest : public ::testing::TestWithParam<AskedFormat> {};

TEST_P(AudioDecoderPortTest, HandsOverTheFilesSamplesInTheFormatAskedFor) {
  const AskedFormat& row = GetParam();
  QTemporaryDir dir;
  const QString wav = FixtureWave(dir, row.channels);
  ASSERT_FALSE(wav.isEmpty());
  QObject owner;
  std::unique_ptr<AudioDecoderPort> decoder = MakeBackend<AudioDecoderPort>("sundrel_make_audio_decoder", &owner);
  ASSERT_TRUE(decoder) << "the media module is missing";

  std::vector<AudioLayout> layouts;
  std::vector<double> samples;
  bool finished = false;
  bool failed = false;
  const auto readAll = [&] {
    while (decoder->bufferAvailable()) {
      const DecodedBuffer buffer = decoder->read();
      if (!buffer.valid) continue;
      layouts.push_back(buffer.layout);
      for (qsizetype i = 0; i < buffer.sampleCount; ++i) samples.push_back(FullScale(buffer, i));
    }
  };
  decoder->setEvents({readAll, [&] { readAll(); finished = true; }, [&] { failed = true; }});
  decoder->setAudioFormat({row.format, kPortRate, row.channels});
  decoder->setSource(QUrl::fromLocalFile(wav));
  decoder->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished || failed; }, 10000));
  ASSERT_FALSE(failed);

  ASSERT_FALSE(layouts.empty());
  for (const AudioLayout& layout : layouts) {
    EXPECT_EQ(layout.sampleFormat, row.format);
    EXPECT_EQ(layout.sampleRate, kPortRate);
    EXPECT_EQ(layout.channelCount, row.channels);
  }
  ASSERT_EQ(samples.size(), size_t(kPortFrames * row.channels)) << "every sample of every channel, once";
  int wrong = 0;
  for (int i = 0; i < kPortFrames; ++i)
    for (int c = 0; c < row.channels; ++c) {
      const double expected = FixtureSample(i, c) / 32768.0;
      const double got = samples[size_t(i * row.channels + c)];
      if (std::abs(got - expected) > row.tolerance && wrong++ < 5)
        ADD_FAILURE() << "frame " << i << " channel " << c << ": " << got << " for " << expected;
    }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioDecoderPortTest,
    ::testing::Values(AskedFormat{AudioSampleFormat::Int16, 1, 1e-9, "Int16Mono"},
                      AskedFormat{AudioSampleFormat::Int16, 2, 1e-9, "Int16Stereo"},
                      AskedFormat{AudioSampleFormat::Int32, 1, 1e-9, "Int32Mono"},
                      AskedFormat{AudioSampleFormat::Float, 2, 1e-6, "FloatStereo"},
                      AskedFormat{AudioSampleFormat::UInt8, 2, 2.5 / 128, "UInt8Stereo"}),
    [](const ::testing::TestParamInfo<AskedFormat>& info) { return std::string(info.param.name); });

// The program lets go of a decoder from inside its reports (a copy ends on its last one): the
// decoder reports nothing more, and its Qt object goes with the next deferred deletions.
TEST(AudioDecoderPortLifetimeTest, DecoderLetGoOfInsideItsOwnReportStaysQuiet) {
  QTemporaryDir dir;
  const QString wav = FixtureWave(dir, 1);
  ASSERT_FALSE(wav.isEmpty());
  for (const bool onFirstBuffer : {true, false}) {
    SCOPED_TRACE(onFirstBuffer ? "on the first buffer" : "on the end");
    QObject owner;
    std::unique_ptr<AudioDecoderPort> decoder = MakeBackend<AudioDecoderPort>("sundrel_make_audio_decoder", &owner);
    ASSERT_TRUE(decoder) << "the media module is missing";
    int late = 0;  // reports after the decoder was let go of
    const auto report = [&](bool letGo) {
      return [&, letGo] {
        if (!decoder) ++late;
        else if (letGo) decoder.reset();
        else while (decoder->bufferAvailable()) decoder->read();  // the decoder waits for its buffers to be taken
      };
    };
    decoder->setEvents({report(onFirstBuffer), report(true), report(true)});
    decoder->setAudioFormat({AudioSampleFormat::Int16, kPortRate, 1});
    decoder->setSource(QUrl::fromLocalFile(wav));
    decoder->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !decoder; }, 10000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(owner.findChildren<QAudioDecoder*>().isEmpty()) << "the Qt decoder stays";
  }
}

}  // namespace
}  // namespace sundrel
