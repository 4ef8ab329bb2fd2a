// The own-voice record buttons of sentence study: record, stop and replay on engine 1 (the main
// window's wave-audio device MMControl1) or engine 2 (the recorder window AudioRecorder), by
// RecordMode. A recording is always stopped on the engine that started it.

#include "app/app.h"
#include "app/notice_title.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "recorder/audio_recorder.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

constexpr int kEngineDevice = 1;
constexpr int kEngineRecorder = 2;
const QString kNoCaptureDevice = QStringLiteral("没有找到录音设备，无法录音。");

}  // namespace

void ModeControl::RecordCommand_Click() {
  auto& f1 = app.Form1.Get();
  // 1.
  f1.RecordCommand->SetVisible(false);
  f1.RecordStopCommand->SetVisible(true);
  bool started = false;
  if (app.state.RecordMode == kEngineDevice) {
    // 2.
    auto& device = app.media().MMControl1;
    device.Notify = false;
    device.Wait = true;
    device.Shareable = false;
    device.DeviceType = QStringLiteral("WaveAudio");
    device.Command(QStringLiteral("close"));
    device.FileName = app.Path(QStringLiteral("Recorder.wav"));
    device.Command(QStringLiteral("open"));
    device.Command(QStringLiteral("record"));
    started = device.Recording();
  } else {
    // 3.
    AudioRecorder& recorder = app.AudioRecorder.Get();
    recorder.cmdReset_Click();
    started = recorder.cmdRecord_Click();
  }
  if (started) {
    recordingEngine_ = app.state.RecordMode == kEngineDevice ? kEngineDevice : kEngineRecorder;
    return;
  }
  // Nothing records: back to idle, nothing to replay.
  recordingEngine_ = 0;
  f1.RecordCommand->SetVisible(true);
  f1.RecordStopCommand->SetVisible(false);
  f1.UserVoiceCommand->SetEnabled(false);
  MsgBox(kNoCaptureDevice, vbOKOnly | vbExclamation, kNoticeTitle);
}

void ModeControl::RecordStopCommand_Click() {
  auto& f1 = app.Form1.Get();
  // 1.
  f1.RecordCommand->SetVisible(true);
  f1.RecordStopCommand->SetVisible(false);
  f1.RepeatCommand->SetEnabled(true);
  // 2. The engine that records, else the chosen one.
  const int engine = recordingEngine_ != 0 ? recordingEngine_
                                           : (app.state.RecordMode == kEngineDevice ? kEngineDevice : kEngineRecorder);
  if (engine == kEngineDevice)
    app.media().MMControl1.Command(QStringLiteral("stop"));
  else
    app.AudioRecorder->cmdStop_Click();
  recordingEngine_ = 0;
  // 3, 4.
  f1.ReadTimer->setEnabled(false);
  app.media().VoicePause();
  f1.UserVoiceCommand->SetEnabled(true);
}

void ModeControl::UserVoiceCommand_Click() {
  if (app.state.RecordMode == kEngineDevice) {
    auto& device = app.media().MMControl1;
    device.From = 0;
    device.Command(QStringLiteral("play"));
  } else {
    app.AudioRecorder->cmdPlay_Click();
  }
}

void ModeControl::SenRecSet_Click(int index) {
  auto& s = app.state;
  auto& f1 = app.Form1.Get();
  auto& menu = app.Form2->SenRecSet;
  // A recording under way is ended on its own engine before the engine changes.
  if (recordingEngine_ != 0) RecordStopCommand_Click();
  if (index == 0) {
    menu(0).SetChecked(true);
    menu(1).SetChecked(false);
    s.RecordMode = kEngineDevice;
  } else if (index == 1) {
    app.AudioRecorder.Get();
    menu(1).SetChecked(true);
    menu(0).SetChecked(false);
    s.RecordMode = kEngineRecorder;
  }
  f1.UserVoiceCommand->SetEnabled(false);
  if (menu.Exists(senRecSetLast_)) menu(senRecSetLast_).SetChecked(false);
  if (menu.Exists(index)) menu(index).SetChecked(true);
  senRecSetLast_ = index;
}

}  // namespace sundrel
