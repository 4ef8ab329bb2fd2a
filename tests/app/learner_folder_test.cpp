// The program on a learner's own folder: one that cannot be written, one another copy is using,
// study logs a Windows editor touched, and what killed saves left behind. Nothing the learner did
// is lost without a word.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <cstring>
#include <map>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/notice_title.h"
#include "app/settings_record.h"
#include "app/start_up.h"
#include "library/lesson_library.h"
#include "modes/study_mode.h"
#include "platform/folder_use.h"
#include "platform/text_files.h"
#include "stats/statistics.h"
#include "support/gbk_names.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");
const QString kStudyLog = QStringLiteral("SETTING\\StudyData.dat");
const QString kLock = QStringLiteral("SETTING/.sundrel.lock");

// Every file below the folder with its bytes.
std::map<QString, QByteArray> Files(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    QFile f(file);
    files[QDir(folder).relativeFilePath(file)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
  }
  return files;
}

std::vector<ScriptedDialogs::Shown> Notices(FakePlatform& platform) {
  auto shown = platform.dialogs.Log();
  platform.dialogs.ClearLog();
  return shown;
}

// The program folder made read-only for the test: mounted read-only over itself when the test
// runs as root (whom no permission stops), its folders without write permission otherwise.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
    if (::geteuid() == 0) {
      mounted_ = ::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                 ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
      if (!mounted_) failure_ = std::strerror(errno);
      return;
    }
    SetWritable(false);
  }
  ~ReadOnlyFolder() {
    if (mounted_) ::umount2(path_.constData(), MNT_DETACH);
    if (::geteuid() != 0) SetWritable(true);
  }
  // Empty when the folder is read-only now.
  QString Failure() const { return failure_; }

 private:
  void SetWritable(bool writable) {
    QDirIterator it(QFile::decodeName(path_), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList folders{QFile::decodeName(path_)};
    while (it.hasNext()) folders << it.next();
    const auto permissions = QFile::ReadOwner | QFile::ExeOwner | (writable ? QFile::WriteOwner : QFile::Permissions());
    for (const QString& folder : folders) QFile::setPermissions(folder, permissions);
  }

  QByteArray path_;
  bool mounted_ = false;
  QString failure_;
};

// The learner chooses another lesson and mode and leaves by the exit button: on a folder that
// cannot be written the start says so once, with the folder's name, and nothing after it does;
// nothing in the folder changes. A writable folder gets no such notice.
TEST(LearnerFolderTest, AFolderThatCannotBeWrittenIsToldOnceAtStart) {
  for (const bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly ? "read-only" : "writable");
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    std::unique_ptr<ReadOnlyFolder> guard;
    if (readOnly) {
      guard = std::make_unique<ReadOnlyFolder>(folder.Path());
      if (!guard->Failure().isEmpty()) GTEST_SKIP() << "cannot make the folder read-only: " << guard->Failure().toStdString();
    }
    const auto before = Files(folder.Path());
    FakePlatform platform;
    {
      App app(folder.Path(), platform);
      ASSERT_TRUE(app.Start());
      const auto atStart = Notices(platform);
      const auto told = std::count_if(atStart.begin(), atStart.end(), [&](const ScriptedDialogs::Shown& shown) {
        return shown.prompt == ReadOnlyFolderNotice(folder.Path());
      });
      EXPECT_EQ(told, readOnly ? 1 : 0);
      if (readOnly) {
        ASSERT_FALSE(atStart.empty());
        EXPECT_EQ(atStart.front().title, kNoticeTitle);
        EXPECT_TRUE(atStart.front().prompt.contains(QDir::toNativeSeparators(folder.Path())));
      }
      app.library().TreeView1_NodeClick(app.state.NodeIndex + 1);  // the next lesson
      app.state.ModeIndex = StudyMode::FullText;
      app.Form1->ExitCommand->Click(0);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(Notices(platform).empty()) << "the failed saves stay quiet";
    }
    if (readOnly) {
      EXPECT_EQ(Files(folder.Path()), before);
    }
  }
}

// A second start on a folder that a running copy holds says so and ends without loading its
// window or writing anything; once the first copy has ended, or when the lock was left by a copy
// that is gone, the start goes on.
TEST(LearnerFolderTest, ASecondStartOnAFolderInUseIsRefusedAndAStaleLockIsNot) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  FakePlatform platform;
  {
    App first(folder.Path(), platform);
    ASSERT_TRUE(first.Start());
    Notices(platform);
    ASSERT_TRUE(folder.Exists(kLock));
    // The running copy may be saving: the temporary file of its save is not a leftover for the
    // refused start, begun ahead or not.
    folder.WriteBytes("SETTING/SetFile.dat.a1" + QString::fromLatin1(kSaveTempSuffix), "a save under way");
    const auto before = Files(folder.Path());
    // The program begins taking the folder while it prepares its fonts (TakeFolderLockAhead).
    for (const bool ahead : {false, true}) {
      SCOPED_TRACE(ahead ? "lock begun ahead" : "lock taken at start");
      App second(folder.Path(), platform);
      EXPECT_FALSE(ahead ? second.Start(TakeFolderLockAhead(folder.Path())) : second.Start());
      const auto shown = Notices(platform);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].title, kNoticeTitle);
      EXPECT_EQ(shown[0].prompt, FolderInUseNotice(folder.Path()));
      EXPECT_EQ(second.Form1.IfLoaded(), nullptr) << "no start-up ran";
    }
    EXPECT_EQ(Files(folder.Path()), before) << "the refused start wrote into the folder";
    first.Form1->ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_FALSE(folder.Exists(kLock)) << "the first copy let the folder go";

  // Locks that a copy no longer running left behind.
  struct Stale {
    const char* what;
    QByteArray lock;  // process number, program, machine
  };
  QProcess gone;
  gone.start(QStringLiteral("true"), {});
  ASSERT_TRUE(gone.waitForStarted(-1));
  const qint64 goneProcess = gone.processId();  // 0 once it has ended
  ASSERT_TRUE(gone.waitForFinished(-1));
  const Stale stale[] = {
      {"killed copy", testing::LockFileOf(goneProcess, QStringLiteral("sundrel"))},
      // After a restart the number is another program's.
      {"number taken by another program",
       testing::LockFileOf(QCoreApplication::applicationPid(), QStringLiteral("some-other-program"))},
  };
  for (const Stale& s : stale) {
    SCOPED_TRACE(s.what);
    folder.WriteBytes(kLock, s.lock);
    App again(folder.Path(), platform);
    EXPECT_TRUE(again.Start());
    for (const auto& shown : Notices(platform)) EXPECT_NE(shown.prompt, FolderInUseNotice(folder.Path()));
    EXPECT_NE(again.Form1.IfLoaded(), nullptr);
  }
}

