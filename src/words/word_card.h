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
  // The font name of the card's word label WordEnglishTextLabel.
  void SetWordEnglishTextLabelFont(const QString& name) {
    qCDebug(lcWords) << "WordCard::SetWordEnglishTextLabelFont: not built yet, font" << name;
  }
  // Hides the word card WordPictureForm.
  void HideWordPictureForm() { qCDebug(lcWords) << "WordCard::HideWordPictureForm: not built yet"; }
  // Shows the frequency stars and exam level of the parsed base form (comes with word levels).
  void SetWordLevel() { qCDebug(lcWords) << "WordCard::SetWordLevel: not built yet"; }

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
