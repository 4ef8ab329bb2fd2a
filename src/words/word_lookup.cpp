/*
 * Starts the timer slot for the word's sound, except while ski is set in word browsing or sentence
 * fill-in.
 */
#include "words/word_lookup.h"

#include "app/app.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"

namespace sundrel {

void WordLookup::ReadWord() {
  const auto& s = app.state;
  if (s.ski && (s.ModeIndex == StudyMode::WordBrowsing || s.ModeIndex == StudyMode::SentenceFillIn)) return;
  app.Form1->Timer25[Form1::kWordSoundOpen]->setEnabled(true);
}

}  // namespace sundrel
