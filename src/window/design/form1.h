#pragma once
// The main window. It owns its controls and control arrays; the subsystems work on
// them through the App, the way the original's procedures work on the controls of the
// window they belong to. The design places are those of the window at 96 pixels per
// inch; start-up scales them by the screen's ratio.

#include <QPointer>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/drawn_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/lists.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/text_box.h"
#include "platform/controls/shape.h"
#include "platform/controls/tree_view.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "window/design/element_indexes.h"

#include <vector>

namespace sundrel {

class App;

class Form1 : public Form {
  Q_OBJECT

 public:
  explicit Form1(App& app);
  // Lets go of the note boxes' focus handlers first: a box losing the focus as the window goes
  // must not store a note into a program that is being taken down.
  ~Form1() override;

  void Form_Load() override;

  App& app;

  // Course tree and its pictures.
  ImageList ImageList1;
  TreeView* TreeView1 = nullptr;

  // Sentence study panel (mode 2).
  PictureBox* SenModePicture = nullptr;
  Label* SenEnglishTextLabel = nullptr;
  Label* SenChineseLabel = nullptr;

  // Title-bar buttons.
  CommandButton* ExitCommand = nullptr;

  // Label array of counters, captions and hidden state; element 0 is the template.
  ControlArray<Label, elements::Label1> Label1{"Label1"};

  // Counters kept in captions.
  Label* SenCountLabel = nullptr;
  Label* WordCountLabel = nullptr;
  Label* WriteCountLabel = nullptr;
  Label* BookLessonCountLabel = nullptr;

  // ---- Start-up, settings and study logs
  // The one-shot timer that finishes the first view once the load handler has returned.
  Timer* WinTimer = nullptr;
  // The typing boxes that open no edit menu on a right click.
  TextBox* CurrentWordWriteText = nullptr;  // sentence fill-in (mode 9)
  TextBox* WriteWordText = nullptr;         // dictation test (mode 4)
  TextBox* BackText = nullptr;              // reverse dictation (mode 11)
  // The new-word list panel; its height follows the screen's ratio. Its rows are drawn elements.
  DrawnPictureBox* WordListPicture = nullptr;
  // Icons whose pictures are loaded at start.
  DrawnArray<DrawnImage> WordReadImage{"WordReadImage"};  // template of the list rows' speaker
  DrawnArray<DrawnImage> WordAddImage{"WordAddImage"};    // template of the list rows' add icon
  // The thin separator under each row of the list; element 0 is the template and the header's.
  DrawnArray<DrawnLabel> WordLineLabel{"WordLineLabel"};
  // The new-word list's rows (element 0 each the hidden template) and their click targets, made
  // with the list (form1_word_list.cpp).
  DrawnArray<DrawnLabel> WordEnglishLabel{"WordEnglishLabel"};
  DrawnArray<DrawnLabel> WordPronLabel{"WordPronLabel"};
  DrawnArray<DrawnLabel> WordChineseLabel{"WordChineseLabel"};
  DrawnArray<DrawnLabel> EnglishClickLabel{"EnglishClickLabel"};
  DrawnArray<DrawnLabel> ChineseClickLabel{"ChineseClickLabel"};
  // The note box of sentence study.
  TextBox* SenNoteText = nullptr;
  // The dictation panels: free spelling (mode 7), fill-in dictation (mode 4), sentence
  // identification (mode 8), with what start-up sets on the free-spelling panel.
  Image* EnglishCheckImage = nullptr;
  Image* ChineseCheckImage = nullptr;
  Label* WriteSenEnglishLabel = nullptr;
  Label* WriteSenChineseLabel = nullptr;
  RichTextBox* RichTextBox2 = nullptr;
  // The five hint labels of the dictation modes.
  Label* CueChineseLabel = nullptr;
  Label* CueFristLabel = nullptr;
  Label* WordReadLabel = nullptr;
  Label* CuePronLabel = nullptr;
  Label* CueWordTextLabel = nullptr;
  // The dictionary box of the word-browsing panel.
  RichTextBox* RichTextBox5 = nullptr;

  // ---- Course library and lesson loading

