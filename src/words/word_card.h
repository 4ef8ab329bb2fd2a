#pragma once
// The word card: the borderless, topmost window WordPictureForm that opens beside the pointer with
// a picked word's headword, phonetic and meaning (one label per character, wrapped to the card), up
// to three parts of a phrase with their own entries, the inflection hint of the word as the
// sentence writes it, and the frequency-star and exam badges of the word levels.
//
// WordCard holds the main window's procedures that fill, lay out, place and show the card:
//   FindCurrentWord (word lookup) -> WordPictureSet -> ShowWordPicture,
// where WordPictureSet runs the layout pass stb and the meaning flow bmr, places the card beside
// the pointer, sets the badges (SetWordLevel, word_card_levels.cpp) and starts the deferred sizing
// (Timer25 slot 33, FitToContents). The card reaches its final size in up to three passes, each
// reading what the one before left: stb places the phrase rows under the meaning the previous flow
// laid out, which is why a phrase is flowed twice.

#include <QPointF>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/form_host.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "words/logging.h"
#include "words/word_card_geometry.h"

namespace sundrel {

class App;

namespace word_card {

// The elements of one phrase part on the card: its word, phonetic and meaning labels, the separator
// above it, its speaker icon, its star image and its exam-tag box (whose tag label has the same
// index in Label1).
struct PartDesign {
  int word, phonetic, meaning, separator, speaker, star, tagBox;
};
inline constexpr PartDesign kParts[] = {
    {153, 156, 157, 239, 34, 61, 0},
    {158, 159, 160, 262, 35, 62, 1},
    {161, 162, 163, 263, 36, 63, 2},
};

}  // namespace word_card

class WordPictureForm : public Form {
  Q_OBJECT

 public:
  // `ratio` is the screen's DpiRatio: the window scales its design by it when it loads.
  explicit WordPictureForm(float ratio = 1.0f);

  PictureBox* WordPicture = nullptr;      // the background, always the window's size
  Label* WordEnglishTextLabel = nullptr;  // the headword
  Label* WordPronTextLabel = nullptr;     // the phonetic, in the font "pron"
  Label* WordChineseTextLabel = nullptr;  // the meaning as stored; drawn by the meaning labels Label5
  Image* WordMoreImage = nullptr;         // the more-menu icon after the headword
  // 0-2: the parts' exam tags; 3: exam tip text; 89, 90: "[" "]"; 153/156/157, 158/159/160,
  // 161/162/163: word, phonetic, meaning of parts 1 to 3; 168-170: the inflection hint;
  // 209-218: the keypad's digits "1" ... "9", "0", 219 its blank key;
  // 239, 262, 263: the separators above the parts; 254: level tip text; 272: the exam tag.
  ControlArray<Label> Label1{"Label1"};
  ControlArray<Label> Label5{"Label5"};  // 0: the hidden template of one meaning character; 1..: the meaning
  // 25: press area of the headword row; 34-36: the parts' speakers; 60: the headword's stars;
  // 61-63: the parts' stars.
  ControlArray<Image> IconImage{"IconImage"};
  // 0-2: the parts' exam-tag boxes; 3: exam tip; 47: inflection row; 48: phonetic keypad;
  // 58: level tip; 64: the headword's exam-tag box.
  ControlArray<PictureBox> Picture7{"Picture7"};
  ControlArray<Shape> ModeShape{"ModeShape"};  // 2: the border, kept at the card's size
  ControlArray<TextBox> Text1{"Text1"};        // 4, 5, 6: editors of phonetic, headword, meaning
};

class WordCard {
 public:
  explicit WordCard(App& app);

  // The card window, made on first use.
  FormHost<sundrel::WordPictureForm> Window;

  // The pointer's place in screen pixels (one is 15 x DpiRatio twips); tests give their own.
  std::function<QPointF()> PointerPixels;

  // Brings the word card window to the front of its layer.
  void BringWordPictureFormToFront();
  // The caption of the card's word label WordEnglishTextLabel: the word that is played or spoken.
  QString WordEnglishText() const;
  // The font name of the card's word label WordEnglishTextLabel.
  void SetWordEnglishTextLabelFont(const QString& name);
  // Hides the word card window WordPictureForm.
  void HideWordPictureForm();
  // Hides the card where it covers part of `panel` (a shown panel of the main window): the card
  // stays above every window, so a panel under it could not be pressed there.
  void HideWordPictureFormOver(const QWidget& panel);
  // The meaning on the card, the caption of its WordChineseTextLabel.
  QString WordChineseText() const;

  // Completes the card after the headword lookup: layout pass, phrase parts or inflection hint,
  // size, place beside the pointer, badges; starts the deferred sizing. It does not show the card.
  void WordPictureSet();
  // Shows the card owned by VideoForm in video mode, else by the main window, and gives the focus
  // back to the study mode's input (not in mini mode).
  void ShowWordPicture();
  // The word-list item "词组单词解释": the card for the base form parsed last.
  void LookChinese();
  // A press on the caption bar's word `videoIndex`: the word-pick chain with the card over the video.
  void VideoWord(int videoIndex);

