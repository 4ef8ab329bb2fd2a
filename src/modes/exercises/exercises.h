#pragma once
// Word ordering, text recall, sentence identification and word browsing.

#include <QString>

#include "modes/logging.h"

namespace sundrel {

class App;

class Exercises {
 public:
  explicit Exercises(App& app) : app(app) {}

  // ---- Text recall (mode 3; modes/exercises/text_recall.cpp, text_recall_page.cpp)
  // The cover operations: the hint in Label1(8), every row covered for the direction, then
  // ClickMode 1 (Chinese lines covered), 2 (English lines) or 3 (both).
  void PointChinese();
  void PointEnglish();
  void PointEnglishChinese();
  // Centres the text-recall page on row f, clamped to the page's ends, the thumb following.
  void ScrollTextToCurrent();
  // Rows 1..AllSenCount covered as direction `clickMode` covers them; any other value: unchanged.
  void CoverRecallRows(int clickMode);
  // Exactly the direction item of "英汉互译设置" that ClickMode names carries the check mark.
  void MarkRecallDirection();
  // The rows: a Chinese line (its label, or `pointArea` its taller click area) and an English box.
  void ChineseRow_MouseDown(int row);
  void ChineseRow_MouseUp(int row, bool pointArea);
  void ChineseRow_MouseMove(int row, bool pointArea);
  void Text2_MouseDown(int row, int button);
  // x, y: the pointer in twips inside the box (the right button looks the word there up).
  void Text2_MouseUp(int row, int button, float x, float y);
  void Text2_MouseMove(int row);
  // The page's scroll keys, thumb drag, speaker icons and empty parts.
  void Combo1_KeyDown(int keyCode);
  void MoveImage_MouseDown(float y);
  void MoveImage_MouseMove(int button, float y);
  void HornImage_MouseDown(int row);
  void HornImage_MouseUp(int row, int button);
  void MainPicture_MouseDown(int button);
  void MainPicture_MouseMove();
  void OptionCommand_Click();
  void TextPicture_MouseMove();
  void TextModePicture_MouseUp();
  // The row whose hover last read it (0: none).
  int LastHoverRow = 0;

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

  // ---- Sentence study (mode 2; modes/exercises/ab_repeat.cpp)
  // One A-B step, from a press on ABReadCommand or the Alt key: the first takes point A at the
  // playing position, the second point B (playback then loops A..B with the mode's read count and
  // pause), every later one starts the loop again from A.
  void hms();
  // Before the first press the button offers to take point A.
  void ABReadCommand_MouseMove();
  // The back-to-start tip while the pointer is on the first-sentence button.
  void SenBegainCommand_MouseMove();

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
  // The A-B hint with `text`, sized to it, over the A-B button.
  void ShowAbHint(const QString& text);
  // Ordering: the end of a try (the search found no empty slot); its score stored and saved.
  void FinishOrderTry();
  bool StoreOrderScore(int score);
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
  // Text recall: row `row` made the current sentence; and read once from its start.
  void SelectRecallRow(int row);
  void PlayRecallRow(int row);
  void HoverReadRow(int row);
  float thumbPressY_ = 0;  // the pointer's place inside the thumb at the press

  App& app;
};

}  // namespace sundrel
