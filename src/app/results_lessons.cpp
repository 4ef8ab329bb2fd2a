#include "app/results_lessons.h"

namespace sundrel {

int ResultsLessonCount(QStringView text) {
  int count = 0;
  qsizetype at = 0;  // the opening "^"
  while (at < text.size() - 1) {
    qsizetype next = text.indexOf(u'^', at + 1);
    if (next < 0) next = text.size();
    const QStringView entry = text.sliced(at + 1, next - at - 1);
    if (entry.startsWith(u'★') || entry.startsWith(u'☆')) ++count;
    at = next;
  }
  return count;
}

}  // namespace sundrel
