#pragma once
// The word card and the word-level lists.

#include <QString>

#include "words/logging.h"

namespace sundrel {

class App;

class WordCard {
 public:
  explicit WordCard(App& app) : app(app) {}

  // Until the word card is built these do nothing.
  // Brings the word card window to the front.
  void BringWordPictureFormToFront() {
    qCDebug(lcWords) << "WordCard::BringWordPictureFormToFront: not built yet";
  }
  // The caption of the card's word label WordEnglishTextLabel: the word that is played or
  // spoken. Until the card is built it is the current word.
  QString WordEnglishText() const;
  // The font name of the card's word label WordEnglishTextLabel.
  void SetWordEnglishTextLabelFont(const QString& name) {
    qCDebug(lcWords) << "WordCard::SetWordEnglishTextLabelFont: not built yet, font" << name;
  }
  // Hides the word card window WordPictureForm.
  void HideWordPictureForm() { qCDebug(lcWords) << "WordCard::HideWordPictureForm: not built yet"; }
  // The meaning on the card, the caption of its WordChineseTextLabel.
  QString WordChineseText() const {
    qCDebug(lcWords) << "WordCard::WordChineseText: not built yet";
    return {};
  }
  // Fills and places the card for CurrentWord (or a phrase); as its last step it starts the fit.
  void WordPictureSet() { qCDebug(lcWords) << "WordCard::WordPictureSet: not built yet"; }
  // Fits the card to its contents once it has been filled.
  void FitToContents() { qCDebug(lcWords) << "WordCard::FitToContents: not built yet"; }
  // Shows the frequency stars and exam level of the parsed base form (comes with word levels).
  void SetWordLevel() { qCDebug(lcWords) << "WordCard::SetWordLevel: not built yet"; }

 private:
  App& app;
};

}  // namespace sundrel
