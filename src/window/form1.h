#pragma once
// The main window. It owns its controls and control arrays; the subsystems work on
// them through the App, the way the original's procedures work on the controls of the
// window they belong to. The design places are those of the window at 96 pixels per
// inch; start-up scales them by the screen's ratio.

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/text_box.h"
#include "platform/controls/tree_view.h"
#include "platform/timer.h"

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
  // One hidden label per sentence holding its record.
  ControlArray<Label> BasicLabel{"BasicLabel"};
  // Per-sentence English and Chinese lines of the text pages.
  ControlArray<Label> EnglishTextLabel{"EnglishTextLabel"};
  ControlArray<Label> ChineseTextLabel{"ChineseTextLabel"};

  // Counters kept in captions.
  Label* SenCountLabel = nullptr;
  Label* WordCountLabel = nullptr;
  Label* WriteCountLabel = nullptr;
  Label* BookLessonCountLabel = nullptr;

  // ---- Start-up, settings and study logs (more members below this line)

  // ---- Course library and lesson loading (more members below this line)

  // ---- Current-sentence presentation (more members below this line)

  // The single-sentence panels, one per study mode, hidden until their mode shows them.
  PictureBox* VoiceModePicture = nullptr;        // mode 6: word browsing
  PictureBox* ClickWordModePicture = nullptr;    // mode 8: sentence identification by ear
  PictureBox* WriteWordModePicture = nullptr;    // mode 4: dictation test
  PictureBox* WriteModePicture = nullptr;        // mode 7: free spelling
  PictureBox* CurrentWordModePicture = nullptr;  // mode 9: sentence fill-in
  PictureBox* OrderModePicture = nullptr;        // mode 10: word ordering
  PictureBox* BackModePicture = nullptr;         // mode 11: reverse dictation

  // One element per token of the current sentence (element 0 the template), grown to the
  // longest sentence seen and never shrunk.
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
  // The word bank of word ordering: entry k holds the k-th word of the sentence.
  ControlArray<Label> ShowClickLabel{"ShowClickLabel"};

  // Bubbles and marks: 12 the engine panel, 16 the full-text tip, 35 and 42 the
  // sentence-finished marks of dictation and reverse dictation, 39 the A-B hint.
  ControlArray<PictureBox> Picture7{"Picture7"};
  // Icons: 28 the key-sentence icon after the last word of the sentence panel.
  ControlArray<Image> IconImage{"IconImage"};

  // ---- Playback, stepping and timers (more members below this line)

  // Sentence panel buttons: first, previous, next sentence, play, A-B repeat.
  CommandButton* SenBegainCommand = nullptr;
  CommandButton* SenBackCommand = nullptr;
  CommandButton* SenNextCommand = nullptr;
  CommandButton* SenPlayCommand = nullptr;
  CommandButton* ABReadCommand = nullptr;
  // The previous and next buttons of the other panels, switched as two sets with those of
  // the sentence panel: free spelling, identification by ear, dictation (elements 1 and 2).
  CommandButton* WriteSenBackCommand = nullptr;
  CommandButton* WriteSenNextCommand = nullptr;
  CommandButton* WordBackCommand = nullptr;
  CommandButton* WordNextCommand = nullptr;
  ControlArray<CommandButton> WriteCommand{"WriteCommand"};
  TextBox* WriteText = nullptr;  // the free-spelling typing box

  // The playback engine: "默认引擎" (seconds) or "备用引擎" (milliseconds).
  OptionButton* Option4 = nullptr;
  OptionButton* Option3 = nullptr;

  // Video panel: its play and pause buttons are shown one at a time.
  PictureBox* VideoModePicture = nullptr;
  CommandButton* VideoReadCommand = nullptr;
  CommandButton* VideoPauseCommand = nullptr;

  // The dictation results panel.
  PictureBox* ResultsPicture = nullptr;

  // Full-text and text-view pages, as far as the automatic advance scrolls them.
  PictureBox* AllWordModePicture = nullptr;
  PictureBox* AllWordTextPicture = nullptr;  // the viewport; its back colour is the theme background
  PictureBox* AllWordMainPicture = nullptr;  // the page
  Image* AllWordMoveImage = nullptr;         // the page's scroll thumb
  CommandButton* AllWordUpCommand = nullptr;
  CommandButton* AllWordDownCommand = nullptr;
  ControlArray<Label> AllWordTextLabel{"AllWordTextLabel"};
  ControlArray<Line> AllWordLine{"AllWordLine"};
  PictureBox* MainPicture = nullptr;  // the text-view page
  Image* MoveImage = nullptr;         // its scroll thumb

  // The sentence-end watch (10 ms) and the repeat timers of the study modes.
  Timer* ReadTimer = nullptr;
  Timer* Timer3 = nullptr;   // mode 2
  Timer* Timer4 = nullptr;   // mode 4
  Timer* Timer5 = nullptr;   // mode 1
  Timer* Timer6 = nullptr;   // mode 8
  Timer* Timer7 = nullptr;   // mode 7
  Timer* Timer9 = nullptr;   // mode 10
  Timer* Timer10 = nullptr;  // mode 11
  Timer* Timer12 = nullptr;  // mode 12
  // The array of deferred-action timers, slots 0 to 42.
  std::array<Timer*, 43> Timer25{};
  Timer* SetFocusTimer = nullptr;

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
