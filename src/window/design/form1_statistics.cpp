// The main window's design: the statistics panel Picture7(46), its grid of study figures, its
// rating stars and its buttons. The grid's cells are the counters' captions, so the panel makes
// them; the counters and start-up fill them.

#include <memory>
#include <optional>

#include "stats/statistics_panel.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using design::Hidden;
using namespace elements;

constexpr qint32 kTitleColor = RGB(46, 104, 170);
constexpr qint32 kPanelColor = RGB(240, 245, 251);

// The grid: one row caption and its three value cells (today, average, total) per row.
struct GridRow {
  int caption;
  const char* text;
  Label1 today, average, total;
  float top;
};
constexpr GridRow kGrid[] = {
    {177, "新学句子：", kNewSentencesToday, kNewSentencesAverage, kNewSentencesTotal, 588},
    {178, "学习次数：", kSentenceReadingsToday, kSentenceReadingsAverage, kSentenceReadingsTotal, 1008},
    {182, "新学单词：", kNewWordsToday, kNewWordsAverage, kNewWordsTotal, 1410},
    {183, "学习次数：", kWordReadingsToday, kWordReadingsAverage, kWordReadingsTotal, 1830},
    {180, "朗读时间：", kReadAloudTimeToday, kReadAloudTimeAverage, kReadAloudTimeTotal, 2250},
    {181, "学习时间：", kStudyTimeToday, kStudyTimeAverage, kStudyTimeTotal, 2670},
    {184, "学习积分：", kStudyScoreToday, kStudyScoreAverage, kStudyScoreTotal, 3090},
};
constexpr float kColumnLefts[] = {1470, 2670, 3930};
constexpr float kCellWidth = 1000, kCellHeight = 240;

// The rows of stars: row label, its caption and place, the first star's place.
struct StarRowDesign {
  int label;
  const char* text;
  float labelLeft, labelTop;
  int firstStar;
  float starLeft, starTop;
};
constexpr float kRowLabelHeight = 180;
constexpr StarRowDesign kStarRowDesign[] = {
    {222, "今日积分：", 315, 375, 44, 1380, 300},
    {223, "每日积分：", 330, 810, 39, 1365, 720},
    {224, "全部积分：", 330, 1245, 49, 1380, 1155},
};

Label* TextLabel(Label* label, float left, float top, float width, float height, const QString& caption) {
  label->Move(left, top, width, height);
  label->SetBackStyle(0);
  label->SetCaption(caption);
  label->SetFont(design::kSmallFont);
  return label;
}

PictureBox* Frame(PictureBox* frame, float left, float top, float width, float height, const QString& caption) {
  return design::Frame(frame, left, top, width, height, caption, kPanelColor);
}

}  // namespace

void Form1::CreateStatisticsControls() {
  // Outside the window until it is first opened.
  PictureBox* panel = Hidden(Picture7.Add(kStatisticsPanel, this));
  panel->Move(-6000, 0, 5250, 6420);
  panel->SetBorderStyle(1);
  panel->SetBackColor(kPanelColor);

  Label* title = TextLabel(Label1.Add(kStatisticsTitle, panel), 0, 0, 5250, 315, QStringLiteral("  统计信息"));
  title->SetBackStyle(1);
  title->SetBackColor(kTitleColor);
  title->SetForeColor(RGB(255, 255, 255));
  title->SetFont(design::kTitleFont);
  IconImage.Add(38, panel)->Move(60, 45, 240, 240);

  PictureBox* summary = Frame(Frame1.Add(kSummaryFrame, panel), 120, 600, 4995, 3480, QStringLiteral("学习概况"));
  const std::pair<elements::Label1, const char*> headings[] = {{kTodayHeading, "今天"}, {kAverageHeading, "平均每天"}, {kTotalHeading, "合计"}};
  for (int c = 0; c < 3; ++c) {
    TextLabel(Label1.Add(headings[c].first, summary), kColumnLefts[c], 240, kCellWidth, kCellHeight,
              QString::fromUtf8(headings[c].second));
  }
  for (const GridRow& row : kGrid) {
    TextLabel(Label1.Add(row.caption, summary), 240, row.top, 1200, kCellHeight, QString::fromUtf8(row.text));
    const elements::Label1 cells[] = {row.today, row.average, row.total};
    for (int c = 0; c < 3; ++c) TextLabel(Label1.Add(cells[c], summary), kColumnLefts[c], row.top, kCellWidth, kCellHeight, {});
  }
  // The scores before any opening: today's counts from 0, the others are not worked out yet.
  Label1(kStudyScoreToday).SetCaption(QStringLiteral("0"));
  Label1(kStudyScoreAverage).SetCaption(QStringLiteral("-1"));
  Label1(kStudyScoreTotal).SetCaption(QStringLiteral("-1"));

  PictureBox* rating = Frame(Frame1.Add(kRatingFrame, panel), 105, 4155, 5025, 1725, QStringLiteral("积分评级"));
  for (const StarRowDesign& row : kStarRowDesign) {
    // The design's 180 twips hold a line of a smaller font: the caption takes its own height,
    // centred where the design's line was.
    Label* caption = TextLabel(Label1.Add(row.label, rating), row.labelLeft, row.labelTop, 900, kRowLabelHeight,
                               QString::fromUtf8(row.text));
    caption->SetAutoSize(true);
    caption->SetTop(row.labelTop + (kRowLabelHeight - caption->Height()) / 2);
    for (int k = 0; k < 5; ++k) IconImage.Add(row.firstStar + k, rating)->Move(row.starLeft + 375 * k, row.starTop, 300, 285);
  }

  design::HoverTip(Picture7, kStarTip, panel, Label1, kStarTipText, 1470, 5700, 3075);

  design::RowButton(Command12.Add(26, panel), 2490, 5940, QStringLiteral("关闭"), 1290, 360);
  design::RowButton(Command12.Add(28, panel), 3810, 5940, QStringLiteral("计分标准"), 1290, 360);
  // Flush with the panel's top edge (the design's 15 twips above it would leave the panel).
  design::RowButton(Command12.Add(27, panel), 4560, 0, QStringLiteral("×"), 675, 315);

  Frame1.Connect(&Control::MouseMove, this, [this](int index, int, int, float, float) {
    if (index == kRatingFrame) StatisticsPanel(app).HideStarTip();
  });
}

}  // namespace sundrel
