// The sentence encoder and the batch add.
//
//   BM_EncodeSentence            a 40-word sentence against a generated 14,000-entry word library
//                                (the library unchanged between calls, as while the learner adds)
//   BM_EncodeSentenceNewLibrary  the same, the library changed before every call (its index built
//                                again, as after the word card added a word)
//   BM_BatchAdd/100              100 pairs into an empty own lesson through the batch-add dialog,
//                                each reopening the lesson, on the fake platform
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/app.h"
#include "app/fake_platform.h"
#include "authoring/form10.h"
#include "authoring/form8.h"
#include "authoring/sentence_encoder.h"
#include "library/lesson_file.h"
#include "support/program_folder.h"

namespace {

using namespace sundrel;

// "w<n>" words and their plural-free phrases "w<n> w<n+1>" for every tenth word.
QString GeneratedLibrary(int entries) {
  QString text;
  for (int i = 0; i < entries; ++i) {
    const QString word = i % 10 == 9 ? QStringLiteral("word%1 word%2").arg(i - 1).arg(i) : QStringLiteral("word%1").arg(i);
    text += u'$' + word + QStringLiteral("[wɜːd]n. 单词");
  }
  return text + u'$';
}

QString Sentence(int words) {
  QStringList parts;
  for (int i = 0; i < words; ++i) parts << (i % 3 == 0 ? QStringLiteral("Word%1s").arg(i * 347 % 14000) : QStringLiteral("word%1ing").arg(i * 13));
  return parts.join(u' ') + u'.';
}

void BM_EncodeSentence(benchmark::State& state) {
  const QString library = GeneratedLibrary(14000);
  const QString english = Sentence(40);
  benchmark::DoNotOptimize(EncodeSentence(english, library));  // the index, built once
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSentence(english, library));
}
BENCHMARK(BM_EncodeSentence)->Unit(benchmark::kMillisecond);

void BM_EncodeSentenceNewLibrary(benchmark::State& state) {
  QString library = GeneratedLibrary(14000);
  const QString english = Sentence(40);
  int added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    library.chop(1);
    library += QStringLiteral("$added%1[a]m$").arg(++added);
    state.ResumeTiming();
    benchmark::DoNotOptimize(EncodeSentence(english, library));
  }
}
BENCHMARK(BM_EncodeSentenceNewLibrary)->Unit(benchmark::kMillisecond);

void BM_BatchAdd(benchmark::State& state) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  QString text;
  for (int i = 0; i < state.range(0); ++i) text += QStringLiteral("Sentence number %1 is here.\n第%1句。\n").arg(i);
  for (auto _ : state) {
    state.PauseTiming();
    folder.Remove(QStringLiteral("Book/[自建]课本1/5.dat"));
    app.state.PickBook = QStringLiteral("[自建]课本1");
    app.state.PickIndex = 5;
    app.Form8->Show();
    Form10& batch = *app.Form10;
    batch.Option1->SetValue(true);
    batch.Text1->SetText(text);
    state.ResumeTiming();
    if (!batch.Command1_Click()) state.SkipWithError("the batch was not stored");
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["sentences"] = static_cast<double>(
      lesson::SentenceCount(folder.ReadText(QStringLiteral("Book/[自建]课本1/5.dat"))));
}
BENCHMARK(BM_BatchAdd)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
