#pragma once
// Font-size stepping: one font step larger or smaller for the full-text page (with its
// text-recall rows and new-word list) and for the single-sentence panels, each laid out again
// afterwards, and the maintenance tool that gathers the word audio of a lesson into the copy
// folder. Nothing in the program calls these procedures; they are kept for the day a control
// offers them, and the tests run them on the real main window.

#include <QString>

namespace sundrel {

class App;

class FontStepping {
 public:
  explicit FontStepping(App& app) : app(app) {}

  // ---- Text-row relayout (text_row_relayout.cpp)
  // Lays the full-text page out again for the show-Chinese switch as it stands, then re-measures
  // and restacks every text-recall row for the fonts it now has, covers the rows again and gives
  // the focus back.
  void RelayoutTextRows();
  // The number of lines a row `width` twips wide takes at the wrap width `rowWidth`, with the 45 r
  // of slack the rows keep (`slack`); both operands are made whole, halves to even, before the
  // whole-number division. 1 when the division cannot be made.
  static int TextRowLines(float width, float slack, float rowWidth);

 private:
  void ApplyChineseDisplaySwitch();
  void StackTextRow(int row);

  App& app;
};

}  // namespace sundrel
