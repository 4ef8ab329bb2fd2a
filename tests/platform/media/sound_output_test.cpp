// The choice of the sound output: JACK only where its server answers, and in a test program, which
// sends no sound out, the fake sink first and OpenAL's and PulseAudio's clients pointed at nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <optional>

#include <unistd.h>

#include "platform/media/gst_library.h"
#include "platform/media/qt_media_player.h"
#include "platform/media/sound_output.h"
#include "support/listening_socket.h"
#include "support/machine_needs.h"

namespace sundrel {
namespace {

TEST(SoundOutputChoice, AJackServerCountsOnlyWhileItsSocketAnswers) {
  const QByteArray server = "sundrel-choice-" + QByteArray::number(QCoreApplication::applicationPid());
  const QByteArray path = "/dev/shm/jack_" + server + "_" + QByteArray::number(::getuid()) + "_0";
  EXPECT_FALSE(JackServerAnswers(server)) << "no socket";
  testing::ListeningSocket socket(path);
  ASSERT_TRUE(socket.Listening());
  EXPECT_TRUE(JackServerAnswers(server)) << "a server listens";
  socket.Close();
  EXPECT_FALSE(JackServerAnswers(server)) << "the socket file of a server that died";
}

TEST(SoundOutputChoice, ATestProgramSendsNoSoundOutAndTheAutomaticSinkTakesTheFakeOneBeforeJack) {
  ASSERT_TRUE(NoSoundOutput()) << "the test programs run with SUNDREL_SOUND_OUTPUT=none";
  EXPECT_EQ(qgetenv("ALSOFT_DRIVERS"), "null");
  EXPECT_TRUE(qgetenv("PULSE_SERVER").startsWith("unix:/dev/null/")) << qgetenv("PULSE_SERVER").constData();
  // Nothing is opened to find out whether it opens.
  EXPECT_EQ(AdvanceSoundOutput(0), SoundOutputState::Open);

  const GstLibrary* gst = Gst();
  if (!gst) return testing::NotOnThisMachine("GStreamer is not installed");
  ChooseGStreamerFeatures();
  auto rank = [gst](const char* name) -> std::optional<unsigned> {
    void* feature = gst->registryLookupFeature(gst->registryGet(), name);
    if (!feature) return std::nullopt;
    const unsigned r = gst->featureGetRank(feature);
    gst->objectUnref(feature);
    return r;
  };
  const std::optional<unsigned> fake = rank("fakeaudiosink");
  ASSERT_TRUE(fake) << "GStreamer's fake audio sink (gstreamer1.0-plugins-bad) is installed";
  for (const char* sink : {"pulsesink", "alsasink", "jackaudiosink", "openalsink", "oss4sink", "osssink"}) {
    if (const std::optional<unsigned> other = rank(sink)) {
      EXPECT_GT(*fake, *other) << sink;
    }
  }
  EXPECT_EQ(rank("vulkandeviceprovider").value_or(0), 0u) << "no device monitor starts Vulkan's provider";
  const std::optional<unsigned> jack = rank("jackaudiosink");
  if (jack && !JackServerRuns()) {
    EXPECT_EQ(*jack, 0u) << "out of the automatic choice without a JACK server";
  }
}

// The media framework's device monitor (Qt's, started with the first player) loads no Vulkan
// driver: Mesa's software one brings LLVM along, and the leak checker's pass at the program's exit
// crashed over what they left.
TEST(SoundOutputChoice, APlayerLoadsNoVulkanDriver) {
  DefaultEnginePlayer player;
  ASSERT_TRUE(player.available());
  QFile maps(QStringLiteral("/proc/self/maps"));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray loaded = maps.readAll();
  EXPECT_FALSE(loaded.contains("libvulkan_")) << "a Vulkan driver is loaded";
  EXPECT_FALSE(loaded.contains("libLLVM")) << "LLVM is loaded";
}

}  // namespace
}  // namespace sundrel
