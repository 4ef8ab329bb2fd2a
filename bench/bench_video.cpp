// The segment bar's layout on a long lesson: one segment per sentence of a 300-sentence lesson
// laid out across the video area, as every lesson load and every full layout of the window does.
//
//   BM_SetPos             lays out the 300 segments and places the tip
//   BM_Xdp/40             lays the caption bar out for 40 tokens, the Chinese line shown (< 3 ms)
//   BM_FullScreenToggle   enters and leaves full screen over a 300-sentence segment bar (< 50 ms)
#include <benchmark/benchmark.h>

#include "media/video.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "window/frame/window_frame.h"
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

// The caption bar laid out for a sentence of 40 tokens with its Chinese line shown, as every
// sentence step of video mode does.
void BM_Xdp(benchmark::State& state) {
  QStringList words;
  for (int i = 0; i < (state.range(0) + 1) / 2; ++i) words << QStringLiteral("word%1").arg(QChar(u'a' + i % 26));
  testing::StudySession session({testing::Record(words, "0", "5", QString(60, QChar(u'中')))}, StudyMode::Video);
  session.app.modes().SetMovieSize();
  session.app.presentation().ShowCurrentSen();
  for (auto _ : state) session.app.video().xdp();
}
BENCHMARK(BM_Xdp)->Arg(40)->Unit(benchmark::kMillisecond);

// Full screen entered and left again, on a lesson of 300 sentences (300 segments laid out twice).
void BM_FullScreenToggle(benchmark::State& state) {
  testing::StudySession session(testing::TimedLesson(300), StudyMode::Video);
  session.app.frame().MaxCommand_Click();
  session.app.modes().SetMovieSize();
  Form2& menus = *session.app.Form2;
  for (auto _ : state) {
    menus.xxcc();
    menus.xxcc();
  }
}
BENCHMARK(BM_FullScreenToggle)->Unit(benchmark::kMillisecond);

}  // namespace
