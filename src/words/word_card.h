#pragma once
// The word card: the window WordPictureForm with the looked-up word, its phonetic and its meaning,
// and the word-level lists. So far the card holds the controls the word lookup fills and places;
// its editors, phrase parts and level badges come with the rest of the card.

#include <QString>

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/form_host.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "words/logging.h"

namespace sundrel {

class App;

class WordPictureForm : public Form {
  Q_OBJECT

 public:
  WordPictureForm();

  Label* WordEnglishTextLabel = nullptr;  // the headword
  Label* WordPronTextLabel = nullptr;     // the phonetic, in the font "pron"
  Label* WordChineseTextLabel = nullptr;  // the meaning as stored; drawn by the meaning labels Label5
  Image* WordMoreImage = nullptr;         // the more-menu icon after the headword
  ControlArray<Label> Label1{"Label1"};   // 90: the bracket closing the phonetic
  ControlArray<Label> Label5{"Label5"};   // 0: the template of one meaning character; 1: the meaning
  ControlArray<Image> IconImage{"IconImage"};  // 25: hover frame of the headword row; 60: level icon
  ControlArray<PictureBox> Picture7{"Picture7"};  // 64: the exam tag box
  ControlArray<TextBox> Text1{"Text1"};            // 6: the meaning editor
};

class WordCard {
 public:
  explicit WordCard(App& app);

  // The card window, made on first use.
  FormHost<sundrel::WordPictureForm> Window;

  // Until the word card is built these do nothing.
  // Brings the word card window to the front.
  void BringWordPictureFormToFront() {
    qCDebug(lcWords) << "WordCard::BringWordPictureFormToFront: not built yet";
  }
  // The caption of the card's word label WordEnglishTextLabel: the word that is played or spoken.
  QString WordEnglishText() const;
  // The font name of the card's word label WordEnglishTextLabel.
  void SetWordEnglishTextLabelFont(const QString& name);
  // Hides the word card window WordPictureForm.
  void HideWordPictureForm();
  // The meaning on the card, the caption of its WordChineseTextLabel.
  QString WordChineseText() const;
  // Fills and places the card for CurrentWord; as its last step it starts the fit (Timer25 slot 33).
  void WordPictureSet();
  // Places the headword row (more-menu icon, level icon, exam tag, hover frame) after the headword,
  // and the closing bracket after the phonetic.
  void PlaceHeadwordRow();
  void PlacePronBracket();
  // Shows the card window.
  void ShowWordPicture();
  // Lays the card's meaning out inside MeaningWrapWidth; LastMeaningLabel is its last label.
  void bmr();
  int LastMeaningLabel = 0;
  // Fits the card to its contents once it has been filled.
  void FitToContents();
  // Shows the frequency stars and exam level of the parsed base form (comes with word levels).
  void SetWordLevel() { qCDebug(lcWords) << "WordCard::SetWordLevel: not built yet"; }

 private:
  App& app;
};

}  // namespace sundrel
