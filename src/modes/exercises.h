#pragma once
// Word ordering, text recall, sentence identification and word browsing.

#include "modes/logging.h"

namespace sundrel {

class App;

class Exercises {
 public:
  explicit Exercises(App& app) : app(app) {}

  // Sets the hint line of the text-recall panel (comes with text recall).
  void ClickText() { qCDebug(lcModes) << "Exercises::ClickText: not built yet"; }

  // Covers the Chinese lines of the text-recall rows (comes with text recall).
  void PointChinese() { qCDebug(lcModes) << "Exercises::PointChinese: not built yet"; }

  // Covers the English lines of the text-recall rows (comes with text recall).
  void PointEnglish() { qCDebug(lcModes) << "Exercises::PointEnglish: not built yet"; }

  // Covers both lines of the text-recall rows (comes with text recall).
  void PointEnglishChinese() { qCDebug(lcModes) << "Exercises::PointEnglishChinese: not built yet"; }
  // Scrolls the text-view page to the current sentence; comes with the text-view page.
  // A-B repeat: the first step takes point A, the second point B, later steps retake B.
  void hms() { qCDebug(lcModes) << "Exercises::hms: not built yet"; }
  // Sentence identification by ear: covers every word of the sentence again.
  void ClickModeRest() { qCDebug(lcModes) << "Exercises::ClickModeRest: not built yet"; }
  // Word ordering: makes the next empty slot current, or ends the sentence with its score.
  void OrderNextWord() { qCDebug(lcModes) << "Exercises::OrderNextWord: not built yet"; }
  // Word ordering: refreshes the results panel for the current sentence.
  void OrderRes() { qCDebug(lcModes) << "Exercises::OrderRes: not built yet"; }
  // Text view: scrolls the page so that the current sentence is in view.
  void ScrollTextToCurrent() { qCDebug(lcModes) << "Exercises::ScrollTextToCurrent: not built yet"; }
  // Will sort the word bank ShowClickLabel(1 .. SenBlankCount) by the chosen order and lay
  // it out under the ordering slots.
  void ShowClickSet() { qCDebug(lcModes) << "Exercises::ShowClickSet: not built yet"; }
  // Word browsing: once the sentence has been read its count of times, moves on to the next new
  // word when automatic word advance is on; otherwise nothing.
  void WordNextSen();
  // The word-browse spelling box Text1(3) (other elements are not its): every change checks the
  // typed word against the shown one; Enter goes back to the tab's mode, Space on a word spelled
  // right and "\" or a release then move on, or reveal one more letter.
  void Text1_Change(int index);
  void Text1_KeyPress(int index, int& keyAscii);
  void Text1_MouseUp(int index);
  // A word of the panel's sentence released: it becomes the current word, read and looked up.
  void RecordWordLabel_MouseUp(int index, int button);
  void RecordWordLabel_MouseMove();
  // The dictionary box takes the focus without a caret while no word is being edited; the card goes.
  void RichTextBox5_MouseMove();

 private:
  void PlaySpellingSound(const char* name);
  bool SpelledRight() const;
  void SpellingMoveOn();
  void SpellingOneMoreLetter();

  App& app;
};

}  // namespace sundrel
