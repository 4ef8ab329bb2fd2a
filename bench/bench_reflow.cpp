// Reflowing the current sentence's word labels after a window re-layout, with the main window
// shown (offscreen): the eight label sets of the single-sentence panels (the sentence panel's,
// the word-browsing panel's own flow, the five copies and the word bank) and the underlines. A resize must never cost a visible
// frame.
//
//   BM_ReflowSenWords/40   a sentence of 40 tokens, the panels alternately narrow and wide
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app.h"
#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "platform/values.h"
#include "support/program_folder.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"

namespace {

using namespace sundrel;

// `tokens` tokens: words and the separators between them, a full stop last.
QString MakeRecord(int tokens) {
  static const char* const kWords[] = {"Excuse", "me", "is", "this", "your", "handbag", "pardon", "yes", "it",
                                       "thank", "you", "very", "much", "the", "teacher", "said"};
  QString english = QStringLiteral("^");
  const int words = tokens / 2;
  for (int w = 0; w < words; ++w) {
    const QString word = QString::fromLatin1(kWords[(w * 7) % 16]);
    english += lesson::MakeWordToken(word, word.toLower()).mid(1);
    english += w + 1 < words ? QStringLiteral(" ^") : QStringLiteral(".^");
  }
  return english + QStringLiteral("#对不起，这是您的手提包吗？#1#4#注意这里的语调##########");
}

void BM_ReflowSenWords(benchmark::State& state) {
  const int tokens = static_cast<int>(state.range(0));
  testing::ProgramFolder folder;
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  form.BasicLabel.Load(1);
  form.BasicLabel(1).SetCaption(MakeRecord(tokens));
  form.SenCountLabel->SetCaption(QStringLiteral("1"));
  app.state.AllSenCount = 1;
  app.state.ModeIndex = StudyMode::DictationTest;  // dictation: the hint panel is placed too
  app.library().LoadWordLabels(tokens + 1);
  app.state.f = 1;
  app.presentation().ShowCurrentSen();
  state.counters["tokens"] = app.state.SenWordCount;
  PictureBox* panels[] = {form.SenModePicture,       form.VoiceModePicture,       form.ClickWordModePicture,
                          form.WriteWordModePicture, form.CurrentWordModePicture, form.OrderModePicture,
                          form.BackModePicture};
  const float wide = form.SenModePicture->Width();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (PictureBox* panel : panels) panel->SetWidth(n % 2 ? wide : wide - 3000);
    ++n;
    state.ResumeTiming();
    app.presentation().ReflowSenWords();
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReflowSenWords)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
