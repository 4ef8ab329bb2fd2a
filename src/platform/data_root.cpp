#include "platform/data_root.h"

#include <QDir>
#include <QFileInfo>

namespace sundrel {

DataRoot::DataRoot(const QString& programFolder)
    : folder_(QDir::cleanPath(QDir(programFolder.isEmpty() ? QStringLiteral(".") : programFolder).absolutePath())) {}

bool DataRoot::IsSafeComponent(QStringView name) {
  if (name.isEmpty() || name == u"." || name == u"..") return false;
  for (const QChar c : name) {
    if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 0x20) return false;
  }
  return true;
}

QString DataRoot::ResolveEntry(const QString& folder, const QString& name) {
  const QString exact = folder + u'/' + name;
  if (QFileInfo::exists(exact)) return exact;
  const QDir dir(folder);
  if (!dir.exists()) return exact;
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + u'/' + entry;
  }
  return exact;
}

QString DataRoot::Path(QStringView specPath) const {
  QString path = folder_;
  qsizetype start = 0;
  const qsizetype n = specPath.size();
  while (start <= n) {
    qsizetype end = start;
    while (end < n && specPath[end] != u'\\' && specPath[end] != u'/') ++end;
    const QStringView part = specPath.sliced(start, end - start);
    if (!part.isEmpty()) {
      if (!IsSafeComponent(part)) return QString();
      path = ResolveEntry(path, part.toString());
    }
    start = end + 1;
  }
  return path;
}

std::optional<QString> DataRoot::Under(std::initializer_list<QString> components) const {
  return Under(folder_, components);
}

std::optional<QString> DataRoot::Under(const QString& folder, std::initializer_list<QString> components) {
  if (folder.isEmpty()) return std::nullopt;
  for (const QString& component : components)
    if (!IsSafeComponent(component)) return std::nullopt;
  QString path = folder;
  for (const QString& component : components) path = ResolveEntry(path, component);
  return path;
}

}  // namespace sundrel
