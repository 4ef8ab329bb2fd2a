#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/data_root.h"
#include "platform/entry_names.h"
#include "platform/text_files.h"
#include "support/gbk_names.h"

namespace sundrel {
namespace {

// A program folder copied from Windows: the names on disk differ in case from
// the ones the program writes.
class DataRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* file : {"Book/新概念英语/1.dat", "Book/新概念英语/10.dat", "SETTING/SetFile.dat",
                             "sound/新概念英语/1.MP3", "Word/a/Apple.wav", "SETTING/BookList/[自建]课本1.dat"}) {
      const QString path = dir_.filePath(QString::fromUtf8(file));
      ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    root_ = std::make_unique<DataRoot>(dir_.path());
  }

  QString Under(const char* relative) const { return root_->Folder() + "/" + QString::fromUtf8(relative); }

  QTemporaryDir dir_;
  std::unique_ptr<DataRoot> root_;
};

TEST_F(DataRootTest, ResolvesBackslashPathsCaseInsensitively) {
  struct Case {
    const char* spec;
    const char* resolved;
  };
  const Case cases[] = {
      {"SETTING\\SetFile.dat", "SETTING/SetFile.dat"},
      {"\\SETTING\\SetFile.dat", "SETTING/SetFile.dat"},  // as the program writes it after the folder
      {"setting\\setfile.DAT", "SETTING/SetFile.dat"},
      {"Sound\\新概念英语\\1.mp3", "sound/新概念英语/1.MP3"},
      {"Word\\A\\apple.wav", "Word/a/Apple.wav"},
      {"Word/a/Apple.wav", "Word/a/Apple.wav"},
      {"Book\\\\新概念英语\\1.dat", "Book/新概念英语/1.dat"},  // doubled separators count once
      {"SETTING\\BookList\\[自建]课本1.dat", "SETTING/BookList/[自建]课本1.dat"},
      // Parts that do not exist yet are kept as written.
      {"Book\\我的笔记本\\3.dat", "Book/我的笔记本/3.dat"},
      {"book\\新概念英语\\3.dat", "Book/新概念英语/3.dat"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const QString expected = *c.resolved ? Under(c.resolved) : root_->Folder();
    EXPECT_EQ(root_->Path(QString::fromUtf8(c.spec)), expected) << c.spec;
  }
  EXPECT_TRUE(QFile::exists(root_->Path(u"SOUND\\新概念英语\\1.mp3")));
}

TEST_F(DataRootTest, RefusesPathsThatWouldLeaveTheProgramFolder) {
  for (const char* spec : {"..\\x.dat", "Book\\..\\..\\etc\\passwd", "Book\\.\\1.dat", "C:\\Windows\\win.ini",
                           "Book\\C:x\\1.dat", "Book\\a\tb\\1.dat"}) {
    EXPECT_EQ(root_->Path(QString::fromUtf8(spec)), QString()) << spec;
  }
  EXPECT_EQ(root_->Path(QStringLiteral("Book\\a") + QChar(0) + QStringLiteral("\\1.dat")), QString());
}

TEST_F(DataRootTest, UserGivenComponentsAreCheckedOneByOne) {
  struct Case {
    QString name;
    bool safe;
  };
  const Case cases[] = {
      {QString::fromUtf8("新概念英语"), true},
      {QString::fromUtf8("[自建]课本1"), true},
      {"10.dat", true},
      {"...", true},
      {"a b", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a\\b", false},
      {"a/b", false},
      {"/etc", false},
      {"\\\\server", false},
      {"C:", false},
      {"c:file", false},
      {QStringLiteral("a") + QChar(0), false},
      {"line\nbreak", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataRoot::IsSafeComponent(c.name), c.safe) << c.name.toStdString();
    const auto path = root_->Under({"Book", c.name, "1.dat"});
    EXPECT_EQ(path.has_value(), c.safe) << c.name.toStdString();
    if (path) { EXPECT_TRUE(path->startsWith(root_->Folder() + "/Book/")) << path->toStdString(); }
  }
  EXPECT_EQ(root_->Under({"book", QString::fromUtf8("新概念英语"), "10.DAT"}), Under("Book/新概念英语/10.dat"));
  EXPECT_EQ(DataRoot::Under(root_->Path(u"Word"), {"A", "APPLE.wav"}), Under("Word/a/Apple.wav"));
  EXPECT_EQ(DataRoot::Under(QString(), {"x"}), std::nullopt);
}

TEST(DataRootFolderTest, TheFolderIsAlwaysAbsolute) {
  EXPECT_TRUE(QDir::isAbsolutePath(DataRoot(QString()).Folder()));
  EXPECT_EQ(DataRoot(QString()).Folder(), QDir::currentPath());
  EXPECT_EQ(DataRoot("/tmp/x/../y/").Folder(), "/tmp/y");
}

// A folder unzipped from a zip made on Chinese Windows keeps its names as GBK bytes; one copied
// from elsewhere has them in UTF-8; a folder put together from both has some of each. Every file
// the program asks for by its Chinese name is found and reads as it is, whatever the spelling of
// each part, and letter case still does not matter.
TEST(DataRootNamesTest, NamesInUtf8AndInGbkAreFoundAlike) {
  struct File {
    const char* path;
    bool gbk;  // its Chinese parts named in GBK
  };
  const File files[] = {
      {"Book/入门英语第一册/1.dat", true},          {"SETTING/BookList/入门英语第一册.dat", true},
      {"Sound/入门英语第一册/1.mp3", false},        {"Book/日常口语/2.dat", false},
      {"SETTING/BookList/日常口语.dat", true},       {"SETTING/Results/[自建]课本1.dat", true},
      {"Book/我的笔记本/3.dat", true},              {"Book/我的笔记本/4.dat", false},
  };
  struct Case {
    const char* spec;
    const char* content;  // what the resolved path reads
  };
  const Case cases[] = {
      {"Book\\入门英语第一册\\1.dat", "Book/入门英语第一册/1.dat"},
      {"SETTING\\BookList\\入门英语第一册.dat", "SETTING/BookList/入门英语第一册.dat"},
      {"Sound\\入门英语第一册\\1.mp3", "Sound/入门英语第一册/1.mp3"},
      {"BOOK\\日常口语\\2.DAT", "Book/日常口语/2.dat"},
      {"setting\\booklist\\日常口语.DAT", "SETTING/BookList/日常口语.dat"},
      {"SETTING\\Results\\[自建]课本1.dat", "SETTING/Results/[自建]课本1.dat"},
      // One folder named twice, in GBK and in UTF-8: the name as the program spells it is taken.
      {"Book\\我的笔记本\\4.dat", "Book/我的笔记本/4.dat"},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const testing::GbkNamesRemovedAtEnd cleanUp{dir.path()};
  for (const File& f : files) {
    const QString path = QString::fromUtf8(f.path);
    if (f.gbk) {
      ASSERT_TRUE(testing::WriteUnderGbkNames(dir.path(), path, f.path));
    } else {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(path)).path()));
      QFile file(dir.filePath(path));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(f.path);
    }
  }
  const DataRoot root(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    const QString path = root.Path(QString::fromUtf8(c.spec));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(ReadFileBytes(path), QByteArray(c.content));
  }
  // A name not there is kept as written, below a GBK folder too.
  const QString missing = root.Path(QString::fromUtf8("Book\\入门英语第一册\\9.dat"));
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_TRUE(missing.endsWith(QStringLiteral("/9.dat")));
  // Qt's own listing does not see the GBK names; the resolver's path lists the folder's files.
  EXPECT_EQ(QDir(root.Path(QString::fromUtf8("Book\\入门英语第一册"))).entryList(QDir::Files), QStringList{"1.dat"});
}