  // Per-sentence controls, element i for sentence i (element 0 the template). They are drawn by
  // their pages, so that a long lesson builds in milliseconds.
  DrawnArray<DrawnLabel> BasicLabel{"BasicLabel"};  // hidden: the sentence records
  DrawnArray<DrawnLabel> Label2{"Label2"};          // hidden: every record while the view is filtered
  // Text-recall page (MainPicture): one row per sentence.
  DrawnArray<DrawnLabel> EnglishTextLabel{"EnglishTextLabel"};
  DrawnArray<DrawnTextBox> Text2{"Text2"};
  DrawnArray<DrawnLabel> ChineseTextLabel{"ChineseTextLabel"};
  DrawnArray<DrawnLabel> ChinesePointLabel{"ChinesePointLabel"};
  DrawnArray<DrawnLine> SenLine{"SenLine"};
  DrawnArray<DrawnImage> HornImage{"HornImage"};
  // Full-text page (AllWordMainPicture): per-sentence icons and labels, then the tokens: one per
  // piece of each sentence's English field and one end token per sentence, each with its underline.
  DrawnArray<DrawnImage> NoteImage{"NoteImage"};
  DrawnArray<DrawnImage> KeyImage{"KeyImage"};
  DrawnArray<DrawnLabel> SenNumLabel{"SenNumLabel"};
  DrawnArray<DrawnImage> AllVoiceImage{"AllVoiceImage"};
  DrawnArray<DrawnLabel> AllChineseLabel{"AllChineseLabel"};
  DrawnArray<DrawnLabel> CharLabel{"CharLabel"};
  DrawnArray<DrawnImage> LessonImage{"LessonImage"};  // the lesson pictures of the picture layout
  DrawnArray<DrawnLabel> AllWordTextLabel{"AllWordTextLabel"};
  DrawnArray<DrawnLine> AllWordLine{"AllWordLine"};
  // Segment bar of the video panel.
  DrawnArray<DrawnLabel> Label3{"Label3"};

  // Per-word labels of the single-sentence panels, grown to the longest sentence seen.
  DrawnArray<DrawnLabel> SenWordLabel{"SenWordLabel"};
  DrawnArray<DrawnLabel> RecordWordLabel{"RecordWordLabel"};
  DrawnArray<DrawnLabel> ClickWordLabel{"ClickWordLabel"};
  DrawnArray<DrawnLine> ClickWordLine{"ClickWordLine"};
  DrawnArray<DrawnLabel> WriteWordLabel{"WriteWordLabel"};
  DrawnArray<DrawnLine> WriteWordLine{"WriteWordLine"};
  DrawnArray<DrawnLabel> CurrentWordSenLabel{"CurrentWordSenLabel"};
  DrawnArray<DrawnLine> CurrentWordSenLine{"CurrentWordSenLine"};
  // The fill-in hints of the current word, auto-sized: 0 the whole word, 1 the meaning, 2 the
  // phonetic, 3 the first letters, 4 the reading flag (outside the row).
  ControlArray<Label> CurrentWordTextLabel{"CurrentWordTextLabel"};
  DrawnArray<DrawnLabel> OrderLabel{"OrderLabel"};
  DrawnArray<DrawnLine> OrderLine{"OrderLine"};
  DrawnArray<DrawnLabel> BackLabel{"BackLabel"};
  DrawnArray<DrawnLine> BackLine{"BackLine"};
  DrawnArray<DrawnLabel> ShowClickLabel{"ShowClickLabel"};

