#pragma once
// Full-text browsing, key sentences and new words.

#include <functional>

#include <QString>

#include "modes/logging.h"
#include "window/design/element_indexes.h"

namespace sundrel {

class App;
class DrawnImage;
class DrawnLabel;

class FullText {
 public:
  explicit FullText(App& app) : app(app) {}

  // ---- The new-word list under the text (full_text_word_list.cpp).
  // Paints the rows for the list study mode WordStudyIndex (0 all shown, 1 meanings hidden, 2 the
  // English and phonetic hidden, 3 all three hidden).
  void ListMode();
  // Builds one row for every marked token of the page, base form, phonetic and meaning, sizes
  // the columns, then places the list under the text (SetWordTop).
  void LoadWordList();
  // Places the exam-tag strip of the clicked row beside its level strip, shown when the current
  // word has an exam tag.
  void SetListLevel();

  // ---- Key sentences (key_sentences.cpp). A key sentence's record ends with "@#".
  // With the Ctrl flag set and every sentence shown: marks or unmarks the current sentence and
  // saves the lesson.
  void SetAllKeySen();
  // Every sentence with a new word, or with a note, marked; every key sentence unmarked. Each
  // saves the lesson when a record changed and reloads it once at the end.
  void AutoWordSen();
  void AutoNoteSen();
  void AutoDelSen();
  // Filters the view down to the key sentences (every record kept in Label2); without any key
  // sentence a message, and the whole lesson back 300 ms later.
  void ShowKeySen();
  // The same filter for the sentences that hold a new word (no menu offers it).
  void ShowWordSen();
  // The whole lesson again.
  void ShowAllSen();
  // Each sentence's key icon: hidden while the highlight is on, else shown for a key sentence.
  void SetKeyImage();
  // Writes record `sentence` of the view and, while the view is filtered, exactly its own copy in
  // Label2 (the one the filter recorded for it); every editor of a record goes through here.
  void WriteRecord(int sentence, const QString& record);

  // ---- The note panel Picture7(22) (note_panel.cpp).
  // Shows the panel in front just below the start of the current sentence on the page, pulled
  // back inside the main window.
  void SetAnnoShow();
  // The placeholder "[点此添加注释]" of the sentence panel: hidden, the caret in SenNoteText.
  void NoneNoteLabel_Click();
  // A sentence's note icon: that sentence current, its word chosen, playback paused, its note shown.
  void NoteImage_Click(int sentence);
  // The word menu's note item: the panel over the word card, or centred in video and mini mode.
  void WordSetAll_Click();
  // The close icon: the panel hidden, the video window back in video mode, the key icons placed.
  void CloseNotePanel();

  // ---- Page extent and centring (full_text_extent.cpp).
  // Scrolls the page so that the current sentence stands in the middle of the viewport, without
  // a gap above or below the page; the first sentence puts the page at its top.
  void AllSen();
  // Places the new-word list under the text (or hides it), sets the page height from what lies
  // lowest, then the scroll bar and AllSen.
  void SetWordTop();
  // Puts the thumb at the whole percentage the page has moved along its track.
  void ThumbRule();

  // ---- The show-Chinese switch and the sentence numbers (full_text_chinese.cpp).
  // Toggles the Chinese lines of the page and lays the page, the text-recall rows and the
  // new-word list out again (the text-style menu stores the opposite of its choice first).
  void kmb();
  void AllChineseCheckLabel_Click();
  // Lays the page out again for the show-Chinese switch as it stands (any value but 0 is 1).
  void SetEnglishMode();
  // The window's layout pass: the same, but the page and the text-recall rows (both laid out
  // together) only while one of their panels shows; otherwise once one is next shown
  // (LayOutWhatWasLeft).
  void SetEnglishModeForTheWindow();
  // Called when the full-text or text-recall panel is shown: the layout a pass left.
  void LayOutWhatWasLeft();
  // Toggles the sentence numbers and the speaker icons in their place, then lays the page out.
  void TheSenIndex();

  // ---- The page's scroll bar and its empty parts (full_text_scroll.cpp).
  // One step of 500 twips up or down, never past the page's ends; the thumb follows.
  void AllWordUpCommand_Click();
  void AllWordDownCommand_Click();
  // The Up and Down keys of the page's focus holder, while the scroll bar shows.
  void Combo2_KeyDown(int keyCode);
  // Dragging the thumb with the left button moves the page to the same whole percentage.
  void AllWordMoveImage_MouseDown(float x, float y);
  void AllWordMoveImage_MouseMove(int button, float y);
  void AllWordMainPicture_Click();
  void AllWordTextPicture_Click();
  void AllWordModePicture_Click();
  void AllWordMainPicture_MouseDown();
  void AllWordTextPicture_MouseDown();
  void AllWordMainPicture_MouseMove();
  void AllWordTextPicture_MouseMove();
  void AllWordModePicture_MouseMove();

