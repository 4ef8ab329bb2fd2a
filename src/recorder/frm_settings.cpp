/*
 * Builds the settings dialog and passes the user's choices straight into the AudioRecorder it
 * holds by reference, so closing the window neither applies nor undoes anything. The constructor
 * lays out the controls, makes two default selections and only then connects their handlers;
 * Form_Load later replaces those defaults with what the recorder holds. Typed times go through
 * ParseDateTime into ProgramStart and ProgramStop, and whichever time handler accepts an answer
 * leaves the stop no earlier than the start. Choosing manual or programmed recording also decides
 * which parts of the dialog are visible and whether the recorder's own record button is enabled.
 */
#include "recorder/frm_settings.h"

#include <QFileInfo>

#include "platform/dialogs.h"
#include "recorder/audio_recorder.h"

namespace sundrel {

namespace {

// In seconds, the unit addSecs takes: 900. It serves both as the lead of a proposed start over the
// present and as the length of a proposed recording.
constexpr qint64 kQuarterHour = 15 * 60;
constexpr qint64 kFiveMinutes = 5 * 60;

PictureBox* Frame(QWidget* container, const char* name, float left, float top, float width, float height) {
  auto* frame = new PictureBox(container, name);
  frame->Move(left, top, width, height);
  return frame;
}

OptionButton* Option(QWidget* container, const char* name, const QString& caption, float left, float top,
                     float width, float height) {
  auto* option = new OptionButton(container, name);
  option->Move(left, top, width, height);
  option->SetCaption(caption);
  return option;
}

CommandButton* Button(QWidget* container, const char* name, const QString& caption, float left, float top,
                      float width) {
  auto* button = new CommandButton(container, name);
  button->Move(left, top, width, 375);
  button->SetCaption(caption);
  return button;
}

}  // namespace

frmSettings::frmSettings(AudioRecorder& recorder_) : Form("frmSettings"), recorder(recorder_) {
  SetCaption(QStringLiteral("Settings"));
  Move(0, 0, 6855, 4920);
  Frame1 = Frame(this, "Frame1", 120, 120, 1575, 2055);
  struct Rate {
    OptionButton** option;
    const char* name;
    int rate;
  };
  // Each row carries the address of a member pointer, so the loop below can fill the member
  // itself. The caption must stay the bare number, because Form_Load finds the option by comparing
  // it with the rate's digits.
  const Rate rates[] = {{&optRate44100, "optRate44100", 44100},
                        {&optRate22050, "optRate22050", 22050},
                        {&optRate11025, "optRate11025", 11025},
                        {&optRate8000, "optRate8000", 8000},
                        {&optRate6000, "optRate6000", 6000}};
  // The step of 300 puts the five options at 360, 660, 960, 1260 and 1560, inside the frame's
  // height of 2055.
  float top = 360;
  for (const Rate& rate : rates) {
    *rate.option = Option(Frame1, rate.name, QString::number(rate.rate), 360, top, 1095, 315);
    // Copied for the handler: `rate` refers to an element of an array that is gone once the
    // constructor returns, while the handler runs long after.
    const int value = rate.rate;
    connect(*rate.option, &Control::Click, this, [this, value](int) { recorder.CaptureRate = value; });
    top += 300;
  }
  Frame2 = Frame(this, "Frame2", 120, 2400, 1575, 1095);
  optStereo = Option(Frame2, "optStereo", QStringLiteral("stereo"), 360, 360, 855, 255);
  optMono = Option(Frame2, "optMono", QStringLiteral("mono"), 360, 720, 855, 255);
  Frame3 = Frame(this, "Frame3", 120, 3720, 1575, 1095);
  opt8bits = Option(Frame3, "opt8bits", QStringLiteral("8 bits"), 360, 360, 855, 255);
  opt16bits = Option(Frame3, "opt16bits", QStringLiteral("16 bits"), 360, 720, 855, 255);
  Frame6 = Frame(this, "Frame6", 1920, 120, 4815, 3495);
  optRecordImmediate = Option(Frame6, "optRecordImmediate", QStringLiteral("Manual recording"), 240, 360, 2055, 255);
  optRecordProgrammed =
      Option(Frame6, "optRecordProgrammed", QStringLiteral("Programmed recording"), 240, 720, 2055, 255);
  lblTimes = new Label(Frame6, "lblTimes");
  lblTimes->Move(240, 1200, 2055, 1215);
  lblTimes->SetCaption(QStringLiteral(" "));
  frmTimes = Frame(Frame6, "frmTimes", 2520, 120, 2175, 1575);
  cmdStartTime = Button(frmTimes, "cmdStartTime", QStringLiteral("Start time"), 240, 360, 1695);
  cmdStopTime = Button(frmTimes, "cmdStopTime", QStringLiteral("Stop time"), 240, 960, 1695);
  frmManualAuto = Frame(Frame6, "frmManualAuto", 2520, 1680, 2175, 1695);
  Option10 = Option(frmManualAuto, "Option10", QStringLiteral("Manual"), 240, 360, 1575, 195);
  Option11 = Option(frmManualAuto, "Option11", QStringLiteral("Automatic"), 240, 720, 1095, 195);
  cmdFileName = Button(frmManualAuto, "cmdFileName", QStringLiteral("Filename"), 360, 1080, 1575);
  cmdMidi = Button(this, "cmdMidi", QStringLiteral("Choose midi file to record"), 1920, 3840, 2535);
  cmdOke = Button(this, "cmdOke", QStringLiteral("Ok"), 4800, 4200, 1575);
  // Done by hand to agree with the manual selection made next, whose handler is not connected yet
  // and so cannot hide these parts.
  ShowProgrammedParts(false);
  // The design's selections, before any handler is connected.
  optRecordImmediate->SetValue(true);
  Option11->SetValue(true);

  // Handlers from here on write to the recorder. Connected after the two selections above, they
  // leave ImmediateRecording and AutomaticSave untouched during construction.
  connect(optStereo, &Control::Click, this, [this](int) { recorder.CaptureChannels = 2; });
  connect(optMono, &Control::Click, this, [this](int) { recorder.CaptureChannels = 1; });
  connect(opt8bits, &Control::Click, this, [this](int) { recorder.CaptureBits = 8; });
  connect(opt16bits, &Control::Click, this, [this](int) { recorder.CaptureBits = 16; });
  connect(optRecordImmediate, &Control::Click, this, [this](int) { optRecordImmediate_Click(); });
  connect(optRecordProgrammed, &Control::Click, this, [this](int) { optRecordProgrammed_Click(); });
  connect(Option10, &Control::Click, this, [this](int) { recorder.AutomaticSave = false; });
  connect(Option11, &Control::Click, this, [this](int) { recorder.AutomaticSave = true; });
  connect(cmdStartTime, &Control::Click, this, [this](int) { cmdStartTime_Click(); });
  connect(cmdStopTime, &Control::Click, this, [this](int) { cmdStopTime_Click(); });
  connect(cmdFileName, &Control::Click, this, [this](int) { cmdFileName_Click(); });
  connect(cmdMidi, &Control::Click, this, [this](int) { cmdMidi_Click(); });
  connect(cmdOke, &Control::Click, this, [this](int) { cmdOke_Click(); });
}

// A value without an option, such as a rate of 48000 or three channels, passes every test and
// leaves that group as it was.
void frmSettings::Form_Load() {
  for (OptionButton* rate : {optRate44100, optRate22050, optRate11025, optRate8000, optRate6000})
    if (rate->Caption() == QString::number(recorder.CaptureRate)) rate->SetValue(true);
  if (recorder.CaptureChannels == 1) optMono->SetValue(true);
  if (recorder.CaptureChannels == 2) optStereo->SetValue(true);
  if (recorder.CaptureBits == 8) opt8bits->SetValue(true);
  if (recorder.CaptureBits == 16) opt16bits->SetValue(true);
  (recorder.ImmediateRecording ? optRecordImmediate : optRecordProgrammed)->SetValue(true);
  (recorder.AutomaticSave ? Option11 : Option10)->SetValue(true);
}

void frmSettings::ShowProgrammedParts(bool shown) {
  frmManualAuto->SetVisible(shown);
  frmTimes->SetVisible(shown);
  lblTimes->SetVisible(shown);
}

void frmSettings::optRecordImmediate_Click() {
  recorder.ImmediateRecording = true;
  ShowProgrammedParts(false);
  recorder.cmdRecord->SetEnabled(true);
}

// An outdated programme is moved forward as a pair: at 10:00 a start of 09:00 becomes 10:15 and
// the stop 10:30. A start that is not yet past keeps both times. The record button is disabled
// here and comes back with optRecordImmediate_Click.
void frmSettings::optRecordProgrammed_Click() {
  recorder.ImmediateRecording = false;
  recorder.Timer2.setEnabled(true);  // it starts the recording when its time comes
  ShowProgrammedParts(true);
  recorder.cmdRecord->SetEnabled(false);
  // Read once, so that the test and the new start rest on the same moment.
  const QDateTime now = recorder.Now();
  if (recorder.ProgramStart < now) {
    recorder.ProgramStart = now.addSecs(kQuarterHour);
    recorder.ProgramStop = recorder.ProgramStart.addSecs(kQuarterHour);
  }
}

// Tries date with time, then date alone, then time alone. fromString must match the whole text, so
// "2024/3/5 7:08" fails the form with seconds and is taken by the next one.
QDateTime frmSettings::ParseDateTime(const QString& typed, const QDateTime& now) {
  // Surrounding blanks would otherwise make every form fail.
  const QString text = typed.trimmed();
  for (const char* form : {"yyyy/M/d H:mm:ss", "yyyy/M/d H:mm", "yyyy-M-d H:mm:ss", "yyyy-M-d H:mm"}) {
    const QDateTime moment = QDateTime::fromString(text, QLatin1String(form));
    if (moment.isValid()) return moment;
  }
  for (const char* form : {"yyyy/M/d", "yyyy-M-d"}) {
    const QDate day = QDate::fromString(text, QLatin1String(form));
    // A date alone means midnight at its beginning, so today's date typed as a start normally
    // counts as past.
    if (day.isValid()) return QDateTime(day, QTime(0, 0));
  }
  for (const char* form : {"H:mm:ss", "H:mm"}) {
    const QTime time = QTime::fromString(text, QLatin1String(form));
    // A time alone belongs to the day of `now`: "7:30" typed at 10:00 is this morning, not
    // tomorrow.
    if (time.isValid()) return QDateTime(now.date(), time);
  }
  // A default QDateTime is invalid, which is what the two time handlers test for.
  return {};
}

// An empty or unreadable answer leaves both times alone. A start in the past is not kept either:
// after the message it becomes a quarter of an hour from now.
void frmSettings::cmdStartTime_Click() {
  const QString answer = InputBox(QStringLiteral("Enter start time recording"), QStringLiteral("Start time"),
                                  AudioRecorder::DateTimeText(recorder.ProgramStart));
  if (answer.isEmpty()) return;
  const QDateTime now = recorder.Now();
  const QDateTime start = ParseDateTime(answer, now);
  if (!start.isValid()) {
    MsgBox(QStringLiteral("The date/time you entered was not valid!"));
    return;
  }
  if (start < now) {
    MsgBox(QStringLiteral("Recording events in the past is not possible..."));
    recorder.ProgramStart = now.addSecs(kQuarterHour);
  } else {
    recorder.ProgramStart = start;
  }
  // Runs for a typed and for a replaced start alike. With a start of 12:00, a stop of 11:00 moves
  // to 12:15, while one of 13:00 stays.
  if (recorder.ProgramStop < recorder.ProgramStart) recorder.ProgramStop = recorder.ProgramStart.addSecs(kQuarterHour);
}

void frmSettings::cmdStopTime_Click() {
  // A stop before the start is corrected only in the text offered; ProgramStop itself changes when
  // an answer is accepted.
  const QDateTime offered =
      recorder.ProgramStop < recorder.ProgramStart ? recorder.ProgramStart.addSecs(kQuarterHour) : recorder.ProgramStop;
  const QString answer = InputBox(QStringLiteral("Enter stop time recording"), QStringLiteral("Stop time"),
                                  AudioRecorder::DateTimeText(offered));
  if (answer.isEmpty()) return;
  const QDateTime stop = ParseDateTime(answer, recorder.Now());
  if (!stop.isValid()) {
    MsgBox(QStringLiteral("The time you entered was not valid!"));
    return;
  }
  if (stop < recorder.ProgramStart) {
    MsgBox(QStringLiteral("The stop time has to be later then the start time!"));
    // The start wins over a stop typed before it: with a start of 20:00, an answer of 19:00 gives
    // 20:05.
    recorder.ProgramStop = recorder.ProgramStart.addSecs(kFiveMinutes);
  } else {
    recorder.ProgramStop = stop;
  }
}

void frmSettings::cmdFileName_Click() {
  const QString answer = InputBox(QStringLiteral("Filename: "), QStringLiteral("Filename for automatic saving"),
                                  recorder.AutoSaveFileName);
  // Cancel (an empty answer) keeps the name.
  if (!answer.isEmpty()) recorder.AutoSaveFileName = answer;
}

void frmSettings::cmdMidi_Click() {
  const QString chosen = OpenFileName(QStringLiteral("Midi file (*.mid*)|*.mid"));
  if (chosen.isEmpty()) return;
  // Made absolute so that a later change of the working directory cannot make the name mean
  // another file.
  recorder.MidiFileName = QFileInfo(chosen).absoluteFilePath();
}

// Nothing is stored here, since the option and button handlers have already written their values.
void frmSettings::cmdOke_Click() { recorder.frmSettings.Unload(); }

}  // namespace sundrel
