#pragma once
// The main window's public variables: the state every window of the program reads and
// writes directly. It is one plain struct, owned by the App, so that it exists before
// the main window loads and tests can set it up without windows.
//
// Variables that the original holds as loose values (a setting restored as a text and
// later set from a menu as a number) are `Loose`: nothing = 0 = "", and "80" == 80.
// The rest have the type of what they hold: whole numbers for indexes, counts and
// switches, `double` for seconds and other numbers with fractions, `bool` for the
// flags (the original's -1/0 truth values), `qint32` for colour numbers, `QString` for
// texts. Names are the program's own, misspellings included, so that every subsystem
// refers to one thing by one name. The comment after a variable gives the settings
// field that keeps it between runs, where there is one.

#include <QString>
#include <vector>
#include <array>

#include "platform/loose.h"
#include "modes/study_mode.h"

namespace sundrel {

struct SharedState {
  // ---- Course position and books
  int NodeIndex = 0;            // field 0: the selected lesson node of the course tree
  QString CurrentBook;          // the book of the open lesson (text of its book node)
  int LessonIndex = 0;          // lesson number in CurrentBook, from 1
  QString BookName;             // the book whose lesson nodes the tree builder is adding
  QString BookListData;         // the title list last read by the tree builder
  QString LessonResultsData;    // the current book's results file
  int ShowLessonMode = 0;       // field 40: 0 all sentences, 1 a filtered view
  bool CurrentKeyMode = false;  // the filtered view reloads from the text it holds
  QString GetCurrentPath;       // audio or video file (or address) of the open lesson
  QString LastSen;              // source of the notebook sentence whose audio is open
  QString NoteCurrentBook;      // source book of the current notebook sentence
  Loose NoteLessonIndex;        // source lesson of the current notebook sentence
  int NoteBookIndex = 0;        // field 57: current notebook 1 to 10
  QString DownLoadIndex;        // download code of CurrentBook
  QString DownLoadNoteIndex;    // download code of the notebook sentence's source book
  int LessonNum = 0;            // lesson counter of clearing a whole book's results
  QString GraLesson;            // field 109: the last opened grammar topic

  // ---- Current sentence and lesson size
  int f = 0;                    // the current sentence, from 1
  Loose S1, S2;                 // start and end of the current sentence (or A-B points)
  Loose S3, S4;                 // its note and its dictation-done flag
  int AllSenCount = 0;          // sentences of the loaded lesson or of the filtered view
  int LastSenCount = 0;         // elements of the per-sentence arrays loaded so far
  int AllWordCount = 0;         // full-text tokens of the loaded lesson
  int LastWordCount = 0;        // elements of the full-text token array loaded so far
  int SenWordCount = 0;         // word labels of the current sentence
  double ReadInterval = 0;      // length of the current sentence in ms, capped at 20000
  int CurrentReadCount = 0;     // readings of the current sentence since it started
  double GetCurrentPosition = 0;  // last playback position read from the engine

  // ---- Study mode and pacing
  StudyMode ModeIndex = StudyMode::None;  // field 2: the study mode 1 to 12
  Loose WriteMode;              // field 32: dictation panel 1, 2 or 5
  Loose ClickMode;              // field 7: text recall cover style 1, 2 or 3
  int PlayMode = 0;             // field 24: sentence study advance, 0 manual, 1 automatic
  int MiniNextLesson = 0;       // field 48: mini mode at the lesson end
  int WordReadCount = 0;        // field 67: word browsing, readings of each word
  bool WordAutoMode = false;    // field 66: word browsing goes on by itself
  int PlayStateNum = 0;         // readings of the current word in word browsing
  // Read counts (0, 1, 2, 3, 5, 8, 10 or 20) and pause codes of the study modes.
  int AllReadCount = 0;         // field 13, mode 1
  int SenReadCount = 0;         // field 9, mode 2
  int WriteReadCount = 0;       // field 11, mode 4
  int RecordReadCount = 0;      // field 69, mode 6 sentences
  int PenReadCount = 0;         // field 17, mode 7
  int ClickReadCount = 0;       // field 15, mode 8
  int OrderReadCount = 0;       // field 35, mode 10
  int BackReadCount = 0;        // field 37, mode 11
  int MiniReadCount = 0;        // field 42, mode 12
  int Timer5Interval = 0;       // field 14, mode 1
  int Timer3Interval = 0;       // field 10, mode 2
  int Timer4Interval = 0;       // field 12, mode 4
  int RecordInterval = 0;       // field 70, mode 6 sentences
  int Timer7Interval = 0;       // field 18, mode 7
  int Timer6Interval = 0;       // field 16, mode 8
  int Timer9Interval = 0;       // field 36, mode 10
  int Timer10Interval = 0;      // field 38, mode 11
  int Timer12Interval = 0;      // field 43, mode 12

