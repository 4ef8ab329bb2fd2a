// Laying out the full-text page of a loaded lesson with its Chinese lines, offscreen: the layout
// itself, the list's place under the text and the centring on the current sentence
// (ShowEnglishChinese, SetWordTop, AllSen), as every relayout of the window runs them.
//
//   BM_FullTextLayout/300   a 300-sentence lesson, six words a sentence: 13 tokens each with the
//                           end token, 3,900 in all; the counter per_sentence is the time a sentence
//   BM_FullTextLayout/2000  the same sentences, 2,000 of them (26,000 tokens)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "modes/full_text.h"
#include "platform/text_files.h"
#include "window/form1.h"

namespace {

using namespace sundrel;

const QString kBook = QStringLiteral("入门英语第一册");

QString MakeLesson(int sentences) {
  static const char* const kWords[] = {"Excuse", "me", "is",    "this", "your", "handbag", "Pardon",
                                       "yes",    "it", "Thank", "you",  "very", "much",    "teacher"};
  QStringList records;
  for (int i = 0; i < sentences; ++i) {
    QString english = "^";
    for (int w = 0; w < 6; ++w) {
      const QString word = QString::fromLatin1(kWords[(i * 5 + w) % 14]);
      english += lesson::MakeWordToken(word, word.toLower(), (i + w) % 17 == 0).mid(1);
      english += w == 5 ? QStringLiteral(".^") : QStringLiteral(" ^");
    }
    QString record = english + QString::fromUtf8("#对不起，这是您的手提包吗？我们明天再学习这一课。#") +
                     QString::number(i * 3) + "#" + QString::number(i * 3 + 2.5) + "#" +
                     (i % 4 == 0 ? QString::fromUtf8("注意连读") : QString()) + "############";
    if (i % 9 == 0) record = lesson::SetKeyMark(record);
    records << record;
  }
  return lesson::JoinRecords(records);
}

void WriteFile(const QDir& root, const QString& relative, const QString& text) {
  const QString path = root.filePath(relative);
  QDir().mkpath(QFileInfo(path).path());
  SaveDocumentRtf(path, text);
}

void BM_FullTextLayout(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  const QDir root(dir.path());
  WriteFile(root, "SETTING/BookList/" + kBook + ".dat", QStringLiteral("^Lesson 1^"));
  WriteFile(root, "Book/" + kBook + "/1.dat", MakeLesson(sentences));
  FakePlatform platform;
  App app(dir.path(), platform);
  app.Start();
  app.library().TreeView1_NodeClick(app.Form1->TreeView1->NodeIndex(kBook) + 1);
  QCoreApplication::processEvents();
  if (app.state.AllSenCount != sentences) {
    state.SkipWithError("the lesson did not load");
    return;
  }
  app.state.AllChineseCheck = 1;
  app.state.f = sentences / 2;
  FullText& page = app.fullText();
  // The sentence numbers on and off in turn, so that every run moves every token and row.
  int run = 0;
  for (auto _ : state) {
    app.state.SenNumberMode = run++ % 2;
    page.ShowEnglishChinese();
    page.SetWordTop();
    page.AllSen();
  }
  state.counters["tokens"] = app.state.AllWordCount;
  // Seconds per sentence (shown as ms or us).
  state.counters["per_sentence"] = benchmark::Counter(
      sentences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FullTextLayout)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
