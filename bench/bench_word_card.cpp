// The word card and the word lists on a library of the size the program ships with.
//
//   BM_WordPictureSet  a generated library of 14,000 GBK entries and twelve level lists over the
//                      same words; each iteration lays out a 60-character meaning (bmr) and fills
//                      the card for a three-part phrase whose parts stand late in the library
//                      (WordPictureSet: layout pass, three part lookups, the second phrase pass,
//                      placement and the level badges with the sample's level pictures), offscreen
//   BM_WordListsLoad   Form4's load handler: the five frequency lists, the word library and the
//                      seven exam lists, each read whole and decoded from GBK
//   BM_EditMeaningCommit  the meaning editor closed (LostFocus6) on a word late in the same
//                      library: the entry replaced in the whole text and lib.dll written (< 50 ms)
//   BM_EditHeadwordCommit/300  the base-form editor closed (LostFocus5) in a 300-sentence lesson:
//                      the record rewritten, the lesson saved and loaded again (< 150 ms)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "app/app.h"
#include "menus/form4.h"
#include "presentation/current_sentence.h"
#include "platform/text_files.h"
#include "support/generated_words.h"
#include "support/lesson_program.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"
#include "build_paths.h"

namespace {

using namespace sundrel;

constexpr int kEntries = bench::kLibraryEntries;
const auto Headword = bench::GeneratedHeadword;

// The library, the lists (every word in one frequency list and one exam list) and the phrase of
// the last three headwords.
std::unique_ptr<testing::ProgramFolder> LibraryFolder(QString& phrase) {
  auto folder = std::make_unique<testing::ProgramFolder>();
  QString library = QStringLiteral("$");
  QStringList levels(5, QStringLiteral("$")), sorts(7, QStringLiteral("$"));
  for (int i = 0; i < kEntries; ++i) {
    const QString w = Headword(i);
    library += w + QStringLiteral("[wE:d]n. 单词%1$").arg(i);
    levels[i % 5] += w + u'$';
    sorts[i % 7] += w + u'$';
  }
  phrase = Headword(kEntries - 3) + u' ' + Headword(kEntries - 2) + u' ' + Headword(kEntries - 1);
  library += phrase + QStringLiteral("[]n. 短语$");
  folder->WriteBytes(QStringLiteral("SETTING\\lib.dll"), EncodeGbk(library));
  for (int n = 1; n <= 5; ++n) folder->WritePlain(QStringLiteral("SETTING\\Level\\%1.dat").arg(n), levels[n - 1]);
  for (int n = 1; n <= 7; ++n) folder->WritePlain(QStringLiteral("SETTING\\Level\\S%1.dat").arg(n), sorts[n - 1]);
  // The sample folder's level pictures, which every fill loads.
  const QDir sample(QStringLiteral(SUNDREL_PROGRAM_DIR "/Bitmap"));
  for (const QString& name : sample.entryList({QStringLiteral("word*")}, QDir::Files)) {
    QFile picture(sample.filePath(name));
    if (picture.open(QIODevice::ReadOnly)) folder->WriteBytes(QStringLiteral("Bitmap\\") + name, picture.readAll());
  }
  return folder;
}

void BM_WordPictureSet(benchmark::State& state) {
  QString phrase;
  testing::StudySession session({}, 2, false, LibraryFolder(phrase));
  App& app = session.app;
  WordCard& card = app.wordCard();
  card.PointerPixels = [] { return QPointF(400, 300); };
  QString meaning;
  for (int i = 0; i < 12; ++i) meaning += QStringLiteral("n. 单词");  // 60 characters
  app.state.CurrentWord = phrase;
  app.state.ParsedBaseForm = phrase;
  app.words().FindCurrentWord();
  WordPictureForm& window = *card.Window;
  for (auto _ : state) {
    window.WordChineseTextLabel->SetCaption(meaning);
    app.words().MeaningWrapWidth = 24 * window.Label5(0).Width() * app.state.DpiRatio;
    card.bmr();
    card.WordPictureSet();
  }
  if (window.Label1(161).Caption() != Headword(kEntries - 1) || card.MeaningCharCount != 60)
    state.SkipWithError("the card does not show the phrase");
}
BENCHMARK(BM_WordPictureSet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WordListsLoad(benchmark::State& state) {
  QString phrase;
  std::unique_ptr<testing::ProgramFolder> folder = LibraryFolder(phrase);
  FakePlatform platform;
  App app(folder->Path(), platform);
  Form4& form4 = app.Form4.Get();
  for (auto _ : state) form4.Form_Load();
  if (app.state.WordData.size() < kEntries * 10 || form4.WordLists.sorts[6].isEmpty())
    state.SkipWithError("the files were not read");
  state.counters["library_chars"] = static_cast<double>(app.state.WordData.size());
}
BENCHMARK(BM_WordListsLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The meaning editor closed on a word late in the library: the entry replaced in the whole text
// and the library written (GBK, atomically).
void BM_EditMeaningCommit(benchmark::State& state) {
  QString phrase;
  testing::StudySession session({}, 2, false, LibraryFolder(phrase));
  App& app = session.app;
  WordCard& card = app.wordCard();
  card.PointerPixels = [] { return QPointF(400, 300); };
  const QString word = Headword(kEntries - 5);
  app.state.CurrentWord = word;
  app.state.ParsedBaseForm = word;
  app.words().FindCurrentWord();
  WordPictureForm& window = *card.Window;
  int edits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.words().EditWordChinese();
    window.Text1(6).SetText(QStringLiteral("n. 单词；编辑%1").arg(++edits));
    state.ResumeTiming();
    card.LostFocus6();
  }
  if (!app.state.WordData.contains(u'$' + word + QStringLiteral("[wE:d]n. 单词；编辑%1$").arg(edits)))
    state.SkipWithError("the meaning was not replaced");
}
BENCHMARK(BM_EditMeaningCommit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The base-form editor closed in a 300-sentence lesson: the record rewritten, the lesson file
// saved and the lesson loaded again.
void BM_EditHeadwordCommit(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  testing::LessonProgram program;
  program.WriteLesson(testing::kTextbook, 1, testing::LessonOf(sentences, 8));
  program.Start();
  App& app = program.app();
  app.state.f = sentences / 2;
  app.presentation().ShowCurrentSen();
  WordCard& card = app.wordCard();
  WordPictureForm& window = *card.Window;
  const QString base = QStringLiteral("w%1x1").arg(app.state.f);
  QString from = base, to = base + QStringLiteral("b");
  for (auto _ : state) {
    state.PauseTiming();
    window.WordEnglishTextLabel->SetCaption(from);
    app.words().EditWordEnglish();
    window.Text1(5).SetText(to);
    state.ResumeTiming();
    card.LostFocus5();
    state.PauseTiming();
    std::swap(from, to);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (app.state.AllSenCount != sentences || !app.Form1->BasicLabel(app.state.f).Caption().contains(u'$' + from + u'$'))
    state.SkipWithError("the base form was not changed in the lesson loaded again");
}
BENCHMARK(BM_EditHeadwordCommit)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
