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
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "platform/controls/tree_view.h"
#include "platform/timer.h"

#include <vector>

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
  // The study panels, one per mode, all in the place of the sentence panel (mode 2, above).
  PictureBox* AllWordModePicture = nullptr;      // 1 full text
  PictureBox* AllWordTextPicture = nullptr;      // 1: the page's viewport; its back colour is the page colour
  PictureBox* TextModePicture = nullptr;         // 3 text view
  PictureBox* TextPicture = nullptr;             // 3: the viewport; its width gives the line widths
  PictureBox* WriteWordModePicture = nullptr;    // 4 dictation test
  PictureBox* VideoModePicture = nullptr;        // 5 video or audio playback
  PictureBox* Picture4 = nullptr;                // 5: the control bar
  PictureBox* Picture8 = nullptr;                // 5: the video area
  PictureBox* Picture9 = nullptr;                // 5: the backup engine's display window
  PictureBox* VoiceModePicture = nullptr;        // 6 word browsing
  PictureBox* WriteModePicture = nullptr;        // 7 free spelling
  PictureBox* ClickWordModePicture = nullptr;    // 8 sentence identification by ear
  PictureBox* CurrentWordModePicture = nullptr;  // 9 sentence fill-in
  PictureBox* OrderModePicture = nullptr;        // 10 word ordering
  PictureBox* BackModePicture = nullptr;         // 11 reverse dictation
  PictureBox* MiniModePicture = nullptr;         // 12 the mini strip

  // Full-text page (1): one token per piece of every sentence, each with its underline (the lesson
  // loader creates the elements), and the note box.
  ControlArray<Label> AllWordTextLabel{"AllWordTextLabel"};
  ControlArray<Line> AllWordLine{"AllWordLine"};
  TextBox* AllNoteText = nullptr;
  // Text view (3): the underline of each sentence row.
  ControlArray<Line> SenLine{"SenLine"};

  // Sentence panel (2).
  ControlArray<Label> SenWordLabel{"SenWordLabel"};
  TextBox* SenNoteText = nullptr;
  PictureBox* NoneNotePicture = nullptr;  // "[点此添加注释]"
  Image* SenNoteCheckImage = nullptr;
  CommandButton* SenBackCommand = nullptr;
  CommandButton* SenNextCommand = nullptr;
  CommandButton* SenBegainCommand = nullptr;  // end-of-lesson button over SenNextCommand
  CommandButton* Command2 = nullptr;          // first-sentence twin over SenBackCommand
  CommandButton* UserVoiceCommand = nullptr;
  CommandButton* RecordCommand = nullptr;
  CommandButton* RecordStopCommand = nullptr;
  CommandButton* ABReadCommand = nullptr;

  // Dictation test (4).
  TextBox* WriteWordText = nullptr;
  PictureBox* WordCuePicture = nullptr;  // the hint panel
  Label* WriteWordChineseLabel = nullptr;
  Label* WrongCountLabel = nullptr;
  Label* NextCueCountLabel = nullptr;
  Label* WordCueCountLabel = nullptr;
  Label* SenFractionLabel = nullptr;
  ControlArray<CommandButton> WriteCommand{"WriteCommand"};
  // Text boxes: 0 and 1 the sentence-timing panel, 2 the dictation whole-sentence box.
  ControlArray<TextBox> Text1{"Text1"};

  // Video (5): one segment per sentence under the video area (the loader creates them).
  ControlArray<Label> Label3{"Label3"};
  CommandButton* VideoBackCommand = nullptr;
  CommandButton* VideoNextCommand = nullptr;
  CommandButton* VideoBegainCommand = nullptr;

  // Word browsing (6).
  Label* VoiceEnglishTextLabel = nullptr;
  Label* VoiceChineseTextLabel = nullptr;
  ControlArray<CommandButton> VoiceModeCommand{"VoiceModeCommand"};

  // Free spelling (7).
  Label* WriteSenEnglishLabel = nullptr;
  Label* WriteSenChineseLabel = nullptr;
  RichTextBox* RichTextBox2 = nullptr;
  TextBox* WriteText = nullptr;
  Image* EnglishCheckImage = nullptr;
  Image* ChineseCheckImage = nullptr;
  CommandButton* WriteSenBackCommand = nullptr;
  CommandButton* WriteSenNextCommand = nullptr;
  ControlArray<CommandButton> WriteModeCommand{"WriteModeCommand"};

  // Sentence identification by ear (8).
  Label* ClickWordChineseLabel = nullptr;
  CommandButton* WordBackCommand = nullptr;
  CommandButton* WordNextCommand = nullptr;
  CommandButton* WordBegainCommand = nullptr;
  ControlArray<CommandButton> ClickWordModeCommand{"ClickWordModeCommand"};

  // Sentence fill-in (9): new-word steps.
  TextBox* CurrentWordWriteText = nullptr;
  Label* CurrentWordIndex = nullptr;
  CommandButton* Command1 = nullptr;  // next new word
  CommandButton* Command5 = nullptr;  // previous new word
  CommandButton* Command6 = nullptr;  // end button
  ControlArray<CommandButton> Command7{"Command7"};

  // Word ordering (10): the word bank.
  ControlArray<Label> ShowClickLabel{"ShowClickLabel"};
  ControlArray<CommandButton> OrderModeCommand{"OrderModeCommand"};

  // Reverse dictation (11).
  TextBox* BackText = nullptr;
  ControlArray<CommandButton> BackModeCommand{"BackModeCommand"};

  // Mini strip (12).
  Label* MiniChineseTextLabel = nullptr;

  // Bubbles, notices and covers of every panel; frames; icons.
  ControlArray<PictureBox> Picture7{"Picture7"};
  ControlArray<Shape> ModeShape{"ModeShape"};
  ControlArray<Image> IconImage{"IconImage"};

  // Engine panel: selected while the backup engine is active.
  OptionButton* Option3 = nullptr;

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

  // ---- Playback, stepping and timers (more members below this line)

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
