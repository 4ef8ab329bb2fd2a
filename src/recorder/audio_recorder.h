#pragma once
// The wave recorder window AudioRecorder, the second engine of the own-voice recording. The
// program never shows it: the main window drives it through cmdReset_Click, cmdRecord_Click,
// cmdStop_Click and cmdPlay_Click. Its own buttons (Save, Settings), the status tick, the
// programmed recording and the settings dialog frmSettings belong to the window itself.
//
// The capture device is the platform's WaveCapture: the recording goes into a take file in the
// user's recordings folder and stays there until the next reset; Save copies it where the save
// dialog points, the automatic save under its name into that folder (through a temporary file
// renamed on success). A chosen MIDI file plays as the accompaniment of each recording, on a
// player of its own. The recorder's options live
// in the per-user store, application "AudioRecorder", section "StartUp"; they are read at load, by
// Reset and by Settings, and written only when the window unloads.

#include <QDateTime>
#include <functional>
#include <memory>

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/form_host.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/ranges.h"
#include "platform/media/wav_writer.h"
#include "platform/timer.h"
#include "recorder/frm_settings.h"

namespace sundrel {

class App;
class MediaPlayer;
class WaveCapture;

class AudioRecorder : public Form {
  Q_OBJECT

 public:
  explicit AudioRecorder(App& app);
  ~AudioRecorder() override;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // ---- The four operations the main window uses.
  void cmdReset_Click();
  // False when recording could not start (no capture device).
  bool cmdRecord_Click();
  void cmdStop_Click();
  void cmdPlay_Click();
  // ---- The window's own buttons and its status tick.
  void cmdSave_Click();
  void cmdSettings_Click();
  void Timer2_Timer();

  // ---- Recorder state.
  int CaptureRate = 11025;
  int CaptureChannels = 1;
  int CaptureBits = 16;
  QString CaptureModeText;
  QString CaptureStatistics;
  bool ImmediateRecording = true;
  QDateTime ProgramStart;
  QDateTime ProgramStop;
  bool ProgramDone = false;
  bool ProgramRunning = false;
  bool CapturePlaying = false;
  bool AutomaticSave = true;
  QString AutoSaveFileName;
  QString MidiFileName;

  // ---- The device routines.
  void OpenCaptureDevice();
  void SetCaptureFormat();
  // False when the device could not start recording.
  bool StartCapture();
  void StopCapture();
  // Writes the recording as `path`: an absolute path (the save dialog's) as it stands, a bare name
  // (the automatic save's) in the user's recordings folder; false when nothing was saved.
  bool SaveCapture(const QString& path);
  void PlayCapture(int fromMs);
  int GetCapturePosition() const;
  void CloseCapture();
  void GetCaptureStatistics();
  void GetCaptureMode();
  // The format the next recording takes (set by SetCaptureFormat).
  const PcmFormat& CaptureFormat() const { return format_; }
  // The text of a date-time as the recorder writes it.
  static QString DateTimeText(const QDateTime& moment);
  // The name the Save button proposes.
  QString ProposedSaveName() const;

  // The present moment (tests replace it).
  std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

  CommandButton* cmdReset = nullptr;
  CommandButton* cmdRecord = nullptr;
  CommandButton* cmdStop = nullptr;
  CommandButton* cmdPlay = nullptr;
  CommandButton* cmdSave = nullptr;
  CommandButton* cmdSettings = nullptr;
  PictureBox* Frame5 = nullptr;
  Slider* Slider1 = nullptr;
  PictureBox* Frame4 = nullptr;
  Label* StatisticsLabel = nullptr;
  // The statistics and programmed-recording timer: it runs while the recorder records or plays its
  // take and while a programmed recording is waiting or under way; the tick that finds none of
  // these shows the final state and stops it, so that an idle recorder wakes nobody.
  Timer Timer2;
  // The settings dialog, created on first use (hidden, except from the Settings button).
  FormHost<sundrel::frmSettings> frmSettings;

  App& app;

 private:
  // Whether Timer2 has anything to follow.
  bool NeedsTicks() const;
  void ReadSettings();
  void ReturnToIdle();
  void WriteSettings();
  // Step 5.5: the settings dialog back to manual recording.
  void SettingsBackToManual();
  void SetRecordingButtons();
  void SetStoppedButtons();
  QString TimesText() const;

  std::unique_ptr<WaveCapture> capture_;
  // The accompaniment device, made on the first recording with a MIDI file.
  std::unique_ptr<MediaPlayer> midi_;
  PcmFormat format_;
  QString takePath_;
};

}  // namespace sundrel
