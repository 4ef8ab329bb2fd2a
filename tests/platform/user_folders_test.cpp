// Where the user's own files go when HOME does not say: the caches must never land at the file
// system's root ("/.cache/sundrel") but in the account's home or a folder of the user's own in
// the system's temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

#include "platform/user_folders.h"
#include "support/fresh_process.h"

namespace sundrel {
namespace {

constexpr char kFreshHomeProcess[] = "SUNDREL_TEST_HOME_UNSET";

TEST(UserFoldersTest, AHomeThatWillNotDoIsReplaced) {
  QTemporaryDir account;
  ASSERT_TRUE(account.isValid());
  const QString own = QStringLiteral("/tmp/sundrel-own");
  struct Case {
    const char* what;
    QString home;     // HOME's value
    QString account;  // the account's home in the password database
    std::optional<QString> chosen;
  };
  const Case cases[] = {
      {"a home of its own", "/home/learner", account.path(), std::nullopt},
      {"unset", QString(), account.path(), account.path()},
      {"the root", "/", account.path(), account.path()},
      {"the root, written longer", "//", account.path(), account.path()},
      {"not absolute", "learner", account.path(), account.path()},
      {"unset, the account's home the root", QString(), "/", own},
      {"unset, the account's home missing", QString(), "/nonexistent", own},
      {"unset, no account entry", QString(), QString(), own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HomeForUserFolders(c.home, c.account, [&] { return own; }), c.chosen);
  }
}

// The program's start with HOME unset, as a service or `env -i` starts it: the caches go to the
// account's home (or the user's own temporary folder), never to the root.
TEST(UserFoldersTest, WithHomeUnsetTheCachesStayOutOfTheRoot) {
  const testing::FreshRun run = testing::RunInFreshProcess("UserFoldersInItsOwnProcess.*", kFreshHomeProcess);
  EXPECT_TRUE(run.passed) << run.output.toStdString();
}

TEST(UserFoldersInItsOwnProcess, CachesWithHomeUnset) {
  if (!testing::InFreshProcess(kFreshHomeProcess)) GTEST_SKIP() << "run by UserFoldersTest in a process of its own";
  qunsetenv("HOME");
  qunsetenv("XDG_CACHE_HOME");
  PrepareUserFolders();
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  ASSERT_FALSE(cache.isEmpty());
  EXPECT_FALSE(cache.startsWith(QStringLiteral("/.")) || QDir::cleanPath(cache).startsWith(QStringLiteral("/.cache")))
      << cache.toStdString();
  const passwd* account = ::getpwuid(::getuid());
  const QString accountHome = account && account->pw_dir ? QString::fromLocal8Bit(account->pw_dir) : QString();
  const bool inAccountHome = !accountHome.isEmpty() && accountHome != "/" && cache.startsWith(accountHome + "/");
  const bool inOwnTemporary = cache.startsWith(QDir::tempPath() + QStringLiteral("/sundrel-"));
  EXPECT_TRUE(inAccountHome || inOwnTemporary) << cache.toStdString();
}

}  // namespace
}  // namespace sundrel
