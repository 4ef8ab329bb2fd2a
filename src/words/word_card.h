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

 private:
  App& app;
};

}  // namespace sundrel