  // Layout pass: font sizes from the full-text word size, rows stacked under the headword, parts
  // under the meaning the previous flow left, editors over what they edit.
  void stb();
  // Its two halves: the font sizes, then the places, which follow from the sizes. The start-up
  // sets the fonts alone; the places are made when the card is next laid out (WordPictureSet and
  // the meaning flow begin with stb), so that the hidden card loads no font for its measures.
  void SetCardFonts();
  void PlaceCardParts();
  // The meaning editor Text1(6) over the meaning's character labels, up to 45 twips from the card's
  // right edge: as tall as they are, or taller by what its frame and margins take to show the whole
  // text, and then as much above them as below, so that the text stays where the labels drew it.
  void PlaceMeaningEditor();
  // Meaning flow: WordChineseTextLabel's caption, one label per character, inside MeaningWrapWidth.
  void bmr();
  // The headword row (more icon, stars, exam badge, press area) after the headword, and the
  // closing bracket after the phonetic.
  void PlaceHeadwordRow();
  void PlacePronBracket();
  // Timer25 slot 33: widens the card when the headword row with its stars and exam badge does not
  // fit, then flows and sizes it again.
  void FitToContents();
  // The frequency stars and exam tag of ParsedBaseForm on the card and in every panel that shows them.
  void SetWordLevel();
  // The stars and exam tag of the pressed phrase part CurrentWordCut, written into the slots of all
  // three parts; it shows nothing and widens the card for a tag box that would not fit.
  void nsk();
  // The level icons' explanation: the card hidden, playback paused, the message of the levels.
  void skl();
  // Phrase part 1, 2 or 3 heard from its recording Word\<c>\<part>.wav; silence without one.
  void PartRead1();
  void PartRead2();
  void PartRead3();
  // The in-place editors closed: the phonetic (4) and the meaning (6) replace their library entry
  // and save the library, the base form (5) every copy of it in the current sentence, which is
  // saved and loaded again. False, with a message and the editor kept open, for a text that would
  // break the record it goes into (word_card_editing.cpp).
  bool LostFocus4();
  bool LostFocus5();
  bool LostFocus6();

  // The meaning's length, which is the index of its last character label; 0 before any flow.
  int MeaningCharCount = 0;
  // The phrase separator of the last phrase, and where the separators stand in the headword (from
  // 1, 0 when absent); the phrase-split command and the word menu read them after a fill.
  QString WordCutChar;
  int WordCutPos1 = 0;
  int WordCutPos2 = 0;

 private:
  float Ratio() const;
  Label& LastMeaningLabel();
  // The more icon and the headword row open the word menu; a hold on the icon goes to word
  // fill-in; the exam tag explains itself (word_more_menu.cpp).
  void ConnectMoreMenu(WordPictureForm& card);
  // The window's own events: drag, the headword area, the phrase parts, the hints, the help
  // windows (word_card_events.cpp), and the editors' closing and the keypad (word_card_editing.cpp).
  void ConnectCardEvents(WordPictureForm& card);
  void ConnectEditors(WordPictureForm& card);
  void Drag(int button, float x, float y);
  void WordPicture_MouseMove(int button, float x, float y);
  void HeadwordArea_MouseDown(int button);
  // The release of a held press: the hold `holdSlot` and the card's hiding stopped, the edit over.
  void HeldPressUp(int holdSlot);
  // The click on the more icon or the headword area: the word menu.
  void HeadwordMenu_Click();
  // Part 0 to 2 pressed (any button) and released, on its word or on its speaker icon.
  void PartPress(int part, int button);
  void PartRelease(int part, bool onSpeaker);
  // The hover hints: level icon 60 + j (j = 0 the headword), and the headword's exam tag.
  void LevelHint(int j);
  void ExamHint();
  void WordFormsHelp();
  void PartRead(int part);
  void CloseEditor(int index);
  bool RefuseEdit(TextBox& editor, QStringView separators, const QString& message);
  // The card's entry in WordData given the phonetic and meaning.
  void ReplaceEntry(const QString& pron, const QString& meaning);
  // The library saved once the card shows the edit: the save waits for the disk, and the
  // learner sees the card change first.
  void SaveLibraryAfterShowing();
  void SetCardWidth(float width);
  void SetCardHeight(float height);
  void FillPart(int part, const QString& text);
  void ShowPhraseRows();
  void SizePhrase(int parts);
  void WidenForPhrase();
  void ShowSingleWord();
  void InflectionRow();
  void PlaceExamBadge();
  // The placement inputs for the card's present size.
  word_card::Placement PlacementNow();
  void PlaceBesidePointer();
  void KeepOnScreen();

  App& app;
  // The window's private state: the press point of a drag (window twips), whether the level hint
  // has its left edge for the headword's icon during this hover and whether the exam hint is up,
  // and which parts' speakers show the pressed look.
  float pressX_ = 0, pressY_ = 0;
  bool LevelTipPlaced = false;
  bool ExamTipShown = false;
  std::array<bool, 3> partPressed_{};
  // An editor's closing runs once: hiding it and a message both move the focus again.
  bool closingEditor_ = false;
  int editorCloses_ = 0;
  bool libraryUnsavedTold_ = false;
  bool libraryDue_ = false;  // WordData holds an edit the library file does not yet
};

}  // namespace sundrel
