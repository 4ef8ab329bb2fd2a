// The WAV writer's bytes, its atomic replacement of the target, and the recorder
// without an input device and on the test clock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "platform/media/fake_wave_capture.h"
#include "platform/media/wav_writer.h"
#include "platform/media/wave_capture.h"

namespace sundrel {
namespace {

// Checks WavWriter, QtWaveCapture and FakeWaveCapture by what they leave in temporary folders,
// reading files back byte by byte against header values worked out by hand. Time comes from two
// sources. The fake recorder asks TestClock, whose public now a test moves forward itself, so
// nothing waits. The Qt recorder is fed by ToneInput, whose timer needs a running event loop, so
// that test waits with qWaitFor. With both recorders a take is recorded and stopped before it is
// played, and stop sets the length that playback runs to.
class TestClock : public Clock {
 public:
  qint64 nowMs() const override { return now; }
  qint64 now = 0;
};

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// A file that cannot be opened reads as an empty array, just like an empty file, so the tests
// check a size or assert the write where that difference matters.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WavWriterTest, WritesTheRiffHeaderForAKnownBuffer) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Recorder.wav");
  // Read as little-endian these are 1, -1, -32768 and 32767, so both ends of the 16-bit range are
  // covered.
  const QByteArray samples = Hex("0100ffff0080ff7f");  // four 16-bit samples
  ASSERT_TRUE(WriteWavFile(path, {11025, 1, 16}, samples));
  // Header numbers are little-endian too: 112b0000 is 0x2b11 = 11025, and 22560000 is 0x5622 =
  // 22050, two bytes for each mono frame.
  const QByteArray expected = Hex(
      "52494646" "2c000000" "57415645"                  // "RIFF", 36 + 8, "WAVE"
      "666d7420" "10000000" "0100" "0100"               // "fmt ", 16, PCM, mono
      "112b0000" "22560000" "0200" "1000"               // 11025 Hz, 22050 bytes/s, align 2, 16 bits
      "64617461" "08000000") + samples;                 // "data", 8
  EXPECT_EQ(ReadAll(path).toHex(), expected.toHex());
}

TEST(WavWriterTest, StereoAndEightBitFormatsAndAnOddDataChunkGetAPadByte) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.wav");
  // Three bytes are one and a half stereo frames. RIFF chunks are padded to an even length, so the
  // file grows to 48 bytes while the data size stays 3.
  ASSERT_TRUE(WriteWavFile(path, {8000, 2, 8}, Hex("80817f")));
  const QByteArray bytes = ReadAll(path);
  ASSERT_EQ(bytes.size(), 44 + 3 + 1);
  EXPECT_EQ(bytes.mid(4, 4).toHex(), "28000000");   // 36 + 3 + pad
  EXPECT_EQ(bytes.mid(22, 2).toHex(), "0200");      // two channels
  EXPECT_EQ(bytes.mid(28, 4).toHex(), "803e0000");  // 16000 bytes per second
  EXPECT_EQ(bytes.mid(32, 4).toHex(), "02000800");  // align 2, 8 bits
  EXPECT_EQ(bytes.mid(40, 4).toHex(), "03000000");  // the data size leaves the pad out
  EXPECT_EQ(bytes.right(1).toHex(), "00");
}

TEST(WavWriterTest, TheTargetKeepsItsOldContentUntilTheRecordingIsFinished) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Recorder.wav");
  ASSERT_TRUE(WriteWavFile(path, {11025, 1, 16}, Hex("0102")));
  const QByteArray before = ReadAll(path);
  {
    WavWriter writer(path);
    ASSERT_TRUE(writer.open({22050, 1, 16}));
    ASSERT_TRUE(writer.write(QByteArray(1000, '\x11')));
    EXPECT_EQ(ReadAll(path), before) << "written while recording";
    writer.cancel();
  }
  EXPECT_EQ(ReadAll(path), before) << "a cancelled recording replaced the file";
  {
    // Here the destructor alone ends the recording, and it has to discard the data just as cancel
    // does.
    WavWriter writer(path);
    ASSERT_TRUE(writer.open({22050, 1, 16}));
    ASSERT_TRUE(writer.write(QByteArray(1000, '\x11')));
  }  // dropped without finish
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Recorder.wav"}) << "a temporary file was left";
  // A third writer on the same path must still open after two abandoned ones. Its 1000 bytes give
  // a file of 44 + 1000, and e8030000 is 0x3e8 = 1000.
  WavWriter writer(path);
  ASSERT_TRUE(writer.open({22050, 1, 16}));
  ASSERT_TRUE(writer.write(QByteArray(1000, '\x11')));
  ASSERT_TRUE(writer.finish());
  EXPECT_EQ(ReadAll(path).size(), 1044);
  EXPECT_EQ(ReadAll(path).mid(40, 4).toHex(), "e8030000");
}

