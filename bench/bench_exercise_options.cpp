// The exercise options of the settings menus, on a 300-sentence lesson with the main window shown
// (offscreen).
//
//   BM_SubModeSwitch/300   one choice in the dictation sub-mode menu, word-order dictation and
//                          free spelling in turn: WriteModeLoad with the mode switch it runs
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "support/study_fixture.h"

namespace {

using namespace sundrel;

void BM_SubModeSwitch(benchmark::State& state) {
  testing::StudySession study(testing::TimedLesson(static_cast<int>(state.range(0))), StudyMode::DictationTest);
  Form2& menus = *study.app.Form2;
  study.app.modes().TabImage_Click(StudyMode::DictationTest);
  QCoreApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    // Item 0 "单词顺序听写", item 2 "句子自由拼写".
    const int item = n++ % 2 ? 0 : 2;
    emit menus.LookWriteModeSet(item).Click(item);
    QCoreApplication::processEvents();
  }
  state.counters["sentences"] = study.state().AllSenCount;
}
BENCHMARK(BM_SubModeSwitch)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
