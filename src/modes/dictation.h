#pragma once
// Dictation modes, hints and scoring.

#include "modes/logging.h"

namespace sundrel {

class App;

class Dictation {
 public:
  explicit Dictation(App& app) : app(app) {}

  // Lays out the dictation progress group from its count label (comes with dictation).
  void PlaceDictationProgress() { qCDebug(lcModes) << "Dictation::PlaceDictationProgress: not built yet"; }
  // When ModeIndex is a dictation mode (4, 7 or 11), replaces it by the mode WriteMode
  // names (1: 7, 2: 4, 5: 11), hides the tabs of the other two dictation modes and shows
  // that mode's panel. The variant menus follow when those are built.
  void ApplyWriteMode();
  // The reverse-dictation prompts for the pointer mode BackPointMode.
  void BackCaption();
  // Lays out the button row of the fill-in dictation panel for practice or test; the row
  // comes with the dictation panel.
  void SetModeCommand() { qCDebug(lcModes) << "Dictation::SetModeCommand: not built yet"; }
  // The letter mask of the current English sentence (every letter a to z and A to Z
  // replaced by "_") in WriteSenEnglishLabel and RichTextBox2.
  void SetWriteSenEnglishLabel();
  // Reverse dictation: moves the pointer to the next word still hidden, or ends the sentence.
  void FindNextBack() { qCDebug(lcModes) << "Dictation::FindNextBack: not built yet"; }
  // Fill-in dictation: moves the typing box onto the first blank, or completes the sentence.
  void GotoNextBlank() { qCDebug(lcModes) << "Dictation::GotoNextBlank: not built yet"; }
  // Puts the five hint labels back to their placeholders "(F1)" to "(F5)".
  void SetCueStart() { qCDebug(lcModes) << "Dictation::SetCueStart: not built yet"; }
  // Gives the five hint rows and icons the width of the hint panel (comes with dictation).
  void SetOrderWidth() { qCDebug(lcModes) << "Dictation::SetOrderWidth: not built yet"; }
  // Places the beginner tip bubbles of fill-in dictation.
  void SetUseNum() { qCDebug(lcModes) << "Dictation::SetUseNum: not built yet"; }
  // Sets the texts of the fill-in dictation completion bubble.
  void SetWritePicture() { qCDebug(lcModes) << "Dictation::SetWritePicture: not built yet"; }
  // Free spelling: puts the letter mask of the English line into its label and rich-text view.
  // Free spelling: lays out the panel's words within WriteWrapWidth (mode 7 only).
  void SplitWriteSentence() { qCDebug(lcModes) << "Dictation::SplitWriteSentence: not built yet"; }
  // Fill-in dictation: the whole-sentence hint, charged, shown until the next key.
  void WriteCueMode() { qCDebug(lcModes) << "Dictation::WriteCueMode: not built yet"; }
  // Counts a whole-sentence hint and takes its points off the sentence score.
  void SetShowEnglish() { qCDebug(lcModes) << "Dictation::SetShowEnglish: not built yet"; }
  // Fill-in dictation: fills the current blank and moves to the next, or deletes back one word.
  void WritWordNext() { qCDebug(lcModes) << "Dictation::WritWordNext: not built yet"; }
  void WritWordBack() { qCDebug(lcModes) << "Dictation::WritWordBack: not built yet"; }
  // Free spelling: types the next correct letter, or deletes the one before the caret.
  void WriteNextText() { qCDebug(lcModes) << "Dictation::WriteNextText: not built yet"; }
  void WriteBackText() { qCDebug(lcModes) << "Dictation::WriteBackText: not built yet"; }
  // Fill-in dictation: the automatic hints of the current blank.
  void AutoCue() { qCDebug(lcModes) << "Dictation::AutoCue: not built yet"; }
  // The hint steps ah1 to ah5 and the ticks of both hint-order menus for CueOrderMode 1 or 2;
  // any other order changes nothing (dictation_cue_order.cpp).
  void WriteCueOrder();

 private:
  App& app;
};

}  // namespace sundrel
