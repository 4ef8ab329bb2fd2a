#pragma once
// The main window's public variables: the state every window of the program reads and
// writes directly. It is one plain struct, owned by the App, so that it exists before
// the main window loads and tests can set it up without windows.
//
// Variables that the original holds as loose values (a setting restored as a text and
// later set from a menu as a number) are `Loose`; the rest have the type of what they
// hold. Names are the program's own, misspellings included, so that every subsystem
// refers to one thing by one name.

#include <QString>

#include "platform/loose.h"

namespace sundrel {

struct SharedState {
  // ---- Course position and books
  int NodeIndex = 0;
  QString CurrentBook;
  int LessonIndex = 0;
  QString BookName;
  QString BookListData;
  QString LessonResultsData;
  int ShowLessonMode = 0;
  int NoteBookIndex = 0;
  QString DownLoadIndex;
  QString DownLoadNoteIndex;
  QString GetCurrentPath;

  // ---- Current sentence and lesson size
  int f = 0;
  Loose S1, S2, S3, S4;
  int AllSenCount = 0;
  int LastSenCount = 0;
  int AllWordCount = 0;
  int LastWordCount = 0;
  int SavedSenIndex = 0;

  // ---- Study mode
  int ModeIndex = 0;

  // ---- Self-built books
  QString NewBook1 = QStringLiteral("[自建]课本1");
  QString NewBook2 = QStringLiteral("[自建]课本2");
  QString NewBook3 = QStringLiteral("[自建]课本3");
  int PickNode1 = 0, PickNode2 = 0, PickNode3 = 0;
  QString PickBook;
  int PickIndex = 0;

  // ---- Flags
  bool NoteReadSen = false;

  // ---- Screen
  int DPI = 0;
  float DpiRatio = 1.0f;

  // ---- Playback and stepping (added)
  // The last position read from the sentence player, in the chosen engine's unit.
  Loose GetCurrentPosition;
  // Readings of the current sentence since its last fresh start.
  int CurrentReadCount = 0;
  // Read count of each study mode: 0 (no reading), 1, 2, 3, 5, 8, 10 or 20.
  int AllReadCount = 0;     // 1 full text
  int SenReadCount = 0;     // 2 sentence study
  int WriteReadCount = 0;   // 4 dictation test
  int RecordReadCount = 0;  // 6 word browsing
  int PenReadCount = 0;     // 7 free spelling
  int ClickReadCount = 0;   // 8 sentence identification by ear
  int OrderReadCount = 0;   // 10 word ordering
  int BackReadCount = 0;    // 11 reverse dictation
  int MiniReadCount = 0;    // 12 mini mode
  int PlayMode = 0;         // mode 2: 0 manual, 1 automatic next sentence
  int MiniNextLesson = 0;   // mode 12 at the lesson end: 0 the lesson again, 1 on through the book
  int WriteTestMode = 0;    // 1 dictation test, 0 dictation practice
  int ABStep = 0;           // presses of the A-B button since it was cleared
  bool PickReadSen = false; // a word mode asked for the sentence to be read
  int InputLoad = 0;        // 1 while a timing or batch-add dialog is open or a notebook reloads
  int TsRead = 0;           // 1 while the English voice speaks
  QString NoteCurrentBook;  // source book of the current notebook sentence
  // Settings slots: the English voice and its rate, the end of continuous full-text
  // play, the Chinese read-aloud switch and its repetitions, the volumes, continuous play.
  Loose TM2 = QStringLiteral("0");
  Loose TM3 = QStringLiteral("0");
  Loose TM10 = QStringLiteral("0");
  Loose TM13 = QStringLiteral("1");
  Loose TM14 = QStringLiteral("0");
  Loose TM15 = QStringLiteral("0");
  Loose TM16 = QStringLiteral("80");
  Loose TM17 = QStringLiteral("80");
  Loose TM24 = QStringLiteral("0");
  // The word labels of the current sentence.
  int SenWordCount = 0;          // tokens, words and separators
  int SenBlankCount = 0;         // word tokens
  float CaptionLineWidth = 0;    // twips of the caption words laid in one line
  int fwl = 390;                 // left margin of the sentence words, twips before DpiRatio
  qint32 WordColor = 255;        // new-word colour, RGB(255, 0, 0)
};

}  // namespace sundrel
