#include "platform/user_folders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sundrel {

namespace {

bool UsableHome(const QString& folder) {
  return QDir::isAbsolutePath(folder) && QDir::cleanPath(folder) != QLatin1String("/");
}

// The home folder of the account the program runs as; empty when the password database has none.
QString AccountHome() {
  passwd entry{};
  passwd* found = nullptr;
  QByteArray buffer(16384, Qt::Uninitialized);
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), static_cast<size_t>(buffer.size()), &found) != 0 || !found ||
      !found->pw_dir) {
    return QString();
  }
  return QFile::decodeName(found->pw_dir);
}

// "<temporary folder>/sundrel-<uid>", a folder only this user can enter. One that stands there
// already is taken only when it is a real folder of this user's, closed to others (not a link
// someone else laid); otherwise a new folder of a random name is made.
QString OwnTemporaryFolder() {
  const QByteArray temp = QFile::encodeName(QDir::tempPath());
  const QByteArray fixed = temp + "/sundrel-" + QByteArray::number(::getuid());
  if (::mkdir(fixed.constData(), 0700) == 0) return QFile::decodeName(fixed);
  struct stat kind {};
  if (errno == EEXIST && ::lstat(fixed.constData(), &kind) == 0 && S_ISDIR(kind.st_mode) &&
      kind.st_uid == ::getuid() && (kind.st_mode & 077) == 0) {
    return QFile::decodeName(fixed);
  }
  QByteArray random = temp + "/sundrel-XXXXXX";
  if (::mkdtemp(random.data())) return QFile::decodeName(random);
  return QString();
}

}  // namespace

std::optional<QString> HomeForUserFolders(const QString& home, const QString& accountHome,
                                          const std::function<QString()>& ownTemporary) {
  if (UsableHome(home)) return std::nullopt;
  if (UsableHome(accountHome) && QFileInfo(accountHome).isDir()) return accountHome;
  return ownTemporary();
}

void PrepareUserFolders() {
  const auto chosen = HomeForUserFolders(QFile::decodeName(qgetenv("HOME")), AccountHome(), OwnTemporaryFolder);
  if (chosen && !chosen->isEmpty()) ::setenv("HOME", QFile::encodeName(*chosen).constData(), 1);
}

}  // namespace sundrel
