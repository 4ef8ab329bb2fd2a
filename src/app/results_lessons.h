#pragma once
// The lessons listed in a book's results file SETTING\Results\<book>.dat: "^" followed by
// one entry per lesson, each followed by "^", an entry being the lesson title marked "★"
// (every sentence passed) or "☆" (not finished).

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sundrel {

// The number of entries (as lesson::ResultsEntries reads them) that begin with "★" or "☆".
int ResultsLessonCount(QStringView resultsText);

// The text with the entry that is exactly `from` followed by `title` turned into `to` followed
// by `title`; no other entry changes, also not one whose title merely begins with `title`. Of
// several such entries the one at lesson position `lessonIndex` is taken, else the first. The
// text is returned unchanged when no entry matches.
QString MarkLessonEntry(const QString& resultsText, const QString& title, int lessonIndex, QChar from, QChar to);

// Every "★" of the text turned into "☆".
QString ClearAllLessonMarks(QString resultsText);

// The results panel's book page: the finished and the unfinished lessons (their marks taken off)
// and the number of marked entries.
struct ResultsBook {
  QStringList finished;
  QStringList unfinished;
  int lessons = 0;
};
ResultsBook ReadResultsBook(QStringView resultsText);

// A lesson text with the done flag (field 6) of every record emptied. Each piece between two
// "*" is a record; a record with fewer than six "#" is left as it is, and so is any text before
// the first "*" or after the last one.
QString ClearedDoneFlags(const QString& lessonText);

}  // namespace sundrel
