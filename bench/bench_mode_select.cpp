// Switching study modes: one click on a mode tab, alternating between the full-text tab and the
// sentence-study tab, on a 300-sentence lesson with the main window shown (offscreen). The
// window's repaint after the click is part of what is measured.
//
//   BM_TabSwitch/300   one tab click, 1 -> 2 or 2 -> 1
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "support/study_fixture.h"

namespace {

using namespace sundrel;

void BM_TabSwitch(benchmark::State& state) {
  testing::StudySession study(testing::TimedLesson(static_cast<int>(state.range(0))), StudyMode::FullText);
  ModeControl& modes = study.app.modes();
  modes.TabImage_Click(StudyMode::FullText);
  QCoreApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    modes.TabImage_Click(n++ % 2 ? StudyMode::FullText : StudyMode::SentenceStudy);
    QCoreApplication::processEvents();
  }
  state.counters["sentences"] = study.state().AllSenCount;
}
BENCHMARK(BM_TabSwitch)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
