#pragma once
// Word ordering, text recall, sentence identification and word browsing.

#include <QString>

#include "modes/logging.h"

namespace sundrel {

class App;

class Exercises {
 public:
  explicit Exercises(App& app) : app(app) {}

  // Covers the Chinese lines of the text-recall rows (comes with text recall).
  void PointChinese() { qCDebug(lcModes) << "Exercises::PointChinese: not built yet"; }

  // Covers the English lines of the text-recall rows (comes with text recall).
  void PointEnglish() { qCDebug(lcModes) << "Exercises::PointEnglish: not built yet"; }

  // Covers both lines of the text-recall rows (comes with text recall).
  void PointEnglishChinese() { qCDebug(lcModes) << "Exercises::PointEnglishChinese: not built yet"; }
  // Scrolls the text-view page to the current sentence; comes with the text-view page.
  // A-B repeat: the first step takes point A, the second point B, later steps retake B.
  void hms() { qCDebug(lcModes) << "Exercises::hms: not built yet"; }
  // Text view: scrolls the page so that the current sentence is in view.
  void ScrollTextToCurrent() { qCDebug(lcModes) << "Exercises::ScrollTextToCurrent: not built yet"; }

  // ---- Word ordering (mode 10; modes/exercises/word_ordering.cpp, ordering_results.cpp)
  // Sorts the bank ShowClickLabel(1 .. SenBlankCount) by the ticked order and lays it out under
  // the slots.
  void ShowClickSet();
  // Makes the next empty slot current; after the last one scores, stores and saves the try.
  void OrderNextWord();
  // Starts the current sentence's try again; the bank keeps its order.
  void RestOrder();
  // Refreshes the results panel Picture7(55) from the records.
  void OrderRes();
  // Empties field 13 of every record of the lesson and saves it; refused while filtered. A save
  // that fails is reported and the records keep their scores.
  void ClearToOrder();
  void ShowClickLabel_MouseDown(int index);
  void ShowClickLabel_MouseUp(int index, int button);
  void ShowClickLabel_MouseMove(int index);
  void OrderLabel_Click(int index);
  void OrderLabel_MouseMove(int index);
  void OrderModePicture_MouseDown(int button);
  void OrderModePicture_MouseMove();
  // A release on the panel, or a click on the results panel: a finished try goes on or is redone.
  void OrderPageClick();
  void OrderModeCommand_Click(int index);
  void OrderModeCommand_MouseMove(int index);
  // The menu items of "句子排序设置".
  void WordOrderTab_Click(int index);
  void RightNum_Click(int index);

  // ---- Identification by ear (mode 8; modes/exercises/by_ear.cpp)
  // Covers the sentence again (redo).
  void ClickModeRest();
  // The instruction line Label1(41) for the click style.
  void ClickText();
  // Timer25 slots 1 and 28: the whole sentence uncovered, or covered again once it all shows.
  void ToggleWholeSentence();
  void ClickWordLabel_MouseDown(int index, int button);
  void ClickWordLabel_MouseUp(int index, int button);
  void ClickWordLabel_DblClick(int index);
  void ClickWordLabel_MouseMove(int index);
  void ClickWordModePicture_MouseDown(int button);
  void ClickWordModePicture_MouseMove();
  void ClickWordModePicture_Click();
  void ClickWordModeCommand_Click(int index);
  void WordBegainCommand_Click();
  void WordBegainCommand_MouseMove();
  void ClickWordChineseLabel_Click();
  // The menu items "模式选择" and "循环复读单词" of "句子回想设置".
  void ClickModeNum_Click(int index);
  void CueWordPlay_Click();

  // The panels' own variables (the original keeps them in the main window).
  int OrderClickCount = 0;   // bank clicks since the results panel was refreshed
  int HoverSlotIndex = 0;    // the slot label the pointer was over last
  int ClickWordButton = 0;   // by ear: the button of the last press or release on a word
  int ClickHoverIndex = 0;   // by ear: the token the pointer was over last (0: the bare panel)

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
  // Ordering: the end of a try (the search found no empty slot); its score stored and saved.
  void FinishOrderTry();
  void StoreOrderScore(int score);
  void PlaceOrderRow();
  // Ordering: the lookup chain of a slot or bank word (a token of the sentence).
  void LookUpOrderWord(int token, bool bankWord);
  // By ear: a token's look, the frame round it, the hint panel placed under it for a left click.
  void CoverWord(int index, bool covered);
  void FrameWord(int index);
  void PlaceHintInAdvance(int index);
  // By ear: the lookup steps for token `index`, with the card, and with the new-word mark first.
  void LookUpByEarWord(int index, bool withCard, bool withMark = false);
  // By ear: is any word still covered; with `text` the end bubble shows when none is.
  bool AllShownCheck(const QString& text);
  void ShowByEarBubble(const QString& text);
  void GoOnFromLastSentence();
  bool WordCardShows() const;
  bool SpelledRight() const;
  void SpellingMoveOn();
  void SpellingOneMoreLetter();

  App& app;
};

}  // namespace sundrel
