#pragma once
// Free spelling's text rules: only the letters A to Z and a to z count, by
// character code; every other character (digits, spaces, marks, accented and full-width letters)
// stays in the mask and is skipped by the check.

#include <QString>
#include <QStringList>

namespace sundrel {

// The sentence with every letter replaced by "_": as long as the sentence, so that a position in
// the mask is the same position in the sentence.
QString LetterMask(const QString& sentence);

// The sentence cut into runs from its first character: a letter run is a longest stretch of letters
// and "-", a separator run one of anything else. An empty sentence gives one empty run.
QStringList LetterRuns(const QString& sentence);

// What the Enter check, the fill step and the English hint read of the typed text.
struct SpellScan {
  QString senLetters;    // the sentence's letters, lower-cased
  QString typedLetters;  // the typed letters taken, lower-cased, up to the first wrong one
  int stop = 1;          // position (from 1) of the first wrong typed letter; the text's length + 1
  int mismatch = 1;      // position (from 1) of the first sentence letter not typed right; its length + 1
};
SpellScan ScanSpelling(const QString& sentence, const QString& typed);

}  // namespace sundrel
