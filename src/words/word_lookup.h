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
  // Asks for the current word to be heard: it is played 10 ms later (Timer25 slot 6), so that
  // requests close together give one reading; not while a full-text word is pressed in modes 6 and 9.
  void ReadWord();
  // Makes the sentence of the new-word list row's word current and selects the word.
  void WordInLesson() { qCDebug(lcWords) << "WordLookup::WordInLesson: not built yet"; }
  // Looks CurrentWord up in the word library and fills the word card.
  void FindCurrentWord() { qCDebug(lcWords) << "WordLookup::FindCurrentWord: not built yet"; }
  // Shows the dictionary entry of CurrentDic in RichTextBox5.
  void FindDic() { qCDebug(lcWords) << "WordLookup::FindDic: not built yet"; }
  // Fills the word-browsing panel with the current word and reads it.
  void WordView() { qCDebug(lcWords) << "WordLookup::WordView: not built yet"; }
  // The end button of the word panels: the next lesson or back to the first new word.
  void Command6_Click() { qCDebug(lcWords) << "WordLookup::Command6_Click: not built yet"; }
  // Enter word browsing or word fill-in on the current full-text word.
  void IntoRecord() { qCDebug(lcWords) << "WordLookup::IntoRecord: not built yet"; }
  void IntoWordMode() { qCDebug(lcWords) << "WordLookup::IntoWordMode: not built yet"; }


 private:
  App& app;
};

}  // namespace sundrel