  // ---- The sentence tip box (full_text_tip.cpp).
  // Shows the current sentence word by word beside the pointer, the current word marked, and
  // plays it.
  void WordSenTip();
  // A word of the box: with Ctrl the sentence's key mark, with Shift into the notebook; then the
  // word looked up on its card.
  void SenTipLabel_Click(int k);
  // Moves the tip box under list row ListWordIndex, from the right end of its word (above the row
  // when it would reach past the window's bottom), and shows it: the list menus' way of opening it.
  void hdw();

  // ---- Layouts (full_text_layout.cpp, full_text_article.cpp).
  // One sentence per block with its Chinese line; also the text-recall rows.
  void ShowEnglishChinese();
  // One sentence per block, English only.
  void OnlyShowEnglish();
  // The first sentence's speaker icon, horn and number beside its first row, for those who move
  // its first token (the loader, the start-up, the mode switch, the layout pass).
  void PlaceFirstRowHead();
  // Takes back the bold title run of the article layouts.
  void NoTip();
  // Article books with the Chinese off: running text in paragraphs, or the picture layout with
  // its speaker column and lesson pictures; ends with the title line (ShowTip).
  void ShowTextMode();
  void ShowTip();
  // Shows the current sentence's Chinese wherever it is hidden, when the Chinese voice starts
  // reading it (chinese_reveal.cpp): the bubble on the English-only page, the uncovered row of the
  // text view, every panel's line in place of its mask, the mini strip grown to its Chinese line.
  void AutoShowChinese();

  // ---- Copying text (copy_text.cpp): each clears the clipboard and puts one plain text there.
  // The lesson as the page shows it: numbers, English, Chinese, each block ending in an empty line.
  void CopyTo();
  // The Chinese lines only (with their numbers while the page shows numbers).
  void CopyChinese();
  // The current sentence: its English, and while the sentence panel shows Chinese its Chinese and note.
  void SenCopyTo();

  // ---- Phrase splitting (phrase_splitting.cpp).
  // The current sentence word, a phrase, replaced by one token per part, each with the card's
  // part as its base form; saved, reloaded, told. Nothing split: nothing saved, and said so.
  void CutWord();
  // The list menu's way: the card filled for the current word first, then CutWord.
  void CutListSet();

  // ---- New-word marks (full_text_marks.cpp). Each acts only while its flag is set, saves the
  // lesson when the record changed and rebuilds the new-word list.
  // With the Ctrl flag AllSetWord: toggles the mark of the full-text token AllCurrentWord.
  void SetAllKeyWord();
  // With SenSetWord: toggles the mark of the current sentence word CurrentWriteIndex.
  void SetSenKeyWord();

  // ---- The page's clicks (full_text_clicks.cpp); k a token, n a sentence, button 1 left,
  // 2 right, 4 middle. Outside study mode 1 a release on a token does nothing.
  void AllWordTextLabel_MouseDown(int k, int button);
  void AllWordTextLabel_MouseUp(int k, int button);
  void AllWordTextLabel_MouseMove(int k);
  void AllWordTextLabel_Click();
  void AllWordTextLabel_DblClick(int k);
  void AllVoiceImage_MouseDown(int n);
  void AllVoiceImage_MouseUp(int n, int button);
  void AllVoiceImage_MouseMove(int n);
  void AllChineseLabel_Click();
  void AllChineseLabel_MouseMove();
  void KeyImage_Click();

  // ---- The new-word list's rows (full_text_list_rows.cpp); r a row.
  // The row's click targets: the English and phonetic cells, or the meaning cell.
  enum class ListCell { English, Meaning };
  void ClickLabel_MouseDown(ListCell cell, int r, int button);
  void ClickLabel_MouseUp();
  void ClickLabel_Click(ListCell cell, int r);
  void ClickLabel_DblClick();
  void ClickLabel_MouseMove(ListCell cell, int r);
  void WordReadImage_MouseDown(int r);
  void WordReadImage_MouseUp(int r);
  void WordAddImage_MouseDown(int r, int button);
  void WordAddImage_MouseUp(int button);
  void WordPronLabel_Click(int r);
  void WordListPicture_Click();
  void WordListPicture_MouseMove();
  // Makes the word of row ListWordIndex current: its first marked token's sentence, the word
  // chosen there, playback paused. Nothing when no sentence holds the word with its mark.
  void WordInLesson();
  // Takes the mark off the word of row ListWordIndex (the word-by-word panel's word outside
  // mode 1) and rebuilds the list with every cell shown.
  void DelKeyWord();
  // CurrentWriteIndex = the current sentence's word whose base form is the word-by-word panel's.
  void AddKeyWord();

