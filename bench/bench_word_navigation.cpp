// New-word navigation: the next-word step of the word panels on a 300-sentence lesson whose only
// new words are in sentences 1 and 300, so that one step walks the whole lesson's tokens, shows
// the far sentence and makes its word the current word (offscreen, the main window shown).
//
//   BM_NextNewWord   Command1_Click from the new word of sentence 1 to that of sentence 300
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "library/lesson_file.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_lookup.h"

namespace {

using namespace sundrel;

constexpr int kSentences = 300;
constexpr qint32 kNewWordColour = RGB(200, 0, 0);

QStringList Lesson() {
  QStringList records;
  for (int i = 1; i <= kSentences; ++i) {
    QString english = QStringLiteral("^");
    for (int w = 0; w < 12; ++w) {
      const QString word = QStringLiteral("word%1").arg(QChar(u'a' + w));
      const bool isNew = w == 5 && (i == 1 || i == kSentences);
      english += lesson::MakeWordToken(word, word, isNew).mid(1);
      english += w < 11 ? QStringLiteral(" ^") : QStringLiteral(".^");
    }
    records << english + QStringLiteral("#中文#") + QString::number(2 * i) + "#" + QString::number(2 * i + 1) +
                   QStringLiteral("#############");
  }
  return records;
}

void BM_NextNewWord(benchmark::State& state) {
  testing::StudySession session(QStringList{}, StudyMode::SentenceFillIn);
  App& app = session.app;
  app.state.WordColor = kNewWordColour;
  const QStringList records = Lesson();
  testing::PutLesson(app, records);
  Form1& form = *app.Form1;
  int token = 0;
  for (const QString& record : records) {
    for (const QString& piece : lesson::Pieces(lesson::Field(record, 1).value_or(QString()))) {
      ++token;
      if (lesson::IsNewWord(piece)) form.AllWordTextLabel(token).SetForeColor(kNewWordColour);
    }
    form.AllWordTextLabel(++token).SetCaption(record.mid(record.indexOf(u'#')));
  }
  form.show();
  for (auto _ : state) {
    state.PauseTiming();
    app.state.f = 1;
    app.presentation().ShowCurrentSen();
    app.words().GetWord();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    app.words().Command1_Click();
    state.PauseTiming();
    if (app.state.f != kSentences) state.SkipWithError("the step did not reach the last sentence");
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["tokens"] = app.state.AllWordCount;
}
BENCHMARK(BM_NextNewWord)->Unit(benchmark::kMillisecond);

}  // namespace
