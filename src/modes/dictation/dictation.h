#pragma once
// Dictation modes, hints and scoring.
//
// Fill-in dictation (mode 4) shows the current sentence with every letter word as a blank; the
// learner types one blank at a time into the typing box that lies over it. Each change of the box
// is checked (dictation_typing.cpp); a right word is revealed and the box moves on, and after the
// last blank the sentence is complete (dictation_sentence_end.cpp): in test mode its score decides
// whether it passes, and a passed sentence is marked done in its record and in the lesson file.
// The results panel and the book's results file are dictation_results.cpp; the keys of modes 4, 7
// and 11 are rows of the main window's key table (window/commands/word_keys.cpp).
//
// Free spelling (mode 7, free_spelling.cpp) checks the letters of the whole typed sentence on Enter
// and stores nothing. Reverse dictation (mode 11, reverse_*.cpp) covers every word; a typed word is
// matched, confirmed and uncovered, and a complete sentence in test mode is scored and stored by
// the same writer as fill-in dictation's.

#include <QString>

#include "modes/logging.h"
#include "window/design/element_indexes.h"

namespace sundrel {

class App;
class DrawnLabel;
class Label;
class PictureBox;
class RichTextBox;

class Dictation {
 public:
  explicit Dictation(App& app) : app(app) {}

  // Lays out the dictation progress group from its count label, right-aligned in the window.
  void PlaceDictationProgress();
  // When ModeIndex is a dictation mode (4, 7 or 11), replaces it by the mode WriteMode
  // names (1: 7, 2: 4, 5: 11), hides the tabs of the other two dictation modes, marks the
  // sub-mode in the menus (Form2::MarkSubMode) and shows that mode's panel.
  void ApplyWriteMode();
  // The reverse-dictation prompts for the pointer mode BackPointMode.
  void BackCaption();
  // The fill-in button row for practice or test (dictation_buttons.cpp): the places and widths of
  // the ten buttons; the go-on button 4 always shows in test mode, in practice mode only once the
  // sentence is complete.
  void SetModeCommand();
  // The letter mask of the current English sentence (every letter a to z and A to Z
  // replaced by "_") in WriteSenEnglishLabel and RichTextBox2, both in "Times New Roman".
  void SetWriteSenEnglishLabel();
  // Reverse dictation: points at the first word still covered, or completes the sentence; then the
  // free style, the box empty (reverse_sentence_end.cpp).
  void FindNextBack();
  // Fill-in dictation: reveals the blank just filled and moves the typing box onto the next one;
  // after the last blank the sentence is complete (and, in test mode, scored and stored).
  void GotoNextBlank();
  // Moves the beginner tip bubbles of fill-in dictation under the Chinese line, or off the panel
  // for a learner who no longer needs them.
  void SetUseNum();
  // The completion text of the fill-in sentence by the last way of input, and the bubble's width;
  // on the last sentence also LastSenActionText.
  void SetWritePicture();
  // Free spelling: measures the sentence by its runs within WriteLineWidth (mode 7 only) and
  // stacks the Chinese row and the typing box under it (every mode).
  void SplitWriteSentence();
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
  void WritWordBack();
  // Fill-in dictation: starts the current sentence again, score 100.
  void WriteToRest();
  // Free spelling: the box up to its first wrong letter and one character more of the sentence;
  // or the box cut before the character left of the caret.
  void WriteNextText();
  void WriteBackText();
  // The hint steps ah1 to ah5 and the ticks of both hint-order menus for CueOrderMode 1 or 2;
  // any other order changes nothing (dictation_cue_order.cpp).
  void WriteCueOrder();

