#pragma once
// Word ordering, text recall, sentence identification and word browsing.

namespace sundrel {

class App;

class Exercises {
 public:
  explicit Exercises(App& app) : app(app) {}

  // Sets the hint line of the text-recall panel (comes with text recall).
  void ClickText() {}

  // Covers the Chinese lines of the text-recall rows (comes with text recall).
  void PointChinese() {}

  // Covers the English lines of the text-recall rows (comes with text recall).
  void PointEnglish() {}

  // Covers both lines of the text-recall rows (comes with text recall).
  void PointEnglishChinese() {}
  // Scrolls the text-view page to the current sentence; comes with the text-view page.
  // Sentence identification by ear: covers every word of the sentence again.
  void ClickModeRest() {}
  // Word ordering: makes the next empty slot current, or ends the sentence with its score.
  void OrderNextWord() {}
  // Word ordering: refreshes the results panel for the current sentence.
  void OrderRes() {}
  // Text view: scrolls the page so that the current sentence is in view.
  void ScrollTextToCurrent() {}
  // Will sort the word bank ShowClickLabel(1 .. SenBlankCount) by the chosen order and lay
  // it out under the ordering slots.
  void ShowClickSet() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
