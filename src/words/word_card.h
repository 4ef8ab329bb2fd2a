#pragma once
// The word card and the word-level lists.

#include <QString>

namespace sundrel {

class App;

class WordCard {
 public:
  explicit WordCard(App& app) : app(app) {}

  // Until the word card is built these do nothing.
  // Brings the word card window to the front.
  void BringWordPictureFormToFront() {}
  // The font name of the card's word label WordEnglishTextLabel.
  void SetWordEnglishTextLabelFont(const QString& /*name*/) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
