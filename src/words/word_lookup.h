#pragma once
// Word lookup, the word library and the dictionary.

#include "words/logging.h"

namespace sundrel {

class App;

class WordLookup {
 public:
  explicit WordLookup(App& app) : app(app) {}

  // Picks and shows the current word of the current sentence (comes with word lookup).
  void GetWord() { qCDebug(lcWords) << "WordLookup::GetWord: not built yet"; }

  // Enables the word panels' navigation by the new-word count (comes with word lookup).
  void SetWordNavEnabled() { qCDebug(lcWords) << "WordLookup::SetWordNavEnabled: not built yet"; }
  // Takes token ParseTokenIndex of the current sentence's record and sets ParsedBaseForm
  // to its base form.
  void ParseSenWord();
  // Lays out the word-browsing panel; comes with that panel.
  // The next-new-word command of the word panels (selects the lesson's first new word when none is).
  void Command1_Click() { qCDebug(lcWords) << "WordLookup::Command1_Click: not built yet"; }
  // Lays out the word-by-word panel for the current sentence.
  void SetCnTop() { qCDebug(lcWords) << "WordLookup::SetCnTop: not built yet"; }
  // Enters word fill-in (mode 9) on the current full-text word (comes with word lookup).
  void IntoWordMode() { qCDebug(lcWords) << "WordLookup::IntoWordMode: not built yet"; }
  // Enters word browsing (mode 6) on the current full-text word (comes with word lookup).
  void IntoRecord() { qCDebug(lcWords) << "WordLookup::IntoRecord: not built yet"; }
  // Reads the current word a little later (comes with word lookup).
  void ReadWord() { qCDebug(lcWords) << "WordLookup::ReadWord: not built yet"; }


 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
