// The exercise options of the settings menus, on a 300-sentence lesson with the main window shown
// (offscreen).
//
//   BM_SubModeSwitch/300   one choice in the dictation sub-mode menu, word-order dictation and
//                          free spelling in turn: WriteModeLoad with the mode switch it runs
//   BM_ClearToOrder/300    "清除成绩" on a 300-sentence lesson whose every sentence has an
//                          ordering score: field 13 emptied, the lesson saved, the file read back
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "presentation/lesson_view.h"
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

void BM_ClearToOrder(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  testing::StudySession study(QStringList(), StudyMode::WordOrdering, false,
                              std::make_unique<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample()));
  QStringList scored;
  for (const QString& record : testing::TimedLesson(count)) scored << lesson::ReplaceField(record, 13, u"90");
  study.SetLesson(scored);
  const QString path = study.app.library().LessonPath(study.state().CurrentBook, study.state().LessonIndex);
  LessonView view(study.form());
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= count; ++i) view.setRecord(i, scored[i - 1]);
    state.ResumeTiming();
    study.app.exercises().ClearToOrder();
    const QStringList saved = lesson::SplitRecords(lesson::ReadLessonFile(path).value_or(QString()));
    if (saved.size() != count || !lesson::Field(saved.back(), 13).value_or(QString()).isEmpty()) {
      state.SkipWithError("the scores were not cleared in the file");
    }
  }
}
BENCHMARK(BM_ClearToOrder)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
