// Paths that settings values name stay in their folders.

#include "app/settings_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/data_root.h"

namespace sundrel {
namespace {

// Three kinds of settings value become paths by different rules. A grammar topic separates its
// folders with a backslash and gets ".txt" added, a self-built book must be one plain name, and a
// notebook is a number. A value outside its form gives no path at all instead of a repaired one.
TEST(SettingsPathsTest, ValuesBecomePathsOnlyInTheirOwnForm) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const DataRoot root(dir.path());
  const QString grammar = QDir(dir.path()).filePath(QStringLiteral("SETTING/Grammar/"));

  struct GrammarCase {
    const char* topic;
    std::optional<QString> file;
  };
  const GrammarCase topics[] = {
      {"一般现在时", grammar + QString::fromUtf8("一般现在时.txt")},
      {"时态\\一般现在时", grammar + QString::fromUtf8("时态/一般现在时.txt")},
      {"", std::nullopt},
      {"..\\..\\SetFile", std::nullopt},
      {"时态\\..\\..\\x", std::nullopt},
      {"C:\\Windows\\win", std::nullopt},
      {"a/b", std::nullopt},
      {"时态\\", std::nullopt},
  };
  for (const auto& c : topics)
    EXPECT_EQ(GrammarTopicFile(root, QString::fromUtf8(c.topic)), c.file) << c.topic;

  for (const char* name : {"[自建]课本1", "My book"})
    EXPECT_TRUE(IsSelfBuiltBookName(QString::fromUtf8(name)));
  // A name that could lead to another folder or drive is refused, whichever slash it uses.
  for (const char* name : {"", "..", "a\\b", "../x", "C:x"})
    EXPECT_FALSE(IsSelfBuiltBookName(QString::fromUtf8(name)));

  EXPECT_EQ(NotebookFile(root, 1), QDir(dir.path()).filePath(QString::fromUtf8("Book/我的笔记本/1.dat")));
  EXPECT_EQ(NotebookFile(root, 10), QDir(dir.path()).filePath(QString::fromUtf8("Book/我的笔记本/10.dat")));
  // 0 and 11 are the nearest numbers outside the accepted range of 1 to 10.
  for (int n : {0, 11, -1, 100}) EXPECT_EQ(NotebookFile(root, n), std::nullopt) << n;
}

}  // namespace
}  // namespace sundrel
