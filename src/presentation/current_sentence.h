#pragma once
// The routine that every change of the current sentence goes through. Whatever moved the sentence
// index `f` (stepping, a click on a sentence or a word, a timer, the lesson loader, an edit), the
// caller sets `f` and calls ShowCurrentSen; it reads sentence f's record from the caption of element
// f of BasicLabel and brings every study panel into line with it, whichever mode is showing: texts,
// word labels, notes, counters, underlines, the working state of the exercises, the navigation
// buttons, the repeat pauses of every mode and the candidates for merging.
//
// The steps run in a fixed order, because later steps read what earlier ones set (S1 to S4, the
// separator positions, the word labels, the enabled state of the reference buttons). Each step is
// total: it checks what it reads first and leaves its targets as they were where it cannot act, and
// no step depends on an earlier one having succeeded, so the routine never stops early.

#include <QStringView>

#include "platform/loose.h"

namespace sundrel {

class App;
class Form1;
class Label;

// A line label that sizes itself to its text on one line and, when that is wider than the wrap
// width, wraps within it: (1 + (width + 45r) \ wrap) lines of the reference label's height. The
// test is strict: a line exactly as wide as the wrap width stays on one line.
void FitOrWrap(Label& label, float wrapWidth, const Label& lineHeight, float r);

class CurrentSentence {
 public:
  explicit CurrentSentence(App& app) : app(app) {}

  void ShowCurrentSen();

  // The word labels of every panel for sentence f (English field up to SepPos1); sets SenWordCount
  // and SenBlankCount.
  void BuildSenWords();
  // Places the mask labels over the panels' Chinese lines.
  void SetChineseLabel();
  // Moves the current sentence's word labels to fit the panels' new widths after a window
  // re-layout; positions only.
  void ReflowSenWords();

  // The sentence panel's clicks: the note box closes the word card; the right button (2) on the
  // play button opens the speed menu Form2.RightMenu unless the backup engine is chosen.
  void SenNoteText_Click();
  // A click on the panel closes the word card and ends its editing; the left button pauses; the
  // pointer over the panel hides the A-B hint, the lesson-end hint once its own time is up, and
  // lets the card go (unless it is edited).
  void SenModePicture_Click();
  void SenModePicture_MouseDown(int button);
  void SenModePicture_MouseMove();
  void SenPlayCommand_MouseDown(int button);

  // A sentence time of the record in the chosen engine's unit: the field's text (seconds)
  // for the default engine, its value times 1000 (milliseconds) for the backup engine.
  static Loose EngineTime(QStringView field, bool backupEngine);

 private:
  Form1& form();

  // The record and its fields.
  void ResetPlayerVolumes();
  void SetNoteSentenceSource();
  void ResetFillInWorkingState();
  void ColourVideoSegments();
  void ClampSentenceIndex();
  void ShowEmptyLesson();
  void UnderlineTextViewRow();
  void SplitRecord();

  // Texts, layout and counters of the single-sentence panels.
  void ShowEnglishLine();
  void CopyChineseLine();
  void ShowSpellingEnglish();
  void ShowNote();
  void ResetFillInDictation();
  void MarkDictatedSentence();
  void LayOutSentencePanels();
  void ShowSentenceCounters();
  void ShowSentenceChinese();
  void UnderlineFullText();
  void GoToFirstBlank();
  void ScrollTextView();

  // Panel resets and placements.
  void ScrollFullTextAndSizeVideo();
  void ResetExercisePanels();
  void HideTipsAndFillTimingBoxes();
  void HideDictationSentenceBox();
  void ResetSpellingCheck();

  // Navigation controls at the lesson ends.
  void SetStepButtons();
  void SetLessonEndButtons();
  void ShowLessonEndHint();

  // Chinese lines and their masks.
  void ShowChineseLines();

  // Pauses before the next reading.
  void SetRepeatIntervals();

  // Closing steps: recording, dialogs, merge candidates, ordering and identification panels.
  void FinishSentenceChange();

  App& app;
  // The own-voice stop button was showing when the routine began: a recording is running.
  bool recordingAtStart_ = false;
  // How many per-word elements the last BuildSenWords took: every element above them is as its
  // reset leaves it (only BuildSenWords shows an element past the current sentence's words).
  int wordLabelsTaken_ = 0;
};

}  // namespace sundrel
