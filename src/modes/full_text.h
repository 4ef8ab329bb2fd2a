#pragma once
// Full-text browsing, key sentences and new words.

namespace sundrel {

class App;

class FullText {
 public:
  explicit FullText(App& app) : app(app) {}

  // Scrolls the full-text page so that the current sentence's first word is centred.
  void AllSen() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
