#include "stats/statistics_panel.h"

#include <cmath>
#include <optional>

#include "app/app.h"
#include "media/playback.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/values.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using namespace elements;

// The panel's cells that take part in the averages, total and today of each row.
struct CountRow {
  Label1 total;
  Label1 average;
  Label1 today;
};
constexpr CountRow kCountRows[] = {
    {kNewSentencesTotal, kNewSentencesAverage, kNewSentencesToday},
    {kSentenceReadingsTotal, kSentenceReadingsAverage, kSentenceReadingsToday},
    {kNewWordsTotal, kNewWordsAverage, kNewWordsToday},
    {kWordReadingsTotal, kWordReadingsAverage, kWordReadingsToday},
};

// On the first day every today and average cell takes its row's total, in this order.
constexpr CountRow kFirstDayCopies[] = {
    {kStudyScoreTotal, kStudyScoreAverage, kStudyScoreToday},
    {kStudyTimeTotal, kStudyTimeAverage, kStudyTimeToday},
    {kReadAloudTimeTotal, kReadAloudTimeAverage, kReadAloudTimeToday},
    {kWordReadingsTotal, kWordReadingsAverage, kWordReadingsToday},
    {kNewWordsTotal, kNewWordsAverage, kNewWordsToday},
    {kSentenceReadingsTotal, kSentenceReadingsAverage, kSentenceReadingsToday},
    {kNewSentencesTotal, kNewSentencesAverage, kNewSentencesToday},
};

const QString kStarLit = QStringLiteral("Bitmap\\Star_1.jpg");
const QString kStarUnlit = QStringLiteral("Bitmap\\Star_0.jpg");

// The number of days to divide by: none while the day count is missing or below 1 (an
// unreadable first day, a clock set back), so that no average is made from it.
std::optional<double> DaysOfUse(const Loose& studyDate) {
  if (studyDate.isEmpty()) return std::nullopt;
  const double days = studyDate.number();
  if (!(days >= 1)) return std::nullopt;
  return days;
}

}  // namespace

double StudyScore(double t, double a, double b, double c, double d) {
  return std::floor(t / 10 + a * 10 + b * 5 + c * 2 + d);
}

QString StarTipText(int star) {
  for (const StarRow& row : kStarRows) {
    const int k = star - row.firstStar;
    if (k >= 0 && k < 5) return QStringLiteral(">=") + NumberText(row.thresholds[k]) + QStringLiteral("分");
  }
  return {};
}

void StatisticsPanel::Open() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  auto cell = [&form](Label1 index) { return Val(form.Label1(index).Caption()); };
  // 1-2.
  app.stats().mbw();
  app.stats().mbl();
  form.Timer25[Form1::kStudySecond]->setEnabled(false);
  form.Timer25[Form1::kReadAloudSecond]->setEnabled(false);
  // 3.
  Place();
  // 4.
  form.Label1(kStudyScoreTotal)
      .SetCaption(NumberText(StudyScore(s.StudyTime, cell(kNewSentencesTotal), cell(kSentenceReadingsTotal),
                                        cell(kNewWordsTotal), cell(kWordReadingsTotal))));
  // 5.
  const std::optional<double> days = DaysOfUse(s.StudyDate);
  if (days) FillAverages(*days);
  // 6.
  form.Label1(kStudyScoreToday)
      .SetCaption(NumberText(StudyScore(s.TodayStudyTime, cell(kNewSentencesToday), cell(kSentenceReadingsToday),
                                        cell(kNewWordsToday), cell(kWordReadingsToday))));
  // 7.
  if (days && *days == 1) {
    CopyTotalsToFirstDay();
  } else if (days) {
    form.Label1(kAverageHeading).SetCaption(s.StudyDate.text() + QStringLiteral("天平均"));
  }
  // 8-9.
  StudyStar();
  app.media().VoicePause();
}

void StatisticsPanel::Place() {
  auto& form = app.Form1.Get();
  PictureBox& panel = form.Picture7(kStatisticsPanel);
  const auto whole = [](float twips) { return static_cast<qint64>(std::nearbyint(twips)); };
  const qint64 left = whole(form.Width()) / 2 - whole(panel.Width()) / 2;
  const qint64 top = whole(form.Height()) / 2 - whole(panel.Height()) / 2;
  panel.SetLeft(static_cast<float>(left) + 760 * app.state.DpiRatio);
  panel.SetTop(static_cast<float>(top));
  panel.SetVisible(true);
  panel.ZOrder(0);
}

