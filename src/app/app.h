#pragma once
// The program object: it owns the shared state, the platform services, the windows
// (each created on first use) and one object per subsystem. Every subsystem holds a
// reference to the App, so a procedure of one subsystem calls another's as plainly as
// `app.library.LoadData()`.

#include <QString>
#include <memory>

#include "app/platform.h"
#include "app/shared_state.h"
#include "app/start_up.h"
#include "library/lesson_library.h"
#include "modes/mode_control.h"
#include "media/playback.h"
#include "modes/full_text.h"
#include "words/word_lookup.h"
#include "modes/dictation.h"
#include "modes/exercises.h"
#include "words/word_card.h"
#include "media/video.h"
#include "window/window_frame.h"
#include "window/commands.h"
#include "stats/statistics.h"
#include "platform/controls/form_host.h"
#include "platform/data_root.h"
#include "platform/timer.h"
#include "presentation/current_sentence.h"
#include "window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "authoring/form8.h"
#include "media/caption_bar.h"
#include "media/chinese_speech.h"
#include "media/english_speech.h"

namespace sundrel {

class App {
 public:
  App(const QString& programFolder, Platform& platform);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Loads the main window (its load handler runs the start-up) and shows it.
  void Start();

  Platform& platform;
  DataRoot data;
  TimerHub timers;
  SharedState state;

  // Windows, created on first use.
  FormHost<sundrel::Form1> Form1;
  FormHost<sundrel::Form2> Form2;
  FormHost<sundrel::Form4> Form4;
  FormHost<sundrel::Form8> Form8;    // add-sentence dialog of the self-built books
  FormHost<sundrel::Form15> Form15;  // caption bar over the video
  FormHost<sundrel::Form7> Form7;    // the English voice
  FormHost<sundrel::Form16> Form16;  // the Chinese voice

  // Subsystems.
  StartUp startUp;              // start-up, shared state and the settings file
  LessonLibrary library;        // course library and lesson files
  CurrentSentence presentation; // current-sentence presentation
  ModeControl modes;
  Playback media;
  FullText fullText;
  WordLookup words;
  Dictation dictation;
  Exercises exercises;
  WordCard wordCard;
  Video video;
  WindowFrame frame;
  Commands commands;
  Statistics stats;

  // The program folder, as a path for files the subsystems build by name.
  QString Path(const QString& relative) const { return data.Path(relative); }
};

}  // namespace sundrel
