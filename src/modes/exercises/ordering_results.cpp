// Word ordering's results: the panel Picture7(55) under the Chinese line (the current sentence's
// stored score and status, its words and clicks; over the lesson the completed sentences, their
// average and a bar), the completion standard and the clearing of every stored score.

#include <cmath>

#include "app/app.h"
#include "app/notice_title.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/exercises/ordering_rules.h"
#include "platform/controls/drawn_controls.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using namespace elements;

// The standards of "句子完成标准", one per RightNum item.
constexpr double kCompletionStandards[] = {100, 90, 80, 70, 60, 50};

// Field 13 of a record; a record too short for it reads as never finished.
QString StoredScore(const QString& record) { return lesson::Field(record, 13).value_or(QString()); }

}  // namespace

void Exercises::OrderRes() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  const auto& s = app.state;
  const float r = s.DpiRatio;
  const LessonView view(form);
  // 1. Under the bubble while it shows, else under the Chinese line.
  PictureBox& panel = form.Picture7(kOrderingResults);
  const PictureBox& bubble = form.Picture7(kOrderingBubble);
  if (bubble.Visible()) {
    panel.SetTop(bubble.Top() + bubble.Height() + 60 * r);
  } else {
    const Label& chinese = form.Label1(kOrderingChinese);
    panel.SetTop(chinese.Top() + chinese.Height() + 135 * r);
  }
  // 2. The current sentence.
  const QString stored = s.f >= 1 ? StoredScore(view.record(s.f)) : QString();
  Label& score = form.Label1(kOrderingScore);
  Label& status = form.Label1(kOrderingStatus);
  if (stored.isEmpty()) {
    score.SetCaption(QStringLiteral("-"));
    status.SetCaption(QStringLiteral("（未完成）"));
    form.IconImage(kOrderingDoneMark).SetVisible(false);
  } else {
    score.SetCaption(stored + QStringLiteral("%"));
    const bool done = ordering::Completes(Val(stored), s.OrderRightRes);
    status.SetCaption(done ? QStringLiteral("（已完成）") : QStringLiteral("（未完成）"));
    form.IconImage(kOrderingDoneMark).SetVisible(done);
  }
  // 3, 4.
  form.Label1(kOrderingWordCount).SetCaption(NumberText(s.SenBlankCount));
  OrderClickCount = 0;
  // 5. The clicks the stored score implies; a score of 0 implies none, and the live count stays.
  Label& clicks = form.Label1(kOrderingClickCount);
  if (stored.isEmpty()) {
    clicks.SetCaption(QStringLiteral("0"));
  } else if (const auto implied = ordering::ImpliedClicks(s.SenBlankCount, Val(stored))) {
    clicks.SetCaption(NumberText(*implied));
  }
  // 6, 7. The completed sentences of the lesson and their average.
  Label& done = form.Label1(kOrderingDoneCount);
  Label& sentences = form.Label1(kOrderingSentenceCount);
  sentences.SetCaption(form.SenCountLabel->Caption());
  done.SetCaption(QStringLiteral("0"));
  int completed = 0;
  double sum = 0;
  const int count = view.sentenceCount();
  for (int i = 1; i <= count; ++i) {
    const double value = Val(StoredScore(view.record(i)));
    if (!ordering::Completes(value, s.OrderRightRes)) continue;
    completed += 1;
    sum += value;
  }
  // With none completed there is no average: "-", as for a sentence without a score, and not the
  // average of scores cleared or of another lesson.
  Label& average = form.Label1(kOrderingAverage);
  if (completed > 0) {
    done.SetCaption(NumberText(completed));
    average.SetCaption(NumberText(std::floor(sum / completed)) + QStringLiteral("%"));
  } else {
    average.SetCaption(QStringLiteral("-"));
  }
  // 8.
  form.IconImage(kOrderingAllDoneMark).SetVisible(done.Caption() == sentences.Caption());
  // 9. The bar; a lesson without sentences has none to divide by.
  Label& fill = form.Label1(kOrderingBarFill);
  const double total = Val(sentences.Caption());
  if (completed > 0 && total > 0) {
    fill.SetWidth(static_cast<float>(form.Picture7(kOrderingBar).Width() * (completed / total)));
    fill.SetVisible(true);
  } else {
    fill.SetVisible(false);
  }
  // 10.
  PlaceOrderRow();
}

void Exercises::PlaceOrderRow() {
  Form1& form = *app.Form1;
  const float r = app.state.DpiRatio;
  auto after = [](Control& control, const Control& before, float gap) {
    control.SetLeft(before.Left() + before.Width() + gap);
  };
  after(form.Label1(250), form.Label1(kOrderingDoneCount), 75 * r);
  after(form.Label1(kOrderingSentenceCount), form.Label1(250), 75 * r);
  after(form.Label1(256), form.Label1(kOrderingSentenceCount), 75 * r);
  after(form.Picture7(kOrderingBar), form.Label1(256), 135 * r);
  after(form.IconImage(kOrderingAllDoneMark), form.Picture7(kOrderingBar), 60 * r);
  after(form.Label1(kOrderingStatus), form.Label1(kOrderingScore), 60 * r);
  after(form.IconImage(kOrderingDoneMark), form.Label1(kOrderingStatus), 30 * r);
}

void Exercises::ClearToOrder() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  const auto& s = app.state;
  // 1. The filtered view holds only the key sentences.
  if (s.ShowLessonMode == 1) {
    MsgBox(QStringLiteral("请切换回“显示全文”模式后再进行清除。"), vbInformation, kNoticeTitle);
    return;
  }
  // 2 - 4. Every field 13 emptied in place, the lesson saved whole (replaced atomically); a save
  // that fails is reported and leaves the records as the file still has them.
  LessonView view(form);
  const QStringList before = view.records(s.AllSenCount);
  const int count = static_cast<int>(before.size());
  for (int i = 1; i <= count; ++i) view.setRecord(i, lesson::ReplaceField(before[i - 1], 13, u""));
  app.library().SaveDataOrPutBack(
      [&] {
        for (int i = 1; i <= count; ++i) view.setRecord(i, before[i - 1]);
      },
      QStringLiteral("课文文件无法保存，成绩没有清除。"));
  // 5.
  OrderRes();
}

void Exercises::RightNum_Click(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kCompletionStandards))) return;
  Form2& menus = *app.Form2;
  menus.MarkAlone(menus.RightNum, index);
  app.state.OrderRightRes = kCompletionStandards[index];
  OrderRes();
  menus.KeepChoice(menus.RightNum, index);
}

}  // namespace sundrel
