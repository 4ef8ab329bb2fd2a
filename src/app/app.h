#pragma once
// The program object: it owns the shared state, the platform services, the windows
// (each created on first use) and one object per subsystem. Every subsystem holds a
// reference to the App, so a procedure of one subsystem calls another's as plainly as
// `app.library().LoadData()`.
//
// The subsystems and windows are only declared here: a file includes the headers of the
// subsystems it calls, so editing one subsystem's header rebuilds only its users.

#include <QString>
#include <memory>

#include "app/shared_state.h"
#include "platform/controls/form_host.h"
#include "platform/data_root.h"
#include "platform/timer.h"

namespace sundrel {

class Platform;
class StartUp;
class LessonLibrary;
class CurrentSentence;
class ModeControl;
class Playback;
class FullText;
class WordLookup;
class Dictation;
class Exercises;
class WordCard;
class Video;
class WindowFrame;
class Commands;
class Statistics;
class Form1;
class Form2;
class Form4;
class Form8;
class Form10;
class Form11;
class Form15;
class Form7;
class Form16;
class VideoForm;
class AudioRecorder;
class Form17;
class Form9;
class DownLoadForm;
class Form6;
class Form12;
class Form13;
class Form14;
class Form3;
class Form5;
class Form19;
class FolderLock;
class UserStore;

class App {
 public:
  App(const QString& programFolder, Platform& platform);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Takes the program folder for this copy (through `lock` when its taking was begun ahead by
  // TakeFolderLockAhead), then loads the main window (its load handler runs the start-up) and
  // shows it; the window's design is built meanwhile. False, after a notice, with no window loaded
  // and nothing written, when another running copy holds the folder: the program then ends.
  bool Start();
  bool Start(std::unique_ptr<FolderLock> lock);

  Platform& platform;
  DataRoot data;
  TimerHub timers;
  SharedState state;

  // Windows, created on first use.
  FormHost<sundrel::Form1> Form1;
  FormHost<sundrel::Form2> Form2;
  FormHost<sundrel::Form4> Form4;
  FormHost<sundrel::Form8> Form8;    // add-sentence dialog of the self-built books
  FormHost<sundrel::Form10> Form10;  // batch-add dialog
  FormHost<sundrel::Form11> Form11;  // the rich-text viewer of the help documents and sample texts
  FormHost<sundrel::Form15> Form15;  // caption bar over the video
  FormHost<sundrel::Form7> Form7;    // the English voice
  FormHost<sundrel::Form16> Form16;  // the Chinese voice
  FormHost<sundrel::VideoForm> VideoForm;  // the media-player host over the video area
  FormHost<sundrel::AudioRecorder> AudioRecorder;  // the wave recorder, never shown
  FormHost<sundrel::Form17> Form17;                // the volume dialog "音量调节"
  FormHost<sundrel::Form9> Form9;                  // the voice-timing dialog of the self-built books
  FormHost<sundrel::DownLoadForm> DownLoadForm;    // the lesson-audio download window
  FormHost<sundrel::Form6> Form6;                  // the sentence-edit window "句子修改"
  FormHost<sundrel::Form12> Form12;                // the split-sentence dialog "句子拆分"
  FormHost<sundrel::Form13> Form13;                // the add-phrase dialog "添加词组"
  FormHost<sundrel::Form14> Form14;                // the course-edit dialog "课程编辑"
  FormHost<sundrel::Form3> Form3;                  // the blank strip, opened by nothing
  FormHost<sundrel::Form5> Form5;                  // the grammar tutorial "语法教程"
  FormHost<sundrel::Form19> Form19;                // the phonetic-symbol chart "音标教程"

  // The per-user store of the recorder's options (the user's own unless a test sets another).
  UserStore& userStore();
  void SetUserStore(std::unique_ptr<UserStore> store);

  // Subsystems.
  StartUp& startUp() { return *startUp_; }                // start-up, shared state and the settings file
  LessonLibrary& library() { return *library_; }          // course library and lesson files
  CurrentSentence& presentation() { return *presentation_; }  // current-sentence presentation
  ModeControl& modes() { return *modes_; }
  Playback& media() { return *media_; }
  FullText& fullText() { return *fullText_; }
  WordLookup& words() { return *words_; }
  Dictation& dictation() { return *dictation_; }
  Exercises& exercises() { return *exercises_; }
  WordCard& wordCard() { return *wordCard_; }
  Video& video() { return *video_; }
  WindowFrame& frame() { return *frame_; }
  Commands& commands() { return *commands_; }
  Statistics& stats() { return *stats_; }

  // The program folder, as a path for files the subsystems build by name.
  QString Path(const QString& relative) const { return data.Path(relative); }

  // Whether the folder lock's thread removed the leftovers of cut-off saves once it had taken
  // the lock (TakeFolderLockAhead); known once the lock is taken.
  bool SaveLeftoversRemovedAhead() const { return saveLeftoversRemovedAhead_; }

 private:
  // This copy's hold on the program folder, while it runs.
  std::unique_ptr<FolderLock> folderLock_;
  bool saveLeftoversRemovedAhead_ = false;
  std::unique_ptr<StartUp> startUp_;
  std::unique_ptr<LessonLibrary> library_;
  std::unique_ptr<CurrentSentence> presentation_;
  std::unique_ptr<ModeControl> modes_;
  std::unique_ptr<Playback> media_;
  std::unique_ptr<FullText> fullText_;
  std::unique_ptr<WordLookup> words_;
  std::unique_ptr<Dictation> dictation_;
  std::unique_ptr<Exercises> exercises_;
  std::unique_ptr<WordCard> wordCard_;
  std::unique_ptr<Video> video_;
  std::unique_ptr<WindowFrame> frame_;
  std::unique_ptr<Commands> commands_;
  std::unique_ptr<Statistics> stats_;
  std::unique_ptr<UserStore> userStore_;
};

// The notice of a start on a program folder that another running copy holds.
QString FolderInUseNotice(const QString& folder);

// The lock file by which one copy at a time works on a program folder.
QString FolderLockFile(const DataRoot& data);

// Begins taking the lock of `programFolder` in a thread of its own (FolderLock::TakeAhead), for
// App::Start, which waits for its outcome; once it holds the folder, that thread removes the
// leftovers of cut-off saves (StartUp::RemoveInterruptedSaves then has nothing to do).
std::unique_ptr<FolderLock> TakeFolderLockAhead(const QString& programFolder);

}  // namespace sundrel
