#pragma once
// Word lookup, the word library and the dictionary.

namespace sundrel {

class App;

class WordLookup {
 public:
  explicit WordLookup(App& app) : app(app) {}

  // Takes token ParseTokenIndex of the current sentence's record and sets ParsedBaseForm
  // to its base form.
  void ParseSenWord();
  // Lays out the word-browsing panel; comes with that panel.
  void SetCnTop() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
