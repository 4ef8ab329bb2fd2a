#pragma once
// Dictation modes, hints and scoring.
//
// Fill-in dictation (mode 4) shows the current sentence with every letter word as a blank; the
// learner types one blank at a time into the typing box that lies over it. Each change of the box
// is checked (dictation_typing.cpp); a right word is revealed and the box moves on, and after the
// last blank the sentence is complete (dictation_sentence_end.cpp): in test mode its score decides
// whether it passes, and a passed sentence is marked done in its record and in the lesson file.
// The results panel and the book's results file are dictation_results.cpp; the keys of mode 4 are
// rows of the main window's key table (window/word_keys.cpp).

#include <QString>

#include "modes/logging.h"

namespace sundrel {

class App;
class PictureBox;

class Dictation {
 public:
  explicit Dictation(App& app) : app(app) {}

  // Lays out the dictation progress group from its count label, right-aligned in the window.
  void PlaceDictationProgress();
  // When ModeIndex is a dictation mode (4, 7 or 11), replaces it by the mode WriteMode
  // names (1: 7, 2: 4, 5: 11), hides the tabs of the other two dictation modes and shows
  // that mode's panel. The variant menus follow when those are built.
  void ApplyWriteMode();
  // The reverse-dictation prompts for the pointer mode BackPointMode.
  void BackCaption();
  // The fill-in button row for practice or test: the next-sentence button 4 always shows in test
  // mode, in practice mode only once the sentence is complete. The row's other places come with
  // the panel's buttons.
  void SetModeCommand();
  // The letter mask of the current English sentence (every letter a to z and A to Z
  // replaced by "_") in WriteSenEnglishLabel and RichTextBox2.
  void SetWriteSenEnglishLabel();
  // Reverse dictation: moves the pointer to the next word still hidden, or ends the sentence.
  void FindNextBack() { qCDebug(lcModes) << "Dictation::FindNextBack: not built yet"; }
  // Fill-in dictation: reveals the blank just filled and moves the typing box onto the next one;
  // after the last blank the sentence is complete (and, in test mode, scored and stored).
  void GotoNextBlank();
  // Puts the five hint labels back to their placeholders "(F1)" to "(F5)".
  void SetCueStart() { qCDebug(lcModes) << "Dictation::SetCueStart: not built yet"; }
  // Gives the five hint rows and icons the width of the hint panel (comes with dictation).
  void SetOrderWidth() { qCDebug(lcModes) << "Dictation::SetOrderWidth: not built yet"; }
  // Moves the beginner tip bubbles of fill-in dictation under the Chinese line, or off the panel
  // for a learner who no longer needs them.
  void SetUseNum();
  // The completion text of the fill-in sentence by the last way of input, and the bubble's width;
  // on the last sentence also LastSenActionText.
  void SetWritePicture();
  // Free spelling: puts the letter mask of the English line into its label and rich-text view.
  // Free spelling: lays out the panel's words within WriteWrapWidth (mode 7 only).
  void SplitWriteSentence() { qCDebug(lcModes) << "Dictation::SplitWriteSentence: not built yet"; }
  // Fill-in dictation: the whole-sentence hint, charged, shown until the next key.
  void WriteCueMode() { qCDebug(lcModes) << "Dictation::WriteCueMode: not built yet"; }
  // Counts a small hint and takes its points off the sentence score.
  void ChargeCuePenalty();
  // Counts a whole-sentence hint and takes its points off the sentence score.
  void SetShowEnglish();
  // The word hint's charge (15, 10 or 5 points) and free spelling's English hint (10 points),
  // for the hint steps that make them.
  void ChargeWordCue();
  void ChargeEnglishCue();
  // Fill-in dictation: fills the current blank and moves to the next, or deletes back one word.
  void WritWordNext();
  void WritWordBack() { qCDebug(lcModes) << "Dictation::WritWordBack: not built yet"; }
  // Fill-in dictation: starts the current sentence again, score 100.
  void WriteToRest();
  // Free spelling: types the next correct letter, or deletes the one before the caret.
  void WriteNextText() { qCDebug(lcModes) << "Dictation::WriteNextText: not built yet"; }
  void WriteBackText() { qCDebug(lcModes) << "Dictation::WriteBackText: not built yet"; }
  // Fill-in dictation: the automatic hints of the current blank.
  void AutoCue() { qCDebug(lcModes) << "Dictation::AutoCue: not built yet"; }
  // The hint steps ah1 to ah5 and the ticks of both hint-order menus for CueOrderMode 1 or 2;
  // any other order changes nothing (dictation_cue_order.cpp).
  void WriteCueOrder();

  // ---- Typing in fill-in dictation (dictation_typing.cpp)
  // Runs on every change of the typing box WriteWordText, typed or set by the program; setting the
  // box's text from here runs it again at once, nested.
  void WriteWordText_Change();
  // The wrong-word handling: selects the wrong tail, counts and charges the wrong word.
  void WordCheck();
  // A character typed into the box; "\" is swallowed (a letter filled in practice mode).
  void WriteWordText_KeyPress(int& keyAscii);
  // A mouse button released on the box: the left one fills a letter in practice mode.
  void WriteWordText_MouseUp(int button);
  // The rewrite icon and Backspace on a right word: the blank is typed again from nothing.
  void RewriteBlank();

