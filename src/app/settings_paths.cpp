/*
 * Checks settings values on their way to becoming paths under the data root; a value that fails
 * yields nullopt or false, not a partial path.
 */
#include "app/settings_paths.h"

#include <QStringList>

#include "library/course_catalogue.h"
#include "platform/data_root.h"

namespace sundrel {

std::optional<QString> GrammarTopicFile(const DataRoot& root, const QString& graLesson) {
  QStringList parts = graLesson.split(u'\\');
  // An empty topic, or one ending in "\", leaves an empty last part that would otherwise become
  // ".txt".
  if (parts.isEmpty() || parts.last().isEmpty()) return std::nullopt;
  parts.last() += QStringLiteral(".txt");
  std::optional<QString> path = root.Under({QStringLiteral("SETTING"), QStringLiteral("Grammar")});
  // Parts are added one at a time, so a refused part empties the path and ends the loop.
  for (const QString& part : parts) {
    if (!path) break;
    path = DataRoot::Under(*path, {part});
  }
  return path;
}

bool IsSelfBuiltBookName(const QString& name) { return DataRoot::IsSafeComponent(name); }

std::optional<QString> NotebookFile(const DataRoot& root, int noteBookIndex) {
  if (noteBookIndex < 1 || noteBookIndex > 10) return std::nullopt;
  return root.Under(
      {QStringLiteral("Book"), kNoteBook, QString::number(noteBookIndex) + ".dat"});
}

}  // namespace sundrel