  // ---- Display switches and colours (1 shown, 0 hidden unless said otherwise)
  Loose AllChineseCheck;        // field 6: full text with Chinese lines (1) or English only (0)
  int SenChineseCheck = 0;      // field 19, mode 2
  int ClickChineseCheck = 0;    // field 20, mode 8
  int WordChineseCheck = 0;     // field 21, mode 4
  int WriteEnglishCheck = 0;    // field 22, mode 7
  int WriteChineseCheck = 0;    // field 23, mode 7
  int GetChineseCheck = 0;      // field 58, mode 9
  int OrderChineseCheck = 0;    // field 59, mode 10
  int BackChineseCheck = 0;     // field 60, mode 11
  int VideoEnglishCheck = 0;    // field 25, mode 5 English subtitle
  int VideoChineseCheck = 0;    // field 26, mode 5 Chinese subtitle
  int MiniShowChinese = 0;      // field 44: mini mode Chinese, inverted (0 shown, 1 hidden)
  Loose WindowsMode;            // field 5: "1" maximised, "0" normal
  qint32 SenColor = 0;          // field 39: key-sentence highlight colour
  qint32 WordColor = 0;         // field 27: new-word colour
  qint32 LastWordColor = 0;     // through TM30: new-word colour to restore
  qint32 ToolColor = 0;         // field 104: word marking colour in word browsing
  int WinOrder = 0;             // 1 when the font "微软雅黑" is installed
  int fwl = 390;                 // left margin (twips) of the first word in the sentence panels

  // ---- Dictation, hints and ordering
  Loose SetFraction;            // field 8: pass mark 60 to 100
  int WriteTestMode = 0;        // field 41: 0 practice, 1 test
  Loose AutoCueMode;            // field 55: automatic hints 1 on, 0 off
  int CueOrderMode = 0;         // field 61: hint order 1 or 2
  Loose ah1, ah2, ah3, ah4, ah5;  // the step of each hint, from CueOrderMode
  int wnt = 0;                  // letters the letters hint shows
  int wnp = 0;                  // the first-letter cue of sentence fill-in was asked for
  int pmk = 0;                  // hint chosen in the word hint pop-up menu
  int pmo = 0;                  // step of the sequential hint of sentence fill-in
  QString LastWord;             // the word last clicked for a hint
  QString LastBack;             // the same for reverse dictation
  double OrderRightRes = 0;     // through TM26: pass standard of word ordering in percent

  // ---- Words and word state
  QString CurrentWord;          // the current word: lookup, hints and reading
  int CurrentWriteIndex = 0;    // the current word among the sentence's word labels
  int SenCurrentWord = 0;       // the sentence word last clicked or hovered
  int AllCurrentWord = 0;       // the current full-text token
  int nzc = 0;                  // the full-text word label last pressed
  QString WordData;             // the whole word library
  QString WordMid;              // the word library entry last found
  QString CurrentDic;           // the word whose dictionary entry is shown
  QString CurrentWordCut;       // the part of a phrase under the pointer on the word card
  QString CurrentWordLevel;     // caption of the word-level tag last clicked
  int WordStudyIndex = 0;       // field 62: new-word list study mode 0 to 3
  int CloseWord = 0;            // field 63: new-word list 1 hidden, 0 shown
  int ViewMode = 0;             // where the selection came from: 1 the page, 2 the list
  bool SenSetWord = false;      // Ctrl held: the next click toggles a mark (sentence panels)
  int AllSetWord = 0;           // the same for the full-text page (-1 set, 0 clear)
  int CtrlDown = 0;             // Ctrl was the last key pressed (-1 set, 0 clear): Ctrl+F9
  bool MenuWordSen = false;     // the word-in-sentence tip was opened from a menu
  bool WordEditMode = false;    // the word card is being edited or a phrase lookup is open
  // While the view is filtered: element i is the Label2 index of filtered sentence i.
  std::vector<int> FilteredSourceIndex;
  int FullSenCount = 0;         // while filtered: the whole lesson's sentences, Label2(1..FullSenCount)
  bool WordPessMode = false;    // a word or the word card is being pressed
  bool ski = false;             // a full-text word label is pressed
  bool ClickWordRead = false;   // sentence identification: a clicked word is being read
  Loose DicIndex;               // field 108: web dictionary 0 to 3
  int SpellRevealCount = 0;     // letters revealed in the word-browsing typing box
  int ParseTokenIndex = 0;      // the dictation word pointer: token that ParseSenWord reads
  QString ParsedBaseForm;       // the base form ParseSenWord found
  // Shift is held: a word press copies its sentence into the notebook (the word panels' NoteSetWord).
  bool ShiftDown = false;

