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

  // ---- Lesson loading (added)
  bool CurrentKeyMode = false;  // the key-sentence view reloads from the text it was given
  QString LastSen;              // source of the notebook sentence whose recording is open
  QString NoteCurrentBook;      // source book of the current notebook sentence
  int ClickMode = 1;            // text-recall cover: 1 Chinese, 2 English, 3 both
  QString WindowsMode = QStringLiteral("0");  // "1" maximised
  int CurrentVideoSize = 2;     // video size step kept between runs
  int VideoSizeIndex = 1;       // video size step of the open lesson, 1 to 4
  qint32 SenColor = 10551295;   // key-sentence highlight, RGB(255, 255, 160)
  qint32 WordColor = 255;       // new-word colour, RGB(255, 0, 0)
  QString TM18 = QStringLiteral("0");  // "1" once the missing-recording notice was shown
  QString TM25 = QStringLiteral("1");  // key-sentence highlighting, "0" off
  int SpellBoxLetterCount = 0;  // letters shown in the word-browse spelling box
  int LastHoverWordRow = 0;     // new-word list row last read aloud on hover
  int FullTextHoverCount = 0;   // mouse moves over the full-text page since the tree's last
  int TextPanelHoverCount = 0;  // mouse moves over the lesson-text panels since the tree's last
};

}  // namespace sundrel
