#pragma once
// Audio playback, speech and recording: the sentence and word players of both engines, the
// sentence-end watch, the speech voices and the own-voice recorder.

#include <memory>

#include "platform/media/media_player.h"
#include "platform/timer.h"
#include <QFileInfo>
#include <QString>

namespace sundrel {

class App;
class MediaPlayer;

class Playback {
 public:
  explicit Playback(App& app);
  ~Playback();

  // The sentence player of the default engine, made on first use.
  MediaPlayer& SentencePlayer();

  // Switches off every repeat timer (comes with the study modes).
  void CloseTimer() {}
  // Opens GetCurrentPath in the sentence player without playing it.
  void VoiceOpen();
  // Pauses sentence playback.
  void VoicePause();
  // Prepares the engine before a lesson file is opened: automatic start off (volumes come later).
  void VoiceSet();
  // Seeks the sentence player to S1.
  void VoiceSetPosition();

  // The 10 ms sentence-end watch; its handler comes with playback.
  Timer ReadTimer;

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

  // Starts playback of the current sentence (or speaks it); comes with playback.
  void VoicePlay() {}

  // The lesson player and the word-sound player of the default engine; null while none is open.
  MediaPlayer* WindowsMediaPlayer1 = nullptr;
  MediaPlayer* WindowsMediaPlayer2 = nullptr;

 private:
  App& app;
  std::unique_ptr<MediaPlayer> player_;
};

}  // namespace sundrel
