/*
 * Stores the picked index first, then runs GetWord, the look-up and the reading, and lays out the
 * card last.
 */
#include "words/token_pick.h"

#include "app/app.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

void PickAndReadToken(App& app, int index) {
  WordLookup& words = app.words();
  app.state.PickedWordIndex = index;
  words.GetWord();
  words.LookUpToken(index);
  words.ReadWord();
  app.wordCard().WordPictureSet();
}

}  // namespace sundrel
