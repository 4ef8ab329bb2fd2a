#pragma once
// The main window. It owns its controls and control arrays; the subsystems work on
// them through the App, the way the original's procedures work on the controls of the
// window they belong to. The design places are those of the window at 96 pixels per
// inch; start-up scales them by the screen's ratio.

#include <QPointer>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/text_box.h"
#include "platform/controls/tree_view.h"
#include "platform/timer.h"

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
  // The one-shot timer that finishes the first view once the load handler has returned.
  Timer* WinTimer = nullptr;
  // The typing boxes that open no edit menu on a right click.
  TextBox* CurrentWordWriteText = nullptr;  // sentence fill-in (mode 9)
  TextBox* WriteWordText = nullptr;         // dictation test (mode 4)
  TextBox* BackText = nullptr;              // reverse dictation (mode 11)
  TextBox* WriteText = nullptr;             // free spelling (mode 7)
  ControlArray<TextBox> Text1{"Text1"};     // 2 and 3: the typing boxes of word browsing
  ControlArray<TextBox> Text2{"Text2"};     // the text-view rows; 0 is the template
  // The new-word list panel; its height follows the screen's ratio.
  PictureBox* WordListPicture = nullptr;
  // Icons whose pictures are loaded at start.
  ControlArray<Image> IconImage{"IconImage"};          // 14, 31, 33
  ControlArray<Image> WordReadImage{"WordReadImage"};  // template of the list rows' speaker
  ControlArray<Image> WordAddImage{"WordAddImage"};    // template of the list rows' add icon
  ControlArray<Image> HornImage{"HornImage"};          // the text-view rows' speaker icons
  // The text-view page (MainPicture scrolls inside TextPicture), its scroll thumb and the
  // note box of sentence study. The save reads the two tops.
  PictureBox* TextPicture = nullptr;
  QPointer<PictureBox> MainPicture;
  QPointer<Image> MoveImage;
  TextBox* SenNoteText = nullptr;
  // The dictation panels: free spelling (mode 7), fill-in dictation (mode 4), sentence
  // identification (mode 8), with what start-up sets on the free-spelling panel.
  PictureBox* WriteModePicture = nullptr;
  PictureBox* WriteWordModePicture = nullptr;
  PictureBox* ClickWordModePicture = nullptr;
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
  // The full-text page and the arrays of its first row.
  PictureBox* AllWordTextPicture = nullptr;
  PictureBox* AllWordMainPicture = nullptr;
  ControlArray<Label> AllWordTextLabel{"AllWordTextLabel"};
  ControlArray<Image> AllVoiceImage{"AllVoiceImage"};
  ControlArray<Label> SenNumLabel{"SenNumLabel"};
  // The word-browsing panel (mode 6) and its dictionary box.
  PictureBox* VoiceModePicture = nullptr;
  RichTextBox* RichTextBox5 = nullptr;
  // Panels of the Picture7 array; 20 is the sentence timing panel.
  ControlArray<PictureBox> Picture7{"Picture7"};
  // Timers of the study modes that start-up arms.
  Timer* SetFocusTimer = nullptr;  // 500 ms: focus to the mode's input control
  Timer* Timer11 = nullptr;        // 1000 ms: pauses playback once more (mode 9)
  Timer* Timer19 = nullptr;        // 50 ms: rests the player at the sentence start (mode 6)

  // ---- Course library and lesson loading (more members below this line)

  // ---- Current-sentence presentation (more members below this line)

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
