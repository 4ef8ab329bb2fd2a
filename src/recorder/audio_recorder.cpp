/*
 * Keeps one take at a time: the capture device writes it to a file, plays it back, and saving
 * copies it elsewhere. A recording, by button or by program, starts in a fixed order: the old take
 * is dropped, the options are copied into the format, then the capture begins. Both kinds share
 * the device routines; ImmediateRecording tells them apart, and ProgramRunning and ProgramDone
 * keep a program from starting or ending twice. The tick refreshes the statistics, reads the state
 * back from the device, carries out the program and switches itself off when nothing is left to
 * follow.
 */
#include "recorder/audio_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

#include "app/app.h"
#include "app/platform.h"
#include "app/start_up.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/media/wave_capture.h"
#include "platform/user_store.h"
#include "recorder/logging.h"
#include "recorder/recording_files.h"

namespace sundrel {

namespace {

// A programmed start or stop is noticed at the first tick after its moment, so normally within
// about 200 ms of it.
constexpr int kTickMs = 200;
// Gives the slider a range that is not empty while there is no take length to show.
constexpr int kSliderMaxAfterReset = 10;
constexpr int kModeTextLength = 255;
const QString kApplication = QStringLiteral("AudioRecorder");
const QString kSection = QStringLiteral("StartUp");

// The fallback is text because it goes through the same parsing as a stored value: a missing Rate
// yields "11025", then 11025. ReadSettings and WriteSettings address the rows by index 0 to 4, so
// a moved row must be moved in both.
struct StoredOption {
  const char* key;
  const char* absent;
};
// In the order the store is read and written.
constexpr StoredOption kOptions[] = {{"Rate", "11025"},
                                     {"Channels", "1"},
                                     {"Resolution", "16"},
                                     {"WaveFileName", "C:\\Radio.wav"},
                                     {"WaveAutomaticSave", "True"}};

QString StoreKey(const char* name) { return UserStore::Key(kApplication, kSection, QString::fromLatin1(name)); }

// A number as the statistics write it: "." as decimal point, a blank in front unless negative.
QString Num(double value) {
  // Up to 15 significant digits with no trailing zeros: 1.5 gives " 1.5" and 2.0 gives " 2".
  const QString text = QString::number(value, 'g', 15);
  return value < 0 ? text : QLatin1Char(' ') + text;
}

// The callers step `left` by the width of 975, so the first five buttons touch (120, 1095, 2070,
// 3045, 4020); Settings at 5970 leaves a gap one button wide.
CommandButton* Button(Form* form, const char* name, float left, const QString& caption, const QString& tip) {
  auto* button = new CommandButton(form, name);
  button->Move(left, 120, 975, 495);
  button->SetCaption(caption);
  button->SetToolTipText(tip);
  return button;
}

}  // namespace

// The dialog is passed as a factory, so it is built on demand and not from a half-built recorder.
// Its type needs the namespace because the member frmSettings hides the plain name inside this
// class.
AudioRecorder::AudioRecorder(App& app_)
    : Form("AudioRecorder"),
      Timer2(app_.timers, kTickMs),
      frmSettings([this] { return std::make_unique<sundrel::frmSettings>(*this); }),
      app(app_),
      capture_(app_.platform.makeCapture()) {
  SetCaption(QStringLiteral("AudioRecorder"));
  Move(0, 0, 7080, 3765);
  cmdReset = Button(this, "cmdReset", 120, QStringLiteral("Reset"),
                    QStringLiteral("To start a new recording and adjusting all settings"));
  cmdRecord = Button(this, "cmdRecord", 1095, QStringLiteral("Record"), QStringLiteral("Start recording immediate"));
  cmdStop = Button(this, "cmdStop", 2070, QStringLiteral("Stop"), QStringLiteral("Stop recording or playing"));
  cmdPlay = Button(this, "cmdPlay", 3045, QStringLiteral("Play"), QStringLiteral("Play the recording"));
  cmdSave = Button(this, "cmdSave", 4020, QStringLiteral("Save"), QStringLiteral("Save the recording as as WAV file"));
  cmdSettings = Button(this, "cmdSettings", 5970, QStringLiteral("Settings"),
                       QStringLiteral("Change rate, stereo/mono, 8/16 bits and program an automatic recording"));
  // Until a recording starts there is nothing to stop, play or save.
  cmdStop->SetEnabled(false);
  cmdPlay->SetEnabled(false);
  cmdSave->SetEnabled(false);
  Frame5 = new PictureBox(this, "Frame5");
  Frame5->Move(120, 720, 4815, 855);
  Frame5->SetToolTipText(QStringLiteral("Starting position for play (in milliseconds)"));
  Slider1 = new Slider(this, "Slider1");
  Slider1->Move(240, 960, 4575, 375);
  Slider1->SetToolTipText(QStringLiteral("You can choose a beginning for playing the recording"));
  Slider1->SetMax(kSliderMaxAfterReset);
  Frame4 = new PictureBox(this, "Frame4");
  Frame4->Move(120, 1680, 4815, 1815);
  Frame4->SetToolTipText(QStringLiteral("Statistics"));
  StatisticsLabel = new Label(Frame4, "StatisticsLabel");
  StatisticsLabel->Move(120, 240, 4575, 1455);
  StatisticsLabel->SetForeColor(RGB(0, 255, 0));
  StatisticsLabel->SetBackColor(RGB(0, 0, 0));
  StatisticsLabel->SetCaption(QStringLiteral(" "));
  StatisticsLabel->SetToolTipText(QStringLiteral("Information about the recording"));
  // The take has one fixed name, so a new recording replaces the previous one. Without a folder
  // takePath_ stays empty, and StartCapture then refuses to record.
  const QString folder = UserRecordingsFolder();
  if (!folder.isEmpty()) takePath_ = folder + QStringLiteral("/capture-take.wav");

  connect(cmdReset, &Control::Click, this, [this](int) { cmdReset_Click(); });
  connect(cmdRecord, &Control::Click, this, [this](int) { cmdRecord_Click(); });
  connect(cmdStop, &Control::Click, this, [this](int) { cmdStop_Click(); });
  connect(cmdPlay, &Control::Click, this, [this](int) { cmdPlay_Click(); });
  connect(cmdSave, &Control::Click, this, [this](int) { cmdSave_Click(); });
  connect(cmdSettings, &Control::Click, this, [this](int) { cmdSettings_Click(); });
  connect(&Timer2, &Timer::tick, this, [this] { Timer2_Timer(); });
}

// Defined here because the header only declares WaveCapture and MediaPlayer, and unique_ptr needs
// the complete types to delete them.
AudioRecorder::~AudioRecorder() = default;

// ---- The device routines -----------------------------------------------------------------

// A new device: whatever this recorder had recorded or was playing is gone, the accompaniment
// with it. The players of the lesson and the other recorder are not touched.
void AudioRecorder::OpenCaptureDevice() {
  // The device is stopped before the take file is removed, as it may still be writing to it or
  // playing from it.
  capture_->stop();
  if (midi_) midi_->close();
  if (!takePath_.isEmpty()) QFile::remove(takePath_);
}

// A changed option reaches the next recording only through this copy, so it must run after the
// options are read or edited and before StartCapture.
void AudioRecorder::SetCaptureFormat() {
  format_.sampleRate = CaptureRate;
  format_.channels = CaptureChannels;
  format_.bitsPerSample = CaptureBits;
}

bool AudioRecorder::StartCapture() {
  // The accompaniment starts first, so that the recording takes it from its beginning.
  if (!MidiFileName.isEmpty()) {
    // The player is made once and kept; later recordings only open the file on it again.
    if (!midi_) {
      midi_ = app.platform.makePlayer(PositionUnit::Seconds);
      midi_->setAutoStart(true);  // it plays as soon as it is loaded
    }
    midi_->open(MidiFileName);
  }
  if (takePath_.isEmpty() || !format_.isValid()) return false;
  return capture_->record(takePath_, format_);
}

void AudioRecorder::StopCapture() {
  // One stop serves both recording and playback, since the same device does both.
  capture_->stop();
  if (!MidiFileName.isEmpty() && midi_) midi_->stop();
}

bool AudioRecorder::SaveCapture(const QString& path) {
  // Only an absolute path without a backslash is used unchanged, such as "/home/u/a.wav". A bare
  // name, or one like "C:\Radio.wav", goes through RecordingTarget.
  const QString target = QDir::isAbsolutePath(path) && !path.contains(QLatin1Char('\\')) ? path : RecordingTarget(path);
  // The take is copied, not moved, so it can still be played or saved again afterwards.
  const bool saved = !capture_->recordingFile().isEmpty() && CopyRecording(capture_->recordingFile(), target);
  if (!saved) qCDebug(lcRecorder) << "SaveCapture: nothing saved as" << path << target;
  return saved;
}

void AudioRecorder::PlayCapture(int fromMs) { capture_->play(fromMs); }

int AudioRecorder::GetCapturePosition() const { return static_cast<int>(capture_->positionMs()); }

void AudioRecorder::CloseCapture() { capture_->stop(); }

void AudioRecorder::GetCaptureStatistics() {
  const qint64 lengthMs = capture_->lengthMs();
  // With a recording present its own format is described; before that, the format the next one
  // will take.
  const PcmFormat format = capture_->recordingFile().isEmpty() ? format_ : capture_->format();
  QString text = QStringLiteral("Length recording ") + Num(lengthMs / 1000.0) + QStringLiteral(" s");
  // Multiplying before dividing keeps the part seconds: 1500 ms at 22050 bytes per second gives
  // 33075 bytes, where whole seconds would give 22050.
  text += QStringLiteral(" (") + Num(static_cast<double>(lengthMs * format.bytesPerSecond() / 1000)) +
          QStringLiteral(" bytes)\r\n");
  if (format.channels == 1) text += QStringLiteral("Mono - ");
  if (format.channels == 2) text += QStringLiteral("Stereo - ");
  text += Num(format.bitsPerSample) + QStringLiteral(" bits - ");
  text += Num(format.sampleRate) + QStringLiteral(" samples per second \r\n\r\n");
  CaptureStatistics = text;
}

void AudioRecorder::GetCaptureMode() {
  // The function needs its namespace because the member CaptureModeText hides it. The text is
  // padded with blanks to 255 characters and cut if longer, so readers must trim it.
  CaptureModeText = (QStringLiteral("AudioRecorder: ") + sundrel::CaptureModeText(capture_->mode()))
                        .leftJustified(kModeTextLength, QLatin1Char(' '), true);
}

QString AudioRecorder::DateTimeText(const QDateTime& moment) {
  // Month, day and hour have no leading zero, as in "2024/3/5 9:07:02". The slashes, colons and
  // blank must be replaced before the text goes into a file name.
  return moment.toString(QStringLiteral("yyyy/M/d H:mm:ss"));
}

QString AudioRecorder::ProposedSaveName() const {
  // The accompaniment's name with only its extension changed.
  if (!MidiFileName.isEmpty()) {
    // A dot counts as the start of an extension only after the last folder separator:
    // "/m/v1.2/song" becomes "/m/v1.2/song.wav", not "/m/v1.wav". With neither dot nor separator
    // both are -1 and the whole name is kept.
    const qsizetype dot = MidiFileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype folder = std::max(MidiFileName.lastIndexOf(QLatin1Char('\\')), MidiFileName.lastIndexOf(QLatin1Char('/')));
    return (dot > folder ? MidiFileName.first(dot) : MidiFileName) + QStringLiteral(".wav");
  }
  // Gives for instance "Radio_from_2024-3-5_9-07-02_to_2024-3-5_9-37-02", without an extension.
  // The automatic save builds its own name, with dots in place of the colons.
  QString name = QStringLiteral("Radio_from_") + DateTimeText(ProgramStart) + QStringLiteral("_to_") +
                 DateTimeText(ProgramStop);
  return name.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_')).replace(
      QLatin1Char('/'), QLatin1Char('-'));
}