 private:
  // Marks (`mark`) or unmarks every sentence for which `qualifies` holds, while every sentence is
  // shown; then reloads.
  void MarkEach(bool mark, const std::function<bool(int sentence, const QString& record)>& qualifies);
  // Layout steps shared by the two sentence layouts.
  float PageMargin() const;
  void PrepareSentenceLayout();
  // Whether the margin shows the sentence numbers (else the speaker icons): while the item that
  // would hide them says so.
  bool NumbersShown() const;
  void PlaceNumberAndVoice(int sentence, float top, float lineHeight, bool numbers);
  void PlaceNoteImage(int sentence, int lastToken);
  // Gives the text-recall page's height down to the row.
  float LayOutRecallRow(int row, int firstToken, int endToken, float widest);
  // Sentences `first` to the last, which a layout's pass did not reach: their numbers or speaker
  // icons shown as `numbers` says, and their Chinese lines hidden.
  void ShowNumbersOrVoices(int first, bool numbers);
  void HideChineseLines(int first);
  // A token's and a sentence's elements read ahead of their turn in a layout.
  void PrefetchToken(int i);
  void PrefetchSentence(int n);
  void PlaceToken(int i, float margin, float limit);
  // `rowsBottom` takes the page height a text-recall row laid out at an end token gives.
  void FinishToken(int i, float margin, float& widest, int& row, int& first, int nextFirst, float& rowsBottom);
  // The article layouts.
  bool UsesPictureLayout() const;
  void PrepareTextMode(float templateLeft);
  void ArticleLayout();
  void PictureLayout();
  DrawnImage& NewPictureSlot(float top, bool withPicture);
  // Filters the view down to the records `keeps` takes; without any `mark` in the lesson, the
  // message and the whole lesson back 300 ms later.
  void FilterView(QChar mark, const std::function<bool(const QString&)>& keeps, const QString& message);
  // Whether the view holds the key sentences the filter loaded from its copies in Label2.
  bool ShowsFilteredView();
  // The switch's check picture.
  void ShowChineseCheck(bool shown);
  // SetEnglishMode with or without the layouts themselves.
  void ApplyEnglishMode(bool layOut);
  // Whether the full-text or the text-recall panel shows.
  bool LaidOutPageShows() const;
  void ScrollPageUp();
  void ScrollPageDown();
  // Steps of the pointer moves over the page's empty parts.
  void CountPageMove();
  void StopListHoverRead();
  void ClearNotebookModifiers();
  void StartHidingWordCard();
  void HideTipUnlessFromMenu();
  void HideBubbleUnlessPlayingOn();
  // New-word marks: record `sentence` with the mark of its piece `piece` set or cleared (false,
  // nothing written, when the record refuses the edit); the labels of the word repainted; the
  // lesson saved when written, the list rebuilt.
  bool ToggleNewWordMark(int sentence, int piece, bool mark);
  void RepaintMarkedWord(int pageToken, int sentence, int piece, bool marked);
  void AfterMarkEdit(bool saved);
  // The page's clicks: the sentence of token k made current (f, its first and last token).
  void SelectClickedSentence(int k);
  void LookUpPageWord(int k);
  void PlaceFirstRunTip(elements::Picture7 tip, const DrawnLabel& token, bool shown);
  // The bubble as wide as its text, wrapped at TextRowWidth.
  void SizeTranslationBubble();
  // A bubble past the viewport's right edge pulled back inside it, shown or not.
  void KeepBubbleInViewport();
  // The bubble with the current sentence's Chinese under its last underlined token.
  void ShowReadAloudBubble();
  // The list menu prepared for the current row, not opened; tzb shows its items by study mode.
  void PrepareListMenu();
  void tzb();
  // The row's speaker: Bitmap\Read_1.gif while active, Read_0.gif at rest.
  void ShowRowSpeaker(int r, bool active);
  int WordClickCount = 0;   // left releases on page words since the start
  int VoiceClickCount = 0;  // releases on the speaker icons since the start
  int TokenLoopIndex = 0;   // the end token before the sentence of the last release (0 for the first)
  int ClickedEndToken = 0;  // the end token of that sentence
  App& app;
  int LessonImageCount = 0;     // picture slots of the last picture layout
  int LessonPictureCount = 0;   // picture files shown by it
  int filteredNode_ = 0;        // the lesson the filter last loaded its view for
  float thumbPressX_ = 0, thumbPressY_ = 0;  // where the thumb was pressed, in its own twips
  bool layoutLeft_ = false;     // a layout pass left the pages while they were hidden
};

}  // namespace sundrel
