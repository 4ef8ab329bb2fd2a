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
#include <optional>

#include "media/logging.h"
#include "media/wave_audio_device.h"
#include "modes/study_mode.h"

namespace sundrel {

class App;
class MediaPlayer;
class PictureBox;
class VideoSurface;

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
  // Opens Sound\<book> in the file browser when it is a folder inside Sound\; false when it is not.
  bool OpenSoundFolder(const QString& book);


  // ---- Engine set-up
  // Prepares the chosen engine for CurrentBook and LessonIndex before a lesson's recording is
  // opened: the backup engine's players closed, or the default engine's volumes set.
  void VoiceSet();
  // The same for the source book and lesson of the current notebook sentence.
  void NoteVoiceSet();
  // Switches to the backup engine and reopens the lesson on it, at sentence 1.
  void ChangePlayMode();
  // The releases of the mouse on the engine choices: "备用引擎" switches to the backup engine;
  // "默认引擎" switches when the media service works, else keeps the backup engine. The engine in
  // use chosen again changes nothing.
  void Option3_MouseUp();
  void Option4_MouseUp();
  // The engine panel's close icon: the panel goes; a video lesson on the default engine shows its
  // video window again.
  void CloseEnginePanel();
  // Closes the dictation results panel and gives the focus back; for a video book the video
  // window comes back over the preview, and in mini mode it goes.
  void imk();
  // Where the backup engine draws its video: Picture9 in the video area, or Picture12 in the
  // floating frame Picture13.
  void SetBackupDisplay(PictureBox& window);
  // The backup engine's video for the mode: in video mode in the video area with the floating
  // frame hidden, in every other mode in the frame, shown.
  void PlaceBackupVideo(StudyMode mode);

  // ---- Word sounds
  // Plays the word card's word from Word\<c>\<word>.wav on the engine's word player, or has
  // the English voice speak it when there is no such file.
  void WordSoundOpen();
  void WordSoundStop();
  // Plays a phonetic symbol's sound file on the chosen engine's word player, as a word sound is
  // started. Its end is no word read: the word players' end handlers pass over it.
  void SymbolSoundOpen(const QString& path);
  // Plays a word's recording file (a phrase part of the word card) on the chosen engine's word
  // player, from its beginning; its end is a word sound's end.
  void PlayWordFile(const QString& path);
  // Opens the folder where the word card's word's recording belongs.
  void WordSoundDir();
  // The file of `word`'s recording, whether it exists or not; nullopt for a word that cannot
  // name a file there (empty, a separator, "..").
  std::optional<QString> WordSoundPath(const QString& word) const;
  // A word sound has played to its end, on the backup or the default engine's word player.
  void MMControl3_Done();
  void WindowsMediaPlayer2_Done();
  // After a word in sentence identification: the word loop (Timer25 slot 29) set to 700 ms,
  // and started when "循环复读单词" is ticked.
  void SetUpWordLoop();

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

  // Engine 1 of the own-voice recording, opened on Recorder.wav at start.
  WaveAudioDevice MMControl1;

  // The default engine's host window as far as the engines need it: loading it finds out
  // whether its players work (WmpEnable).
  void LoadVideoForm();

 private:
  // The sentence-end watch rests while `player`, a sentence player, is paused: its position cannot
  // pass the sentence's end then, and a paused lesson keeps no timer running.
  void RestWatchWhilePaused(MediaPlayer& player);
  void SpeakSentence();
  // The picture of a display window, made on its first use and filling it.
  static VideoSurface& DisplaySurface(PictureBox& window);
  // The caption bar's word labels made again from the sentence panel's, at the end of both
  // engine switches.
  void RebuildCaptionBar();
  // The volumes of the default engine's two players for `book` and `lesson`.
  void SetVolumes(const QString& book, int lesson);
  // Starts a file from its beginning on the chosen engine's word player, cutting off what it played.
  void WordPlayerOpen(const QString& path);

  App& app;
  std::unique_ptr<MediaPlayer> windowsMediaPlayer1_;
  std::unique_ptr<MediaPlayer> windowsMediaPlayer2_;
  std::unique_ptr<MediaPlayer> mmControl2_;
  std::unique_ptr<MediaPlayer> mmControl3_;
  // The symbol sound opened last on a word player; a word player ending on it ends no word.
  QString symbolSound_;
};

}  // namespace sundrel