void StatisticsPanel::FillAverages(double days) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  for (const CountRow& row : kCountRows) {
    form.Label1(row.average).SetCaption(NumberText(std::floor(Val(form.Label1(row.total).Caption()) / days)));
  }
  form.Label1(kReadAloudTimeAverage).SetCaption(DurationText(std::floor(s.SpokenTime / days)));
  form.Label1(kStudyTimeAverage).SetCaption(DurationText(std::floor(s.StudyTime / days)));
  form.Label1(kStudyScoreAverage)
      .SetCaption(NumberText(std::floor(Val(form.Label1(kStudyScoreTotal).Caption()) / days)));
}

void StatisticsPanel::CopyTotalsToFirstDay() {
  auto& form = app.Form1.Get();
  for (const CountRow& row : kFirstDayCopies) {
    const QString total = form.Label1(row.total).Caption();
    form.Label1(row.today).SetCaption(total);
    form.Label1(row.average).SetCaption(total);
  }
}

void StatisticsPanel::Close() {
  auto& form = app.Form1.Get();
  form.Picture7(kStatisticsPanel).SetVisible(false);
  // Each tick only where it has something to count: otherwise closing the panel while nothing
  // plays would count read-aloud time until the next pause.
  const bool playing = app.media().SentencePlayer().state() == PlayState::Playing;
  const bool studying = form.isActiveWindow() || app.state.ModeIndex == StudyMode::Mini;
  form.Timer25[Form1::kReadAloudSecond]->setEnabled(playing);
  form.Timer25[Form1::kStudySecond]->setEnabled(studying);
}

void StatisticsPanel::ShowRule() {
  // Study time earns one point per 10 seconds, 6 per minute.
  MsgBox(QStringLiteral("学习积分=新学句子数×10+句子总学习次数×5+新学单词数×2+单词总学习次数×1+学习时间（分钟）×6\r\n"
                        "注意：句子和单词至少需要朗读一次才可计分"),
         vbInformation, QStringLiteral("计分标准"));
}

void StatisticsPanel::StudyStar() {
  for (const StarRow& row : kStarRows) {
    if (!RateRow(row)) {
      qCDebug(lcStats) << "StudyStar: a star picture cannot be read; the rating stops here";
      return;
    }
  }
}

bool StatisticsPanel::RateRow(const StarRow& row) {
  auto& form = app.Form1.Get();
  const double value = Val(form.Label1(row.scoreCell).Caption());
  // Six tests, each that holds rewrites the whole row: the last that holds decides it, and a
  // negative value leaves the row as it was.
  for (int lit = 0; lit <= 5; ++lit) {
    const double threshold = lit == 0 ? 0 : row.thresholds[lit - 1];
    if (!(value >= threshold)) continue;
    for (int k = 0; k < 5; ++k) {
      const QString& picture = k < lit ? kStarLit : kStarUnlit;
      if (!form.IconImage(row.firstStar + k).LoadPicture(app.Path(picture))) return false;
    }
  }
  return true;
}

void StatisticsPanel::ShowStarTip(int star) {
  const QString text = StarTipText(star);
  if (text.isEmpty()) return;
  auto& form = app.Form1.Get();
  Image& icon = form.IconImage(star);
  PictureBox& tip = form.Picture7(kStarTip);
  PictureBox& frame = form.Frame1(kRatingFrame);
  const float r = app.state.DpiRatio;
  // Its Left is the star's own, without the frame's: the tip starts a little left of the star.
  tip.SetLeft(icon.Left() + 150 * r);
  tip.SetTop(icon.Top() + icon.Height() + 30 * r + frame.Top());
  tip.SetVisible(true);
  tip.ZOrder(0);
  Label& caption = form.Label1(kStarTipText);
  caption.SetCaption(text);
  tip.SetWidth(caption.Width() + 138 * r);
}

void StatisticsPanel::HideStarTip() { app.Form1->Picture7(kStarTip).SetVisible(false); }

}  // namespace sundrel