// ---- Settings store ------------------------------------------------------------------------

void AudioRecorder::ReadSettings() {
  UserStore& store = app.userStore();
  auto text = [&store](const StoredOption& option) {
    return store.Get(StoreKey(option.key), QLatin1String(option.absent));
  };
  // A stored value that is no number or Boolean word keeps the option as it was.
  auto number = [&text](const StoredOption& option, int& target) {
    bool ok = false;
    const int value = text(option).trimmed().toInt(&ok);
    if (ok) target = value;
  };
  number(kOptions[0], CaptureRate);
  number(kOptions[1], CaptureChannels);
  number(kOptions[2], CaptureBits);
  // Unlike the numbers, any stored text is accepted here, even an empty one.
  AutoSaveFileName = text(kOptions[3]);
  const QString automatic = text(kOptions[4]).trimmed();
  if (automatic.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) AutomaticSave = true;
  if (automatic.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) AutomaticSave = false;
}

void AudioRecorder::WriteSettings() {
  UserStore& store = app.userStore();
  // The values are written in the forms ReadSettings parses, so they come back unchanged at the
  // next load.
  store.Set(StoreKey(kOptions[0].key), QString::number(CaptureRate));
  store.Set(StoreKey(kOptions[1].key), QString::number(CaptureChannels));
  store.Set(StoreKey(kOptions[2].key), QString::number(CaptureBits));
  store.Set(StoreKey(kOptions[3].key), AutoSaveFileName);
  store.Set(StoreKey(kOptions[4].key), AutomaticSave ? QStringLiteral("True") : QStringLiteral("False"));
  store.Sync();
}