  // The panels the loader fills, hidden until their mode shows them (their own areas lay them out).
  PictureBox* TextModePicture = nullptr;     // mode 3: text recall
  PictureBox* TextPicture = nullptr;         // its viewport
  // The save reads the tops of the page and its thumb, so it must see when one is gone.
  QPointer<DrawnPictureBox> MainPicture;     // its scrolled page
  QPointer<Image> MoveImage;                 // its scroll thumb
  PictureBox* AllWordModePicture = nullptr;  // mode 1: full text
  PictureBox* AllWordTextPicture = nullptr;  // its viewport; its back colour is the page colour
  DrawnPictureBox* AllWordMainPicture = nullptr;
  Image* AllWordMoveImage = nullptr;
  DrawnPictureBox* VideoModePicture = nullptr;  // mode 5
  PictureBox* Picture8 = nullptr;               // its video area
  PictureBox* Picture4 = nullptr;               // its control bar
  CommandButton* VideoReadCommand = nullptr;
  CommandButton* VideoPauseCommand = nullptr;
  PictureBox* VoiceModePicture = nullptr;        // mode 6: word browsing
  PictureBox* ClickWordModePicture = nullptr;    // mode 8: sentence identification
  PictureBox* WriteWordModePicture = nullptr;    // mode 4: dictation test
  PictureBox* WriteModePicture = nullptr;        // mode 7: free spelling
  PictureBox* CurrentWordModePicture = nullptr;  // mode 9: sentence fill-in
  PictureBox* OrderModePicture = nullptr;        // mode 10: word ordering
  PictureBox* BackModePicture = nullptr;         // mode 11: reverse dictation
  PictureBox* Picture13 = nullptr;               // backup engine's video frame
  PictureBox* Picture12 = nullptr;               // its display window

  // Sentence stepping buttons of the panels, enabled and disabled at the lesson's ends.
  CommandButton* SenBackCommand = nullptr;
  CommandButton* SenNextCommand = nullptr;
  CommandButton* WordBackCommand = nullptr;
  CommandButton* WordNextCommand = nullptr;
  CommandButton* WriteSenBackCommand = nullptr;
  CommandButton* WriteSenNextCommand = nullptr;
  // Free spelling's hint buttons, never seen: F10 and F11 run their clicks.
  CommandButton* CueEnglishCommand = nullptr;
  CommandButton* CueChineseCommand = nullptr;
  // Free spelling's measuring labels: the template "w", then one per run of the sentence laid out.
  ControlArray<Label> Label4{"Label4"};
  ControlArray<CommandButton> WriteCommand{"WriteCommand"};

  // Typing boxes the loader empties.
  TextBox* WriteText = nullptr;
  ControlArray<TextBox, elements::Text1> Text1{"Text1"};

  // Bubbles and groups: 16 the full-text tip, 27 the dictation progress group, 55 the ordering score.
  ControlArray<PictureBox, elements::Picture7> Picture7{"Picture7"};
  PictureBox* ProgressPicture = nullptr;  // the progress bar of the dictation progress group
  PictureBox* WidthPicture = nullptr;     // its fill
  Image* ProgressImage = nullptr;
  ControlArray<Image, elements::IconImage> IconImage{"IconImage"};
  OptionButton* Option3 = nullptr;  // "备用引擎": selected while the backup playback engine is in use

  // One item per entry of the open book's results file.
  ListBox* List3 = nullptr;

  // ---- Current-sentence presentation
  // The study panels, one per mode, all in the place of the sentence panel (mode 2, above).
  PictureBox* Picture9 = nullptr;                // 5: the backup engine's display window
  PictureBox* MiniModePicture = nullptr;         // 12 the mini strip

  // The note panel Picture7(22): the note box.
  TextBox* AllNoteText = nullptr;

  // Sentence panel (2).
  PictureBox* NoneNotePicture = nullptr;  // "[点此添加注释]"
  Label* NoneNoteLabel = nullptr;  // the placeholder's caption
  Image* SenNoteCheckImage = nullptr;
  // The video control bar's subtitle check images (English, Chinese).
  Image* Image12 = nullptr;
  Image* Image13 = nullptr;
  CommandButton* SenBegainCommand = nullptr;  // end-of-lesson button over SenNextCommand
  CommandButton* Command2 = nullptr;          // first-sentence twin over SenBackCommand
  CommandButton* UserVoiceCommand = nullptr;
  CommandButton* RecordCommand = nullptr;
  CommandButton* RecordStopCommand = nullptr;
  CommandButton* ABReadCommand = nullptr;

