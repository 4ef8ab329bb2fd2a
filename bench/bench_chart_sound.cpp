// The phonetic chart on the real default engine: from the click on a symbol to its sound playing,
// on a copy of the sample folder.
//
//   BM_ChartClickToSound   one click on a chart symbol until the word player has started the
//                          symbol's file and its position has moved (each iteration the next
//                          symbol, so that every file is opened anew)
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTest>

#include "app/app.h"
#include "app/qt_platform.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "tutorials/form19.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

void BM_ChartClickToSound(benchmark::State& state) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  app.Form1->Option3->SetValue(false);
  app.Form2->HelpTool(2).Action()->trigger();
  Form19& chart = *app.Form19;
  MediaPlayer& word = app.media().WindowsMediaPlayer2();
  int area = 0;
  int silent = 0;
  for (auto _ : state) {
    area = area % kPhoneticAreaCount + 1;
    Image& target = chart.Image1(area);
    const QString file = PhoneticSoundPath(area).section(u'\\', -1);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(&target, Qt::LeftButton, {}, target.rect().center());
    const bool sounding = RunEventsUntil(
        [&] { return word.source().endsWith(file) && word.state() == PlayState::Playing && word.position() > 0; }, 3000);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    if (!sounding) ++silent;
    // The symbol plays out before the next click, as a learner listens to it.
    RunEventsUntil([&] { return word.state() != PlayState::Playing; }, 3000);
  }
  state.counters["silent"] = silent;
}
BENCHMARK(BM_ChartClickToSound)->UseManualTime()->Iterations(48)->Unit(benchmark::kMillisecond);

}  // namespace