  // ---- Statistics and dates
  double StudyTime = 0;         // field 73: total study seconds
  double SpokenTime = 0;        // field 74: total read-aloud seconds
  double SpokenNum = 0;         // field 75: total sentence readings
  double TodayStudyTime = 0;    // field 84
  double TodaySpokenTime = 0;   // field 85
  QString LastDate;             // field 79: today, short date form with "-" for "/"
  Loose FristDay;               // field 86: the first day of use
  Loose StudyDate;              // days of use, counting the first day as 1
  QString StudyLogData;         // the whole study log SETTING\StudyData.dat
  QString WordStudyLogData;     // the whole word study log SETTING\WordData.dat

  // ---- Video, speech, playback and recording
  double VideoLeft = 0, VideoTop = 0, VideoWidth = 0, VideoHeight = 0;  // player in the video window
  int VideoSizeIndex = 0;       // current video size step 1 to 4
  int CurrentVideoSize = 0;     // field 105: the video size step kept between runs
  bool VideoWrite = false;      // the mouse is down on the video or the caption bar
  int WmpEnable = 0;            // 1 when the media-player control could be created
  int TsRead = 0;               // 1 while the English voice speaks
  bool NoteReadSen = false;     // a sentence is being played on request
  bool PickReadSen = false;     // the next self-built sentence may be spoken
  int InputLoad = 0;            // 1 while the voice-timing or batch-add dialog is open
  int RecordMode = 0;           // field 49: own-voice record engine 1 or 2

  // ---- Self-built books
  QString NewBook1 = QStringLiteral("[自建]课本1");  // through TM6
  QString NewBook2 = QStringLiteral("[自建]课本2");  // through TM7
  QString NewBook3 = QStringLiteral("[自建]课本3");  // through TM8
  int PickNode1 = 0, PickNode2 = 0, PickNode3 = 0;  // base nodes of the self-built books
  QString PickBook = QStringLiteral("[自建]课本1");  // through TM4: book of the add dialog
  int PickIndex = 1;            // through TM1: lesson of the add dialog, from 1

  // ---- Screen
  int DPI = 0;                  // logical pixels per inch, 0 when the screen reports none
  // 1440 / DPI / 15. It stays 1 when the screen reports no DPI, so designed sizes hold.
  float DpiRatio = 1.0f;

  // ---- Settings slots TM1 to TM42 (fields 110 to 151: slot n in field 109 + n)
  Loose TM1, TM2, TM3, TM4, TM5, TM6, TM7, TM8, TM9, TM10, TM11, TM12, TM13, TM14;
  Loose TM15, TM16, TM17, TM18, TM19, TM20, TM21, TM22, TM23, TM24, TM25, TM26, TM27, TM28;
  Loose TM29, TM30, TM31, TM32, TM33, TM34, TM35, TM36, TM37, TM38, TM39, TM40, TM41, TM42;
  // Slot n (1 to 42); nullptr for any other n.
  Loose* TM(int n);

  // ---- Main-window values named by several parts of the program
  int SavedSenIndex = 0;        // field 1: the sentence kept for restoring
  Loose PlaybackEngineSetting;  // field 33: 2 default engine, 1 backup engine
  Loose SenNumberMode;          // field 34: sentence numbers on the full-text page
  int StartCount = 0;           // field 46: program starts
  Loose ReservedField45;        // field 45: no option; written back as read
  Loose ReservedField47;        // field 47: no option; written back as read
  int CueStep = 0;              // step 0 to 6 of the sequential word hint
  int SenBlankCount = 0;        // words of the current sentence that start with a letter
  int CurrentBlankIndex = 0;    // word label of the blank being typed
  int HintWordIndex = 0;        // word label whose hint panel is open (dictation, identification)
  int BackPointIndex = 0;       // word label under the pointer in reverse dictation
  int BackPointMode = 0;        // the reverse-dictation pointer mode is on
  int InputMethodCode = 0;      // how the last word of the sentence was completed
  QString LastSenActionText;    // "返回首句" or "进入下一课"

  // ---- Start-up and lesson-loader switches
  int LessonLoadSwitch = 0;     // 2 from start: the loader's download and further branch stay off
  int LastLoadNode = 0;         // the node of the last loaded lesson
  // The mode of the last tab click, where the word views return (start-up's WordPanelReturnMode).
  StudyMode TabModeIndex = StudyMode::None;
  StudyMode VideoLayoutMark = StudyMode::None;  // the mode the window-size logic watches when video mode is left
  QString FilmCourseList;       // the catalogue's film courses, each enclosed in "$"
  StudyMode LastModeIndex = StudyMode::None;  // the mode mini mode returns to when it closes

