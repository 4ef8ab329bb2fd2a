// Looking words up in a large word library. Every word click ends in FindCurrentWord, and a word
// the library lacks in its own form is reduced to its base form candidate by candidate.
//
//   BM_WordLookup   a generated library of 14,000 GBK entries read as the program reads it; each
//                   iteration is one whole FindCurrentWord (the lookup, FindWinWord when the word
//                   itself misses, the card filled), cycling through headwords late in the
//                   library, inflected forms of them and their upper-case forms, so that no
//                   lookup repeats the one before it; nothing is appended
#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/app.h"
#include "app/fake_platform.h"
#include "menus/form4.h"
#include "platform/text_files.h"
#include "support/generated_words.h"
#include "support/program_folder.h"
#include "words/word_lookup.h"

namespace {

using namespace sundrel;

constexpr int kEntries = bench::kLibraryEntries;
const auto Headword = bench::GeneratedHeadword;

void BM_WordLookup(benchmark::State& state) {
  testing::ProgramFolder folder;
  QString library = QStringLiteral("$");
  for (int i = 0; i < kEntries; ++i) library += Headword(i) + QStringLiteral("[wɜ:d]单词%1$").arg(i);
  folder.WriteBytes(QStringLiteral("SETTING\\lib.dll"), EncodeGbk(library));
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Form4.Get();
  QStringList words;
  for (int i = kEntries - 1; i >= kEntries - 300; --i) {
    const QString w = Headword(i);
    words << w << w + QStringLiteral("s") << w.toUpper() << w + QStringLiteral("ed") << w + QStringLiteral("ing");
  }
  WordLookup& lookup = app.words();
  const qsizetype size = app.state.WordData.size();
  qsizetype k = 0;
  for (auto _ : state) {
    app.state.CurrentWord = words[k];
    lookup.FindCurrentWord();
    k = (k + 1) % words.size();
  }
  if (app.state.WordData.size() != size) state.SkipWithError("a lookup appended an entry");
  state.counters["library_chars"] = static_cast<double>(size);
}
BENCHMARK(BM_WordLookup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