// Saving through a found GBK name replaces that very file: the folder keeps its names, the file
// reads the new text, a later save replaces it again, and a new file below a GBK folder is
// made there.
TEST(DataRootNamesTest, SavesThroughGbkNamesReplaceTheFilesTheyFound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const testing::GbkNamesRemovedAtEnd cleanUp{dir.path()};
  const QString list = QString::fromUtf8("SETTING/Results/入门英语第一册.dat");
  ASSERT_TRUE(testing::WriteUnderGbkNames(dir.path(), list, "old"));
  ASSERT_TRUE(testing::WriteUnderGbkNames(dir.path(), QString::fromUtf8("Book/入门英语第一册/1.dat"), "one"));
  const DataRoot root(dir.path());
  const QString path = root.Path(QString::fromUtf8("SETTING\\Results\\入门英语第一册.dat"));
  for (const char* text : {"first save", "second"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(WriteFileAtomic(path, text));
    EXPECT_EQ(testing::ReadUnderGbkNames(dir.path(), list), QByteArray(text));
    EXPECT_EQ(ReadFileBytes(path), QByteArray(text));
    EXPECT_EQ(ReadFileBytes(root.Path(QString::fromUtf8("SETTING\\Results\\入门英语第一册.dat"))), QByteArray(text));
    EXPECT_EQ(testing::GbkEntries(dir.path(), "SETTING/Results"), QStringList{QString::fromUtf8("入门英语第一册.dat")});
  }
  const QString lesson = root.Path(QString::fromUtf8("Book\\入门英语第一册\\2.dat"));
  ASSERT_TRUE(WriteFileAtomic(lesson, "two"));
  EXPECT_EQ(testing::ReadUnderGbkNames(dir.path(), QString::fromUtf8("Book/入门英语第一册/2.dat")), QByteArray("two"));
  EXPECT_EQ(LastingPathOf(lesson), dir.path() + "/Book/%c8%eb%c3%c5%d3%a2%d3%ef%b5%da%d2%bb%b2%e1/2.dat");
}

}  // namespace
}  // namespace sundrel
