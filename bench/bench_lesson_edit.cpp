// Sentence edits of an open lesson on the fake platform with the sample folder:
//   BM_SenDel/300          the current sentence deleted from a 300-sentence own lesson: the records
//                          rewritten, the lesson file saved and the lesson loaded again
//   BM_SplitSentence/300   the last sentence of a 300-sentence own lesson split in two by the
//                          split-sentence dialog: the records rebuilt, saved and loaded again
// Each is to fit in one frame; median_ms and max_ms are the median and the largest of the runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app.h"
#include "app/fake_platform.h"
#include "authoring/form12.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "presentation/current_sentence.h"
#include "support/iteration_times.h"
#include "support/program_folder.h"

namespace {

using namespace sundrel;

const QString kBook = QStringLiteral("[自建]课本1");
const QString kLessonFile = QStringLiteral("Book/[自建]课本1/5.dat");

QString LessonOf(int sentences) {
  QStringList records;
  for (int i = 1; i <= sentences; ++i) {
    QString english = QStringLiteral("^");
    for (int w = 1; w <= 8; ++w) {
      english += lesson::MakeWordToken(QStringLiteral("word%1").arg(i * 8 + w), QStringLiteral("word%1").arg(i * 8 + w)).mid(1);
      if (w < 8) english += QStringLiteral(" ^");
    }
    records << english + QStringLiteral("#第%1句。#%2#%3#").arg(i).arg(i * 2).arg(i * 2 + 1.5) + QString(13, u'#');
  }
  return lesson::JoinRecords(records);
}

// Each repetition writes the lesson afresh, opens it, lets `prepare` stand on the sentence to edit
// (untimed) and times `edit`, which reports whether it changed the lesson.
template <class Prepare, class Edit>
void TimeLessonEdit(benchmark::State& state, const char* counter, const char* failure, Prepare prepare, Edit edit) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  const QString text = LessonOf(static_cast<int>(state.range(0)));
  app.library().LoadPickNode();
  const int node = app.state.PickNode1 + 5;
  bench::IterationTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    folder.WriteRtf(kLessonFile, text);
    app.library().TreeView1_NodeClick(node);
    prepare(app);
    state.ResumeTiming();
    bool edited = false;
    {
      bench::IterationTimes::Span span(times);
      edited = edit(app);
    }
    if (!edited) state.SkipWithError(failure);
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters[counter] = app.state.AllSenCount;
  times.Report(state, bench::kFrameMs);
}

void BM_SenDel(benchmark::State& state) {
  TimeLessonEdit(
      state, "sentences_left", "the sentence was not deleted",
      [&](App& app) { app.state.f = static_cast<int>(state.range(0) / 2); },
      [](App& app) { return app.library().SenDel(); });
}
BENCHMARK(BM_SenDel)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_SplitSentence(benchmark::State& state) {
  TimeLessonEdit(
      state, "sentences", "the sentence was not split",
      [&](App& app) {
        app.state.f = static_cast<int>(state.range(0));
        app.presentation().ShowCurrentSen();
        Form12& split = *app.Form12;
        split.Text7->SetText(QStringLiteral("the first half *the second half"));
        split.Text9->SetText(QStringLiteral("第*句。"));
        split.Text10->SetText(QStringLiteral("5"));
      },
      [](App& app) { return app.Form12->Command3_Click(); });
}
BENCHMARK(BM_SplitSentence)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
