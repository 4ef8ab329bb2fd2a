#pragma once
// Full-text browsing, key sentences and new words.

#include <functional>

#include <QString>

#include "modes/logging.h"

namespace sundrel {

class App;

class FullText {
 public:
  explicit FullText(App& app) : app(app) {}

  // Applies the new-word list study mode (comes with the new-word list).
  void ListMode() { qCDebug(lcModes) << "FullText::ListMode: not built yet"; }

  // Builds the new-word list from the full-text tokens (comes with the new-word list).
  void LoadWordList() { qCDebug(lcModes) << "FullText::LoadWordList: not built yet"; }

  // ---- Key sentences (key_sentences.cpp). A key sentence's record ends with "@#".
  // With the Ctrl flag set and every sentence shown: marks or unmarks the current sentence and
  // saves the lesson.
  void SetAllKeySen();
  // Every sentence with a new word, or with a note, marked; every key sentence unmarked. Each
  // saves the lesson when a record changed and reloads it once at the end.
  void AutoWordSen();
  void AutoNoteSen();
  void AutoDelSen();
  // Filters the view down to the key sentences (every record kept in Label2); without any key
  // sentence a message, and the whole lesson back 300 ms later.
  void ShowKeySen();
  // The whole lesson again.
  void ShowAllSen();
  // Each sentence's key icon: hidden while the highlight is on, else shown for a key sentence.
  void SetKeyImage();
  // Scrolls the full-text page to the current sentence; comes with the full-text page.
  // Scrolls the full-text page so that the current sentence's first word is centred.
  void AllSen() { qCDebug(lcModes) << "FullText::AllSen: not built yet"; }
  // Places the new-word list under the full-text page's last line and sizes the page and its bar
  // (comes with the new-word list).
  void SetWordTop() { qCDebug(lcModes) << "FullText::SetWordTop: not built yet"; }
  // Lays the full-text page out again for the show-Chinese switch (comes with that switch).
  void SetEnglishMode() { qCDebug(lcModes) << "FullText::SetEnglishMode: not built yet"; }
  // With the Ctrl flag set, toggles the new-word mark of the current full-text word.
  void SetAllKeyWord() { qCDebug(lcModes) << "FullText::SetAllKeyWord: not built yet"; }
  // Shows the current sentence's Chinese while it is read aloud, also where the Chinese is
  // hidden (comes with showing and hiding the Chinese).
  void AutoShowChinese() { qCDebug(lcModes) << "FullText::AutoShowChinese: not built yet"; }

 private:
  // Marks (`mark`) or unmarks every sentence for which `qualifies` holds, while every sentence is
  // shown; then reloads.
  void MarkEach(bool mark, const std::function<bool(int sentence, const QString& record)>& qualifies);
  App& app;
};

}  // namespace sundrel
