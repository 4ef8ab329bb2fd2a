/*
 * Checks that UserStore keeps text values from one instance to the next, both in a file named by
 * the caller and in the default user location. Each test writes through a store in an inner scope,
 * which ends before another store reads the values back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/user_store.h"
#include "app/start_up.h"

namespace sundrel {
namespace {

TEST(UserStoreTest, ValuesLastFromOneStoreToTheNext) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("store.ini");
  const QString rate = UserStore::Key(u"AudioRecorder", u"StartUp", u"Rate");
  EXPECT_EQ(rate, "AudioRecorder/StartUp/Rate");
  {
    UserStore store(file);
    EXPECT_EQ(store.Get(rate, "11025"), "11025");  // nothing stored yet
    // Still empty after the line above: asking with a default does not store that default.
    EXPECT_EQ(store.Get(rate), QString());
    store.Set(rate, "22050");
    store.Set(UserStore::Key(u"AudioRecorder", u"StartUp", u"WaveFileName"), QString::fromUtf8("录音.wav"));
    store.Set(UserStore::Key(u"AudioRecorder", u"StartUp", u"Channels"), QString());
  }
  UserStore again(file);
  EXPECT_EQ(again.Get(rate, "11025"), "22050");
  EXPECT_EQ(again.Get("AudioRecorder/StartUp/WaveFileName"), QString::fromUtf8("录音.wav"));
  EXPECT_EQ(again.Get("AudioRecorder/StartUp/Channels", "1"), QString());  // an empty text is a value
}

TEST(UserStoreTest, TheUserStoreIsKeptWhereQSettingsPointsTheUserScope) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Has to come before the store is built, as QSettings objects that already exist keep their
  // path. The setting holds for the whole process.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  {
    UserStore store;
    store.Set("AudioRecorder/StartUp/Resolution", "16");
    store.Sync();
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("Sundrel/Sundrel.conf")));
  EXPECT_EQ(UserStore().Get("AudioRecorder/StartUp/Resolution"), "16");
}

}  // namespace
}  // namespace sundrel