  // Dictation test (4).
  PictureBox* WordCuePicture = nullptr;  // the hint panel
  Shape* Shape1 = nullptr;               // its outline, as wide as the panel
  ControlArray<PictureBox> CueOrderPicture{"CueOrderPicture"};  // 1-5: the hint rows
  ControlArray<Image> WordCueImage{"WordCueImage"};            // 1-5: the rows' click areas
  ControlArray<Image> Image3{"Image3"};                        // 0-4: the rows' badges
  Label* WriteWordChineseLabel = nullptr;
  Label* WrongCountLabel = nullptr;
  Label* NextCueCountLabel = nullptr;
  Label* WordCueCountLabel = nullptr;
  Label* SenFractionLabel = nullptr;

  // Video (5): the stepping buttons of its control bar.
  CommandButton* VideoBackCommand = nullptr;
  CommandButton* VideoNextCommand = nullptr;
  CommandButton* VideoBegainCommand = nullptr;

  // Word browsing (6).
  Label* VoiceEnglishTextLabel = nullptr;
  Label* VoiceChineseTextLabel = nullptr;
  ControlArray<CommandButton> VoiceModeCommand{"VoiceModeCommand"};

  // Free spelling (7).
  ControlArray<CommandButton> WriteModeCommand{"WriteModeCommand"};

  // Sentence identification by ear (8).
  Label* ClickWordChineseLabel = nullptr;
  CommandButton* WordBegainCommand = nullptr;
  ControlArray<CommandButton> ClickWordModeCommand{"ClickWordModeCommand"};

  // Sentence fill-in (9): new-word steps.
  Label* CurrentWordIndex = nullptr;
  CommandButton* Command1 = nullptr;  // next new word
  CommandButton* Command5 = nullptr;  // previous new word
  CommandButton* Command6 = nullptr;  // end button
  CommandButton* Command8 = nullptr;  // "读句"
  CommandButton* Command9 = nullptr;  // "填写"
  ControlArray<CommandButton> Command7{"Command7"};

  // Word ordering (10): the word bank.
  ControlArray<CommandButton> OrderModeCommand{"OrderModeCommand"};

  // Reverse dictation (11).
  ControlArray<CommandButton> BackModeCommand{"BackModeCommand"};

  // Mini strip (12).
  Label* MiniChineseTextLabel = nullptr;
  // The strip's word labels: element 0 is the template and the mini English font's master.
  DrawnArray<DrawnLabel> MiniEnglishTextLabel{"MiniEnglishTextLabel"};

  // The common-dialog control of the font and colour menus (the caption fonts' too).
  CommonDialog CommonDialog1;

  // Frames and covers of the panels.
  ControlArray<Shape, elements::ModeShape> ModeShape{"ModeShape"};

  // ---- The window's timers, all made by the timer area (form1_timers.cpp).
  // The repeat timers of the study modes (one-shot; their handlers belong to the stepping code)
  // and the single timers that carry one delayed action each.
  Timer* Timer3 = nullptr;   // mode 2
  Timer* Timer4 = nullptr;   // mode 4
  Timer* Timer5 = nullptr;   // mode 1
  Timer* Timer6 = nullptr;   // mode 8
  Timer* Timer7 = nullptr;   // mode 7
  Timer* Timer9 = nullptr;   // mode 10
  Timer* Timer10 = nullptr;  // mode 11
  Timer* Timer11 = nullptr;  // 1000 ms: pauses playback once a lesson has opened
  Timer* Timer12 = nullptr;  // mode 12
  Timer* Timer16 = nullptr;  // 300 ms: a held delete of fill-in dictation starts repeating
  Timer* Timer17 = nullptr;  // 50 ms: the held delete's repeat
  Timer* Timer18 = nullptr;  // 100 ms: the focus into the dictation typing box
  Timer* Timer19 = nullptr;  // modes 6 and 9: stand at the sentence's start
  Timer* Timer20 = nullptr;  // 10 ms: the automatic hints of fill-in dictation
  Timer* SetFocusTimer = nullptr;
  // The sentence-end watch (10 ms).
  Timer* ReadTimer = nullptr;