  // ---- The hint panel (dictation_hint_panel.cpp). A hint has been given exactly while its label
  // does not show its placeholder "(F1)" to "(F5)"; the "Set" procedures copy the word card.
  void SetCueChineseLabel();
  void CueChineseLabelF1();
  void SetCueFristLabel();
  void CueFristLabelF2();
  void SetWordReadLabel();
  void WordReadLabelF3();
  void SetCuePronLabel();
  void CuePronLabelF4();
  void SetCueWordTextLabel();
  void CueWordTextLabelF5();
  // The five placeholders, F1 to F5.
  void SetCueStart();
  // The rows' widths from the panel's, and the click areas as wide as the panel.
  void SetOrderWidth();
  // Widens the panel to the widest given meaning, letters, phonetic or word hint.
  void SetCueWidth();
  // The panel back to 1935 wide with every placeholder.
  void ResetCuePanel();
  // Opens the panel afresh on token `index`, under it.
  void OpenCuePanel(int index);
  // The panel under word HintWordIndex, shown unless the sentence-complete bubble shows.
  void PlaceCuePanel();
  // The fill-in panel's word-right and wrong-word bubbles: out of sight while the hint panel
  // shows, else under the completion bubble.
  void PlaceTipBubbles();
  // The panel's place under word HintWordIndex (the word anchor, 1045 twips x DpiRatio below it).
  void MoveCuePanelUnderWord();
  // Moves the panel left so that it ends 180 twips x DpiRatio inside the window.
  void KeepCuePanelInside();
  // The label of hint k (1 meaning, 2 letters, 3 reading, 4 phonetic, 5 word); nullptr for another k.
  Label* HintLabel(int k);
  // Hint k has been given on the panel.
  bool HintGiven(int k);
  // The rows' tops by the hint order ah1 to ah5.
  void PlaceCueRows();
  // Clicks on the labels: no charge, no look-up.
  void CueFristLabel_Click();
  void WordReadLabel_Click();
  void CuePronLabel_Click();
  void CueWordTextLabel_Click();

  // ---- Hint steps and charges (dictation_hint_steps.cpp)
  // CueStep := the position of the earliest hint in the order still showing its placeholder.
  void SetCueNum();
  // Performs step CueStep: one hint, or at 6 the word filled (practice) or nothing (test).
  void tbm();
  // One sequential step on the word HintWordIndex (F6, "提示", the typing box's right click).
  void StepWordCue();
  // The mouse-up on row k's click area.
  void WordCueImage_MouseUp(int k, int button);

  // ---- Automatic hints and the hint options (dictation_auto_hints.cpp)
  // The ticked hints of the current blank, in practice mode only, without charge.
  void AutoCue();
  // Each shows its hint for the current blank at once, when its option becomes ticked.
  void CueChineseClick();
  void CueFristClick();
  void CueReadClick();
  void CuePronClick();
  void CueWordClick();
  // An option item of "自动提示选项" (0 meaning .. 4 word) clicked: ticked and shown, or unticked
  // and its placeholder back.
  void CueOption_Click(int hint);
  // "开启自动提示" / "关闭自动提示".
  void OpenAutoCue_Click();
  // Item `index` of either "提示顺序" menu: both menus tick it, the rows restack.
  void CueOrderNum_Click(int index);

  // ---- The whole-sentence hint (dictation_sentence_view.cpp)
  // Every blank shown in light grey, the current one in Text1(2); charged each time.
  void WriteCueMode();
  // Ends the view: the blanks hidden again, the typing box back with its text.
  void ReturnWrite();

  // ---- The button row, the word labels and the empty panel (dictation_buttons.cpp)
  void WriteCommand_MouseDown(int index, int button);
  void WriteCommand_MouseMove(int index);
  void WriteCommand_MouseUp(int index, int button);
  // Timer25 slot 32 and Timer17: one held fill or delete, or the repeat stopped.
  void HeldFillTick();
  void HeldDeleteTick();
  void WriteWordLabel_MouseMove(int index);
  void WriteWordLabel_MouseUp(int index, int button);
  void WriteWordChineseLabel_Click();
  void WriteWordModePicture_MouseDown(int button);
  void WriteWordModePicture_Click();
  void WriteWordModePicture_MouseMove();

  // The word label the pointer was last over.
  int HoverLabelIndex = 0;
  // Sequential hints of fill-in dictation run to their last step since start-up.
  int CueCycleCount = 0;
  // Left clicks on the word row, and word-row hints on a phrase, since start-up.
  int WordCueClickCount = 0;
  int PhraseCueCount = 0;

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

  // ---- The steps the keys call
  // Reverse dictation: the next hint step on the pointed word; the pointer back or
  // on, never round the end; the sentence covered again, score 100. Free spelling: the English
  // hint (charged) and the Chinese hint (free).
  void SetBackLabel();
  void OrderPointBack();
  void OrderPointNext();
  void BackToRest();
  void CueEnglishCommand_Click();
  void CueChineseCommand_Click();

