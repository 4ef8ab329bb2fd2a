#pragma once
// Word lookup, the word library and the dictionary.

namespace sundrel {

class App;

class WordLookup {
 public:
  explicit WordLookup(App& app) : app(app) {}

  // Picks and shows the current word of the current sentence (comes with word lookup).
  void GetWord() {}

  // Enables the word panels' navigation by the new-word count (comes with word lookup).
  void SetWordNavEnabled() {}
  // Takes token ParseTokenIndex of the current sentence's record and sets ParsedBaseForm
  // to its base form.
  void ParseSenWord();
  // Lays out the word-browsing panel; comes with that panel.
  // The next-new-word command of the word panels (selects the lesson's first new word when none is).
  void Command1_Click() {}
  // Lays out the word-by-word panel for the current sentence.
  void SetCnTop() {}


 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