  // The delayed-action array Timer25, one slot per delayed action, all sharing one tick handler
  // (ModeControl::Timer25_Timer). TimerSlotTable gives every slot its interval and kind; it is
  // read once, when the slots are made. Only slots 11, 12 and 29 change their interval later.
  enum Timer25Slot : int {
    kFillInSentenceHint = 0,     // hold: the whole-sentence hint of fill-in dictation
    kByEarRevealOnDouble = 1,    // mode 8: uncover or cover the sentence after a double-click
    kSpare2 = 2,
    kReverseSentenceHint = 3,    // hold: the whole-sentence hint of reverse dictation
    kHideFirstNotices = 4,       // hides the first-sentence and first-word notices
    kVideoWindowBack = 5,        // puts the media-player window back in place
    kWordSoundOpen = 6,          // plays the current word
    kHideEndHints = 7,           // hides the end-of-lesson hints
    kFillInNextSentence = 8,     // the next-sentence button of a finished dictation sentence
    kBlankWordCurrent = 9,       // dictation: the current blank's word becomes the current word
    kHintWordReading = 10,       // reads the hinted word
    kNextWordReading = 11,       // word browsing: the next reading of the word
    kWordSentenceRepeat = 12,    // word browsing: the sentence read again
    kListSpeakerAtRest = 13,     // new-word list: the row's speaker back at rest
    kListHoverReading = 14,      // new-word list: reads the row the pointer rests on
    kSpellingNextRepeat = 15,    // free spelling: held next letter, every tick
    kSpellingDeleteRepeat = 16,  // free spelling: held delete, every tick
    kSpellingNextHold = 17,      // hold: starts kSpellingNextRepeat
    kSpellingDeleteHold = 18,    // hold: starts kSpellingDeleteRepeat
    kSpare19 = 19,
    kStudySecond = 20,           // one second of study time while the window has the focus
    kReadAloudSecond = 21,       // one second of read-aloud time while a recording plays
    kWholeLessonBack = 22,       // back to the whole lesson after an empty key-sentence view
    kVideoLayoutAgain = 23,      // the full-screen video laid out again
    kSpare24 = 24,
    kSpare25 = 25,
    kHideWordCard = 26,          // hides the word card
    kFirstSentencePlay = 27,     // the first sentence, played after it is shown
    kByEarRevealOnHold = 28,     // hold, mode 8: uncover or cover the sentence
    kByEarWordLoop = 29,         // mode 8: the clicked word read again
    kSpare30 = 30,
    kFillInFillHold = 31,        // hold: starts kFillInFillRepeat
    kFillInFillRepeat = 32,      // fill-in dictation: held fill, every tick
    kFitWordCard = 33,           // fits the word card to its contents
    kSpare34 = 34,
    kSpare35 = 35,
    kListWordToFillIn = 36,      // hold: word fill-in with a new-word list word
    kCardWordToFillIn = 37,      // hold: word fill-in with the word card's word
    kWordDictionary = 38,        // the dictionary entry of the current word
    kPageWordToBrowsing = 39,    // hold: word browsing with the pressed full-text word
    kListWordToBrowsing = 40,    // hold: word browsing with a new-word list word
    kCardWordToBrowsing = 41,    // hold: word browsing with the word card's word
    kCurrentWordToBrowsing = 42, // hold: word browsing with the current word
  };
  // One-shot: acts once per start. Hold: a one-shot that a mouse-down starts and its mouse-up stops.
  // Repeat: ticks until stopped. Spare: nothing starts it and its tick does nothing.
  enum class SlotKind { OneShot, Hold, Repeat, Spare };
  struct TimerSlotRow {
    Timer25Slot slot;
    int intervalMs;
    SlotKind kind;
  };
  static constexpr int kTimer25Count = 43;
  static constexpr TimerSlotRow TimerSlotTable[kTimer25Count] = {
      {kFillInSentenceHint, 300, SlotKind::Hold},      {kByEarRevealOnDouble, 200, SlotKind::OneShot},
      {kSpare2, 100, SlotKind::Spare},                 {kReverseSentenceHint, 300, SlotKind::Hold},
      {kHideFirstNotices, 1000, SlotKind::OneShot},    {kVideoWindowBack, 2000, SlotKind::OneShot},
      {kWordSoundOpen, 10, SlotKind::OneShot},         {kHideEndHints, 1500, SlotKind::OneShot},
      {kFillInNextSentence, 150, SlotKind::OneShot},   {kBlankWordCurrent, 300, SlotKind::OneShot},
      {kHintWordReading, 250, SlotKind::OneShot},      {kNextWordReading, 2000, SlotKind::OneShot},
      {kWordSentenceRepeat, 2000, SlotKind::OneShot},  {kListSpeakerAtRest, 150, SlotKind::OneShot},
      {kListHoverReading, 250, SlotKind::OneShot},     {kSpellingNextRepeat, 30, SlotKind::Repeat},
      {kSpellingDeleteRepeat, 30, SlotKind::Repeat},   {kSpellingNextHold, 300, SlotKind::Hold},
      {kSpellingDeleteHold, 300, SlotKind::Hold},      {kSpare19, 50, SlotKind::Spare},
      {kStudySecond, 1000, SlotKind::Repeat},          {kReadAloudSecond, 1000, SlotKind::Repeat},
      {kWholeLessonBack, 300, SlotKind::OneShot},      {kVideoLayoutAgain, 850, SlotKind::OneShot},
      {kSpare24, 500, SlotKind::Spare},                {kSpare25, 1000, SlotKind::Spare},
      {kHideWordCard, 200, SlotKind::OneShot},         {kFirstSentencePlay, 500, SlotKind::OneShot},
      {kByEarRevealOnHold, 400, SlotKind::Hold},       {kByEarWordLoop, 300, SlotKind::OneShot},
      {kSpare30, 1000, SlotKind::Spare},               {kFillInFillHold, 300, SlotKind::Hold},
      {kFillInFillRepeat, 50, SlotKind::Repeat},       {kFitWordCard, 1, SlotKind::OneShot},
      {kSpare34, 300, SlotKind::Spare},                {kSpare35, 1000, SlotKind::Spare},
      {kListWordToFillIn, 300, SlotKind::Hold},        {kCardWordToFillIn, 300, SlotKind::Hold},
      {kWordDictionary, 10, SlotKind::OneShot},        {kPageWordToBrowsing, 300, SlotKind::Hold},
      {kListWordToBrowsing, 300, SlotKind::Hold},      {kCardWordToBrowsing, 300, SlotKind::Hold},
      {kCurrentWordToBrowsing, 300, SlotKind::Hold},
  };
  // The word loop waits longer than its design interval once a word has sounded: every word-sound
  // end sets this just before starting the slot.
  static constexpr int kByEarWordLoopAfterWordMs = 700;
  std::vector<Timer*> Timer25;

