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

  // ---- Current sentence (added)
  // Positions (from 1) of the first eight "#" of the current record; 0 for one that is missing.
  int SepPos1 = 0, SepPos2 = 0, SepPos3 = 0, SepPos4 = 0, SepPos5 = 0, SepPos6 = 0, SepPos7 = 0, SepPos8 = 0;
  // The current sentence's length in milliseconds (at most 20000), for the length-based pauses.
  double ReadInterval = 0;
  // The stored pause choice (IntervalCode) of each repeating mode: 12, 6, 11, 10, 4, 8, 2, 1, 7.
  double Timer12Interval = 0, RecordInterval = 0, Timer10Interval = 0, Timer9Interval = 0, Timer4Interval = 0,
         Timer6Interval = 0, Timer3Interval = 0, Timer5Interval = 0, Timer7Interval = 0;
  // Each mode's Chinese line: 0 hidden, any other value shown (modes 2, 4, 7, 8, 9, 10, 11).
  int SenChineseCheck = 0, WordChineseCheck = 0, WriteChineseCheck = 0, ClickChineseCheck = 0,
      GetChineseCheck = 0, OrderChineseCheck = 0, BackChineseCheck = 0;
  int WriteEnglishCheck = 0;  // free spelling shows the English line (1) or its letter mask (0)
  int WriteTestMode = 0;      // dictation practice (0) or test (1)
  int AutoCueMode = 0;        // automatic hints of dictation practice
  int MiniNextLesson = 0;     // at a lesson's end the mini mode loops (0) or goes on through the book (1)
  int ViewMode = 0;           // 1 a sentence chosen on a page, 2 from the new-word list
  bool PickReadSen = false;
  bool HeldRepeatFlag = false;
  bool WordEditMode = false;
  int PickedWordIndex = 0;
  QString LastWord, LastBack;
  int RevealedLetterCount = 0;
  int CueStep = 0;
  int CurrentBlankIndex = 0;
  float SenWrapWidth = 0, WriteWrapWidth = 0;
  // The end token of the sentence before the current one on the full-text page (0 for sentence 1).
  int PrevEndToken = 0;
  // Tokens of the current sentence, and its word tokens (the ordering slots and the word bank).
  int SenWordCount = 0, SenBlankCount = 0;
  // Ordering (10): current slot, wrong clicks, bank label under the pointer, score of the sentence.
  int OrderSlotIndex = 0, OrderWrongClicks = 0, HoverBankIndex = 0;
  double OrderSenScore = 0;
  // Reverse dictation (11): pointed word, letters revealed; the word last clicked (also recall).
  int BackPointIndex = 0, BackFillCount = 0;
  Loose LastBackClick;
  // Free-spelling check: scan position, letters matched, wrong-letter flag.
  int SpellMismatchPos = 0, SpellLetterCount = 0;
  bool SpellChecked = false;
  int ABPressCount = 0;
  // Start and end that the sentence-timing panel takes as the record's own, in seconds.
  Loose TimingOldStart, TimingOldEnd;
  // The records that merging the current sentence with its neighbours writes.
  QString NextMergeRecord, LastMergeRecord;
  // Endings of the completion messages at the last sentence and the last new word.
  QString LastSenActionText, LastWordActionText;
  // The notebook sentence's source and the source last opened.
  QString NoteCurrentBook, NoteLessonIndex, LastSen;
};

}  // namespace sundrel
