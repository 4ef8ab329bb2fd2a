// The main window's full layout pass after a change of the window's size, with the window shown
// (offscreen) on a lesson open in a study mode: the window alternately at 1280 x 800 and at
// 1920 x 1080 pixels, then WinMax. It runs at the end of every resize, maximise and restore, so it
// must fit in one frame (16 ms).
//
//   BM_LayoutPass/<mode>               a lesson of 300 sentences in study mode 2, 4, 5, 9 or 11
//   BM_LayoutPassLongLesson/2000       a lesson of 2,000 sentences in sentence study
//
// Each iteration is timed on its own; the counters give the median and the largest in ms, and
// first_ms the first pass (run a case alone, --benchmark_filter, for the first pass in a mode of a
// fresh process).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "app/app.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace {

using namespace sundrel;

void TimeLayoutPasses(benchmark::State& state, int sentences, int mode) {
  testing::StudySession session(testing::TimedLesson(sentences), mode);
  Form1& form = session.form();
  session.platform.screen = {0, 0, 1920, 1080};
  session.platform.work = {0, 0, 1920, 1040};
  form.show();
  QCoreApplication::processEvents();
  // The window sizes in twips: 1280 x 800 and 1920 x 1080 pixels.
  const std::pair<float, float> sizes[] = {{19200, 12000}, {28800, 16200}};
  std::vector<double> times;
  int n = 0;
  for (auto _ : state) {
    const auto [width, height] = sizes[n++ % 2];
    const auto start = std::chrono::steady_clock::now();
    form.SetWidth(width);
    form.SetHeight(height);
    session.app.frame().WinMax();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    times.push_back(took.count() * 1000);
    QCoreApplication::processEvents();
  }
  state.counters["first_ms"] = times.front();
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["max_ms"] = times.back();
  state.counters["sentences"] = session.state().AllSenCount;
  state.counters["mode"] = ModeNumber(session.state().ModeIndex);
}

void BM_LayoutPass(benchmark::State& state) { TimeLayoutPasses(state, 300, static_cast<int>(state.range(0))); }
BENCHMARK(BM_LayoutPass)->Arg(2)->Arg(4)->Arg(5)->Arg(9)->Arg(11)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_LayoutPassLongLesson(benchmark::State& state) { TimeLayoutPasses(state, static_cast<int>(state.range(0)), 2); }
BENCHMARK(BM_LayoutPassLongLesson)->Arg(2000)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
