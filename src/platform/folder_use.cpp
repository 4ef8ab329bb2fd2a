#include "platform/folder_use.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/logging.h"
#include "platform/text_files.h"

namespace sundrel {

FolderLock::FolderLock(const QString& lockFile) : file_(lockFile) {
  // A copy may run for days: only a lock whose process is gone is stale, never an old one.
  file_.setStaleLockTime(0);
}

namespace {

// Removes the lock file unless a process holds it locked (as a running QLockFile does).
bool RemoveUnheldLock(const QString& file) {
  const QByteArray name = QFile::encodeName(file);
  const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.constData()) == 0;
  ::close(fd);
  return removed;
}

}  // namespace

FolderLock::~FolderLock() {
  if (ahead_.joinable()) ahead_.join();
}

void FolderLock::TakeAhead(std::function<void()> whenHeld) {
  if (ahead_.joinable()) return;
  ahead_ = std::thread([this, whenHeld = std::move(whenHeld)] {
    aheadOutcome_ = TakeNow();
    if (whenHeld && aheadOutcome_ != Outcome::InUse) {
      whenHeld();
      ranWhenHeld_ = true;
    }
  });
}

FolderLock::Outcome FolderLock::Take() {
  if (!ahead_.joinable()) return TakeNow();
  ahead_.join();
  return aheadOutcome_;
}

FolderLock::Outcome FolderLock::TakeNow() {
  if (file_.fileName().isEmpty()) return Outcome::Unlocked;
  if (file_.tryLock(0)) return Outcome::Taken;
  switch (file_.error()) {
    case QLockFile::LockFailedError: {
      // A running copy holds its lock file locked. One that no process holds is stale whatever
      // it names: a copy killed while it wrote the file (empty), one killed on another machine
      // that used the folder (a USB stick, a shared folder), or a lock copied with the folder
      // while its copy ran, which names a process that runs but holds another file.
      if (RemoveUnheldLock(file_.fileName()) && file_.tryLock(0)) return Outcome::Taken;
      qint64 pid = 0;
      QString host, program;
      file_.getLockInfo(&pid, &host, &program);
      qCDebug(lcPlatform) << "folder in use by process" << pid << program << "on" << host << ":" << file_.fileName();
      return Outcome::InUse;
    }
    default:
      qCDebug(lcPlatform) << "no lock can be made:" << file_.fileName() << file_.error();
      return Outcome::Unlocked;
  }
}

bool FolderWritable(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
  // Named as a save's temporary file, so that one left by a killed start is cleaned up.
  QFile probe(SaveTempPath(folder + QStringLiteral("/.write-test")));
  if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  probe.close();
  probe.remove();
  return true;
}

}  // namespace sundrel
