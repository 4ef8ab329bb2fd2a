// Loading lessons through the whole loader, on the fake platform with offscreen windows.
//
//   BM_FirstOpen/LoadLongLesson  a 300-sentence lesson (about 4,000 full-text tokens) opened from the course
//                        tree in a program that has so far shown only a one-word lesson: every
//                        per-sentence control, token and per-word label is created
//   BM_ShortAfter/LoadShortLesson  a 10-sentence lesson opened right after the 300-sentence one: nothing is
//                        created, the long lesson's controls are hidden and reset
//   BM_FirstOpen/FirstOpenOfLargeLesson  a 2,000-sentence lesson (26,000 tokens) opened first in a fresh
//                        program whose arrays have not grown yet; first_ms is the first of the runs
//   BM_ShortAfter/ShortAfterLargeLesson  the 10-sentence lesson opened right after the 2,000-sentence one
//   BM_ShortAfter/ShortAfterLongSentence  the 10-sentence lesson opened right after the one sentence
//                        of 8,000 pieces
//   BM_OpenLongSentence  a lesson of one sentence of 8,000 pieces opened by a tree click in a fresh
//                        program, timed from the click to the main window's first paint after it;
//                        rss_mb is the resident memory the open added by then, peak_mb the most it
//                        added on the way and heap_mb the heap it holds (the first run's figures, a
//                        fresh program's; the heap's free memory is given back before, so that the
//                        open cannot hide in memory the start-up freed)
// Each gives the median and the largest of its runs (median_ms, max_ms) and, where it has one, the
// limit they are held to (limit_ms): a 2,000-sentence lesson opens in 150 ms every time, a
// 10-sentence one after a large lesson in 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <malloc.h>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "platform/text_files.h"
#include "library/lesson_library.h"
#include "support/iteration_times.h"
#include "window/design/form1.h"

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

// One sentence of `words` words with a blank after each: 2 * words pieces.
QString MakeLongSentence(int words) {
  QString english = "^";
  for (int w = 0; w < words; ++w) {
    const QString word = QStringLiteral("word%1").arg(w % 97);
    english += lesson::MakeWordToken(word, word, w % 50 == 0).mid(1) + QStringLiteral(" ^");
  }
  return lesson::JoinRecords({english + QString::fromUtf8("#很长的一句#0#0#############")});
}

// A field of /proc/self/status in bytes ("VmRSS", the resident memory now; "VmHWM", the most it has
// been); -1 when it cannot be read.
double StatusBytes(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() * 1024;
  }
  return -1;
}

// Starts the peak resident memory again from the memory resident now (Linux 4.0 on).
void ResetPeakResident() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// Counts the paints of a window and of the controls in it.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_)
      ++paints;
    return false;
  }

 private:
  QWidget* window_;
};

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
// lessons 1 (one word), 2 (300 sentences), 3 (10 sentences), 4 (2,000 sentences) and 5 (one
// sentence of 8,000 pieces) of the first book.
struct Folder {
  QTemporaryDir dir;
  Folder() {
    const QDir root(dir.path());
    WriteFile(root, "SETTING/BookList/" + kBook + ".dat", Titles(5, "Lesson "));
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
    WriteFile(root, "Book/" + kBook + "/4.dat", MakeLesson(2000));
    WriteFile(root, "Book/" + kBook + "/5.dat", MakeLongSentence(4000));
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
    app->library().TreeView1_NodeClick(bookNode + lesson);
    QCoreApplication::processEvents();
  }
};

// Lesson `lesson` (of `tokens` full-text tokens) opened first in a fresh program.
// The counter first_ms is the first run's time: the first open in this process, before Qt's font
// caches hold the lesson's texts (run the case alone, --benchmark_filter, for a fresh process).
void BM_FirstOpen(benchmark::State& state, int lesson, int tokens, double limitMs) {
  Folder folder;
  double firstMs = -1;
  bench::IterationTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(folder);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    state.ResumeTiming();
    program->Open(lesson);
    state.PauseTiming();
    times.Add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (firstMs < 0) firstMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (program->app->state.AllWordCount != tokens) state.SkipWithError("the lesson did not load");
    program.reset();
    state.ResumeTiming();
  }
  state.counters["first_ms"] = firstMs;
  times.Report(state, limitMs);
}
BENCHMARK_CAPTURE(BM_FirstOpen, LoadLongLesson, 2, 3900, 0)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstOpen, FirstOpenOfLargeLesson, 4, 26000, 150)->Unit(benchmark::kMillisecond)->Iterations(15);

// The 10-sentence lesson opened right after lesson `before`.
void BM_ShortAfter(benchmark::State& state, int before, double limitMs) {
  Folder folder;
  Program program(folder);
  bench::IterationTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    program.Open(before);
    state.ResumeTiming();
    bench::IterationTimes::Span span(times);
    program.Open(3);
  }
  if (program.app->state.AllSenCount != 10) state.SkipWithError("the short lesson did not load");
  times.Report(state, limitMs);
}
BENCHMARK_CAPTURE(BM_ShortAfter, LoadShortLesson, 2, 0)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ShortAfter, ShortAfterLargeLesson, 4, 20)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ShortAfter, ShortAfterLongSentence, 5, 20)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenLongSentence(benchmark::State& state) {
  Folder folder;
  double added = -1;
  double peak = -1;
  double heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(folder);
    QCoreApplication::processEvents();
    malloc_trim(0);
    const double before = StatusBytes("VmRSS");
    const double heapBefore = static_cast<double>(mallinfo2().uordblks);
    ResetPeakResident();
    PaintCounter counter(program->app->Form1.Get().window());
    state.ResumeTiming();
    program->Open(5);
    QElapsedTimer wait;
    wait.start();
    while (counter.paints == 0 && wait.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    state.PauseTiming();
    if (counter.paints == 0) state.SkipWithError("the main window was not painted after the open");
    // The first run's figures: later runs reuse the memory the previous program gave back.
    if (added < 0) {
      added = StatusBytes("VmRSS") - before;
      peak = StatusBytes("VmHWM") - before;
      heap = static_cast<double>(mallinfo2().uordblks) - heapBefore;
    }
    if (program->app->state.AllWordCount != 8001) state.SkipWithError("the long sentence did not load");
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["rss_mb"] = added / (1024.0 * 1024.0);
  state.counters["peak_mb"] = peak / (1024.0 * 1024.0);
  state.counters["heap_mb"] = heap / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenLongSentence)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
