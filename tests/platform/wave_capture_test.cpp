// The WAV writer's bytes, its atomic replacement of the target, and the recorder
// without an input device and on the test clock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>

#include "platform/media/fake_wave_capture.h"
#include "platform/media/wav_writer.h"
#include "platform/media/wave_capture.h"

namespace sundrel {
namespace {

// The tests write WAV files into temporary folders and compare the bytes read back, first through
// WriteWavFile and then through a WavWriter taken step by step from open and write to finish or
// cancel. The recorder tests follow the same kind of file from the capture side: one expects a
// refusal on a machine without a sound input, the other runs a fake recorder on a clock that moves
// only when the test adds to it. Positions, lengths and file sizes there follow from the
// milliseconds added, with no real waiting.
class TestClock : public Clock {
 public:
  qint64 nowMs() const override { return now; }
  qint64 now = 0;
};

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing
// target shows up as a size or content mismatch.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WavWriterTest, WritesTheRiffHeaderForAKnownBuffer) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Recorder.wav");
  // Little-endian values 1, -1, -32768 and 32767: both signs and both ends of the 16-bit range.
  const QByteArray samples = Hex("0100ffff0080ff7f");  // four 16-bit samples
  ASSERT_TRUE(WriteWavFile(path, {11025, 1, 16}, samples));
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
  // Three bytes are one and a half stereo frames of 2 bytes; the writer takes them as they come,
  // and the odd count forces the pad.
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
    // The read happens while the writer is still open, so the 1000 new bytes must be held
    // somewhere other than the target path.
    EXPECT_EQ(ReadAll(path), before) << "written while recording";
    writer.cancel();
  }
  EXPECT_EQ(ReadAll(path), before) << "a cancelled recording replaced the file";
  {
    WavWriter writer(path);
    ASSERT_TRUE(writer.open({22050, 1, 16}));
    ASSERT_TRUE(writer.write(QByteArray(1000, '\x11')));
  }  // dropped without finish
  EXPECT_EQ(ReadAll(path), before);
  // The listing is compared whole, so a leftover under any ordinary name fails, whether cancel or
  // the destructor should have removed it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Recorder.wav"}) << "a temporary file was left";
  WavWriter writer(path);
  ASSERT_TRUE(writer.open({22050, 1, 16}));
  ASSERT_TRUE(writer.write(QByteArray(1000, '\x11')));
  ASSERT_TRUE(writer.finish());
  // 44 header bytes + 1000 data bytes, an even count without a pad; the size field e8030000 is
  // 0x3e8 = 1000.
  EXPECT_EQ(ReadAll(path).size(), 1044);
  EXPECT_EQ(ReadAll(path).mid(40, 4).toHex(), "e8030000");
}

TEST(WavWriterTest, RefusesFormatsThatAreNotEightOrSixteenBitPcm) {
  QTemporaryDir dir;
  WavWriter writer(dir.filePath("a.wav"));
  EXPECT_FALSE(writer.open({11025, 1, 24}));
  EXPECT_FALSE(writer.open({0, 1, 16}));
  // Both opens before this were refused, so the writer has no file to write to and must say so.
  EXPECT_FALSE(writer.write("x"));
  EXPECT_FALSE(WavWriter(dir.filePath("no/such/folder/a.wav")).open({11025, 1, 16}));
}

TEST(QtWaveCaptureTest, WithoutAnInputDeviceNothingIsRecordedAndTheStatusStaysStopped) {
  if (!QMediaDevices::defaultAudioInput().isNull()) GTEST_SKIP() << "this machine has a sound input";
  QTemporaryDir dir;
  QtWaveCapture capture;
  EXPECT_FALSE(capture.record(dir.filePath("Recorder.wav"), {11025, 1, 16}));
  EXPECT_EQ(capture.mode(), CaptureMode::Stopped);
  EXPECT_EQ(CaptureModeText(capture.mode()), "stopped");
  // Stopping a recorder that never started must leave the position at 0.
  capture.stop();
  EXPECT_EQ(capture.positionMs(), 0);
  EXPECT_FALSE(capture.play(0));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(FakeWaveCaptureTest, RecordsForTheClockTimeAndPlaysBackToTheEnd) {
  QTemporaryDir dir;
  TestClock clock;
  FakeWaveCapture capture(clock);
  QList<CaptureMode> modes;
  QObject::connect(&capture, &WaveCapture::modeChanged, [&](CaptureMode m) { modes.append(m); });
  const QString path = dir.filePath("own.wav");
  ASSERT_TRUE(capture.record(path, {11025, 1, 16}));
  clock.now += 1500;
  EXPECT_EQ(capture.positionMs(), 1500);
  capture.stop();
  EXPECT_EQ(capture.lengthMs(), 1500);
  EXPECT_EQ(capture.positionMs(), 1500) << "Stop leaves the position at the recording's length";
  // The division comes before the doubling, so the time is cut to whole samples: 1500 * 11025 /
  // 1000 = 16537, times 2 bytes = 33074, plus the header = 33118.
  EXPECT_EQ(ReadAll(path).size(), 44 + 1500 * 11025 / 1000 * 2);
  ASSERT_TRUE(capture.play(500));
  clock.now += 600;
  EXPECT_EQ(CaptureModeText(capture.mode()), "playing");
  EXPECT_EQ(capture.positionMs(), 1100);
  clock.now += 1000;
  // Playback would stand at 500 + 600 + 1000 = 2100 ms, past the 1500 ms recorded; after update()
  // the mode is stopped and the position is held at the length.
  capture.update();
  EXPECT_EQ(CaptureModeText(capture.mode()), "stopped");
  EXPECT_EQ(capture.positionMs(), 1500);
  // Each change is reported once and in order, and the list is complete without an event loop
  // having run.
  EXPECT_EQ(modes, (QList<CaptureMode>{CaptureMode::Recording, CaptureMode::Stopped, CaptureMode::Playing,
                                       CaptureMode::Stopped}));
  capture.setInputAvailable(false);
  EXPECT_FALSE(capture.record(path, {11025, 1, 16}));
  EXPECT_EQ(capture.lengthMs(), 1500) << "the last recording stays";
}

}  // namespace
}  // namespace sundrel
