/*
 * Lists folder entries by their raw name bytes and gives each a path that Qt can open. A UTF-8
 * name yields a plain path; on Linux, EntryPath opens an entry with another name as a place and
 * records the descriptor in one mutex-guarded table for the whole process. The lookup, renewal and
 * lasting-path functions read that table, so they recognise only paths EntryPath has already
 * handed out.
 */
#include "platform/entry_names.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/logging.h"
#include "platform/text_files.h"

namespace sundrel {

namespace {

// One held entry: the open place and where it lies.
struct Held {
  int fd = -1;
  HeldEntry entry;
};

// Every entry held in this run, by its bytes path, and the path given for each.
struct HeldTable {
  QMutex mutex;
  QHash<QByteArray, Held> byBytes;
  // Leads from a given path to its key in byBytes; EntryPath fills both maps under one lock, so
  // they agree.
  QHash<QString, QByteArray> byPath;
};

HeldTable& Table() {
  static HeldTable table;
  return table;
}

#ifdef __linux__
QString HeldPrefix() { return QStringLiteral("/proc/%1/fd/").arg(::getpid()); }

// Opens `bytesPath` for its place only (no permission to read it is needed).
int OpenPlace(const QByteArray& bytesPath) { return ::open(bytesPath.constData(), O_PATH | O_CLOEXEC); }

bool SameFile(int fd, const QByteArray& bytesPath) {
  struct stat held {}, now {};
  // The held descriptor keeps the old inode in use, so a new file cannot have the same number. A
  // failed stat also counts as a different file.
  return ::fstat(fd, &held) == 0 && ::stat(bytesPath.constData(), &now) == 0 && held.st_dev == now.st_dev &&
         held.st_ino == now.st_ino;
}

// Puts what now lies at the entry's place under the held number, so every path given for it
// reaches the new file.
void Renew(Held& held, const QByteArray& bytesPath) {
  if (SameFile(held.fd, bytesPath)) return;
  const int fresh = OpenPlace(bytesPath);
  // When nothing can be opened there, the old descriptor stays. Otherwise dup3 swaps the file
  // under the held number in one step, so no other open can take that number in between.
  if (fresh < 0) return;
  ::dup3(fresh, held.fd, O_CLOEXEC);
  ::close(fresh);
}
#endif

QString Escaped(const QByteArray& name) {
  QString out;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    // "%" is escaped too, so that different names never give the same text: the bytes C8, "a", "%"
    // become "%c8a%25".
    if (b < 0x80 && b != '%') out += QLatin1Char(c);
    else out += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0'));
  }
  return out;
}

}  // namespace

std::vector<QByteArray> EntryNameBytes(const QString& folder) {
  std::vector<QByteArray> names;
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

std::optional<QString> NameAsUtf8(const QByteArray& name) {
  // Stateless makes a sequence cut off at the end of the name an error instead of waiting for more
  // bytes.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = decoder.decode(name);
  // Qt names the entry by it only when the text encodes back to the same bytes.
  if (decoder.hasError() || QFile::encodeName(text) != name) return std::nullopt;
  return text;
}

std::optional<QString> NameAsGbk(const QByteArray& name) {
  if (!IsGb18030(name)) return std::nullopt;
  return DecodeGbk(name);
}

QByteArray EntryBytesPath(const QString& folder, const QByteArray& name) {
  return QFile::encodeName(folder) + '/' + name;
}

QString EntryPath(const QString& folder, const QByteArray& name) {
  if (const auto utf8 = NameAsUtf8(name)) return folder + u'/' + *utf8;
#ifdef __linux__
  const QByteArray bytesPath = EntryBytesPath(folder, name);
  HeldTable& table = Table();
  // Held from lookup to insert, so two threads asking for the same entry cannot open it twice.
  const QMutexLocker lock(&table.mutex);
  if (const auto it = table.byBytes.find(bytesPath); it != table.byBytes.end()) {
    Renew(*it, bytesPath);
    return HeldPrefix() + QString::number(it->fd);
  }
  const int fd = OpenPlace(bytesPath);
  if (fd < 0) return QString();
  const QString path = HeldPrefix() + QString::number(fd);
  table.byBytes.insert(bytesPath, Held{fd, HeldEntry{folder, name}});
  table.byPath.insert(path, bytesPath);
  qCDebug(lcPlatform) << "entry whose name is not UTF-8 held as" << path << ":" << folder << name.toHex();
  return path;
#else
  return QString();
#endif
}

std::optional<HeldEntry> HeldEntryOf(const QString& path) {
  HeldTable& table = Table();
  const QMutexLocker lock(&table.mutex);
  const auto bytes = table.byPath.find(path);
  if (bytes == table.byPath.end()) return std::nullopt;
  return table.byBytes.value(*bytes).entry;
}

void RenewHeldEntry(const QString& path) {
#ifdef __linux__
  HeldTable& table = Table();
  const QMutexLocker lock(&table.mutex);
  const auto bytes = table.byPath.find(path);
  if (bytes == table.byPath.end()) return;
  if (const auto it = table.byBytes.find(*bytes); it != table.byBytes.end()) Renew(*it, *bytes);
#else
  Q_UNUSED(path);
#endif
}

QString LastingPathOf(const QString& path) {
#ifdef __linux__
  const QString prefix = HeldPrefix();
  if (!path.startsWith(prefix)) return path;
  const qsizetype end = path.indexOf(u'/', prefix.size());
  const auto held = HeldEntryOf(end < 0 ? path : path.first(end));
  if (!held) return path;
  // With "/proc/41/fd/7" held for the name C8 EB in "/books", "/proc/41/fd/7/a.txt" becomes
  // "/books/%c8%eb/a.txt". The folder may itself be a held path, hence the recursion; HeldEntryOf
  // has released the mutex by then. The part below the entry is kept unescaped.
  return LastingPathOf(held->folder) + u'/' + Escaped(held->name) + (end < 0 ? QString() : path.sliced(end));
#else
  return path;
#endif
}

}  // namespace sundrel
