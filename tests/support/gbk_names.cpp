/*
 * Builds, reads and deletes files through the system's byte calls, with the parts of a relative
 * path turned into GBK while the test folder's own path keeps Qt's file name encoding. Parts and
 * Gbk supply the pieces that the path builders join with "/". RenameBelow turns a UTF-8 tree into
 * a GBK one from the leaves up, and RemoveBelow walks open folder descriptors, so it needs no name
 * as text.
 */
#include "support/gbk_names.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QSysInfo>

#include "platform/entry_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace sundrel::testing {

namespace {

// GB18030 extends GBK, so 课本 becomes the four bytes BF CE B1 BE.
QByteArray Gbk(const QString& text) {
  QStringEncoder encoder("GB18030");
  return encoder.encode(text);
}

QStringList Parts(const QString& relative) {
  QString r = relative;
  r.replace(u'\\', u'/');
  return r.split(u'/', Qt::SkipEmptyParts);
}

std::vector<QByteArray> Names(const QByteArray& folder) { return EntryNameBytes(QFile::decodeName(folder)); }

int RenameBelow(const QByteArray& folder) {
  int renamed = 0;
  for (const QByteArray& name : Names(folder)) {
    const QByteArray path = folder + '/' + name;
    struct stat kind {};
    // lstat looks at a link itself: a link to a folder is not descended into, but its own name can
    // still be changed.
    if (::lstat(path.constData(), &kind) != 0) continue;
    // Entries below go first: once this folder had its new name, `path` would no longer lead to
    // them.
    if (S_ISDIR(kind.st_mode)) renamed += RenameBelow(path);
    // Where char is signed, a byte such as 0xBF is negative and would pass for ASCII without the
    // cast.
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) continue;
    const QByteArray gbk = folder + '/' + Gbk(QString::fromUtf8(name));
    if (std::rename(path.constData(), gbk.constData()) == 0) ++renamed;
  }
  return renamed;
}

}  // namespace

QByteArray GbkPath(const QString& folder, const QString& relative) {
  QByteArray path = QFile::encodeName(folder);
  for (const QString& part : Parts(relative)) path += '/' + Gbk(part);
  return path;
}

bool WriteUnderGbkNames(const QString& folder, const QString& relative, const QByteArray& bytes) {
  QByteArray path = QFile::encodeName(folder);
  const QStringList parts = Parts(relative);
  // Stops before the last part, which is the file. mkdir also fails for a folder that already
  // exists, so its result is not looked at; a folder that is really absent makes the open below
  // fail.
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
    path += '/' + Gbk(parts[i]);
    ::mkdir(path.constData(), 0755);
  }
  path += '/' + Gbk(parts.back());
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
  ::close(fd);
  return written;
}

QByteArray ReadUnderGbkNames(const QString& folder, const QString& relative) {
  const int fd = ::open(GbkPath(folder, relative).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray bytes;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
  ::close(fd);
  return bytes;
}

bool ExistsUnderGbkNames(const QString& folder, const QString& relative) {
  struct stat kind {};
  return ::stat(GbkPath(folder, relative).constData(), &kind) == 0;
}

int RenameToGbk(const QString& folder, const QStringList& under) {
  if (under.isEmpty()) return RenameBelow(QFile::encodeName(folder));
  int renamed = 0;
  // Only what lies below each given folder is renamed, not that folder: with {"Book"}, Book/课本
  // changes and Book stays.
  for (const QString& part : under) renamed += RenameBelow(QFile::encodeName(QDir(folder).filePath(part)));
  return renamed;
}

QStringList GbkEntries(const QString& folder, const QString& relative) {
  QStringList names;
  for (const QByteArray& name : Names(QFile::encodeName(QDir(folder).filePath(relative)))) {
    // A decoder keeps state between calls; a new one for each name stops an unfinished byte pair
    // from running into the next name.
    QStringDecoder decoder("GB18030");
    names << decoder.decode(name);
  }
  names.sort();
  return names;
}

namespace {

// Takes over `dir`: closedir closes it at the end, and when no listing can be made it is closed
// here.
void RemoveBelow(int dir) {
  DIR* listing = ::fdopendir(dir);
  if (!listing) {
    ::close(dir);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    // Following ".." would empty the parent folder too.
    if (name == "." || name == "..") continue;
    struct stat kind {};
    if (::fstatat(dir, entry->d_name, &kind, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(kind.st_mode)) {
      const int below = ::openat(dir, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      // AT_REMOVEDIR removes only an empty folder, so its contents must go first.
      if (below >= 0) RemoveBelow(below);
      ::unlinkat(dir, entry->d_name, AT_REMOVEDIR);
    } else {
      ::unlinkat(dir, entry->d_name, 0);
    }
  }
  ::closedir(listing);
}

}  // namespace

void RemoveEntriesBelow(const QString& folder) {
  const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) RemoveBelow(dir);
}

QByteArray LockFileOf(qint64 pid, const QString& program) {
  return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
         QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

}  // namespace sundrel::testing