TEST(WavWriterTest, RefusesFormatsThatAreNotEightOrSixteenBitPcm) {
  QTemporaryDir dir;
  WavWriter writer(dir.filePath("a.wav"));
  EXPECT_FALSE(writer.open({11025, 1, 24}));
  EXPECT_FALSE(writer.open({0, 1, 16}));
  // Both opens above were refused, so the writer has no file and must refuse data as well.
  EXPECT_FALSE(writer.write("x"));
  // The format is a good one here, so the refusal comes from the folder, which open does not
  // create.
  EXPECT_FALSE(WavWriter(dir.filePath("no/such/folder/a.wav")).open({11025, 1, 16}));
}

TEST(QtWaveCaptureTest, WithoutAnInputDeviceNothingIsRecordedAndTheStatusStaysStopped) {
  if (!QMediaDevices::defaultAudioInput().isNull()) GTEST_SKIP() << "this machine has a sound input";
  QTemporaryDir dir;
  QtWaveCapture capture;
  EXPECT_FALSE(capture.record(dir.filePath("Recorder.wav"), {11025, 1, 16}));
  EXPECT_EQ(capture.mode(), CaptureMode::Stopped);
  EXPECT_EQ(CaptureModeText(capture.mode()), "stopped");
  // Stopping after a refused record must do no harm: the position stays 0 and there is still
  // nothing to play.
  capture.stop();
  EXPECT_EQ(capture.positionMs(), 0);
  EXPECT_FALSE(capture.play(0));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A sound input that gives a 440 Hz tone (11025 Hz, mono, 16 bits) as time passes, 20 ms
// at a time, as a sound card's input does.
class ToneInput : public QIODevice {
 public:
  ToneInput() {
    open(QIODevice::ReadOnly);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] {
      // Integer division gives 220 samples, 440 bytes, per tick. Because n_ runs on from tick to
      // tick, the sine has no jump where two batches meet.
      for (int i = 0; i < 11025 / 50; ++i, ++n_) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * double(n_) / 11025));
        char bytes[2];
        qToLittleEndian(v, bytes);
        pending_.append(bytes, 2);
      }
      // Sent once the whole batch is in pending_, so a reader woken by the signal finds all of it.
      emit readyRead();
    });
    tick_.start(20);
  }
  bool isSequential() const override { return true; }
  // The base class count is added because QIODevice may already hold bytes in its own read buffer.
  qint64 bytesAvailable() const override { return pending_.size() + QIODevice::bytesAvailable(); }

 protected:
  // Hands over at most what is pending and drops it, so each byte is delivered once. For a
  // sequential device a result of 0 means no data yet, not the end.
  qint64 readData(char* data, qint64 max) override {
    const qint64 n = std::min<qint64>(max, pending_.size());
    std::memcpy(data, pending_.constData(), static_cast<size_t>(n));
    pending_.remove(0, n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QTimer tick_;
  QByteArray pending_;
  qint64 n_ = 0;
};

TEST(QtWaveCaptureTest, RecordsAnInputIntoAWavFileAndPlaysItBackOnTheBackupEngine) {
  // The real recorder but for the sound card: this machine may have no sound input.
  QTemporaryDir dir;
  const QString path = dir.filePath("take.wav");
  // Declared before the capture, so it is destroyed after it and the address given to setInput
  // stays valid for the capture's whole life.
  ToneInput tone;
  QtWaveCapture capture;
  capture.setInput(&tone);
  ASSERT_TRUE(capture.record(path, {11025, 1, 16}));
  EXPECT_EQ(capture.mode(), CaptureMode::Recording);
  EXPECT_FALSE(QFile::exists(path)) << "written only once the recording ends";
  // qWaitFor runs the event loop, without which the tone's timer would not fire and the position
  // could not advance.
  ASSERT_TRUE(QTest::qWaitFor([&] { return capture.positionMs() >= 700; }, 5000));
  capture.stop();
  EXPECT_EQ(capture.mode(), CaptureMode::Stopped);
  EXPECT_EQ(capture.recordingFile(), path);
  EXPECT_GE(capture.lengthMs(), 700);
  EXPECT_EQ(capture.positionMs(), capture.lengthMs());
  const QByteArray bytes = ReadAll(path);
  ASSERT_GT(bytes.size(), 44);
  EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 40), quint32(bytes.size() - 44)) << "the data size";
  // 11025 frames of 2 bytes are 22.05 bytes per millisecond, so 700 ms is 15435 bytes.
  EXPECT_NEAR(double(bytes.size() - 44) / 22.05, double(capture.lengthMs()), 1.0);
  // The samples are the input's, from its first one.
  EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 44), 0);
  // The second sample is 8000 * sin(0.2508), cut to 1985. Together with the leading 0 it shows
  // that the start of the input was not lost.
  EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 46), static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 / 11025)));

  ASSERT_TRUE(capture.play(0));
  EXPECT_EQ(capture.mode(), CaptureMode::Playing);
  EXPECT_TRUE(QTest::qWaitFor([&] { return capture.mode() == CaptureMode::Stopped; }, 10000))
      << "the take never finished playing";
  EXPECT_EQ(capture.positionMs(), capture.lengthMs());
}

