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
#include "platform/controls/tree_view.h"
#include "platform/timer.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "platform/controls/tree_view.h"
#include "platform/timer.h"

#include <vector>

#include <array>

namespace sundrel {

class App;

class Form1 : public Form {
  Q_OBJECT

 public:
  explicit Form1(App& app);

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
  ControlArray<Label> Label1{"Label1"};

  // Counters kept in captions.
  Label* SenCountLabel = nullptr;
  Label* WordCountLabel = nullptr;
  Label* WriteCountLabel = nullptr;
  Label* BookLessonCountLabel = nullptr;

  // ---- Start-up, settings and study logs (more members below this line)
  // The one-shot timer that finishes the first view once the load handler has returned.
  Timer* WinTimer = nullptr;
  // The typing boxes that open no edit menu on a right click.
  TextBox* CurrentWordWriteText = nullptr;  // sentence fill-in (mode 9)
  TextBox* WriteWordText = nullptr;         // dictation test (mode 4)
  TextBox* BackText = nullptr;              // reverse dictation (mode 11)
  // The new-word list panel; its height follows the screen's ratio.
  PictureBox* WordListPicture = nullptr;
  // Icons whose pictures are loaded at start.
  ControlArray<Image> WordReadImage{"WordReadImage"};  // template of the list rows' speaker
  ControlArray<Image> WordAddImage{"WordAddImage"};    // template of the list rows' add icon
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

  // ---- Course library and lesson loading (more members below this line)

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
  DrawnArray<DrawnLabel> AllWordTextLabel{"AllWordTextLabel"};
  DrawnArray<DrawnLine> AllWordLine{"AllWordLine"};
  // Segment bar of the video panel.
  DrawnArray<DrawnLabel> Label3{"Label3"};

  // Per-word labels of the single-sentence panels, grown to the longest sentence seen.
  ControlArray<Label> SenWordLabel{"SenWordLabel"};
  ControlArray<Label> RecordWordLabel{"RecordWordLabel"};
  ControlArray<Label> ClickWordLabel{"ClickWordLabel"};
  ControlArray<Line> ClickWordLine{"ClickWordLine"};
  ControlArray<Label> WriteWordLabel{"WriteWordLabel"};
  ControlArray<Line> WriteWordLine{"WriteWordLine"};
  ControlArray<Label> CurrentWordSenLabel{"CurrentWordSenLabel"};
  ControlArray<Line> CurrentWordSenLine{"CurrentWordSenLine"};
  ControlArray<Label> OrderLabel{"OrderLabel"};
  ControlArray<Line> OrderLine{"OrderLine"};
  ControlArray<Label> BackLabel{"BackLabel"};
  ControlArray<Line> BackLine{"BackLine"};
  ControlArray<Label> ShowClickLabel{"ShowClickLabel"};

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

  // Sentence stepping buttons of the panels, enabled and disabled at the lesson's ends.
  CommandButton* SenBackCommand = nullptr;
  CommandButton* SenNextCommand = nullptr;
  CommandButton* WordBackCommand = nullptr;
  CommandButton* WordNextCommand = nullptr;
  CommandButton* WriteSenBackCommand = nullptr;
  CommandButton* WriteSenNextCommand = nullptr;
  ControlArray<CommandButton> WriteCommand{"WriteCommand"};

  // Typing boxes the loader empties.
  TextBox* WriteText = nullptr;
  ControlArray<TextBox> Text1{"Text1"};

  // Bubbles and groups: 16 the full-text tip, 27 the dictation progress group, 55 the ordering score.
  ControlArray<PictureBox> Picture7{"Picture7"};
  PictureBox* ProgressPicture = nullptr;  // the progress bar of the dictation progress group
  PictureBox* WidthPicture = nullptr;     // its fill
  Image* ProgressImage = nullptr;
  ControlArray<Image> IconImage{"IconImage"};
  OptionButton* Option3 = nullptr;  // "备用引擎": selected while the backup playback engine is in use

  // One item per entry of the open book's results file.
  ListBox* List3 = nullptr;

  // ---- Current-sentence presentation (more members below this line)
  // The study panels, one per mode, all in the place of the sentence panel (mode 2, above).
  PictureBox* Picture9 = nullptr;                // 5: the backup engine's display window
  PictureBox* MiniModePicture = nullptr;         // 12 the mini strip

  // Full-text page (1): one token per piece of every sentence, each with its underline (the lesson
  // loader creates the elements), and the note box.
  TextBox* AllNoteText = nullptr;
  // Text view (3): the underline of each sentence row.

