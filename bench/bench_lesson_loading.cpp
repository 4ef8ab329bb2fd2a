// Loading lessons through the whole loader, on the fake platform with offscreen windows.
//
//   BM_LoadLongLesson    a 300-sentence lesson (about 4,000 full-text tokens) opened from the course
//                        tree in a program that has so far shown only a one-word lesson: every
//                        per-sentence control, token and per-word label is created
//   BM_LoadShortLesson   a 10-sentence lesson opened right after the 300-sentence one: nothing is
//                        created, the long lesson's controls are hidden and reset
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "platform/text_files.h"

namespace {

using namespace sundrel;

const QString kBook = QStringLiteral("入门英语第一册");

// Sentences of six words with blanks and a full stop between them: twelve pieces and an end token
// each, so 300 sentences give 3,900 tokens. Now and then a new word, a note, a key sentence.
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
    QString record = english + QString::fromUtf8("#对不起，这是您的手提包吗？#") + QString::number(i * 3) +
                     "#" + QString::number(i * 3 + 2.5) + "#" +
                     (i % 4 == 0 ? QString::fromUtf8("注意连读") : QString()) + "#" +
                     (i % 5 == 0 ? "1" : "") + "######" + (i % 2 ? "Tom" : "") + "#####";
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

QString Titles(int count, const QString& stem) {
  QString text = "^";
  for (int i = 1; i <= count; ++i) text += stem + QString::number(i) + "^";
  return text;
}

// A program folder: the sample catalogue's books, the notebooks and the self-built books, with
// lessons 1 (one word), 2 (300 sentences) and 3 (10 sentences) of the first book.
struct Folder {
  QTemporaryDir dir;
  Folder() {
    const QDir root(dir.path());
    WriteFile(root, "SETTING/BookList/" + kBook + ".dat", Titles(3, "Lesson "));
    WriteFile(root, QString::fromUtf8("SETTING/BookList/日常口语.dat"), Titles(2, "Lesson "));
    WriteFile(root, QString::fromUtf8("SETTING/BookList/我的笔记本.dat"),
              Titles(10, QString::fromUtf8("笔记本")));
    for (int b = 1; b <= 3; ++b) {
      WriteFile(root, QString::fromUtf8("SETTING/BookList/[自建]课本%1.dat").arg(b),
                Titles(100, QString::fromUtf8("第")));
    }
    // A one-word lesson first, so that the long lesson also grows the per-word label arrays.
    WriteFile(root, "Book/" + kBook + "/1.dat", QString::fromUtf8("*^Hi$hi$$$$$^#你好#0#0#############*"));
    WriteFile(root, "Book/" + kBook + "/2.dat", MakeLesson(300));
    WriteFile(root, "Book/" + kBook + "/3.dat", MakeLesson(10));
  }
};

struct Program {
  FakePlatform platform;
  std::unique_ptr<App> app;
  int bookNode = 0;
  explicit Program(const Folder& folder) : app(std::make_unique<App>(folder.dir.path(), platform)) {
    app->Start();
    bookNode = app->Form1->TreeView1->NodeIndex(kBook);
  }
  void Open(int lesson) {
    app->library.TreeView1_NodeClick(bookNode + lesson);
    QCoreApplication::processEvents();
  }
};

void BM_LoadLongLesson(benchmark::State& state) {
  Folder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(folder);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    program->Open(2);
    state.PauseTiming();
    if (program->app->state.AllWordCount != 3900) state.SkipWithError("the long lesson did not load");
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadLongLesson)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LoadShortLesson(benchmark::State& state) {
  Folder folder;
  Program program(folder);
  for (auto _ : state) {
    state.PauseTiming();
    program.Open(2);
    state.ResumeTiming();
    program.Open(3);
  }
  if (program.app->state.AllSenCount != 10) state.SkipWithError("the short lesson did not load");
}
BENCHMARK(BM_LoadShortLesson)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
