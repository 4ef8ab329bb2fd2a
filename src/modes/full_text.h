#pragma once
// Full-text browsing, key sentences and new words.

namespace sundrel {

class App;

class FullText {
 public:
  explicit FullText(App& app) : app(app) {}

  // Scrolls the full-text page to the current sentence; comes with the full-text page.
  void AllSen() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
