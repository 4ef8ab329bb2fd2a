#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/data_root.h"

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

}  // namespace
}  // namespace sundrel
