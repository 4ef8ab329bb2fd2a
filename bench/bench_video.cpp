// The segment bar's layout on a long lesson: one segment per sentence of a 300-sentence lesson
// laid out across the video area, as every lesson load and every full layout of the window does.
//
//   BM_SetPos   lays out the 300 segments and places the tip
#include <benchmark/benchmark.h>

#include "media/video.h"
#include "modes/study_mode.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

void BM_SetPos(benchmark::State& state) {
  testing::StudySession session(testing::TimedLesson(300), StudyMode::Video);
  session.form().Picture8->Move(75, 360, 8955, 5490);
  for (auto _ : state) session.app.video().SetPos();
}
BENCHMARK(BM_SetPos)->Unit(benchmark::kMillisecond);

}  // namespace