  // ---- Free spelling, mode 7 (free_spelling.cpp): the rows, the typing, the check,
  // the hints and the buttons.
  // The sentence text, the caption of SenEnglishTextLabel.
  QString SpellingSentence() const;
  // Showing the sentence (not the mask) in the label and the box, both in "Arial".
  void ShowSpellingSentence();
  // The box as high as the label and 60 x DpiRatio wider.
  void FitSentenceBox();
  // The typing box WriteText at `top` under the Chinese row, and down to where the panel's content
  // ends above its button row, so that rows grown taller above it never push it over the buttons.
  void PlaceTypingBox(float top);
  // A run's measuring label, widened and heightened to what the box needs to show the run, or its
  // mask, on one of its lines.
  void MeasureSpellingRun(Label& label, const QString& run);
  // The English and Chinese switches, as the check images and the menu items flip them.
  void SetSpellingEnglishSwitch(int on);
  void SetSpellingChineseSwitch(int on);
  void ShowSpellingChinese(const QString& chinese);
  void ShowChinesePlaceholder();
  void EnglishCheckImage_Click();
  void ChineseCheckImage_Click();
  void WriteSenChineseLabel_Click();
  void FocusSpellingBox();
  // A character typed into WriteText: Enter checks, or goes on once the sentence is right.
  void WriteText_KeyPress(int& keyAscii);
  void CheckSpelling();
  void WriteSenBackCommand_Click();
  void WriteSenNextCommand_Click();
  void WriteModeCommand_MouseDown(int index, int button);
  void WriteModeCommand_MouseMove(int index);
  void WriteModeCommand_MouseUp(int index, int button);
  // Timer25 slots 15 and 16: one held fill (index 5) or delete (4), or the repeat stopped once its
  // button can no longer be pressed.
  void HeldSpellingTick(int index);
  void WriteModePicture_MouseDown(int button);
  void WriteModePicture_MouseMove();
  void WriteModePicture_MouseUp(int button);
  void WriteText_MouseDown(int button);
  // The sentence box RichTextBox2 (free_spelling_lookup.cpp): it hands the focus on to the typing
  // box; a left release shows the sentence (an English hint) or sets the mask again, a right one
  // looks up the word under the pointer of the last move.
  void RichTextBox2_GotFocus();
  void RichTextBox2_MouseMove(float x, float y);
  void RichTextBox2_MouseUp(int button);
  // The index (from 0) of the character of `box` nearest the point (x, y), twips inside it.
  static int Return_Offset(const RichTextBox& box, float x, float y);
  // The character under the pointer at the last move over RichTextBox2.
  int SentenceBoxCharIndex = 0;

  // ---- Reverse dictation, mode 11 (reverse_typing.cpp, reverse_sentence_end.cpp,
  // reverse_buttons.cpp).
  // The pointed word, nullptr while there is none (BackPointIndex past the last token).
  DrawnLabel* PointedWord() const;
  // BackLabel(index) is covered: its back colour is the cover colour.
  bool Covered(int index) const;
  void Cover(DrawnLabel& word);
  // Every word still covered drawn in `colour` (black shows the letters on the cover).
  void ColourCoveredWords(qint32 colour);
  void PlaceBackPointer(int index);
  void BackText_Change();
  void BackText_KeyPress(int& keyAscii);
  void BackText_MouseUp(int button);
  // The word-right bubble's text and width, the word card hidden, InputMethodCode; then, in
  // practice mode, one letter more of the pointed word (or the whole word), the pointed word
  // uncovered when it is right, or the next sentence when the sentence is complete.
  void NoteFillInput(int inputMethodCode);
  void FillBackWord(bool wholeWord);
  // Uncovers the pointed word and points at the next covered one.
  void RevealPointedWord();
  // Completes the sentence: scores it in test mode.
  void BackResults();
  void BackModeCommand_MouseDown(int index, int button);
  void BackModeCommand_MouseMove(int index);
  void BackModeCommand_MouseUp(int index, int button);
  void BackLabel_MouseUp(int index, int button);
  void BackLabel_MouseMove(int index);
  void BackModePicture_MouseDown(int button);
  void BackModePicture_MouseMove();
  void BackModePicture_MouseUp(int button);
  // The rewrite icon: a right word typed again.
  void RewriteBackWord();
  // The hint panel afresh on the pointed word; at the typing box or under word CueClickIndex.
  void ResetBackCuePanel();
  void PlaceCuePanelAtBackText();
  void PlaceCuePanelUnderBackWord(int index);
  void OpenBackCuePanel(bool underWord);
  // The word label last clicked with the left button (the hint panel's word anchor).
  int CueClickIndex = 0;

