// The wave recorder window, its settings dialog and the own-voice record buttons on both engines,
// with the fake recorder on the test clock.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "platform/media/fake_media_player.h"
#include "platform/media/fake_wave_capture.h"
#include "platform/user_store.h"
#include "recorder/audio_recorder.h"
#include "recorder/recording_files.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::FolderWithoutPacing;
using testing::StudySession;
using testing::TimedLesson;

// Shown compares the whole prompt, so this text has to match the notice character for character.
const QString kNoDevice = QStringLiteral("没有找到录音设备，无法录音。");

// A sentence-study session whose recorder options live in a store of its own.
struct RecorderSession {
  // Word browsing goes on by itself, so start-up leaves the recorder for the test to load.
  RecorderSession() : session(TimedLesson(3), 2, false, FolderWithoutPacing({{66, "True"}})) {
    // The next line hands ownership to the app. The raw pointer is kept only so that a test can
    // read values back, so it must not be deleted here.
    store = new UserStore(storeDir.filePath(QStringLiteral("user.ini")));
    session.app.SetUserStore(std::unique_ptr<UserStore>(store));
  }
  // On engine 1 the own-voice test expects the recorder window to stay unloaded, so tests that
  // check IsLoaded reach the capture through lastCapture instead of this.
  AudioRecorder& recorder() { return session.app.AudioRecorder.Get(); }
  // Gives the newest capture the platform made. One must exist already, since back() on an empty
  // vector is undefined, so call it after the step that creates the capture.
  FakeWaveCapture& lastCapture() { return *session.platform.captures.back(); }
  // The fallback "(absent)" tells a key that was never written from one stored with an empty
  // value.
  QString Stored(const char* name) {
    return store->Get(UserStore::Key(u"AudioRecorder", u"StartUp", QString::fromLatin1(name)), QStringLiteral("(absent)"));
  }
  // Looks through the entire dialog log, so a prompt from an earlier step also counts unless the
  // log was cleared in between.
  bool Shown(const QString& prompt) const {
    for (const auto& shown : session.platform.dialogs.Log())
      if (shown.prompt == prompt) return true;
    return false;
  }
  // Declared before the session and so destroyed after it: the folder holding user.ini is still
  // there while the app shuts down.
  QTemporaryDir storeDir;
  StudySession session;
  UserStore* store = nullptr;
};

TEST(AudioRecorderTest, AnEmptyStoreGivesTheDefaultFormatAndUnloadWritesItBack) {
  RecorderSession r;
  // The derived figures follow from the three defaults: 1 channel of 16 bits makes a block of 2
  // bytes, and 11025 blocks a second make 22050 bytes.
  const PcmFormat format = r.recorder().CaptureFormat();
  EXPECT_EQ(format.sampleRate, 11025);
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(format.bitsPerSample, 16);
  EXPECT_EQ(format.blockAlign(), 2);
  EXPECT_EQ(format.bytesPerSecond(), 22050);
  // Loading the recorder reads the defaults without storing them; the keys appear only with the
  // unload below.
  EXPECT_EQ(r.Stored("Rate"), QStringLiteral("(absent)"));
  r.session.app.AudioRecorder.Unload();
  EXPECT_EQ(r.Stored("Rate"), QStringLiteral("11025"));
  EXPECT_EQ(r.Stored("Channels"), QStringLiteral("1"));
  EXPECT_EQ(r.Stored("Resolution"), QStringLiteral("16"));
  EXPECT_EQ(r.Stored("WaveFileName"), QStringLiteral("C:\\Radio.wav"));
  EXPECT_EQ(r.Stored("WaveAutomaticSave"), QStringLiteral("True"));
}

