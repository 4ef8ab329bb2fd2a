// How closely video mode follows the sample video lesson on the real default engine.
//
// Opens lesson 1 of the sample video book (Sound\情景英语第一册视频版\1.wmv) in video mode, lets
// it play through, and reports per sentence the position at which the follow timer made the
// next sentence current, against the end S2 of the sentence before. It fails (exit code 1) when
// the median lag is 20 ms or more or any lag is above 40 ms.
//
// Runs offscreen without a sound device: QT_QPA_PLATFORM=offscreen ./video_follow_precision

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "support/precision_helpers.h"
#include "app/qt_platform.h"
#include "library/lesson_library.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "platform/run_events.h"
#include "window/design/form1.h"
#include "build_paths.h"

using namespace sundrel;
using sundrel::bench::CopyFolder;
using sundrel::bench::Median;

namespace {

constexpr double kMaxMedianLagMs = 20;
constexpr double kMaxLagMs = 40;
const QString kVideoBook = QStringLiteral("情景英语第一册视频版");

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir dir;
  CopyFolder(QStringLiteral(SUNDREL_PROGRAM_DIR), dir.path());
  QtPlatform platform;
  App app(dir.path(), platform);
  app.Start();
  SharedState& s = app.state;
  app.Form2->AutoNextLesson->SetChecked(false);
  s.ModeIndex = StudyMode::Video;

  // Each tick's reading, after the timer has stepped: a new f was made current at this position.
  struct Step {
    int f;
    double endBefore, position;
  };
  std::vector<Step> steps;
  int lastF = 0;
  double lastS2 = 0;
  QObject::connect(&app.video().VideoTimer, &Timer::tick, [&] {
    if (s.f != lastF && lastF != 0) steps.push_back({s.f, lastS2, s.GetCurrentPosition});
    lastF = s.f;
    lastS2 = s.S2.number();
  });
  const int book = app.Form1->TreeView1->NodeIndex(kVideoBook);
  if (book == 0) {
    std::printf("the sample folder has no video book\n");
    return 1;
  }
  app.library().TreeView1_NodeClick(book + 1);
  lastF = s.f;
  lastS2 = s.S2.number();
  if (!RunEventsUntil([&] { return !app.video().VideoTimer.enabled(); }, 60000)) {
    std::printf("the lesson never ended\n");
    return 1;
  }
  std::printf("Video mode on the sample video lesson, default engine\n\n");
  std::printf("  %3s  %10s %12s %8s\n", "f", "S2 before", "stepped at", "lag (ms)");
  std::vector<double> lags;
  for (const Step& step : steps) {
    const double lag = (step.position - step.endBefore) * 1000;
    lags.push_back(lag);
    std::printf("  %3d  %10.3f %12.3f %8.1f\n", step.f, step.endBefore, step.position, lag);
  }
  if (lags.empty()) {
    std::printf("no sentence was stepped\n");
    return 1;
  }
  const double median = Median(lags);
  const double worst = *std::max_element(lags.begin(), lags.end());
  std::printf("\n  median lag %.1f ms (limit %.0f), largest %.1f ms (limit %.0f)\n", median, kMaxMedianLagMs, worst,
              kMaxLagMs);
  return median < kMaxMedianLagMs && worst <= kMaxLagMs ? 0 : 1;
}
