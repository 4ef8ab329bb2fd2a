#include "platform/data_root.h"

#include <QDir>
#include <QFileInfo>

#include "platform/entry_names.h"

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
  // The names as the folder holds them: Qt's own listing leaves out every name that is not
  // UTF-8, so GBK names of a folder from Windows would never be seen.
  const std::vector<QByteArray> entries = EntryNameBytes(folder);
  // First a UTF-8 name equal ignoring case, then one whose bytes read as GBK to the name; of
  // several, the first in name order.
  struct Match {
    QString text;
    const QByteArray* bytes = nullptr;
    bool Before(const QString& other, const QByteArray& otherBytes) const {
      return !bytes || other < text || (other == text && otherBytes < *bytes);
    }
  };
  Match byCase, byGbk;
  for (const QByteArray& entry : entries) {
    if (const auto utf8 = NameAsUtf8(entry); utf8 && utf8->compare(name, Qt::CaseInsensitive) == 0) {
      if (byCase.Before(*utf8, entry)) byCase = {*utf8, &entry};
      continue;
    }
    if (const auto gbk = NameAsGbk(entry); gbk && gbk->compare(name, Qt::CaseInsensitive) == 0) {
      if (byGbk.Before(*gbk, entry)) byGbk = {*gbk, &entry};
    }
  }
  const Match& found = byCase.bytes ? byCase : byGbk;
  if (!found.bytes) return exact;
  const QString path = EntryPath(folder, *found.bytes);
  return path.isEmpty() ? exact : path;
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
