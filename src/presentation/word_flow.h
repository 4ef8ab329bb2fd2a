#pragma once
// How the word labels of the single-sentence panels flow in lines. The build of a new sentence's
// labels and the reflow after a window re-layout place them by the same rules; only the gap
// between the sentence panel's lines differs (the build leaves more room than the reflow).

#include <QString>

namespace sundrel {

class DrawnLabel;
class DrawnLine;
class Form1;

namespace word_flow {

bool IsLatinLetter(QChar c);
// A word begins with a Latin letter; only words become blanks, covers, slots and bank entries.
bool IsWord(const QString& caption);
// Only a label that ends in a letter moves to a new line: punctuation stays at the end of its line.
bool EndsInLetter(const QString& caption);

// Puts `label` right after `before` on its line. When it then passes `margin` and ends in a
// letter it starts a new line `gap` below `before`, at the left of `first` (element 1).
void FlowAfter(DrawnLabel& label, const DrawnLabel& before, const DrawnLabel* first, float margin, float gap);

// Word ordering's bank entry ShowClickLabel(k) after entry k - 1 (entry 1 after the template), 180
// apart, on a new row 60 below when it passes the panel's right margin and ends in a letter; entry 1
// then moves under the first slot, where every row starts.
void PlaceBankEntry(Form1& form, int k, float ratio);

// The line under `label`, from its left to its right edge, on its bottom edge.
void PlaceUnder(DrawnLine& line, const DrawnLabel& label);

// The sentence-finished marks of dictation and reverse dictation and the key-sentence icon,
// right after the last token `last`, centred on its line.
void PlaceEndMarks(Form1& form, const DrawnLabel& last, float ratio);

}  // namespace word_flow
}  // namespace sundrel
