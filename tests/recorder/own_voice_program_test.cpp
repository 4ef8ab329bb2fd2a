// The running program on a copy of the sample folder, with the real players and a recorder that
// stands in for the microphone: in sentence study "录音" records the learner, "停止" ends it,
// "您的读音" plays the take back, on either recording engine; the next sentence leaves nothing
// to replay. And the real recorder on this machine's default input, where it has one.
#include <QAbstractButton>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/media/fake_wave_capture.h"
#include "platform/media/wave_capture.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// The machine as the running program sees it, except that the recorder hears a silent
// microphone on the system clock: this machine may have no sound input.
class SilentMicrophonePlatform : public QtPlatform {
 public:
  std::unique_ptr<WaveCapture> makeCapture() override {
    auto capture = std::make_unique<FakeWaveCapture>(clock());
    captures.push_back(capture.get());
    return capture;
  }
  std::vector<FakeWaveCapture*> captures;
};

void Click(CommandButton* button) {
  QAbstractButton* widget = testing::ReachableButton(button);
  ASSERT_NE(widget, nullptr) << button->Name().toStdString();
  ASSERT_TRUE(widget->isEnabled()) << button->Name().toStdString();
  QTest::mouseClick(widget, Qt::LeftButton);
}

TEST(OwnVoiceProgramTest, RecordStopAndReplayInSentenceStudyOnEitherEngine) {
  for (int engine : {1, 2}) {
    SCOPED_TRACE(engine);
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    SilentMicrophonePlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    ASSERT_EQ(app.state.ModeIndex, StudyMode::SentenceStudy);
    Form1& form = *app.Form1;
    app.modes().SenRecSet_Click(engine == 1 ? 0 : 1);
    ASSERT_EQ(app.state.RecordMode, engine);
    ASSERT_FALSE(form.UserVoiceCommand->Enabled()) << "nothing to replay before a recording";

    // The recorder window, loaded at start for manual word browsing, may hold a capture of its own.
    const size_t idle = platform.captures.size();
    Click(form.RecordCommand);
    std::vector<FakeWaveCapture*> recording;
    for (FakeWaveCapture* made : platform.captures)
      if (made->mode() == CaptureMode::Recording) recording.push_back(made);
    ASSERT_EQ(recording.size(), 1u) << "of " << platform.captures.size() << " captures, " << idle << " before";
    FakeWaveCapture& capture = *recording.front();
    EXPECT_TRUE(form.RecordStopCommand->Visible());
    EXPECT_FALSE(form.RecordCommand->Visible());
    ASSERT_TRUE(RunEventsUntil([&] { return capture.positionMs() >= 600; }, 5000));

    Click(form.RecordStopCommand);
    EXPECT_EQ(capture.mode(), CaptureMode::Stopped);
    EXPECT_GE(capture.lengthMs(), 600);
    EXPECT_TRUE(QFile::exists(capture.recordingFile())) << capture.recordingFile().toStdString();
    EXPECT_TRUE(form.RecordCommand->Visible());
    EXPECT_FALSE(folder.Exists(QStringLiteral("Recorder.wav"))) << "the program folder's file is never written";

    Click(form.UserVoiceCommand);
    EXPECT_EQ(capture.mode(), CaptureMode::Playing);
    EXPECT_EQ(capture.calls().back(), QStringLiteral("play(0)"));
    EXPECT_TRUE(RunEventsUntil([&] { return capture.mode() == CaptureMode::Stopped; }, 5000))
        << "the take never finished playing";

    Click(form.SenNextCommand);
    EXPECT_FALSE(form.UserVoiceCommand->Enabled()) << "the take belongs to the sentence before";
  }
}

TEST(OwnVoiceProgramTest, TheRealRecorderTakesTheDefaultInputAndPlaysItBack) {
  const QAudioDevice input = QMediaDevices::defaultAudioInput();
  if (input.isNull())
    GTEST_SKIP() << "this machine has no sound input (no sound server or capture device), so nothing can "
                    "be recorded from it; the recorder on a tone source is QtWaveCaptureTest's, the program's "
                    "record buttons with a silent stand-in are the test above";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("take.wav"));
  QtWaveCapture capture;
  const PcmFormat format{11025, 1, 16};
  ASSERT_TRUE(capture.record(path, format)) << "the default input " << input.description().toStdString()
                                            << " refused 11025 Hz mono 16-bit";
  EXPECT_EQ(capture.mode(), CaptureMode::Recording);
  ASSERT_TRUE(RunEventsUntil([&] { return capture.positionMs() >= 700; }, 5000)) << "no sound came in";
  capture.stop();
  EXPECT_EQ(capture.mode(), CaptureMode::Stopped);
  ASSERT_EQ(capture.recordingFile(), path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The header and the samples of the recorded length (to the millisecond it reports).
  EXPECT_NEAR(static_cast<double>(file.size() - 44), capture.lengthMs() * format.bytesPerSecond() / 1000.0,
              format.bytesPerSecond() / 1000.0 + 1);
  ASSERT_TRUE(capture.play(0));
  EXPECT_TRUE(RunEventsUntil([&] { return capture.mode() == CaptureMode::Stopped; }, 10000))
      << "the take never finished playing";
}

}  // namespace
}  // namespace sundrel
