/*
 * Looks a word up in the level and exam lists by plain text search; the first list that holds it
 * decides the result.
 */
#include "words/word_levels.h"

namespace sundrel {

bool InWordList(const QString& list, const QString& word) {
  // The enclosing "$" keep "art" from matching inside "$start$".
  return list.contains(u'$' + word + u'$', Qt::CaseInsensitive);
}

int FrequencyLevel(const WordLevelLists& lists, const QString& word) {
  for (int level = 5; level >= 1; --level) {
    if (InWordList(lists.levels[level - 1], word)) return level;
  }
  return 0;
}

QString ExamTag(const WordLevelLists& lists, const QString& word) {
  for (size_t k = 0; k < lists.sorts.size(); ++k) {
    if (InWordList(lists.sorts[k], word)) return QString::fromUtf16(kExamTags[k]);
  }
  return {};
}

QString ExamVocabularyText(const QString& tag) { return tag.mid(1, tag.size() - 2) + QStringLiteral("词汇"); }

}  // namespace sundrel
