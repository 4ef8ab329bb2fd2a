#pragma once
// Word lookup, the word library and the dictionary.

#include <QString>
#include <optional>

#include "words/logging.h"
#include "words/word_library.h"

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
  // Looks CurrentWord up in the word library and fills the word card; a word the library lacks is
  // appended with "暂无解释" and the library saved at once. The same CurrentWord again does nothing.
  void FindCurrentWord();
  // Entry lookup of BaseWord; on a hit WordMid, BaseWord (the stored headword), BasePron, BaseChinese.
  void wb();
  // The base form of InflectWord (which itself missed) by its ending: as wb for the first candidate
  // found; on none WordPos is 0 and BaseWord = InflectWord.
  void FindWinWord();
  // Writes WordData to SETTING\lib.dll, unless the file there could not be read at start.
  void SaveWordData();
  // Refills the card from the entry of the headword it shows; nothing on a miss.
  void ShowWordEntry();
  // The load step of Form4: WordData = the whole of SETTING\lib.dll (empty when missing).
  void ReadWordLibrary();

  // Shows the dictionary entry of CurrentDic in RichTextBox5 (the fallback entry when it has no file).
  void FindDic();
  // Renders the dictionary block in RichTextBox5: cut, tags dropped, marks rewritten, styled.
  void hts();
  // The entry file Dic\<first character>\<word>.txt of a word; nullopt when the word cannot name
  // one file (empty, a separator, "..", ":" or a control character).
  std::optional<QString> DictionaryEntryPath(const QString& word) const;
  // Lays out the fill-in hint row and the bubbles that line up with it.
  void SetCue();
  // Fills the word-browsing panel with the current word and reads it.
  void WordView() { qCDebug(lcWords) << "WordLookup::WordView: not built yet"; }
  // The end button of the word panels: the next lesson or back to the first new word.
  void Command6_Click() { qCDebug(lcWords) << "WordLookup::Command6_Click: not built yet"; }
  // Enter word browsing or word fill-in on the current full-text word.
  void IntoRecord() { qCDebug(lcWords) << "WordLookup::IntoRecord: not built yet"; }
  void IntoWordMode() { qCDebug(lcWords) << "WordLookup::IntoWordMode: not built yet"; }


  // The lookup's own variables (1-based positions in WordData, 0 = not found).
  qsizetype WordPos = 0;
  qsizetype WordEndPos = 0;
  QString LastFindWord;
  QString InflectWord;
  QString BaseWord;
  QString BasePron;
  QString BaseChinese;
  float MeaningWrapWidth = 0;
  // False when SETTING\lib.dll exists but could not be read or decoded: it is then never written over.
  bool WordLibraryWritable = true;

 private:
  // Entry lookup of `word` in WordData through the index: sets WordPos, WordEndPos.
  WordEntry LookUp(const QString& word);
  void FillMeaning(const QString& meaning);

  App& app;
  WordLibraryIndex index_;
};

}  // namespace sundrel
