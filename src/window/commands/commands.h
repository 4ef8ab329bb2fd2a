#pragma once
// Commands, keyboard shortcuts and help texts.

#include <QString>

#include "modes/study_mode.h"

namespace sundrel {

class App;
class PictureBox;

class Commands {
 public:
  explicit Commands(App& app) : app(app) {}

  // ---- The panels' settings icons (settings_icons.cpp)
  // A click on Image10(index) pops the panel's settings menu up at the pointer; for the full-text
  // icon the key-sentence item first names what it will do for the current sentence. Nothing
  // else changes: playback goes on and the focus stays.
  void Image10_Click(int index);

  // ---- The keyboard (word_keys.cpp)
  // The main window sees every key before the focused control and never consumes it. A key press
  // runs the rows of the key's block in table order, each testing the state as it is when it runs,
  // then the steps that follow every key; a release clears the modifier flags.
  void Form_KeyDown(int keyCode, int shift);
  void Form_KeyUp(int keyCode, int shift);
  // The go-on step: the next sentence, or at the last one the first sentence or the next lesson.
  void GoOn();
  // Ctrl+F9: normal and slow speed swap; every speed menu shows the new one.
  void SpeedToggle();

  // ---- The label links (label_commands.cpp)
  // A click on Label1(index): help links, masks and Chinese-line pairs, the level tags, the word
  // panel's lines, the engine switch, the timing panel's expander. Any other index does nothing.
  void Label1_Click(int index);
  // Pauses playback and shows the help box of study mode `mode` (1, 4, 7, 9, 11).
  void ShowModeHelp(StudyMode mode);

  // ---- The icon array IconImage (icon_images.cpp): one handler per event for every icon; each acts
  // for its listed indexes only and does not look at the button (x, y: twips in the icon).
  void IconImage_MouseDown(int index, float x, float y);
  void IconImage_MouseMove(int index, int button, float x, float y);
  void IconImage_MouseUp(int index);
  void IconImage_DblClick(int index);

  // ---- Press, hover and release of Label1 (label_presses.cpp); its clicks are Label1_Click.
  void Label1_MouseDown(int index, float x, float y);
  void Label1_MouseMove(int index, int button, float x, float y);
  void Label1_MouseUp(int index);

  // ---- The picture-box array Picture7 (floating_panels.cpp): one handler per event for every
  // panel; each acts for its listed indexes only.
  void Picture7_Click(int index);
  void Picture7_MouseDown(int index, int button, float x, float y);
  void Picture7_MouseMove(int index, int button, float x, float y);
  // The floating panels (design::IsMovablePanel): the left button drags them by their background
  // (or a title strip), and 300r of each stays inside the window.
  void FloatingPanel_MouseDown(float x, float y);
  void FloatingPanel_MouseMove(PictureBox& panel, int button, float x, float y);

  // ---- The panel buttons (panel_buttons.cpp)
  // A click on Command12(index): the one dispatch of every panel's buttons; 15 to 22 go to the
  // timing panel, an index without a command does nothing.
  void Command12_Click(int index);
  // A click on the sentence panel's Chinese line: the card, the line and the note box hidden, the
  // placeholder line Label1(114) shown.
  void SenChineseLabel_Click();

  // ---- The sentence timing panel Picture7(20) (timing_panel.cpp)
  // Command12(15..22): 16-19 step a box by 0.1 s, 20 plays with the box times and stores them,
  // 21 stores them, 22 closes the panel, 15 shifts every sentence from the current one to the last.
  void TimingCommand(int index);
  // The box text plus `delta` seconds, written as the panel writes numbers.
  static QString SteppedTime(const QString& box, double delta);
  // Fields 3 and 4 of sentence `sentence` from the start and end boxes (their numbers, so that
  // nothing typed can split the record).
  void StoreSenTimes(int sentence);
  // A press on "开始点：" (Label1(124)) or "结束点：" (123): the engine's position in seconds into the
  // start or end box, both stored, the lesson saved, the focus back. Any other index does nothing.
  void TimingLabel_MouseDown(int index);

 private:
  void BatchShift();

  App& app;
};

}  // namespace sundrel