  // Sentence panel (2).
  PictureBox* NoneNotePicture = nullptr;  // "[点此添加注释]"
  Label* NoneNoteLabel = nullptr;  // the placeholder's caption
  Image* SenNoteCheckImage = nullptr;
  CommandButton* SenBegainCommand = nullptr;  // end-of-lesson button over SenNextCommand
  CommandButton* Command2 = nullptr;          // first-sentence twin over SenBackCommand
  CommandButton* UserVoiceCommand = nullptr;
  CommandButton* RecordCommand = nullptr;
  CommandButton* RecordStopCommand = nullptr;
  CommandButton* ABReadCommand = nullptr;

  // Dictation test (4).
  PictureBox* WordCuePicture = nullptr;  // the hint panel
  Label* WriteWordChineseLabel = nullptr;
  Label* WrongCountLabel = nullptr;
  Label* NextCueCountLabel = nullptr;
  Label* WordCueCountLabel = nullptr;
  Label* SenFractionLabel = nullptr;
  // Text boxes: 0 and 1 the sentence-timing panel, 2 the dictation whole-sentence box.

  // Video (5): one segment per sentence under the video area (the loader creates them).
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
  ControlArray<CommandButton> Command7{"Command7"};

  // Word ordering (10): the word bank.
  ControlArray<CommandButton> OrderModeCommand{"OrderModeCommand"};

  // Reverse dictation (11).
  ControlArray<CommandButton> BackModeCommand{"BackModeCommand"};

  // Mini strip (12).
  Label* MiniChineseTextLabel = nullptr;

  // Bubbles, notices and covers of every panel; frames; icons.
  ControlArray<Shape> ModeShape{"ModeShape"};

  // Engine panel: selected while the backup engine is active.

  // The repeat timers of the study modes (one-shot; their handlers belong to the stepping code),
  // the delayed actions that a sentence change starts, and the delayed-action array (by slot).
  Timer* Timer3 = nullptr;   // mode 2
  Timer* Timer4 = nullptr;   // mode 4
  Timer* Timer5 = nullptr;   // mode 1
  Timer* Timer6 = nullptr;   // mode 8
  Timer* Timer7 = nullptr;   // mode 7
  Timer* Timer9 = nullptr;   // mode 10
  Timer* Timer10 = nullptr;  // mode 11
  Timer* Timer12 = nullptr;  // mode 12
  Timer* Timer19 = nullptr;  // modes 6 and 9: stand at the sentence's start
  Timer* SetFocusTimer = nullptr;
  std::vector<Timer*> Timer25;

  // The single-sentence panels, one per study mode, hidden until their mode shows them.

  // One element per token of the current sentence (element 0 the template), grown to the
  // longest sentence seen and never shrunk.
  // The word bank of word ordering: entry k holds the k-th word of the sentence.

  // Bubbles and marks: 12 the engine panel, 16 the full-text tip, 35 and 42 the
  // sentence-finished marks of dictation and reverse dictation, 39 the A-B hint.
  // Icons: 28 the key-sentence icon after the last word of the sentence panel.

  // ---- Playback, stepping and timers (more members below this line)

  // Sentence panel buttons: first, previous, next sentence, play, A-B repeat.
  CommandButton* SenPlayCommand = nullptr;
  // The previous and next buttons of the other panels, switched as two sets with those of
  // the sentence panel: free spelling, identification by ear, dictation (elements 1 and 2).

  // The playback engine: "默认引擎" (seconds) or "备用引擎" (milliseconds).
  OptionButton* Option4 = nullptr;

  // Video panel: its play and pause buttons are shown one at a time.

  // The dictation results panel.
  PictureBox* ResultsPicture = nullptr;

  // Full-text and text-view pages, as far as the automatic advance scrolls them.
  CommandButton* AllWordUpCommand = nullptr;
  CommandButton* AllWordDownCommand = nullptr;

  // The sentence-end watch (10 ms) and the repeat timers of the study modes.
  Timer* ReadTimer = nullptr;
  // The array of deferred-action timers, slots 0 to 42.

  // Hidden rich-text controls through which the data files pass.
  RichTextBox* SetRichTextBox = nullptr;
  RichTextBox* LessonRichTextBox = nullptr;
  RichTextBox* BookListRichTextBox = nullptr;
  RichTextBox* LessonResultsRichTextBox = nullptr;
  RichTextBox* RichTextBox1 = nullptr;

 private:
  // The window's design, one function per area, each in its own file
  // (form1_<area>.cpp), so that an area's controls are created where they are kept.
  void CreateControls();
  void CreateStartUpControls();   // settings, study logs, counters of start-up
  void CreateLibraryControls();   // course tree, lesson loading, per-sentence controls
  void CreateSentenceControls();  // current-sentence panels and word labels
  void CreatePlaybackControls();  // players, timers and stepping buttons
};

}  // namespace sundrel