// ---- The window's steps --------------------------------------------------------------------

void AudioRecorder::Form_Load() {
  OpenCaptureDevice();
  ReadSettings();
  ImmediateRecording = true;
  ProgramDone = ProgramRunning = CapturePlaying = false;
  // Must follow ReadSettings, or the format would hold the options from before the read.
  SetCaptureFormat();
  // The proposed program starts in 15 minutes and lasts 15: loaded at 10:00, it runs from 10:15 to
  // 10:30. It has no effect while ImmediateRecording is true.
  ProgramStart = Now().addSecs(15 * 60);
  ProgramStop = ProgramStart.addSecs(15 * 60);
  MidiFileName.clear();
  Timer2.setEnabled(true);
}

void AudioRecorder::Form_Unload(int& /*cancel*/) {
  // Stopped first, so that no tick reaches for the device or the dialog while they are being
  // closed.
  Timer2.setEnabled(false);
  CloseCapture();
  WriteSettings();
  frmSettings.Unload();
  // Unloading the recorder ends the program; the settings file is saved first.
  app.startUp().SetDat();
  QCoreApplication::quit();
}

// The idle state both Reset and Settings return to: the buttons, the device and the stored options.
void AudioRecorder::ReturnToIdle() {
  // Reading the store again replaces option changes made since, because they are written only at
  // unload. The accompaniment and format_ are left alone, so both callers follow with
  // SetCaptureFormat and only Reset clears the MIDI name.
  Slider1->SetMax(kSliderMaxAfterReset);
  Slider1->SetValue(0);
  cmdRecord->SetEnabled(true);
  cmdStop->SetEnabled(false);
  cmdPlay->SetEnabled(false);
  cmdSave->SetEnabled(false);
  OpenCaptureDevice();
  ReadSettings();
  ImmediateRecording = true;
  ProgramDone = ProgramRunning = CapturePlaying = false;
}

