// The study counters and the two one-second ticks.

#include "stats/statistics.h"

#include "app/app.h"
#include "platform/controls/label.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

QString TwoDigits(qint64 part) { return (part < 10 ? QStringLiteral("0") : QString()) + QString::number(part); }

}  // namespace

// For 400000 the hours are 111, the minutes 6666 - 6660 = 6 and the rest 400000 - 399960 = 40.
QString DurationText(double seconds) {
  const qint64 t = static_cast<qint64>(RoundEven(seconds));
  const qint64 hours = t / 3600;
  const qint64 minutes = t / 60 - hours * 60;
  const qint64 rest = t - (t / 60) * 60;
  return TwoDigits(hours) + u':' + TwoDigits(minutes) + u':' + TwoDigits(rest);
}

bool AddStudyLogKey(QString& log, const QString& key) {
  if (log.isEmpty()) log = QStringLiteral("*");
  // The stars on both sides make this a whole-key match: "12" is not found in "*112*".
  if (log.contains(u'*' + key + u'*')) return false;
  log += key;
  log += u'*';
  return true;
}

void RaiseCaption(Label& label) { label.SetCaption(NumberText(Val(label.Caption()) + 1)); }

// SpokenNum is bound to the shared state's field, so a change under either name is seen under
// both.
Statistics::Statistics(App& app) : SpokenNum(app.state.SpokenNum), app(app) {}

void Statistics::SenStudyAdd() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1-3. The key is the lesson's node followed directly by the sentence number.
  if (AddStudyLogKey(s.StudyLogData, QString::number(s.NodeIndex) + QString::number(s.SavedSenIndex))) {
    RaiseCaption(form.Label1(elements::kNewSentencesTotal));
    RaiseCaption(form.Label1(elements::kNewSentencesToday));
  }
  // 4.
  s.SpokenNum += 1;
  // Written from the state's number instead of being raised from the caption, unlike today's
  // figure below.
  form.Label1(elements::kSentenceReadingsTotal).SetCaption(NumberText(s.SpokenNum));
  RaiseCaption(form.Label1(elements::kSentenceReadingsToday));
}

void Statistics::WordStudyAdd() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (AddStudyLogKey(s.WordStudyLogData, s.CurrentWord)) {
    RaiseCaption(form.Label1(elements::kNewWordsTotal));
    RaiseCaption(form.Label1(elements::kNewWordsToday));
  }
  // Both word-reading figures are counted from their captions alone; no number in the state is
  // raised with them.
  RaiseCaption(form.Label1(elements::kWordReadingsTotal));
  RaiseCaption(form.Label1(elements::kWordReadingsToday));
}

void Statistics::mbw() {
  AddSecond(app.state.StudyTime, app.state.TodayStudyTime, elements::kStudyTimeTotal, elements::kStudyTimeToday);
}

void Statistics::mbl() {
  AddSecond(app.state.SpokenTime, app.state.TodaySpokenTime, elements::kReadAloudTimeTotal,
            elements::kReadAloudTimeToday);
}

// `total` and `today` refer to fields of the shared state, so the added second outlasts the call.
// Each is raised before its caption is written: 59 becomes 60 and shows as "00:01:00".
void Statistics::AddSecond(double& total, double& today, elements::Label1 totalCell, elements::Label1 todayCell) {
  auto& form = app.Form1.Get();
  total += 1;
  form.Label1(totalCell).SetCaption(DurationText(total));
  today += 1;
  form.Label1(todayCell).SetCaption(DurationText(today));
}

}  // namespace sundrel
