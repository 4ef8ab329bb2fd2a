// One copy of the program on a folder at a time, and whether a folder can be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/folder_use.h"
#include "support/gbk_names.h"

namespace sundrel {
namespace {

TEST(FolderLockTest, OneHolderAtATimeAndAStaleLockIsTakenOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(".sundrel.lock");
  {
    FolderLock first(file);
    EXPECT_EQ(first.Take(), FolderLock::Outcome::Taken);
    FolderLock second(file);
    EXPECT_EQ(second.Take(), FolderLock::Outcome::InUse);
  }
  EXPECT_FALSE(QFile::exists(file)) << "let go of with its holder";
  FolderLock after(file);
  EXPECT_EQ(after.Take(), FolderLock::Outcome::Taken);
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
