#pragma once
// The recorder's settings dialog frmSettings: sample rate, channels, bits per sample, manual or
// programmed recording with its times, automatic or manual saving with its file name, and the
// accompaniment file. It keeps nothing of its own: each click writes the recorder's state at once.

#include <QDateTime>
#include <functional>

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"

namespace sundrel {

class AudioRecorder;

class frmSettings : public Form {
  Q_OBJECT

 public:
  explicit frmSettings(AudioRecorder& recorder);

  // Creation: the options selected from the recorder's state.
  void Form_Load() override;

  void optRecordImmediate_Click();
  void optRecordProgrammed_Click();
  void cmdStartTime_Click();
  void cmdStopTime_Click();
  void cmdFileName_Click();
  // The accompaniment chosen in an open-file dialog; Cancel changes nothing.
  void cmdMidi_Click();
  void cmdOke_Click();

  // Reads a typed date or time; an invalid QDateTime when it is neither.
  static QDateTime ParseDateTime(const QString& typed, const QDateTime& now);

  PictureBox* Frame1 = nullptr;
  OptionButton* optRate44100 = nullptr;
  OptionButton* optRate22050 = nullptr;
  OptionButton* optRate11025 = nullptr;
  OptionButton* optRate8000 = nullptr;
  OptionButton* optRate6000 = nullptr;
  PictureBox* Frame2 = nullptr;
  OptionButton* optStereo = nullptr;
  OptionButton* optMono = nullptr;
  PictureBox* Frame3 = nullptr;
  OptionButton* opt8bits = nullptr;
  OptionButton* opt16bits = nullptr;
  PictureBox* Frame6 = nullptr;
  OptionButton* optRecordImmediate = nullptr;
  OptionButton* optRecordProgrammed = nullptr;
  Label* lblTimes = nullptr;
  PictureBox* frmTimes = nullptr;
  CommandButton* cmdStartTime = nullptr;
  CommandButton* cmdStopTime = nullptr;
  PictureBox* frmManualAuto = nullptr;
  OptionButton* Option10 = nullptr;
  OptionButton* Option11 = nullptr;
  CommandButton* cmdFileName = nullptr;
  CommandButton* cmdMidi = nullptr;
  CommandButton* cmdOke = nullptr;

 private:
  void ShowProgrammedParts(bool shown);
  AudioRecorder& recorder;
};

}  // namespace sundrel
