// Shared main of every test program: a QApplication (offscreen under CTest) so that
// widgets, timers and media objects can be created, then GoogleTest. The standard
// folders point into ~/.qttest while the tests run. No sound leaves a test program unless its
// environment asks for another output (SUNDREL_SOUND_OUTPUT): the machine's sound servers and
// their state stay out of the results.
#include <QApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>
#include <sys/prctl.h>

#include "platform/media/media_framework.h"
#include "platform/media/sound_output.h"

int main(int argc, char** argv) {
  // The test watchdog (support/watchdog.sh) may read a hung test's threads even where only a
  // process's own parents may do so.
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
  sundrel::PrepareSoundOutputs("none");
  // The video frames are converted as in the program, on an X server too.
  sundrel::KeepVideoFramesOnTheProcessor();
  // GStreamer's choices are made before any test makes a media object (some go straight to Qt's).
  sundrel::ChooseGStreamerFeatures();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The user's own folders (the cache of decoded recordings) are left alone.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
