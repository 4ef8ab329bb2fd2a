#pragma once
// Dictation modes, hints and scoring.

namespace sundrel {

class App;

class Dictation {
 public:
  explicit Dictation(App& app) : app(app) {}

  // Reverse dictation: moves the pointer to the next word still hidden, or ends the sentence.
  void FindNextBack() {}
  // Fill-in dictation: moves the typing box onto the first blank, or completes the sentence.
  void GotoNextBlank() {}
  // Puts the five hint labels back to their placeholders "(F1)" to "(F5)".
  void SetCueStart() {}
  // Places the beginner tip bubbles of fill-in dictation.
  void SetUseNum() {}
  // Sets the texts of the fill-in dictation completion bubble.
  void SetWritePicture() {}
  // Free spelling: puts the letter mask of the English line into its label and rich-text view.
  void SetWriteSenEnglishLabel() {}
  // Free spelling: lays out the panel's words within WriteWrapWidth (mode 7 only).
  void SplitWriteSentence() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