  // ---- Lesson loading (added)
  int LastHoverWordRow = 0;     // new-word list row last read aloud on hover
  int FullTextHoverCount = 0;   // mouse moves over the full-text page since the tree's last
  int TextPanelHoverCount = 0;  // mouse moves over the lesson-text panels since the tree's last
  // ---- Current sentence (added)
  // Positions (from 1) of the first eight "#" of the current record; 0 for one that is missing.
  int SepPos1 = 0, SepPos2 = 0, SepPos3 = 0, SepPos4 = 0, SepPos5 = 0, SepPos6 = 0, SepPos7 = 0, SepPos8 = 0;
  bool HeldRepeatFlag = false;
  int PickedWordIndex = 0;
  int RevealedLetterCount = 0;
  float SenTextWidth = 0, WriteLineWidth = 0;
  // The end token of the sentence before the current one on the full-text page (0 for sentence 1).
  int PrevEndToken = 0;
  // Ordering (10): current slot, wrong clicks, bank label under the pointer, score of the sentence.
  int OrderSlotIndex = 0, OrderWrongClicks = 0, HoverBankIndex = 0;
  double OrderSenScore = 0;
  // Reverse dictation (11): letters put into BackText by "\" or a click since it was last
  // emptied; the word last clicked (also recall).
  int BackFillCount = 0;
  Loose LastBackClick;
  // Free-spelling check: scan position, letters matched, wrong-letter flag.
  int SpellMismatchPos = 0, SpellLetterCount = 0;
  bool SpellChecked = false;
  int ABPressCount = 0;         // presses of the A-B button since it was last put at rest
  int HoverLabelIndex = 0;      // the sentence panel's word the pointer was over last
  // Start and end that the sentence-timing panel takes as the record's own, in seconds.
  Loose TimingOldStart, TimingOldEnd;
  // The records that merging the current sentence with its neighbours writes.
  QString NextMergeRecord, LastMergeRecord;
  // Ending of the completion message at the last new word.
  QString LastWordActionText;
  // ---- Playback and stepping (added)
  float CaptionLineWidth = 0;  // twips of the caption words laid in one line
  // ---- Mode switching (added)
  // ---- Layout (added)
  int NewWordRowCount = 0;     // rows of the new-word list, counted by its builder
  // ---- Current word and word panels (added)
  // Where ParseSenWord found token ParseTokenIndex: the positions (from 1) of the "^" before and
  // after it and the text between them; its base form is ParsedBaseForm. All empty (0, "") when
  // the record has no such word token.
  int TokenStart = 0, TokenEnd = 0;
  QString TokenText;
  int AllWordIndex = 0;         // full-text token of the current word of new-word navigation
  int AltDown = 0;              // Alt was the last key pressed (-1 set, 0 clear)
  // ---- The new-word list (added)
  QString WordListCache;        // the last build's rows, "$" word "[" phonetic "]" meaning "$" ...
  int ListWordIndex = 0;        // the new-word list row last pressed or chosen for a hover read
  // ---- Full-text clicks and the new-word list's rows (added)
  int LastHoverIndex = 0;       // the word label the pointer last moved over, whichever array
};

inline Loose* SharedState::TM(int n) {
  static constexpr std::array<Loose SharedState::*, 42> kSlots = {
      &SharedState::TM1,  &SharedState::TM2,  &SharedState::TM3,  &SharedState::TM4,  &SharedState::TM5,
      &SharedState::TM6,  &SharedState::TM7,  &SharedState::TM8,  &SharedState::TM9,  &SharedState::TM10,
      &SharedState::TM11, &SharedState::TM12, &SharedState::TM13, &SharedState::TM14, &SharedState::TM15,
      &SharedState::TM16, &SharedState::TM17, &SharedState::TM18, &SharedState::TM19, &SharedState::TM20,
      &SharedState::TM21, &SharedState::TM22, &SharedState::TM23, &SharedState::TM24, &SharedState::TM25,
      &SharedState::TM26, &SharedState::TM27, &SharedState::TM28, &SharedState::TM29, &SharedState::TM30,
      &SharedState::TM31, &SharedState::TM32, &SharedState::TM33, &SharedState::TM34, &SharedState::TM35,
      &SharedState::TM36, &SharedState::TM37, &SharedState::TM38, &SharedState::TM39, &SharedState::TM40,
      &SharedState::TM41, &SharedState::TM42};
  if (n < 1 || n > 42) return nullptr;
  return &(this->*kSlots[n - 1]);
}

}  // namespace sundrel