void AudioRecorder::cmdReset_Click() {
  ReturnToIdle();
  MidiFileName.clear();
  SetCaptureFormat();
}

bool AudioRecorder::NeedsTicks() const {
  // A program that is still waiting counts although the device is stopped; once ProgramDone is
  // set, only a busy device keeps the timer going.
  return capture_->mode() != CaptureMode::Stopped || (!ImmediateRecording && !ProgramDone);
}

void AudioRecorder::SetRecordingButtons() {
  cmdStop->SetEnabled(true);
  cmdPlay->SetEnabled(false);
  cmdSave->SetEnabled(false);
  cmdRecord->SetEnabled(false);
}

void AudioRecorder::SetStoppedButtons() {
  // Record stays disabled after a take; only ReturnToIdle enables it again.
  cmdSave->SetEnabled(true);
  cmdPlay->SetEnabled(true);
  cmdStop->SetEnabled(false);
}

bool AudioRecorder::cmdRecord_Click() {
  OpenCaptureDevice();
  SetCaptureFormat();
  const bool started = StartCapture();
  // A manual recording also notes its times in ProgramStart and, on Stop, ProgramStop, so the
  // times text and the proposed file name describe it too.
  ProgramStart = Now();
  SetRecordingButtons();
  Timer2.setEnabled(true);
  return started;
}

void AudioRecorder::cmdStop_Click() {
  // 1.
  StopCapture();
  SetStoppedButtons();
  // 2.
  const int position = GetCapturePosition();
  // The slider takes the position as its range only when a recording was stopped. After playback
  // the position is merely where listening ended: an 8000 ms take halted at 3000 keeps its range
  // of 8000.
  if (position == 0) {
    Slider1->SetMax(kSliderMaxAfterReset);
  } else if (ImmediateRecording ? !CapturePlaying : ProgramRunning) {
    Slider1->SetMax(position);
  }
  // 3, 4.
  if (ProgramRunning) ProgramDone = true;
  ProgramStop = Now();
  // Cleared only now, because the slider choice and ProgramDone above depend on these flags.
  // Without ProgramDone the next tick would find the start time passed and could begin the program
  // again, deleting the take.
  ProgramRunning = CapturePlaying = false;
  // 5.
  SettingsBackToManual();
}

void AudioRecorder::SettingsBackToManual() {
  sundrel::frmSettings& dialog = frmSettings.Get();
  dialog.optRecordProgrammed->SetValue(false);
  dialog.optRecordImmediate->SetValue(true);
}

void AudioRecorder::cmdPlay_Click() {
  // The slider value is the starting point in milliseconds.
  PlayCapture(Slider1->Value());
  CapturePlaying = true;
  cmdStop->SetEnabled(true);
  cmdPlay->SetEnabled(false);
  // The timer may have switched itself off after the recording, so playback has to wake it.
  Timer2.setEnabled(true);
}

