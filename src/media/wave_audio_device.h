#pragma once
// Engine 1 of the own-voice recording: the main window's wave-audio device MMControl1, driven by
// command words ("close", "open", "record", "stop", "play") as the record buttons send them. It
// records from the default input through the platform's WaveCapture into a take file of the user's
// recordings folder; the file it is opened on (Recorder.wav in the program folder) is only checked
// and never written.

#include <QString>
#include <functional>
#include <memory>

namespace sundrel {

class WaveCapture;

class WaveAudioDevice {
 public:
  using CaptureFactory = std::function<std::unique_ptr<WaveCapture>()>;
  explicit WaveAudioDevice(CaptureFactory makeCapture);
  ~WaveAudioDevice();

  bool Notify = false;
  bool Wait = false;
  bool Shareable = false;
  QString DeviceType;
  QString FileName;
  bool IsOpen = false;
  // Where "play" starts, in milliseconds.
  qint64 From = 0;

  // "open" opens FileName, which must exist; "close" ends what runs and closes; "record" starts a
  // new take (the last one is dropped); "stop" ends recording or playback; "play" plays the take
  // from From.
  void Command(const QString& command);
  // Whether the last "record" started; false without a capture device.
  bool Recording() const;

 private:
  WaveCapture& Capture();

  CaptureFactory makeCapture_;
  std::unique_ptr<WaveCapture> capture_;
  QString takePath_;
};

}  // namespace sundrel