  // ---- Results (dictation_results.cpp)
  // Fills the results panel from the lesson's records and the book's results file and shows it.
  void ShowResults();
  // A press on the icon of a done notice: the sentence is done, so the results panel opens.
  void DoneIcon_MouseDown();
  // Clears the done flags of the lesson (in memory and on disk) and its mark in the results file;
  // false when nothing was cleared (the filtered view, or a lesson file that cannot be written).
  bool ClearToResults();
  // Replaces the book's results file by `text` (and LessonResultsData with its box once it is on
  // disk).
  bool SaveResultsText(const QString& text);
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
  // The hint word looked up: HintWordIndex parsed, its base form current, the word card filled.
  void LookUpHintWord(bool getWord);
  // wnt + 1, back to 1 once it passes the headword's length.
  void NextLetterCount();
  // The release of "提示": the left button's sequential step with its own small charge, the right
  // button's panel under the button.
  void HintButtonClick();
  void ShowCuePanelUnderHintButton();
  // The label of option `hint` (0 meaning .. 4 word) filled, the panel widened to it.
  void ShowOptionHint(int hint);
  // The word card of CurrentWord opened, the word spoken.
  void OpenWordCard();
  // Option `hint` (0 meaning .. 4 word) shown at once for the current blank.
  void CueOptionHint(int hint);
  // The two-stage word hint of the word row and F5.
  void WordHintFirstStage();
  void WordHintSecondStage();
  // The next sentence, or the first (or the next lesson) at the last.
  void GoOnToNextSentence();
  // A held button's repeat goes on only while the button can still be pressed and no box took
  // the release.
  bool HoldStillValid(int index) const;
  int heldModalCount_ = -1;
  // The phonetic-symbol chart window Form19, owned by the main window, not modal.
  void OpenForm19();
  // An interface sound of SETTING\Sound\, started at once.
  void PlaySound(QStringView file);
  // "\" and a left click in practice mode: the word when the box holds it, else one letter more.
  void FillOneLetter();
  // The charge of `short`, `medium` or `long` points by the sentence's length band.
  void TakePoints(int shortBand, int mediumBand, int longBand);
  // The rules of the sentence end (dictation_sentence_end.cpp), shared by fill-in and reverse
  // dictation: the completion text by InputMethodCode (reverse dictation's own table with
  // `reverse`), and the test score with its writes, shown in the mode's bubble.
  QString CompletionCaption(int inputMethodCode, bool reverse);
  struct DonePanel {
    Label* text;
    PictureBox* bubble;
    elements::Picture7 doneBanner;  // the "本句已听写完成" notice
    float widthMargin;              // the bubble is this much (x DpiRatio) wider than its text
  };
  DonePanel FillInDonePanel();
  DonePanel ReverseDonePanel();
  void CompleteSentence();
  void ScoreTestSentence(const DonePanel& panel);
  bool StorePassedSentence(elements::Picture7 doneBanner);
  void CountDoneSentences();
  // Every listed sentence done; while the view is filtered, every sentence of the whole lesson.
  bool LessonComplete();
  void MarkLessonFinished();
  // The fill of a bar at done / total of its width; empty for a total of 0.
  static void PlaceBarFill(PictureBox& bar, PictureBox& fill, double done, double total);
  void ShowSentenceProgress();
  void ClearBookResults();
  // Hides the done tags and the panel and gives the typing box the focus.
  void CloseResultsAfterClear();

  // SetCueNum, step 6 once every hint is given, then tbm: one step of the sequential hint.
  void NextCueStep();
  // The shared first-sentence tip Picture7(17): shown for 1500 ms (Timer25 slot 7), hidden by a
  // later move once that slot has ended.
  void ShowFirstSentenceTip();
  void HideFirstSentenceTip();
  // Free spelling: the first wrong letter marked red and underlined in the sentence box.
  void MarkMismatch();
  bool SpellingHoldValid(int index) const;
  // Reverse dictation: the pointer placed under word `index`, which becomes the pointed word.
  void PointAt(int index);
  void SetWordRightText(const QString& text);
  void WrongBackWord(const QString& word);
  void MatchTypedWord(const QString& text);
  void ReadRightBackWord();
  void StartPointerMove();
  void MovePointer(int direction);

  App& app;
  float dragX_ = 0, dragY_ = 0;
};

}  // namespace sundrel