TEST(FakeWaveCaptureTest, RecordsForTheClockTimeAndPlaysBackToTheEnd) {
  QTemporaryDir dir;
  TestClock clock;
  FakeWaveCapture capture(clock);
  QList<CaptureMode> modes;
  // Connected before the first record, so the list holds the complete sequence of changes compared
  // at the end.
  QObject::connect(&capture, &WaveCapture::modeChanged, [&](CaptureMode m) { modes.append(m); });
  const QString path = dir.filePath("own.wav");
  ASSERT_TRUE(capture.record(path, {11025, 1, 16}));
  clock.now += 1500;
  EXPECT_EQ(capture.positionMs(), 1500);
  capture.stop();
  EXPECT_EQ(capture.lengthMs(), 1500);
  EXPECT_EQ(capture.positionMs(), 1500) << "Stop leaves the position at the recording's length";
  // Evaluated from left to right in integers: 16537500 / 1000 gives 16537 whole samples, then
  // 33074 bytes, 33118 with the header.
  EXPECT_EQ(ReadAll(path).size(), 44 + 1500 * 11025 / 1000 * 2);
  ASSERT_TRUE(capture.play(500));
  clock.now += 600;
  EXPECT_EQ(CaptureModeText(capture.mode()), "playing");
  EXPECT_EQ(capture.positionMs(), 1100);
  clock.now += 1000;
  // The clock now stands at 500 + 1600 = 2100 ms, past the 1500 ms take. After update the capture
  // is stopped and the position is held at the length.
  capture.update();
  EXPECT_EQ(CaptureModeText(capture.mode()), "stopped");
  EXPECT_EQ(capture.positionMs(), 1500);
  EXPECT_EQ(modes, (QList<CaptureMode>{CaptureMode::Recording, CaptureMode::Stopped, CaptureMode::Playing,
                                       CaptureMode::Stopped}));
  capture.setInputAvailable(false);
  // A refused recording must not disturb the finished one: its length is still reported.
  EXPECT_FALSE(capture.record(path, {11025, 1, 16}));
  EXPECT_EQ(capture.lengthMs(), 1500) << "the last recording stays";
}

}  // namespace
}  // namespace sundrel