  // Flags the timers' actions share with the panels that start them.
  // A word-step key or the held fill or delete button of fill-in dictation is repeating; the
  // automatic hints wait for its release.
  bool WordStepHeld = false;
  // 1 from a key release to the next Right or F8: a held key crosses a sentence's end only once.
  int KeyReleased = 0;
  // 1 during a key press (the hint panel of reverse dictation goes under the answer box), 0
  // after a click on a hidden word (under that word).
  int BackCueAnchor = 0;
  bool RecallAllShown = false;  // mode 8: no word of the sentence is covered any more
  // Word browsing: the word whose readings PlayStateNum counts.
  QString PlayStateWord;

  // ---- Playback and stepping
  // Sentence panel's play button.
  CommandButton* SenPlayCommand = nullptr;

  // The playback engine: "默认引擎" (seconds) or "备用引擎" (milliseconds).
  OptionButton* Option4 = nullptr;

  // The dictation results panel.
  PictureBox* ResultsPicture = nullptr;

  // Full-text and text-view pages, as far as the automatic advance scrolls them.
  CommandButton* AllWordUpCommand = nullptr;
  CommandButton* AllWordDownCommand = nullptr;

  // ---- Video control bar and the sentence panel's clicks (form1_panel_clicks.cpp)
  // The bar's replay button: the current sentence once from its start; its right button opens
  // the speed menu.
  CommandButton* VideoPlayCommand = nullptr;

