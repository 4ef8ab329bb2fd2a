// One copy of the program on a folder at a time, and whether a folder can be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "platform/folder_use.h"
#include "support/gbk_names.h"

namespace sundrel {
namespace {

// Taken at once or begun in a thread ahead (TakeAhead), with the same outcome.
FolderLock::Outcome Taken(FolderLock& lock, bool ahead) {
  if (ahead) lock.TakeAhead();
  return lock.Take();
}

TEST(FolderLockTest, OneHolderAtATimeAndAStaleLockIsTakenOver) {
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "taken ahead" : "taken at once");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(".sundrel.lock");
    {
      FolderLock first(file);
      EXPECT_EQ(Taken(first, ahead), FolderLock::Outcome::Taken);
      FolderLock second(file);
      EXPECT_EQ(Taken(second, ahead), FolderLock::Outcome::InUse);
    }
    EXPECT_FALSE(QFile::exists(file)) << "let go of with its holder";
    FolderLock after(file);
    EXPECT_EQ(Taken(after, ahead), FolderLock::Outcome::Taken);
  }
  // One begun ahead and never waited for lets the folder go with its holder.
  QTemporaryDir dir;
  const QString file = dir.filePath(".sundrel.lock");
  { FolderLock(file).TakeAhead(); }
  EXPECT_FALSE(QFile::exists(file));
}

TEST(FolderLockTest, ALockLeftByAProcessThatIsGoneIsTakenOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(".sundrel.lock");
  QProcess gone;
  gone.start(QStringLiteral("true"), {});
  ASSERT_TRUE(gone.waitForStarted(-1));
  const qint64 goneProcess = gone.processId();  // 0 once it has ended
  ASSERT_TRUE(gone.waitForFinished(-1));
  QFile lock(file);
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(testing::LockFileOf(goneProcess, QStringLiteral("sundrel")));
  lock.close();
  {
    FolderLock next(file);
    EXPECT_EQ(next.Take(), FolderLock::Outcome::Taken);
  }
  // A copy killed while it wrote its lock leaves it empty, or with a part of it.
  for (const QByteArray& cut : {QByteArray(), QByteArray("12"), QByteArray("garbage\n")}) {
    SCOPED_TRACE(cut.toStdString());
    QFile left(file);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(cut);
    left.close();
    FolderLock next(file);
    EXPECT_EQ(next.Take(), FolderLock::Outcome::Taken);
  }
  // No lock can be made where the folder is missing: there is nothing to guard.
  FolderLock nowhere(dir.filePath("missing/.sundrel.lock"));
  EXPECT_EQ(nowhere.Take(), FolderLock::Outcome::Unlocked);
}

// The work begun ahead for the folder's holder runs in the lock's thread once the lock is taken,
// or where no lock can be made, and never while another copy holds the folder; Take() returns
// after it.
TEST(FolderLockTest, WorkForTheHolderRunsAheadOnlyWhenTheFolderIsHeld) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(".sundrel.lock");
  FolderLock holder(file);
  ASSERT_EQ(holder.Take(), FolderLock::Outcome::Taken);
  EXPECT_FALSE(holder.RanWhenHeld()) << "nothing was begun ahead";
  const struct {
    const char* lock;
    QString file;
    FolderLock::Outcome outcome;
    bool runs;
  } cases[] = {
      {"a folder another copy holds", file, FolderLock::Outcome::InUse, false},
      {"a free folder", dir.filePath("free/.sundrel.lock"), FolderLock::Outcome::Taken, true},
      {"no lock can be made", dir.filePath("missing/x/.sundrel.lock"), FolderLock::Outcome::Unlocked, true},
  };
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("free")));
  const std::thread::id caller = std::this_thread::get_id();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    std::atomic<bool> ran{false};
    std::atomic<bool> inCallersThread{false};
    std::atomic<bool> heldWhileRunning{false};
    FolderLock lock(c.file);
    lock.TakeAhead([&] {
      inCallersThread = std::this_thread::get_id() == caller;
      // The lock file is there, written, while the work runs.
      heldWhileRunning = QFile::exists(c.file);
      ran = true;
    });
    EXPECT_EQ(lock.Take(), c.outcome);
    EXPECT_EQ(ran.load(), c.runs) << "Take() returns after the work";
    EXPECT_EQ(lock.RanWhenHeld(), c.runs);
    EXPECT_FALSE(inCallersThread.load());
    if (c.outcome == FolderLock::Outcome::Taken) {
      EXPECT_TRUE(heldWhileRunning.load());
    }
  }
}

// A lock that no running process holds never blocks a start, whatever it names: one left by a
// copy killed on another machine that used the folder, or one copied with the folder while its
// copy ran (it names a process that runs, but that process holds another file).
TEST(FolderLockTest, ALockThatNoRunningProcessHoldsIsTakenOverWhateverItNames) {
  QProcess running;
  running.start(QStringLiteral("sleep"), {QStringLiteral("600")});
  ASSERT_TRUE(running.waitForStarted(-1));
  const auto otherMachine = [](qint64 pid) {
    return QByteArray::number(pid) + "\nsundrel\nanother-pc\n0123456789abcdef0123456789abcdef\n"
                                     "86dfd463-c264-49d2-8f81-c08b68694d0e\n";
  };
  const struct {
    const char* left;
    QByteArray bytes;
  } cases[] = {
      {"a copy killed on another machine", otherMachine(running.processId())},
      {"another machine's copy, a process number not in use here", otherMachine(0x3fffffff)},
      {"copied with the folder, naming a running process of this machine",
       testing::LockFileOf(running.processId(), QStringLiteral("sleep"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(".sundrel.lock");
    QFile left(file);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(c.bytes);
    left.close();
    FolderLock next(file);
    EXPECT_EQ(next.Take(), FolderLock::Outcome::Taken);
    FolderLock second(file);
    EXPECT_EQ(second.Take(), FolderLock::Outcome::InUse) << "the copy that took it over holds it";
  }
  running.kill();
  running.waitForFinished(-1);
}

TEST(FolderWritableTest, AFolderIsWritableWhenAFileCanBeMadeThere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_TRUE(FolderWritable(dir.path()));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
      << "the probe leaves nothing";
  EXPECT_FALSE(FolderWritable(dir.filePath("missing")));
  EXPECT_FALSE(FolderWritable(QString()));
}

}  // namespace
}  // namespace sundrel
