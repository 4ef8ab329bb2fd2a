#pragma once
// Full-text browsing, key sentences and new words.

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

  // Builds the key-sentence view and reloads on it (comes with key sentences).
  void ShowKeySen() { qCDebug(lcModes) << "FullText::ShowKeySen: not built yet"; }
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
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
