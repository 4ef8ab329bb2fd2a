// Loading the menu window: the whole menu tree made, the ten notebook names read from their list
// and the single-choice groups styled, as the first use of Form2 at start-up does.
//
//   BM_Form2Load   one load of Form2 (the previous one unloaded outside the timing)
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app.h"
#include "app/fake_platform.h"
#include "menus/form2.h"
#include "support/program_folder.h"

namespace {

using namespace sundrel;

void BM_Form2Load(benchmark::State& state) {
  testing::ProgramFolder folder;
  QString names = QStringLiteral("^");
  for (int i = 1; i <= 10; ++i) names += QStringLiteral("我的第%1本笔记^").arg(i);
  folder.WriteRtf(QStringLiteral("SETTING\\BookList\\我的笔记本.dat"), names);
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  for (auto _ : state) {
    state.PauseTiming();
    app.Form2.Unload();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    Form2& menus = app.Form2.Get();
    benchmark::DoNotOptimize(&menus);
  }
  state.counters["items"] = static_cast<double>(app.Form2->findChildren<MenuItem*>().size());
}
BENCHMARK(BM_Form2Load)->Unit(benchmark::kMillisecond);

}  // namespace
