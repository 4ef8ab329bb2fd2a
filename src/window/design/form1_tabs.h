#pragma once
// The tab strip of the study modes: where each mode's tab and caption stand. Modes 4, 7 and 11
// share one place and one caption; mini mode (12) has no tab.

namespace sundrel::tabs {

struct TabDesign {
  int mode;
  float left;         // twips from the window's left edge
  int captionLabel;   // the Label1 element of the caption
  float captionLeft;
  const char* caption;
};

inline constexpr float kVideoTabLeft = 9165;

// In place order, left to right; the shared dictation place last but one.
inline constexpr TabDesign kTabs[] = {
    {1, 150, 17, 330, "全文浏览"},   {3, 1305, 18, 1470, "课文回想"},  {2, 2430, 21, 2625, "句子学习"},
    {10, 3585, 54, 3765, "单词排序"}, {8, 4710, 40, 4905, "听辨句子"},  {6, 5850, 22, 6045, "单词浏览"},
    {9, 6960, 47, 7140, "句子填空"},  {4, 8070, 15, 8250, "听写练习"},  {7, 8070, 15, 8250, "听写练习"},
    {11, 8070, 15, 8250, "听写练习"}, {5, kVideoTabLeft, 44, 9345, "视频播放"},
};

}  // namespace sundrel::tabs
