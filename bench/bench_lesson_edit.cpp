// Sentence edits of an open lesson on the fake platform with the sample folder:
//   BM_SenDel/300   the current sentence deleted from a 300-sentence own lesson: the records
//                   rewritten, the lesson file saved and the lesson loaded again
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app.h"
#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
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

void BM_SenDel(benchmark::State& state) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  const QString text = LessonOf(static_cast<int>(state.range(0)));
  app.library().LoadPickNode();
  const int node = app.state.PickNode1 + 5;
  for (auto _ : state) {
    state.PauseTiming();
    folder.WriteRtf(kLessonFile, text);
    app.library().TreeView1_NodeClick(node);
    app.state.f = static_cast<int>(state.range(0) / 2);
    state.ResumeTiming();
    if (!app.library().SenDel()) state.SkipWithError("the sentence was not deleted");
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["sentences_left"] = app.state.AllSenCount;
}
BENCHMARK(BM_SenDel)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
