/*
 * Counts, flips and collects the lesson marks of a results text, and empties the done flags of a
 * lesson text. The functions share no state: each works on the text it is given, and those that
 * change marks or flags return the new text.
 */
#include "app/results_lessons.h"

#include "library/lesson_file.h"

namespace sundrel {

int ResultsLessonCount(QStringView text) {
  int count = 0;
  for (const auto& [start, length] : lesson::ResultsEntrySpans(text)) {
    const QStringView entry = text.sliced(start, length);
    if (entry.startsWith(u'★') || entry.startsWith(u'☆')) ++count;
  }
  return count;
}

QString MarkLessonEntry(const QString& text, const QString& title, int lessonIndex, QChar from, QChar to) {
  const QString wanted = from + title;
  const auto entries = lesson::ResultsEntrySpans(text);
  qsizetype chosen = -1;
  for (qsizetype i = 0; i < static_cast<qsizetype>(entries.size()); ++i) {
    if (QStringView(text).sliced(entries[i].first, entries[i].second) != wanted) continue;
    // The first match is held until one at the one-based lesson position replaces it. With matches
    // at indexes 0 and 3, lessonIndex 4 moves chosen from 0 to 3, while lessonIndex 9 leaves it at
    // 0.
    if (chosen < 0 || i + 1 == lessonIndex) chosen = i;
  }
  if (chosen < 0) return text;
  QString marked = text;
  marked[entries[chosen].first] = to;
  return marked;
}

QString ClearAllLessonMarks(QString text) { return text.replace(u'★', u'☆'); }

ResultsBook ReadResultsBook(QStringView text) {
  ResultsBook book;
  for (const auto& [start, length] : lesson::ResultsEntrySpans(text)) {
    QString entry = text.sliced(start, length).toString();
    if (entry.startsWith(u'★')) {
      book.finished << entry.remove(u'★');
      ++book.lessons;
    } else if (entry.startsWith(u'☆')) {
      book.unfinished << entry.remove(u'☆');
      ++book.lessons;
    }
  }
  return book;
}

QString ClearedDoneFlags(const QString& text) {
  const qsizetype first = text.indexOf(lesson::kRecordSeparator);
  const qsizetype last = text.lastIndexOf(lesson::kRecordSeparator);
  if (first < 0 || first == last) return text;
  QString cleared = text.left(first + 1);
  qsizetype at = first;
  while (at < last) {
    const qsizetype next = text.indexOf(lesson::kRecordSeparator, at + 1);
    // While at is before last, next is found, at the latest at last itself. The piece passed on
    // excludes both separators, so one is added back after it.
    cleared += lesson::ReplaceField(QStringView(text).sliced(at + 1, next - at - 1), 6, u"");
    cleared += lesson::kRecordSeparator;
    at = next;
  }
  return cleared + text.mid(last + 1);
}

}  // namespace sundrel
