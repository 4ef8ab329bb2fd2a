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
};

}  // namespace sundrel