// A study log that a Windows editor saved starts "*" and a line break, or ends with one: the line
// breaks are no part of a key, so a sentence the log holds is not counted again and a new one is
// counted once; the log is saved without them.
TEST(LearnerFolderTest, LineBreaksInTheStudyLogsAreNoPartOfAKey) {
  struct Case {
    const char* log;
    const char* counted;  // the count of the log at start
  };
  const Case cases[] = {
      {"*\r\n31*41*", "2"}, {"*\n31*41*", "2"}, {"*31*\r\n41*\r\n", "2"}, {"*31*41*\r\n", "2"}, {"*\r\n", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    folder.WritePlain(kStudyLog, QString::fromLatin1(c.log));
    FakePlatform platform;
    App app(folder.Path(), platform);
    ASSERT_TRUE(app.Start());
    Form1& form = *app.Form1;
    EXPECT_EQ(form.Label1(elements::kNewSentencesTotal).Caption(), QString::fromLatin1(c.counted));
    const QString total = form.Label1(elements::kNewSentencesTotal).Caption();
    // Sentence 1 of node 3 is the key "31", which the log may hold already.
    const bool held = QByteArray(c.log).contains("31");
    app.state.NodeIndex = 3;
    app.state.SavedSenIndex = 1;
    app.stats().SenStudyAdd();
    EXPECT_EQ(form.Label1(elements::kNewSentencesTotal).Caption().toInt(), total.toInt() + (held ? 0 : 1));
    app.state.NodeIndex = 5;
    app.stats().SenStudyAdd();
    app.stats().SenStudyAdd();
    EXPECT_EQ(form.Label1(elements::kNewSentencesTotal).Caption().toInt(), total.toInt() + (held ? 1 : 2));
    app.startUp().SetDat();
    const QString saved = folder.ReadText(kStudyLog);
    EXPECT_FALSE(saved.contains(u'\r') || saved.contains(u'\n')) << saved.toStdString();
    EXPECT_EQ(saved.count(QStringLiteral("*31*")), 1) << saved.toStdString();
    EXPECT_EQ(saved.count(QStringLiteral("*51*")), 1) << saved.toStdString();
  }
}

// What saves that were killed before their rename left, in every folder of the program folder
// that the program saves into, a folder named in GBK among them, is gone after the start; other
// files stay. The program removes them in the folder lock's thread once it holds the folder
// (TakeFolderLockAhead), before the load handler runs.
TEST(LearnerFolderTest, LeftoversOfKilledSavesAreRemovedFromEveryFolderTheProgramWrites) {
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "lock begun ahead" : "lock taken at start");
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    const testing::GbkNamesRemovedAtEnd cleanUp{folder.Path()};
    const QString suffix = QString::fromLatin1(kSaveTempSuffix);
    const QStringList leftovers = {
        "copy/a/apple.wav.k2" + suffix,             // the lesson's word audio gathered into copy\<initial>
        "Sound/[自建]课本1/1.mp3.x7" + suffix,     // a lesson recording downloaded
        "SETTING/BookList/日常口语.dat.q" + suffix,  // a title list renamed in
    };
    for (const QString& name : leftovers) folder.WriteBytes(name, "complete newer bytes");
    const QString gbkLeftover = QString::fromUtf8("Book/看图学英语/1.dat.z9") + suffix;
    ASSERT_TRUE(testing::WriteUnderGbkNames(folder.Path(), gbkLeftover, "complete newer bytes"));
    folder.WriteBytes("copy/a/apple.wav", "the learner's copy");
    FakePlatform platform;
    App app(folder.Path(), platform);
    ASSERT_TRUE(ahead ? app.Start(TakeFolderLockAhead(folder.Path())) : app.Start());
    EXPECT_EQ(app.SaveLeftoversRemovedAhead(), ahead) << "removed by the lock's thread, not by the load handler";
    for (const QString& name : leftovers) EXPECT_FALSE(folder.Exists(name)) << name.toStdString();
    EXPECT_FALSE(testing::ExistsUnderGbkNames(folder.Path(), gbkLeftover));
    EXPECT_TRUE(folder.Exists("copy/a/apple.wav"));
  }
}

}  // namespace
}  // namespace sundrel