  // ---- Text pages' scroll bars, the sentence panel's Chinese switch and the own-voice
  // buttons' companions (form1_text_page.cpp)
  // The text-recall page's scroll bar (inside TextPicture) and its reset button "重置"; the
  // full-text page's track. IconImage(9)/(10) and (12)/(11) end the full-text and text-recall
  // scroll-bar columns while a page needs no bar.
  CommandButton* UpCommand = nullptr;
  CommandButton* DownCommand = nullptr;
  CommandButton* ResetCommand = nullptr;
  // The text-recall panel's settings button "设置", left of the reset button; it opens
  // "英汉互译设置" (form1_text_recall.cpp).
  CommandButton* OptionCommand = nullptr;
  Image* VScrollImage = nullptr;
  Image* AllWordVScrollImage = nullptr;
  // Sentence panel: the switch of the Chinese line and the note box, and its caption "中文".
  Image* SenChineseCheckImage = nullptr;
  Label* SenShowChineseLabel = nullptr;
  // Word-browsing panel: "循环对比", enabled by the first stop of an own-voice recording.
  CommandButton* RepeatCommand = nullptr;

  // Hidden rich-text controls through which the data files pass.
  RichTextBox* SetRichTextBox = nullptr;
  RichTextBox* LessonRichTextBox = nullptr;
  RichTextBox* BookListRichTextBox = nullptr;
  RichTextBox* LessonResultsRichTextBox = nullptr;
  RichTextBox* RichTextBox1 = nullptr;

  // ---- Study-mode tabs, focus holders and the video preview (form1_tabs.cpp)
  // TabImage(m) is the tab of study mode m (1..11); the tabs of modes 4, 7 and 11 lie on one
  // place. Each tab's caption is an element of Label1, the selected tab is marked by
  // ModeShape(18), ModeShape(27) and IconImage(16), and IconImage(20) stands in the place of
  // the video tab while the lesson is not a video lesson.
  ControlArray<Image> TabImage{"TabImage"};
  // Hidden focus holders whose key handlers scroll the full-text page (Combo2) and the
  // text-recall page (Combo1).
  ComboBox* Combo1 = nullptr;
  ComboBox* Combo2 = nullptr;
  // The video preview at the top of the left column, with its backdrop Label1(51).
  PictureBox* Picture6 = nullptr;
  // The status strip, hidden: no study mode shows it. It keeps the full-text panel's left edge.
  PictureBox* Picture1 = nullptr;
  // 100 ms after a resize: the media-player window shown or hidden again.
  Timer* Timer8 = nullptr;

  // ---- The window frame (form1_frame.cpp): title buttons, resize handles, the top-right strip.
  // MaxCommand and NormalCommand share one place; exactly one of them shows.
  CommandButton* MiniCommand = nullptr;
  CommandButton* MaxCommand = nullptr;
  CommandButton* NormalCommand = nullptr;
  Label* MiniLabel = nullptr;  // "迷你模式" in the top-right strip Picture7(7)
  // The skin: FaceImage the title strip (it moves the window), Image14 the right edge, Image5 the
  // bottom edge (both hidden while a resize lasts), Image9 (1) the resize grip and (2) the
  // top-right piece; Image10 the panels' settings icons.
  // Image8 the left edge, Image6 the divider beside the left column, Image9 (0) the bottom-left
  // piece. Element 0 of each tile array is the template the layout pass copies.
  ControlArray<Image> FaceImage{"FaceImage"};
  ControlArray<Image> Image8{"Image8"};
  ControlArray<Image> Image14{"Image14"};
  ControlArray<Image> Image5{"Image5"};
  ControlArray<Image> Image6{"Image6"};
  ControlArray<Image> Image9{"Image9"};
  // The support link in the bottom bar, beside the version label Label1(52).
  Label* mailLabel = nullptr;
  ControlArray<Image> Image10{"Image10"};

  // ---- Statistics panel (form1_statistics.cpp)
  // Picture7(46) holds the grid of the study figures in Frame1(1) and the rating stars
  // IconImage(39..53) in Frame1(2); its cells are elements of Label1, its buttons Command12(26)
  // and (27) close it, (28) shows the scoring rule; Picture7(21) is the tip box under a star.
  ControlArray<PictureBox, elements::Frame1> Frame1{"Frame1"};
  ControlArray<CommandButton, elements::Command12> Command12{"Command12"};
  // Hidden holders of the level captions: 0 the current word's, 1 to 3 a phrase's parts'.
  ControlArray<Label> Label7{"Label7"};

