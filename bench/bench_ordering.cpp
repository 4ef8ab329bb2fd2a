// Word ordering with the main window built (offscreen):
//
//   BM_ShowClickSet/40    the bank of a 40-word sentence sorted and laid out
//   BM_OrderRes/300       the results panel refreshed for a 300-sentence lesson
//   BM_OrderFinish/300    the last slot of a try in a 300-sentence lesson: the score, its store in
//                         field 13, the lesson saved and the results panel refreshed
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "modes/exercises/exercises.h"
#include "modes/study_mode.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

// n distinct words of two letters or more, their order shifted by `seed`.
QStringList Words(int n, int seed) {
  QStringList words;
  for (int w = 0; w < n; ++w) words << QStringLiteral("w") + QString(QChar(u'a' + (seed + w) % 26)).repeated(1 + w / 26);
  return words;
}

// A lesson of `sentences` sentences of `words` words.
QStringList Lesson(int sentences, int words) {
  QStringList records;
  for (int i = 1; i <= sentences; ++i) {
    records << testing::Record(Words(words, i), QString::number(i * 3), QString::number(i * 3 + 2));
  }
  return records;
}

std::unique_ptr<testing::StudySession> Session(const QStringList& records) {
  auto session = std::make_unique<testing::StudySession>(
      QStringList(), StudyMode::WordOrdering, false,
      std::make_unique<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample()));
  session->SetLesson(records);
  return session;
}

void BM_ShowClickSet(benchmark::State& state) {
  auto session = Session({testing::Record(Words(static_cast<int>(state.range(0)), 1), "1", "4")});
  Exercises& exercises = session->app.exercises();
  for (auto _ : state) exercises.ShowClickSet();
}
BENCHMARK(BM_ShowClickSet)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_OrderRes(benchmark::State& state) {
  auto session = Session(Lesson(static_cast<int>(state.range(0)), 12));
  Exercises& exercises = session->app.exercises();
  for (auto _ : state) exercises.OrderRes();
}
BENCHMARK(BM_OrderRes)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_OrderFinish(benchmark::State& state) {
  auto session = Session(Lesson(static_cast<int>(state.range(0)), 12));
  Form1& form = session->form();
  SharedState& s = session->state();
  Exercises& exercises = session->app.exercises();
  for (auto _ : state) {
    state.PauseTiming();
    exercises.RestOrder();
    // Every slot but the last filled by its bank word.
    auto bankFor = [&] {
      int bank = 1;
      while (bank <= s.SenBlankCount && (!form.ShowClickLabel(bank).Visible() ||
                                         form.ShowClickLabel(bank).Caption() != form.OrderLabel(s.OrderSlotIndex).Caption()))
        ++bank;
      return bank;
    };
    for (int filled = 1; filled < s.SenBlankCount; ++filled) emit form.ShowClickLabel.Events().MouseUp(bankFor(), 1, 0, 0, 0);
    const int bank = bankFor();
    state.ResumeTiming();
    emit form.ShowClickLabel.Events().MouseUp(bank, 1, 0, 0, 0);
    if (!form.Picture7(1).Visible()) state.SkipWithError("the try did not end");
  }
}
BENCHMARK(BM_OrderFinish)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
