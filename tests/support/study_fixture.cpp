#include "support/study_fixture.h"

#include "library/lesson_file.h"
#include "platform/values.h"

namespace sundrel::testing {

QString Record(const QStringList& words, const QString& start, const QString& end, const QString& chinese) {
  QString english = QStringLiteral("^");
  for (qsizetype i = 0; i < words.size(); ++i) {
    if (i) english += QStringLiteral(" ^");
    english += lesson::MakeWordToken(words[i], words[i].toLower()).mid(1);
  }
  return english + "#" + chinese + "#" + start + "#" + end + "#############";
}

void GrowWordArrays(App& app, int n) {
  Form1& form = *app.Form1;
  Form15& bar = *app.Form15;
  for (int i = 1; i <= n; ++i) {
    for (auto* array : {&form.SenWordLabel, &form.RecordWordLabel, &form.ClickWordLabel, &form.WriteWordLabel,
                        &form.CurrentWordSenLabel, &form.OrderLabel, &form.BackLabel, &form.ShowClickLabel,
                        &bar.Label1})
      array->Load(i);
    for (auto* array : {&form.ClickWordLine, &form.WriteWordLine, &form.CurrentWordSenLine, &form.OrderLine,
                        &form.BackLine})
      array->Load(i);
  }
}

StudySession::StudySession(const QStringList& records, int mode, bool backupEngine,
                           std::unique_ptr<ProgramFolder> folder_)
    : folder(folder_ ? std::move(folder_) : std::make_unique<ProgramFolder>()), app(folder->Path(), platform) {
  app.Start();
  app.state.ModeIndex = mode;
  if (backupEngine) app.Form1->Option3->SetValue(true);
  app.state.GetCurrentPath = folder->FilePath(QStringLiteral("Sound/lesson.mp3"));
  app.media.VoiceSet();
  app.media.VoiceOpen();
  if (!records.isEmpty()) SetLesson(records);
}

void StudySession::SetLesson(const QStringList& records, int f) {
  Form1& form = *app.Form1;
  int longest = 0;
  for (int i = 1; i <= records.size(); ++i) {
    form.BasicLabel.Load(i);
    form.BasicLabel(i).SetCaption(records[i - 1]);
    longest = std::max(longest, static_cast<int>(records[i - 1].section(u'#', 0, 0).count(u'^')));
  }
  GrowWordArrays(app, longest);
  app.state.AllSenCount = static_cast<int>(records.size());
  form.SenCountLabel->SetCaption(NumberText(records.size()));
  app.state.f = f;
  app.presentation.ShowCurrentSen();
}

void StudySession::Advance(qint64 ms) {
  while (ms > 0) {
    const qint64 step = std::min<qint64>(ms, 10);
    platform.manualClock.advance(step);
    for (FakeMediaPlayer* player : platform.players) player->update();
    ms -= step;
  }
}

FakeMediaPlayer& StudySession::Player() {
  return static_cast<FakeMediaPlayer&>(app.media.SentencePlayer());
}

}  // namespace sundrel::testing