  // ---- Fill-in dictation's typing bubbles and the results panel (form1_dictation.cpp)
  // Picture7(37) holds the rewrite icon IconImage(23); Label1(59) measures the typed text.
  // ResultsPicture holds the lesson page (List1 undone, List2 done
  // sentences) and the book page Picture7(9) (List3 finished, List4 unfinished lessons, the bar
  // BookProgressPicture with its fill BookWidthPicture); Option2 and Option1 choose the page.
  ListBox* List1 = nullptr;
  ListBox* List2 = nullptr;
  ListBox* List4 = nullptr;
  OptionButton* Option1 = nullptr;  // "本册成绩"
  OptionButton* Option2 = nullptr;  // "本课成绩"
  ControlArray<CommandButton> ResultsSetCommand{"ResultsSetCommand"};
  PictureBox* BookProgressPicture = nullptr;
  PictureBox* BookWidthPicture = nullptr;
  Label* WriteLessonCountLabel = nullptr;
  RichTextBox* ClearRichTextBox = nullptr;

  // ---- The full-text page's show-Chinese switch and the sentence tip box (form1_full_text_page.cpp)
  // The switch of the page's bottom row, "   显示中文句子" with its check picture (the text-style
  // menu is the same switch); the tip box Picture7(49) holds the words SenTipLabel(1..), element 0
  // their template.
  Label* AllChineseCheckLabel = nullptr;
  Image* AllChineseCheckImage = nullptr;
  ControlArray<Label> SenTipLabel{"SenTipLabel"};

 private:
  // The window's design, one function per area, each in its own file
  // (form1_<area>.cpp), so that an area's controls are created where they are kept.
  void CreateControls();
  void CreateStartUpControls();   // settings, study logs, counters of start-up
  void CreateLibraryControls();   // course tree, lesson loading, per-sentence controls
  void CreateSentenceControls();  // current-sentence panels and word labels
  void CreateHintPanel();         // the dictation modes' hint panel, its rows and labels
  void CreatePlaybackControls();  // players and stepping buttons
  void CreateTimers();            // every timer of the window and what its tick runs
  void CreatePanelClickControls();  // the video bar's replay button and tip, the bar's and sentence panel's clicks
  void CreateVideoPanelControls();  // the subtitle check images and the video surfaces' mouse
  void CreateTabControls();       // mode tabs, focus holders, video preview
  void CreateFrameControls();     // title buttons, resize handles, skin, the frame's mouse events
  void CreatePanelFrameControls();  // the panels' frames and their bottom hint rows
  void CreateNotebookPanelControls();  // the notebook rename panel
  void CreateStatisticsControls();  // the statistics panel, its grid and stars
  void CreateTextPageControls();  // text pages' scroll bars, Chinese switch, own-voice buttons
  void CreateWordLevelControls();  // the level captions and the panels' star icons and exam tags
  void CreateWordListControls();  // the new-word list's row templates, header and reset strip
  // ---- Settings menus: the panels' right buttons and the play buttons open Form2's menus.
  void ConnectMenuOpeners();
  void CreateDictationControls();  // fill-in dictation's bubbles, the results panel, the mode-4 keys
  void CreateSpellingControls();  // free spelling's and reverse dictation's rows, bubbles and events
  void CreateWordPanelControls();  // the word panels' buttons, bubbles and tags (modes 6 and 9)
  void ConnectWordPanels();        // the word panels' events and their keys
  void CreateFullTextPageControls();  // the show-Chinese switch, its hint, the tip box; the page's events
  void CreateFullTextClickControls();  // the page's first-run tips, the bubble's text, the list's strips
  void ConnectFullTextClicks();    // the page's and the new-word list's mouse events
  void CreateExerciseControls();   // ordering's and by-ear's buttons, bubbles and results panel
  void ConnectExercisePanels();    // the ordering and by-ear panels' events
  void ConnectTextRecall();        // the text-recall rows', page's and settings button's events
};

}  // namespace sundrel
