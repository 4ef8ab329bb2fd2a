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

  // ---- Full-text font stepping (full_text_font_steps.cpp)
  // The page's tokens, its Chinese lines, the text-recall rows (their templates too, so that a
  // later lesson starts at the stepped size) and the new-word list one step of 3 r points smaller
  // or larger, the phonetic column 2 r; then the page, the rows and the list are laid out again.
  void AllSetFontSmall();
  void AllSetFontBig();

  // ---- Sentence-panel and mini font stepping (sentence_font_steps.cpp)
  // Every single-sentence panel's words, Chinese lines, masks, typing boxes and font-holder labels
  // one step of 3 r points larger or smaller (the word hints 2 r), the Chinese lines and the note
  // aligned to the first word; then the current sentence and word are shown again.
  void SenSetFontBig();
  void SenSetFontSmall();
  // The two labels that hold copies of the mini window's fonts, then the same showing again.
  void MiniSetFontBig();
  void MiniSetFontSmall();

  // ---- Lesson word-audio copy (lesson_word_audio_copy.cpp)
  // One pass per sentence of the open lesson from the first: every word of the shown sentence looked
  // up on the word card and its recording Word\<initial>\<headword>.wav copied over
  // copy\<initial>\<headword>.wav; then the next sentence. No folder is made, nothing is reported.
  void CopyLessonWordAudio();

 private:
  void ApplyChineseDisplaySwitch();
  // Gives the page's height down to the row (recall_rows::StackUnderEnglish).
  float StackTextRow(int row);
  // sign -1 for the smaller step, 1 for the larger.
  void StepFullText(int sign);
  void StepWordList(int sign);
  void StepSentencePanels(int sign);
  void StepMiniHolders(int sign);
  void ShowSentenceAgain();
  // The sentences the copy walks: the sentence count when it is a whole positive number, at most
  // the records loaded; else 0.
  int WalkedSentenceCount();
  // False when the headword names no single file, a folder is missing or the copy failed.
  bool CopyWordAudio(const QString& headword);

  App& app;
  // The full-text step level: the smaller step lowers it and holds it at 0; nothing reads it and
  // neither step is limited by it.
  int FullTextFontLevel = 2;
};

}  // namespace sundrel
