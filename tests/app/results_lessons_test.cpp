// Counting, marking and reading the lessons of a book's results file, and clearing a lesson's
// done flags.

#include "app/results_lessons.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

#include "library/lesson_file.h"

namespace sundrel {
namespace {

TEST(ResultsLessonsTest, CountsTheMarkedEntries) {
  struct Case {
    const char* text;
    int count;
  };
  const Case cases[] = {
      {"^★L1^☆L2^☆L3^", 3},
      {"^★A^B^☆C^", 2},  // an entry without either mark is not counted
      {"", 0},           // a missing file reads as the empty text
      {"^", 0},
      {"^^^", 0},
      {"^★A^☆B", 2},  // no final "^": the last entry ends at the end of the text
      {"^☆", 1},
      {"^A☆^☆B^", 1},  // the mark must begin the entry
  };
  for (const Case& c : cases) EXPECT_EQ(ResultsLessonCount(QString::fromUtf8(c.text)), c.count) << c.text;
}

// The loader's list of lessons and the count of the results panel read the file alike, also one
// that lacks its final "^".
TEST(ResultsLessonsTest, TheLessonListAndTheCountReadTheSameEntries) {
  for (const char* text : {"^★L1^☆L2^", "^★A^☆B", "^☆", "^^☆A^", "x☆A^★B^"}) {
    const QString results = QString::fromUtf8(text);
    const QStringList entries = lesson::ResultsEntries(results);
    const auto marked = std::count_if(entries.begin(), entries.end(), [](const QString& entry) {
      return entry.startsWith(u'★') || entry.startsWith(u'☆');
    });
    EXPECT_EQ(ResultsLessonCount(results), marked) << text;
    EXPECT_EQ(ReadResultsBook(results).lessons, marked) << text;
  }
  EXPECT_EQ(lesson::ResultsEntries(QStringLiteral("x☆A^★B^")), (QStringList{QStringLiteral("☆A"), QStringLiteral("★B")}));
}

TEST(ResultsLessonsTest, MarksOnlyTheEntryThatIsExactlyTheTitle) {
  struct Case {
    const char* text;
    const char* title;
    int lesson;
    const char* marked;
  };
  const Case cases[] = {
      {"^☆第一课练习^☆第一课^", "第一课", 2, "^☆第一课练习^★第一课^"},  // one title begins with the other
      {"^☆第一课^☆第一课练习^", "第一课", 1, "^★第一课^☆第一课练习^"},
      {"^☆A^☆A^", "A", 2, "^☆A^★A^"},                                // the lesson's own place first
      {"^☆A^☆A^", "A", 5, "^★A^☆A^"},                                // else the first
      {"^★A^☆B^", "A", 1, "^★A^☆B^"},                                // already marked
      {"^☆B^", "A", 1, "^☆B^"},                                       // no entry: unchanged
      {"", "A", 1, ""},
      {"^☆A", "A", 1, "^★A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarkLessonEntry(QString::fromUtf8(c.text), QString::fromUtf8(c.title), c.lesson, u'☆', u'★'),
              QString::fromUtf8(c.marked))
        << c.text;
  }
  EXPECT_EQ(ClearAllLessonMarks(QStringLiteral("^★A^☆B^★C^")), QStringLiteral("^☆A^☆B^☆C^"));
}

TEST(ResultsLessonsTest, TheBookPageSeparatesFinishedFromUnfinishedLessons) {
  const ResultsBook book = ReadResultsBook(QStringLiteral("^★A^☆B^C^☆D★^"));
  EXPECT_EQ(book.finished, QStringList{QStringLiteral("A")});
  EXPECT_EQ(book.unfinished, (QStringList{QStringLiteral("B"), QStringLiteral("D★")}));
  EXPECT_EQ(book.lessons, 3);
  EXPECT_EQ(ReadResultsBook(QString()).lessons, 0);
}

TEST(ResultsLessonsTest, ClearingDoneFlagsKeepsEverythingElse) {
  struct Case {
    const char* text;
    const char* cleared;
  };
  const Case cases[] = {
      {"*e#c#1#2#n#1#x#*f#c#1#2##1#*", "*e#c#1#2#n##x#*f#c#1#2###*"},
      {"*e#c#1#2#n#1#x#*tail", "*e#c#1#2#n##x#*tail"},  // text after the last "*" stays
      {"head*e#c#1#2#n#1#*", "head*e#c#1#2#n##*"},
      {"*short#1#*", "*short#1#*"},  // fewer than six "#": no field 6
      {"*", "*"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClearedDoneFlags(QString::fromUtf8(c.text)), QString::fromUtf8(c.cleared)) << c.text;
}

}  // namespace
}  // namespace sundrel