  // ---- The hint panel WordCuePicture of modes 4, 8 and 11 and the reverse-dictation steps the
  // keys call (the panel's own code fills them in)
  // The five slots from the word card's labels: meaning, the first wnt letters, "复读", phonetic,
  // whole word with its stars.
  void SetCueChineseLabel() { qCDebug(lcModes) << "Dictation::SetCueChineseLabel: not built yet"; }
  void SetCueFristLabel() { qCDebug(lcModes) << "Dictation::SetCueFristLabel: not built yet"; }
  void SetWordReadLabel() { qCDebug(lcModes) << "Dictation::SetWordReadLabel: not built yet"; }
  void SetCuePronLabel() { qCDebug(lcModes) << "Dictation::SetCuePronLabel: not built yet"; }
  void SetCueWordTextLabel() { qCDebug(lcModes) << "Dictation::SetCueWordTextLabel: not built yet"; }
  // The panel as wide as its widest shown slot.
  void SetCueWidth() { qCDebug(lcModes) << "Dictation::SetCueWidth: not built yet"; }
  // The panel under the word HintWordIndex, inside the window, shown unless the sentence is done.
  void PlaceCuePanel() { qCDebug(lcModes) << "Dictation::PlaceCuePanel: not built yet"; }
  // The next hint in the configured order on the word HintWordIndex.
  void StepWordCue() { qCDebug(lcModes) << "Dictation::StepWordCue: not built yet"; }
  // Ends the whole-sentence view and gives the typing box back.
  void ReturnWrite() { qCDebug(lcModes) << "Dictation::ReturnWrite: not built yet"; }
  // Reverse dictation: the next hint on the pointed word; the pointer back or on; the sentence
  // again; the English and Chinese sentence hints of free spelling.
  void SetBackLabel() { qCDebug(lcModes) << "Dictation::SetBackLabel: not built yet"; }
  void OrderPointBack() { qCDebug(lcModes) << "Dictation::OrderPointBack: not built yet"; }
  void OrderPointNext() { qCDebug(lcModes) << "Dictation::OrderPointNext: not built yet"; }
  void BackToRest() { qCDebug(lcModes) << "Dictation::BackToRest: not built yet"; }
  void CueEnglishCommand_Click() { qCDebug(lcModes) << "Dictation::CueEnglishCommand_Click: not built yet"; }
  void CueChineseCommand_Click() { qCDebug(lcModes) << "Dictation::CueChineseCommand_Click: not built yet"; }

  // ---- Results (dictation_results.cpp)
  // Fills the results panel from the lesson's records and the book's results file and shows it.
  void ShowResults();
  // Clears the done flags of the lesson (in memory and on disk) and its mark in the results file.
  void ClearToResults();
  // The panel's buttons: 0, 1, 2 close, 3 clears the book, 4 clears the lesson.
  void ResultsSetCommand_Click(int index);
  // A line of the undone (List1) or done (List2) sentences: that sentence becomes current.
  void ResultsList_MouseUp(int list);
  // The two pages of the panel: Option1 the book, Option2 the lesson.
  void Option1_Click();
  void Option2_Click();
  // Dragging the panel by its empty area.
  void ResultsPicture_MouseDown(float x, float y);
  void ResultsPicture_MouseMove(int button, float x, float y);

  // Letters of the current blank put into the box by "\" or a left click: SharedState's
  // RevealedLetterCount. Changes of the box in which it held the blank's word since the blank
  // became current.
  int WordRightSeenCount = 0;
  // Words typed right and words judged wrong since start-up; they retire the tip bubbles.
  int RightWordTotal = 0;
  int WrongWordTotal = 0;

 private:
  // An interface sound of SETTING\Sound\, started at once.
  void PlaySound(QStringView file);
  // "\" and a left click in practice mode: the word when the box holds it, else one letter more.
  void FillOneLetter();
  // The charge of `short`, `medium` or `long` points by the sentence's length band.
  void TakePoints(int shortBand, int mediumBand, int longBand);
  // The rules of the sentence end (dictation_sentence_end.cpp).
  void CompleteSentence();
  void ScoreTestSentence();
  bool StorePassedSentence();
  void CountDoneSentences();
  // Every listed sentence done; while the view is filtered, every sentence of the whole lesson.
  bool LessonComplete();
  void MarkLessonFinished();
  // The fill of a bar at done / total of its width; empty for a total of 0.
  static void PlaceBarFill(PictureBox& bar, PictureBox& fill, double done, double total);
  void ShowSentenceProgress();
  // Replaces the book's results file by `text` (and LessonResultsData once it is on disk).
  bool SaveResultsText(const QString& text);
  void ClearBookResults();
  // Hides the done tags and the panel and gives the typing box the focus.
  void CloseResultsAfterClear();

  App& app;
  float dragX_ = 0, dragY_ = 0;
};

}  // namespace sundrel
