#pragma once
// Full-text browsing, key sentences and new words.

namespace sundrel {

class App;

class FullText {
 public:
  explicit FullText(App& app) : app(app) {}

  // Applies the new-word list study mode (comes with the new-word list).
  void ListMode() {}

  // Builds the new-word list from the full-text tokens (comes with the new-word list).
  void LoadWordList() {}

  // Builds the key-sentence view and reloads on it (comes with key sentences).
  void ShowKeySen() {}
  // Scrolls the full-text page to the current sentence; comes with the full-text page.
  // Scrolls the full-text page so that the current sentence's first word is centred.
  void AllSen() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
