// Shared main of every test program: a QApplication (offscreen under CTest) so that
// widgets, timers and media objects can be created, then GoogleTest. The standard
// folders point into ~/.qttest while the tests run.
#include <QApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The user's own folders (the cache of decoded recordings) are left alone.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
