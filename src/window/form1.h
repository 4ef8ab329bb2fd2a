#pragma once
// The main window. It owns its controls and control arrays; the subsystems work on
// them through the App, the way the original's procedures work on the controls of the
// window they belong to. The design places are those of the window at 96 pixels per
// inch; start-up scales them by the screen's ratio.

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image_list.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tree_view.h"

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