TEST(AudioRecorderTest, StoppingSetsThePlayRangeToTheRecordingsLength) {
  struct Case {
    const char* what;
    qint64 recordMs;  // -1: nothing recorded
    int sliderMax;
  };
  // With no take the range does not fall to 0 but to 10, while a take gives its length in
  // milliseconds.
  const Case cases[] = {{"a recording of 1.5 s", 1500, 1500}, {"nothing recorded", -1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecorderSession r;
    AudioRecorder& recorder = r.recorder();
    recorder.cmdReset_Click();
    if (c.recordMs >= 0) {
      // The fake capture runs on the test clock, so advancing by recordMs gives a take of exactly
      // that length, with no real waiting.
      ASSERT_TRUE(recorder.cmdRecord_Click());
      r.session.Advance(c.recordMs);
    }
    recorder.cmdStop_Click();
    EXPECT_EQ(recorder.Slider1->Max(), c.sliderMax);
    EXPECT_TRUE(recorder.cmdPlay->Enabled());
    EXPECT_FALSE(recorder.cmdStop->Enabled());
  }
}

TEST(AudioRecorderTest, TheStatisticsTimerRunsOnlyWhileThereIsSomethingToFollow) {
  RecorderSession r;
  AudioRecorder& recorder = r.recorder();
  r.session.Advance(400);
  EXPECT_FALSE(recorder.Timer2.isCounting()) << "an idle recorder, once its first tick has shown it";
  EXPECT_TRUE(recorder.Caption().contains(QLatin1String("stopped")));

  ASSERT_TRUE(recorder.cmdRecord_Click());
  r.session.Advance(1000);
  EXPECT_TRUE(recorder.Timer2.isCounting()) << "while recording";
  recorder.cmdStop_Click();
  r.session.Advance(400);
  EXPECT_FALSE(recorder.Timer2.isCounting()) << "stopped";
  EXPECT_TRUE(recorder.cmdPlay->Enabled());

  // The take is 1000 ms long. At 300 ms it is still playing; another 1500 ms brings the clock to
  // 1800 ms, past its end, so the timer has had a tick in which to notice that playback stopped.
  recorder.cmdPlay_Click();
  r.session.Advance(300);
  EXPECT_TRUE(recorder.Timer2.isCounting()) << "while the take plays";
  r.session.Advance(1500);
  EXPECT_FALSE(recorder.Timer2.isCounting()) << "after the take has played to its end";
  EXPECT_TRUE(recorder.cmdPlay->Enabled()) << "the end of the take was seen";

  // A programmed recording waits on the timer, and the timer rests once it is done.
  QDateTime now(QDate(2024, 6, 7), QTime(10, 0, 0));
  // Two clocks are at work from here on. The schedule is compared with Now, which moves only when
  // the test assigns to now, while Advance moves the test clock that makes Timer2 tick.
  recorder.Now = [&now] { return now; };
  recorder.frmSettings->optRecordProgrammed->SetValue(true);
  recorder.ProgramStart = now.addSecs(1);
  recorder.ProgramStop = now.addSecs(3);
  // Ticks pass but Now stays at 10:00:00, one second short of the start, so the recorder can only
  // wait.
  r.session.Advance(400);
  EXPECT_TRUE(recorder.Timer2.isCounting()) << "waiting for the programmed start";
  // 10:00:02 lies between the start at 10:00:01 and the stop at 10:00:03, so the next tick starts
  // the recording. The later step to 10:00:04 passes the stop time and ends it.
  now = now.addSecs(2);
  r.session.Advance(400);
  EXPECT_TRUE(recorder.ProgramRunning);
  now = now.addSecs(2);
  r.session.Advance(400);
  EXPECT_TRUE(recorder.ProgramDone);
  // Finishing the programme and resting the timer are checked separately, with further ticks
  // between them, as the timer may need one more tick to find nothing left to follow.
  r.session.Advance(400);
  EXPECT_FALSE(recorder.Timer2.isCounting()) << "the programmed recording is done";
  // The programmed recording leaves a real file behind. Removing it keeps a later check that the
  // file exists from passing on an old one.
  QFile::remove(RecordingTarget(recorder.AutoSaveFileName));
}

TEST(AudioRecorderTest, TheProposedNameChangesOnlyTheAccompanimentsExtension) {
  RecorderSession r;
  AudioRecorder& recorder = r.recorder();
  // The extension is replaced whatever its case, and the folder and base name stay as they are.
  recorder.MidiFileName = QStringLiteral("C:\\MIDI\\SONG.MID");
  EXPECT_EQ(recorder.ProposedSaveName(), QStringLiteral("C:\\MIDI\\SONG.wav"));
  // Without an accompaniment the name is built from the programmed times. Month, day and hour
  // carry no leading zero but minutes and seconds have two digits, so 9:05:00 becomes 9-05-00. No
  // extension is added.
  recorder.MidiFileName.clear();
  recorder.ProgramStart = QDateTime(QDate(2024, 6, 7), QTime(9, 5, 0));
  recorder.ProgramStop = QDateTime(QDate(2024, 6, 7), QTime(9, 20, 0));
  EXPECT_EQ(recorder.ProposedSaveName(), QStringLiteral("Radio_from_2024-6-7_9-05-00_to_2024-6-7_9-20-00"));
}

TEST(AudioRecorderTest, AProgrammedRecordingIsReportedSavedOnlyOnceItsFileIsOnDisk) {
  RecorderSession r;
  AudioRecorder& recorder = r.recorder();
  QDateTime now(QDate(2024, 6, 7), QTime(10, 0, 0));
  recorder.Now = [&now] { return now; };
  recorder.frmSettings->optRecordProgrammed->SetValue(true);
  // Choosing the programmed option has to clear this flag; it is set again once the programme is
  // done, as checked at the end.
  ASSERT_FALSE(recorder.ImmediateRecording);
  recorder.ProgramStart = now.addSecs(1);
  recorder.ProgramStop = now.addSecs(3);
  // Now is moved before the tick is called by hand, because the tick compares the schedule with
  // Now at that moment: 10:00:02 is past the start and before the stop.
  now = now.addSecs(2);
  recorder.Timer2_Timer();
  ASSERT_TRUE(recorder.ProgramRunning);
  // This gives the capture a second of sound. Now stays at 10:00:02, so a tick during this second
  // cannot end the programme early.
  r.session.Advance(1000);
  now = now.addSecs(2);
  recorder.Timer2_Timer();
  EXPECT_TRUE(recorder.ProgramDone);
  const QString saved = RecordingTarget(recorder.AutoSaveFileName);
  EXPECT_TRUE(QFile::exists(saved)) << saved.toStdString();
  // The notice names the file as the user set it, not the path that RecordingTarget maps it to and
  // where the file is looked for above.
  EXPECT_TRUE(r.Shown(QStringLiteral("Recording has been saved\r\nFilename: ") + recorder.AutoSaveFileName));
  EXPECT_TRUE(recorder.ImmediateRecording);
  QFile::remove(saved);
}

TEST(AudioRecorderTest, SaveAsksForTheFileAndBeforeReplacingOne) {
  struct Case {
    const char* what;
    bool exists;               // the chosen file is there already
    std::vector<int> answers;  // to the question whether to replace it
    bool saved;
    size_t dialogs;  // file dialogs shown
  };
  const Case cases[] = {
      {"a new file", false, {}, true, 1},
      {"an existing file, replaced", true, {vbYes}, true, 1},
      {"an existing file kept, then Cancel", true, {vbNo}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecorderSession r;
    AudioRecorder& recorder = r.recorder();
    recorder.cmdReset_Click();
    ASSERT_TRUE(recorder.cmdRecord_Click());
    r.session.Advance(500);
    recorder.cmdStop_Click();
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("mine.wav"));
    if (c.exists) {
      QFile old(chosen);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    ScriptedDialogs& dialogs = r.session.platform.dialogs;
    // Drops whatever was shown while the session started and recorded, so that the counts below
    // cover the save alone.
    dialogs.ClearLog();
    dialogs.AnswerFile(chosen);  // a second dialog, after No, is cancelled
    for (int answer : c.answers) dialogs.AnswerMessage(answer);
    recorder.cmdSave->SetEnabled(true);
    // Emitting the button's signal, rather than calling a handler, also tests that the button is
    // connected to the save.
    emit recorder.cmdSave->Click(0);

    size_t fileDialogs = 0;
    for (const auto& shown : dialogs.Log()) {
      if (!shown.file) continue;
      ++fileDialogs;
      EXPECT_TRUE(shown.save);
      EXPECT_EQ(QtFileFilter(shown.prompt), QStringLiteral("WAV file (*.wav)"));
      // The first dialog proposes the recorder's own name. After a No the dialog opens again with
      // the name just refused, so the user can alter it.
      EXPECT_EQ(shown.defaultText, fileDialogs == 1 ? recorder.ProposedSaveName() : chosen);
    }
    EXPECT_EQ(fileDialogs, c.dialogs);
    // Message boxes are picked out by being neither file nor input dialogs. The question names the
    // file without its folder, hence the match on "mine.wav" at the very start.
    const bool asked = std::any_of(dialogs.Log().begin(), dialogs.Log().end(), [](const auto& shown) {
      return !shown.file && !shown.input && shown.prompt.startsWith(QStringLiteral("mine.wav already exists."));
    });
    EXPECT_EQ(asked, c.exists);
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A WAV file begins with the letters RIFF and the old file's content does not, so the first
    // bytes tell which of the two is on disk.
    EXPECT_EQ(bytes.startsWith("RIFF"), c.saved) << "the recording, or the old file kept as it was";
    if (!c.saved) {
      EXPECT_EQ(bytes, QByteArray(c.exists ? "old" : ""));
    }
  }
}

TEST(AudioRecorderTest, TheAccompanimentIsChosenInAFileDialogAndPlaysWithEachRecording) {
  RecorderSession r;
  AudioRecorder& recorder = r.recorder();
  recorder.cmdReset_Click();
  ScriptedDialogs& dialogs = r.session.platform.dialogs;
  // Cancel keeps no accompaniment.
  dialogs.ClearLog();
  // No file answer is queued, so the dialog is cancelled.
  emit recorder.frmSettings->cmdMidi->Click(0);
  ASSERT_EQ(dialogs.Log().size(), 1u);
  EXPECT_TRUE(dialogs.Log()[0].file);
  EXPECT_FALSE(dialogs.Log()[0].save);
  EXPECT_EQ(QtFileFilter(dialogs.Log()[0].prompt), QStringLiteral("Midi file (*.mid)"));
  EXPECT_TRUE(recorder.MidiFileName.isEmpty());
  // Counted as a baseline because the session may have made players of its own; only the
  // difference shows whether a recording added one for the accompaniment.
  const size_t playersBefore = r.session.platform.players.size();
  ASSERT_TRUE(recorder.cmdRecord_Click());
  recorder.cmdStop_Click();
  EXPECT_EQ(r.session.platform.players.size(), playersBefore) << "no accompaniment, no player";

  QTemporaryDir folder;
  const QString tune = folder.filePath(QStringLiteral("tune.mid"));
  // Creates an empty file; the temporary QFile closes it at the end of the statement. Empty is
  // enough, as the fake player is asked only for its source and state.
  QFile(tune).open(QIODevice::WriteOnly);
  dialogs.AnswerFile(tune);
  emit recorder.frmSettings->cmdMidi->Click(0);
  EXPECT_EQ(recorder.MidiFileName, tune);
  EXPECT_EQ(recorder.ProposedSaveName(), folder.filePath(QStringLiteral("tune.wav")));
  ASSERT_TRUE(recorder.cmdRecord_Click());
  ASSERT_EQ(r.session.platform.players.size(), playersBefore + 1);
  // The reference is kept for the second recording too: the same player has to start again there,
  // so a new player for each recording would fail the check.
  FakeMediaPlayer& midi = *r.session.platform.players.back();
  EXPECT_EQ(midi.source(), tune);
  EXPECT_EQ(midi.state(), PlayState::Playing) << "the accompaniment plays while the recording runs";
  recorder.cmdStop_Click();
  EXPECT_EQ(midi.state(), PlayState::Stopped) << "and stops with it";
  // The next recording plays it again from its start; a reset forgets it.
  ASSERT_TRUE(recorder.cmdRecord_Click());
  EXPECT_EQ(midi.state(), PlayState::Playing);
  // The reset comes while the second recording is still running, so it has to stop the
  // accompaniment as well as forget its name.
  recorder.cmdReset_Click();
  EXPECT_TRUE(recorder.MidiFileName.isEmpty());
  EXPECT_EQ(midi.state(), PlayState::Stopped);
}

TEST(RecorderSettingsTest, StopTimesBeforeTheStartAreRefused) {
  struct Case {
    const char* what;
    qint64 offsetSecs;  // the typed stop time, from the start
    bool refused;
    qint64 stopAfterSecs;
  };
  // The comparison is strict: a stop equal to the start is accepted as typed. A refused time is
  // not kept either; the stop then lies 300 seconds, five minutes, after the start.
  const Case cases[] = {{"equal to the start", 0, false, 0}, {"one second earlier", -1, true, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecorderSession r;
    AudioRecorder& recorder = r.recorder();
    const QDateTime start = QDateTime::currentDateTime().addSecs(3600);
    // The start is cut to the full minute, since the current time carries milliseconds that a
    // typed date and time might lose. 14:37:22.518 becomes 14:37:00, and one second earlier is
    // then 14:36:59, so the comparison is exact.
    recorder.ProgramStart = QDateTime(start.date(), QTime(start.time().hour(), start.time().minute(), 0));
    r.session.platform.dialogs.AnswerInput(AudioRecorder::DateTimeText(recorder.ProgramStart.addSecs(c.offsetSecs)));
    recorder.frmSettings->cmdStopTime_Click();
    EXPECT_EQ(r.Shown(QStringLiteral("The stop time has to be later then the start time!")), c.refused);
    EXPECT_EQ(recorder.ProgramStop, recorder.ProgramStart.addSecs(c.stopAfterSecs));
  }
}

TEST(RecorderSettingsTest, CancellingTheFileNamePromptKeepsTheName) {
  RecorderSession r;
  AudioRecorder& recorder = r.recorder();
  recorder.AutoSaveFileName = QStringLiteral("C:\\Mine.wav");
  // An empty answer stands for Cancel here, so it must not be taken as a new, empty name.
  r.session.platform.dialogs.AnswerInput(QString());
  recorder.frmSettings->cmdFileName_Click();
  EXPECT_EQ(recorder.AutoSaveFileName, QStringLiteral("C:\\Mine.wav"));
  r.session.platform.dialogs.AnswerInput(QStringLiteral("C:\\Other.wav"));
  recorder.frmSettings->cmdFileName_Click();
  EXPECT_EQ(recorder.AutoSaveFileName, QStringLiteral("C:\\Other.wav"));
}

TEST(OwnVoiceTest, RecordStopAndReplayOnEitherEngine) {
  struct Case {
    const char* what;
    int recordMode;
  };
  const Case cases[] = {{"RecordMode 0 works as engine 2", 0}, {"engine 1", 1}, {"engine 2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecorderSession r;
    Form1& f1 = r.session.form();
    ModeControl& modes = r.session.app.modes();
    r.session.state().RecordMode = c.recordMode;
    EXPECT_FALSE(f1.UserVoiceCommand->Enabled());
    modes.RecordCommand_Click();
    EXPECT_FALSE(f1.RecordCommand->Visible());
    EXPECT_TRUE(f1.RecordStopCommand->Visible());
    // Engine 1 records without the recorder window, while the other modes load it on the first
    // recording.
    EXPECT_EQ(r.session.app.AudioRecorder.IsLoaded(), c.recordMode != 1);
    // Fetched after the click, when the recording capture exists. Stop and replay are checked on
    // this same object, so a replay through another capture would fail.
    FakeWaveCapture& capture = r.lastCapture();
    EXPECT_EQ(capture.mode(), CaptureMode::Recording);
    r.session.Advance(800);
    modes.RecordStopCommand_Click();
    EXPECT_EQ(capture.mode(), CaptureMode::Stopped);
    EXPECT_EQ(capture.lengthMs(), 800);
    EXPECT_TRUE(f1.UserVoiceCommand->Enabled());
    EXPECT_TRUE(f1.RepeatCommand->Enabled());
    EXPECT_FALSE(f1.ReadTimer->enabled());
    modes.UserVoiceCommand_Click();
    EXPECT_EQ(capture.mode(), CaptureMode::Playing);
    // The replay starts at position 0, the beginning of the take, and not where the recording
    // ended.
    EXPECT_EQ(capture.calls().back(), QStringLiteral("play(0)"));
    // The program folder's Recorder.wav is never written.
    EXPECT_FALSE(r.session.folder->Exists(QStringLiteral("Recorder.wav")));
  }
}

TEST(OwnVoiceTest, ASentenceOrEngineChangeStopsTheRecordingOnItsOwnEngine) {
  struct Case {
    const char* what;
    bool engineChange;
  };
  for (const Case& c : {Case{"sentence change", false}, Case{"engine change", true}}) {
    SCOPED_TRACE(c.what);
    RecorderSession r;
    Form1& f1 = r.session.form();
    r.session.state().RecordMode = 2;
    r.session.app.modes().RecordCommand_Click();
    FakeWaveCapture& capture = r.lastCapture();
    r.session.Advance(500);
    if (c.engineChange) {
      // The menu index is one less than the engine number: entry 0 selects engine 1 and entry 1
      // selects engine 2.
      r.session.app.modes().SenRecSet_Click(0);
      EXPECT_EQ(r.session.state().RecordMode, 1);
      EXPECT_TRUE(r.session.app.Form2->SenRecSet(0).Checked());
      EXPECT_FALSE(r.session.app.Form2->SenRecSet(1).Checked());
    } else {
      r.session.app.modes().SenNextCommand_Click();
    }
    // This capture was fetched before the change. Were the stop sent to the newly chosen engine
    // instead, it would still be recording here.
    EXPECT_EQ(capture.mode(), CaptureMode::Stopped);
    EXPECT_EQ(capture.lengthMs(), 500);
    EXPECT_TRUE(f1.RecordCommand->Visible());
    EXPECT_FALSE(f1.RecordStopCommand->Visible());
    // Unlike a stop by the button, which enables the replay, a stop through a change of sentence
    // or engine does not offer the take, although its 500 ms were recorded.
    EXPECT_FALSE(f1.UserVoiceCommand->Enabled());
  }
}

TEST(OwnVoiceTest, WithoutACaptureDeviceNothingIsRecordedOrReplaced) {
  for (int engine : {1, 2}) {
    SCOPED_TRACE(engine);
    RecorderSession r;
    Form1& f1 = r.session.form();
    // Has to be set before the record click, which is when the missing input is noticed and
    // reported.
    r.session.platform.captureInput = false;
    r.session.state().RecordMode = engine;
    const QString take = UserRecordingsFolder() + QStringLiteral("/own-voice-take.wav");
    // A take left by an earlier run would make the last check fail, so it is removed first; a file
    // found afterwards can only come from this click.
    QFile::remove(take);
    r.session.app.modes().RecordCommand_Click();
    EXPECT_TRUE(r.Shown(kNoDevice));
    // Titled as the program's other notices.
    ASSERT_FALSE(r.session.platform.dialogs.Log().empty());
    EXPECT_EQ(r.session.platform.dialogs.Log().back().title, QStringLiteral("提示"));
    EXPECT_TRUE(f1.RecordCommand->Visible());
    EXPECT_FALSE(f1.RecordStopCommand->Visible());
    EXPECT_FALSE(f1.UserVoiceCommand->Enabled());
    EXPECT_FALSE(QFile::exists(take));
  }
}

}  // namespace
}  // namespace sundrel
