// Counting the lessons of a book's results file.

#include "app/results_lessons.h"

#include <gtest/gtest.h>

#include <QString>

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

}  // namespace
}  // namespace sundrel
