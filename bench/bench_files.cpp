// Reading lesson files and the settings record.
//
//   BM_ReadLessonFile/N   a lesson of N sentences saved as rich text (about 1 MB
//                         at 2,000 sentences) read from disk into its records
//   BM_ReadLessonRtf/N    the same from bytes in memory (the RTF reader alone)
//   BM_WriteLessonRtf/N   the writer
//   BM_ReadManyCodePages  a damaged document of 4 MB naming 256,000 different code
//                         pages (\ansicpgN), each followed by a letter
//   BM_SplitSettings      the 152 fields of a settings record
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "app/settings_record.h"
#include "library/lesson_file.h"
#include "platform/rtf.h"
#include "platform/text_files.h"

namespace {

using namespace sundrel;

// A realistic lesson: sixteen word tokens per sentence, a Chinese translation, a
// note on some sentences, times, a speaker, now and then a new word or a key mark.
QString MakeLesson(int sentences) {
  // There are 17 words and a sentence takes 16 in a row, so each leaves one out. As 7 and 17 share
  // no factor, the starting word repeats only after 17 sentences: sentence 0 runs from "Excuse" to
  // "teacher", sentence 1 starts at "Yes".
  static const char* const kWords[] = {"Excuse", "me", "Is", "this", "your", "handbag", "Pardon", "Yes", "it",
                                       "is", "Thank", "you", "very", "much", "the", "teacher", "said"};
  static const char* const kChinese[] = {"对不起，这是您的手提包吗？", "请再说一遍。是的，这是我的。",
                                         "非常感谢！老师说我们明天再学习这一课的生词和句型。"};
  QStringList records;
  records.reserve(sentences);
  for (int i = 0; i < sentences; ++i) {
    QString english = "^";
    for (int w = 0; w < 16; ++w) {
      const QString word = QString::fromLatin1(kWords[(i * 7 + w) % 17]);
      // The caret already at the end of the string stands in for the token's first character,
      // which mid(1) drops; keeping it would double the separator. The flag is set at most once a
      // sentence: in sentence 8 on its last word, in sentences 1 to 7 nowhere.
      english += lesson::MakeWordToken(word, word.toLower(), (i + w) % 23 == 0).mid(1);
      english += w == 15 ? QStringLiteral(".^") : QStringLiteral(" ^");
    }
    const QString chinese = QString::fromUtf8(kChinese[i % 3]);
    const QString note = i % 4 == 0 ? QString::fromUtf8("注意这里的语调和连读") : QString();
    // The 17 hashes make 18 fields. Counted from one, the speaker is field 12 and the number field
    // 13, so a change to a run of hashes shifts what follows it. Sentence 2 runs from 6.50 to 9.50
    // and the next starts at 9.75.
    QString record = english + "#" + chinese + "#" + QString::number(i * 3.25, 'f', 2) + "#" +
                     QString::number(i * 3.25 + 3, 'f', 2) + "#" + note + "#" + (i % 5 == 0 ? "1" : "") +
                     "######" + (i % 2 ? "Tom" : "Mary") + "#" + QString::number(i % 101) + "#####";
    if (i % 9 == 0) record = lesson::SetKeyMark(record);
    records.append(record);
  }
  return lesson::JoinRecords(records);
}

void BM_ReadLessonFile(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  const QString path = dir.filePath("1.dat");
  // A failed save must end the run here, because the loop and the counters read the file back
  // without testing the result.
  if (!lesson::SaveLessonFile(path, MakeLesson(sentences))) {
    state.SkipWithError("cannot write the lesson file");
    return;
  }
  // Holds the length of the decoded text in UTF-16 units, not bytes; the size on disk is reported
  // apart, as file_kB.
  qsizetype bytes = 0;
  for (auto _ : state) {
    const auto text = lesson::ReadLessonFile(path);
    const QStringList records = lesson::SplitRecords(*text);
    benchmark::DoNotOptimize(records.size());
    bytes = text->size();
  }
  state.counters["file_kB"] = static_cast<double>(ReadFileBytes(path)->size()) / 1024.0;
  state.counters["text_chars"] = static_cast<double>(bytes);
  // The linear fit asked for at registration takes its N from here.
  state.SetComplexityN(sentences);
}
BENCHMARK(BM_ReadLessonFile)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ReadLessonRtf(benchmark::State& state) {
  const int sentences = static_cast<int>(state.range(0));
  const QByteArray rtf = rtf::WriteDocument(MakeLesson(sentences));
  for (auto _ : state) benchmark::DoNotOptimize(rtf::ReadText(rtf).size());
  // The rate counts the RTF input, not the shorter text that comes out.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * rtf.size());
  state.SetComplexityN(sentences);
}
BENCHMARK(BM_ReadLessonRtf)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_WriteLessonRtf(benchmark::State& state) {
  const QString text = MakeLesson(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(rtf::WriteDocument(text).size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteLessonRtf)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ReadManyCodePages(benchmark::State& state) {
  QByteArray rtf = "{\\rtf1\\ansi";
  // The space only ends the control word, so each entry yields the single letter x. No number
  // comes twice, so nothing kept for one code page serves a later entry of the same reading.
  for (int n = 1; n <= 256000; ++n) rtf += "\\ansicpg" + QByteArray::number(n) + " x";
  rtf += "}";
  for (auto _ : state) benchmark::DoNotOptimize(rtf::ReadText(rtf).size());
  state.counters["document_MB"] = static_cast<double>(rtf.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReadManyCodePages)->Unit(benchmark::kMillisecond);

void BM_SplitSettings(benchmark::State& state) {
  std::array<QString, SettingsRecord::kFieldCount> values;
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) values[k] = QString::number(k * 1234);
  // These texts must be set after the loop, which would overwrite them with numbers: field 89
  // would read 109826.
  values[89] = values[91] = values[95] = QString::fromUtf8("微软雅黑");
  values[113] = values[115] = QString::fromUtf8("[自建]课本1");
  values[79] = "2024-6-7";
  const QString text = SettingsRecord::Build(values);
  for (auto _ : state) {
    const SettingsRecord record(text);
    qsizetype total = 0;
    // Every field is fetched and its length summed, so the time covers the lookups as well as the
    // construction.
    for (int k = 0; k < SettingsRecord::kFieldCount; ++k) total += record.Field(k)->size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_SplitSettings)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt takes its own options out of argc and argv first, then the benchmark library takes its
  // flags; whatever is left is reported and ends the program with 1. A QCoreApplication has no
  // GUI, so benchmarks run from this main cannot create widgets.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
