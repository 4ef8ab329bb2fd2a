#pragma once
// Audio playback, speech and recording: the sentence and word players of both engines, the
// sentence-end watch, the speech voices and the own-voice recorder.

#include <QFileInfo>
#include <QString>

namespace sundrel {

class App;

class Playback {
 public:
  explicit Playback(App& app) : app(app) {}

  // The own-voice recorder: a wave-audio device opened on Recorder.wav at start. Recording
  // into it and playing it back come with the recorder.
  struct WaveAudioDevice {
    bool Notify = false;
    bool Wait = false;
    bool Shareable = false;
    QString DeviceType;
    QString FileName;
    bool IsOpen = false;
    // "open" opens FileName, which must exist; "close" closes whatever is open.
    void Command(const QString& command) {
      if (command == QLatin1String("close")) IsOpen = false;
      if (command == QLatin1String("open")) IsOpen = !FileName.isEmpty() && QFileInfo::exists(FileName);
    }
  };
  WaveAudioDevice MMControl1;

  // Until the players are built these do nothing.
  // Pauses playback and stops the read-aloud counter.
  void VoicePause() {}
  // Starts playback of the current sentence (or speaks it).
  void VoicePlay() {}
  // Seeks to the current sentence's start S1.
  void VoiceSetPosition() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
