#pragma once
// The arithmetic and the bank order of word ordering (mode 10), apart from the window: the score of
// a finished try, the clicks a stored score implies, the completion standard and the bank's sort.

#include <QStringList>
#include <optional>

namespace sundrel::ordering {

// The percent score of a try of `words` words with `wrongClicks` wrong bank clicks: the integer part
// of 100 x (words / (words + wrongClicks)), the quotient taken first in double precision (so 29
// words with 21 wrong clicks score 57, where 100 * 29 / 50 in whole numbers would give 58).
// Nothing for a sentence without words, which has no score.
std::optional<int> TryScore(int words, int wrongClicks);

// The clicks a stored score implies for `words` words: the integer part of words / (score / 100).
// Nothing for a score of 0 (or below), which implies no count.
std::optional<int> ImpliedClicks(int words, double score);

// The completion standard in effect: OrderRightRes, where 0 (never chosen) stands for 90.
double CompletionStandard(double orderRightRes);

// A sentence with this stored value is completed: the value is at least the standard.
bool Completes(double storedScore, double orderRightRes);

// The bank's captions in their new order, from the order they stand in now: by the lower-cased
// caption (UTF-16 code units, not the locale) when `byLetters`, else by length. The sort picks the
// largest key again and again, the last of equal keys first, and puts it in front, so equal keys
// keep the order they had.
QStringList SortedBank(const QStringList& captions, bool byLetters);

}  // namespace sundrel::ordering
