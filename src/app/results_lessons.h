#pragma once
// The lessons listed in a book's results file SETTING\Results\<book>.dat: "^" followed by
// one entry per lesson, each followed by "^", an entry being the lesson title marked "★"
// (every sentence passed) or "☆" (not finished).

#include <QStringView>

namespace sundrel {

// The number of entries that begin with "★" or "☆". The text's first character is taken as
// the opening "^"; an entry is the text between two consecutive "^". A text that does not
// end with "^" ends its last entry at its end, so the count always ends.
int ResultsLessonCount(QStringView resultsText);

}  // namespace sundrel
