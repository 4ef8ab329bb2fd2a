#pragma once
// The word under the pointer in a line of text (a text-recall row, the free-spelling sentence
// box): the run of letters around a position, and the sentence-panel word label that holds it.
// Only the 26 letters count (by their lower-case form): an apostrophe or a hyphen ends a run, so
// "don't" gives "don" or "t", and the label is then found by containment.

#include <QString>

namespace sundrel {

class Form1;

namespace pointed_word {

// A letter of the scan: its lower-case form is one of "a" to "z".
bool IsScanLetter(QChar c);

// The word bounds around a one-based position of the text: `end` the first non-letter from it on
// (the length + 1 when the letters run to the end), `begin` the last non-letter from it back (0 when
// the letters reach the first character).
struct WordBounds {
  int end = 1;
  int begin = 0;
};
// The bounds scan of a text-recall row; the free-spelling sentence box's InstrSen is the same scan.
WordBounds InstrText(const QString& text, int position);

// The scan: `start` the seek position, moved back to the nearest letter at or before it (1 when
// there is none), and the word bounds around it.
struct Scan {
  int start = 1;
  WordBounds bounds;
};
Scan ScanAround(const QString& text, int position);
// The letters between the bounds; empty when there is no letter at the seek position.
QString LetterRunAt(const QString& text, int position);

// The first word label 1..`count` of the sentence panel whose caption equals `run` (case counts),
// else the first that contains it; 0 when none does.
int MatchWordLabel(const Form1& form, int count, const QString& run);

}  // namespace pointed_word
}  // namespace sundrel
