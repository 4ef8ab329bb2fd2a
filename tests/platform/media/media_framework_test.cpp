// GStreamer's start ahead of the first player, in its own thread. Held after its first part, it has
// found the player's pieces there and loaded none of them; once it has gone on and ended, what the
// first player would load on the main thread is loaded (Qt's media plugin, the GStreamer plugins of
// a player's elements, the program's media module), and a player made then works. Whether
// something is loaded can only be asked of a process in which no media object was made yet, so the
// check runs in a process of its own (this test program again, told by its environment to run it).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QMediaPlayer>

#include "platform/media/media_framework.h"
#include "support/fresh_process.h"
#include "build_paths.h"

namespace sundrel {
namespace {

constexpr char kFreshProcess[] = "SUNDREL_MEDIA_FRAMEWORK_CHECK";

bool QtMediaPluginLoaded() {
  const QByteArray path = QtMediaPluginPath().toLocal8Bit();
  void* handle = dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Whether the program's media module is loaded (platform/backends.h; the tests load the build's).
bool BackendsLoaded() {
  void* handle = dlopen(SUNDREL_PROGRAM_DIR "/sundrel-backends.so", RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Whether GStreamer has loaded the plugin called `name`; false too when GStreamer is not there.
bool GstPluginLoaded(const char* name) {
  void* gst = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (!gst) return false;
  auto registryGet = reinterpret_cast<void* (*)()>(dlsym(gst, "gst_registry_get"));
  auto findPlugin = reinterpret_cast<void* (*)(void*, const char*)>(dlsym(gst, "gst_registry_find_plugin"));
  auto isLoaded = reinterpret_cast<int (*)(void*)>(dlsym(gst, "gst_plugin_is_loaded"));
  auto unref = reinterpret_cast<void (*)(void*)>(dlsym(gst, "gst_object_unref"));
  bool loaded = false;
  if (registryGet && findPlugin && isLoaded && unref) {
    if (void* plugin = findPlugin(registryGet(), name)) {
      loaded = isLoaded(plugin) != 0;
      unref(plugin);
    }
  }
  dlclose(gst);
  return loaded;
}

constexpr const char* kPlayersPlugins[] = {"coreelements", "playback", "audioconvert", "audioresample",
                                           "volume",       "autodetect", "app"};

TEST(MediaFrameworkAheadTest, LoadsWhatTheFirstPlayerNeedsAndThePlayerStillWorks) {
  const testing::FreshRun run = testing::RunInFreshProcess("MediaFrameworkAheadInItsOwnProcess.*", kFreshProcess);
  EXPECT_TRUE(run.passed) << run.output.constData();
}

TEST(MediaFrameworkAheadInItsOwnProcess, LoadsWhatTheFirstPlayerNeeds) {
  if (!testing::InFreshProcess(kFreshProcess)) GTEST_SKIP() << "run by MediaFrameworkAheadTest in a process of its own";
  ASSERT_FALSE(QtMediaPluginLoaded()) << "no media object was made in this process yet";
  ASSERT_FALSE(BackendsLoaded());
  for (const char* plugin : kPlayersPlugins) ASSERT_FALSE(GstPluginLoaded(plugin)) << plugin;
  {
    // A program that ends before its window shows never runs the second part.
    const MediaFrameworkAhead ahead(MediaFrameworkAhead::Pace::UntilContinued);
    EXPECT_TRUE(PlayerPiecesThereAhead());
  }
  EXPECT_FALSE(BackendsLoaded());
  EXPECT_FALSE(QtMediaPluginLoaded());
  {
    const MediaFrameworkAhead ahead(MediaFrameworkAhead::Pace::UntilContinued);
    EXPECT_TRUE(PlayerPiecesThereAhead()) << "a piece of the player is missing on this machine";
    // The first part has ended; the thread now waits to be continued.
    EXPECT_FALSE(MediaFrameworkAheadEnded());
    EXPECT_FALSE(BackendsLoaded()) << "nothing is loaded before the second part";
    EXPECT_FALSE(QtMediaPluginLoaded());
    for (const char* plugin : kPlayersPlugins) EXPECT_FALSE(GstPluginLoaded(plugin)) << plugin;
    AwaitMediaFrameworkAhead();
    EXPECT_TRUE(MediaFrameworkAheadEnded());
    EXPECT_TRUE(BackendsLoaded()) << "the module of the players is loaded by the thread";
    EXPECT_TRUE(QtMediaPluginLoaded());
    for (const char* plugin : kPlayersPlugins) EXPECT_TRUE(GstPluginLoaded(plugin)) << plugin;
  }
  // Qt finds its plugin loaded and makes its player as it would have.
  QMediaPlayer player;
  EXPECT_TRUE(player.isAvailable());
}

}  // namespace
}  // namespace sundrel
