// Showing a sentence: the current-sentence routine on a long sentence of a long lesson, with the
// main window shown (offscreen). A sentence change must never cost a visible frame.
//
//   BM_ShowCurrentSen/redisplay   the 40-word sentence of a 300-sentence lesson shown again
//   BM_ShowCurrentSen/step        alternating between it and its neighbour, as stepping does
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app.h"
#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "platform/values.h"
#include "support/program_folder.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

constexpr int kSentences = 300;
// Must stay below kSentences, since the stepping run also shows sentence kLongSentence + 1.
constexpr int kLongSentence = 150;
constexpr int kLongWords = 40;

// Fields are divided by '#': the English tokens, the Chinese line, then two numbers 3 apart; index
// 150 gives 487.5 and 490.5.
QString MakeRecord(int index, int words) {
  static const char* const kWords[] = {"Excuse", "me", "is", "this", "your", "handbag", "pardon", "yes", "it",
                                       "thank", "you", "very", "much", "the", "teacher", "said"};
  QString english = QStringLiteral("^");
  for (int w = 0; w < words; ++w) {
    // The index shifts the starting word, so neighbours differ: 150 starts at 1050 % 16 = 10
    // ("you"), 151 at 1057 % 16 = 1 ("me").
    const QString word = QString::fromLatin1(kWords[(index * 7 + w) % 16]);
    // The '^' before each word is already in the string, from the opening or the last separator,
    // so mid(1) drops the token's first character.
    english += lesson::MakeWordToken(word, word.toLower(), (index + w) % 23 == 0).mid(1);
    english += w + 1 < words ? QStringLiteral(" ^") : QStringLiteral(".^");
  }
  return english + QStringLiteral("#对不起，这是您的手提包吗？老师说我们明天再学习这一课。#") + NumberText(index * 3.25) +
         "#" + NumberText(index * 3.25 + 3) + "#注意这里的语调##########";
}

// The lesson in the window's controls as the loader leaves them.
void OpenLesson(App& app) {
  Form1& form = *app.Form1;
  int token = 0;
  for (int i = 1; i <= kSentences; ++i) {
    const QString record = MakeRecord(i, i == kLongSentence ? kLongWords : 12);
    form.BasicLabel.Load(i);
    form.BasicLabel(i).SetCaption(record);
    // Dereferenced unchecked: MakeRecord always writes fields 1 and 2.
    const QStringList pieces = lesson::Pieces(*lesson::Field(record, 1));
    QString english;
    for (const QString& piece : pieces) english += lesson::DisplayedWord(piece);
    form.EnglishTextLabel.Load(i);
    form.EnglishTextLabel(i).SetCaption(english);
    form.ChineseTextLabel.Load(i);
    form.ChineseTextLabel(i).SetCaption(*lesson::Field(record, 2));
    form.SenLine.Load(i);
    form.Label3.Load(i);
    for (const QString& piece : pieces) {
      // Token numbers run on through the whole lesson from 1 and do not restart with each
      // sentence.
      form.AllWordTextLabel.Load(++token);
      form.AllWordTextLabel(token).SetCaption(lesson::DisplayedWord(piece));
      form.AllWordLine.Load(token);
    }
    // One more label closes each sentence, holding '#' and its number, so AllWordCount includes
    // 300 of these.
    form.AllWordTextLabel.Load(++token);
    form.AllWordTextLabel(token).SetCaption("#" + NumberText(i));
    form.AllWordLine.Load(token);
  }
  form.SenCountLabel->SetCaption(NumberText(kSentences));
  app.state.AllSenCount = kSentences;
  app.state.AllWordCount = token;
  app.state.ModeIndex = StudyMode::SentenceStudy;
  app.state.SenChineseCheck = 1;
  app.state.Timer3Interval = 80000;
}

void BM_ShowCurrentSen(benchmark::State& state) {
  const bool stepping = state.range(0) != 0;
  testing::ProgramFolder folder;
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  OpenLesson(app);
  state.counters["tokens"] = app.state.AllWordCount;
  int n = 0;
  for (auto _ : state) {
    // Only stepping advances n, giving 150, 151, 150 and so on; otherwise f stays at 150.
    app.state.f = stepping && (n++ % 2) ? kLongSentence + 1 : kLongSentence;
    app.presentation().ShowCurrentSen();
    // Events the call leaves pending are handled off the clock, so they neither count here nor
    // pile up into the next iteration.
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
// 0 shows the same sentence again, 1 alternates.
BENCHMARK(BM_ShowCurrentSen)->ArgName("step")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
