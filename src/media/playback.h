#pragma once
// Audio playback, speech and recording: the sentence and word players of both engines, the
// sentence-end watch, the speech voices and the own-voice recorder.
//
// Every opening, positioning, start, pause and position query of the lesson recording goes
// through the six sentence procedures below. Each tests the engine option `Option3` and
// drives that engine's sentence player: the default engine counts positions in seconds, the
// backup engine in whole milliseconds, and S1/S2 are held in the same unit.

#include <QFileInfo>
#include <QString>
#include <QStringView>
#include <memory>

#include "media/logging.h"

namespace sundrel {

class App;
class MediaPlayer;

// The caption of the A-B button while an A-B loop is set.
inline const QString kAbLoopCaption = QStringLiteral("A-B复读");

class Playback {
 public:
  explicit Playback(App& app);
  ~Playback();

  // ---- The sentence player
  void VoiceOpen();
  void VoiceSetPosition();
  void VoicePlay();
  void VoicePause();
  void VoiceGetPosition();
  void VoiceClose();
  // Stops every study mode's repeat timer and slots 11 and 12 of Timer25; nothing else.
  void CloseTimer();
  // Opens the recording folder of the self-built book PickBook.
  void SenSoundDir();

  // Plays or speaks the word of the word card (comes with word sounds).
  void WordSoundOpen() { qCDebug(lcMedia) << "Playback::WordSoundOpen: not built yet"; }

  // ---- Engine set-up
  // Prepares the chosen engine before a lesson's recording is opened.
  void VoiceSet();
  // Closes the dictation results panel; will also give the focus back and show the video
  // window again for a video book.
  void imk();

  // ---- The sentence-end watch: the tick of ReadTimer (10 ms).
  void ReadTimer_Timer();
  // Starts the current mode's repeat timer at the end of a reading (the watch's or the English
  // voice's); its interval is the pause before the next reading. Modes 3, 5 and 9 have none.
  void StartRepeatTimer();

  // True while the backup engine is chosen (Option3 set).
  bool BackupEngine() const;

  // A sentence without recording times: its start and end (fields 3 and 4), read as
  // numbers, are both 0. Such a sentence of a self-built book is spoken instead of played.
  static bool IsUntimedRecord(QStringView record);

  // The players, made on first use: the default engine's sentence and word players (those
  // of the media-player host window) and the backup engine's.
  MediaPlayer& WindowsMediaPlayer1();
  MediaPlayer& WindowsMediaPlayer2();
  MediaPlayer& MMControl2();
  MediaPlayer& MMControl3();
  // The sentence player of the chosen engine.
  MediaPlayer& SentencePlayer();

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
      if (command == QLatin1String("open") && !IsOpen) qCDebug(lcMedia) << "MMControl1: file missing, not opened:" << FileName;
    }
  };
  WaveAudioDevice MMControl1;

 private:
  void SpeakSentence();

  App& app;
  std::unique_ptr<MediaPlayer> windowsMediaPlayer1_;
  std::unique_ptr<MediaPlayer> windowsMediaPlayer2_;
  std::unique_ptr<MediaPlayer> mmControl2_;
  std::unique_ptr<MediaPlayer> mmControl3_;
};

}  // namespace sundrel