void AudioRecorder::cmdSave_Click() {
  // The dialog asks before it replaces a file; Cancel saves nothing.
  const QString chosen = SaveFileName(ProposedSaveName(), QStringLiteral("WAV file (*.wav*)|*.wav"));
  if (chosen.isEmpty()) return;
  if (!SaveCapture(chosen)) MsgBox(QStringLiteral("The recording could not be saved."), vbOKOnly | vbExclamation);
}

void AudioRecorder::cmdSettings_Click() {
  // Asked first because ReturnToIdle deletes the take; on Cancel nothing has changed yet.
  if (MsgBox(QStringLiteral("If you continue your data will be lost!"), vbOKCancel) == vbCancel) return;
  ReturnToIdle();
  SetCaptureFormat();
  frmSettings->optRecordImmediate->SetValue(true);
  frmSettings->ShowModal(this);
}

QString AudioRecorder::TimesText() const {
  return QStringLiteral("Start time:  ") + DateTimeText(ProgramStart) + QStringLiteral("\r\nStop time:  ") +
         DateTimeText(ProgramStop);
}

void AudioRecorder::Timer2_Timer() {
  // 1, 2.
  const QString times = TimesText();
  GetCaptureStatistics();
  if (!ImmediateRecording) {
    CaptureStatistics += QStringLiteral("Programmed recording") +
                         (AutomaticSave ? QStringLiteral(" (automatic save)") : QStringLiteral(" (manual save)")) +
                         QStringLiteral("\r\n\r\n") + times;
  }
  StatisticsLabel->SetCaption(CaptureStatistics);
  // 3, 4.
  GetCaptureMode();
  const QString caption = CaptureModeText.trimmed();
  // The title is set only when it differs, not five times a second.
  if (Caption() != caption) SetCaption(caption);
  // This is how playback that ends by itself is noticed, with no click on Stop. The test reads the
  // mode's wording, so changing "stopped" in that text would break it.
  if (Caption().contains(QLatin1String("stopped"))) {
    cmdStop->SetEnabled(false);
    cmdPlay->SetEnabled(true);
  }
  // 5.
  if (frmSettings->lblTimes->Caption() != times) frmSettings->lblTimes->SetCaption(times);
  // 6. Programmed start.
  const QDateTime now = Now();
  // The comparison is strict, so the start falls on the first tick after ProgramStart.
  // ProgramRunning then keeps later ticks from coming back here, where OpenCaptureDevice would
  // delete the take being recorded.
  if (now > ProgramStart && !ProgramDone && !ImmediateRecording && !ProgramRunning) {
    OpenCaptureDevice();
    SetCaptureFormat();
    StartCapture();
    ProgramRunning = true;
    SetRecordingButtons();
  }
  // 7. Programmed stop.
  if (now > ProgramStop && !ProgramDone && !ImmediateRecording) {
    StopCapture();
    SetStoppedButtons();
    const int position = GetCapturePosition();
    Slider1->SetMax(position > 0 ? position : kSliderMaxAfterReset);
    ProgramRunning = false;
    // Set before the message boxes below: ticks may go on while a box is open, and they must not
    // enter this branch again.
    ProgramDone = true;
    if (AutomaticSave) {
      AutoSaveFileName = QStringLiteral("Radio_from_") + DateTimeText(ProgramStart) + QStringLiteral("_to_") +
                         DateTimeText(ProgramStop);
      // Replaced in place, giving "Radio_from_2024-3-5_9.07.02_to_2024-3-5_9.37.02.wav" once the
      // extension is added. No separator remains, so SaveCapture treats it as a bare name.
      AutoSaveFileName.replace(QLatin1Char(':'), QLatin1Char('.'))
          .replace(QLatin1Char(' '), QLatin1Char('_'))
          .replace(QLatin1Char('/'), QLatin1Char('-'));
      AutoSaveFileName += QStringLiteral(".wav");
      // Reported as saved only once the file is on disk.
      if (SaveCapture(AutoSaveFileName))
        MsgBox(QStringLiteral("Recording has been saved\r\nFilename: ") + AutoSaveFileName);
      else
        MsgBox(QStringLiteral("Recording could not be saved\r\nFilename: ") + AutoSaveFileName, vbOKOnly | vbExclamation);
    } else {
      MsgBox(QStringLiteral("Recording is ready\r\nDon't forget to save recording..."));
    }
    SettingsBackToManual();
  }
  // Asked last, so that a program started or finished in this same tick is taken into account.
  if (!NeedsTicks()) Timer2.setEnabled(false);
}

}  // namespace sundrel
