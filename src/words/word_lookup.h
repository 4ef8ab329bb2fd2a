#pragma once
// Word lookup, the word library and the dictionary.

namespace sundrel {

class App;

class WordLookup {
 public:
  explicit WordLookup(App& app) : app(app) {}

  // The next-new-word command of the word panels (selects the lesson's first new word when none is).
  void Command1_Click() {}
  // Lays out the word-by-word panel for the current sentence.
  void SetCnTop() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
