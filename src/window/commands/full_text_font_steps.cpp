// One font step larger or smaller for the whole full-text view: the page's tokens, its Chinese
// lines, the text-recall rows and the new-word list, laid out again afterwards. The two steps are
// one procedure with the sign of the step as its only difference.

#include "app/app.h"
#include "modes/full_text/full_text.h"
#include "window/commands/font_stepping.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

constexpr float kFontStep = 3;
constexpr float kPhoneticStep = 2;
constexpr float kRowGap = 130;
constexpr float kColumnGap = 250;
constexpr float kResetOutOfSight = -5888;

// A font the control refuses (a size of 0 or below) leaves it at its size.
template <typename C>
void StepFont(C& control, float step) {
  control.SetFontSize(control.FontSize() + step);
}

// The widest label of a column: element 0 unless a row is strictly wider, the earlier row on equal
// widths, and row 1 when no row is wider than element 0.
int WidestRow(DrawnArray<DrawnLabel>& column, int lastRow) {
  int widest = 0;
  for (int j = 1; j <= lastRow; ++j)
    if (column.Exists(j) && column(j).Width() > column(widest).Width()) widest = j;
  return widest == 0 ? 1 : widest;
}

float RightEdge(const DrawnLabel& label) { return label.Left() + label.Width(); }

}  // namespace

void FontStepping::AllSetFontSmall() {
  if (FullTextFontLevel > 0) --FullTextFontLevel;
  StepFullText(-1);
}

void FontStepping::AllSetFontBig() { StepFullText(1); }

void FontStepping::StepFullText(int sign) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  const float d = sign * kFontStep * r;
  // 1.
  DrawnLabel& chineseTemplate = form.ChineseTextLabel(0);
  const float chineseHeight = chineseTemplate.Height();
  // 2.
  for (int i = 0; i <= s.AllWordCount; ++i)
    if (DrawnLabel* token = form.AllWordTextLabel[i]) StepFont(*token, d);
  // 3, 4. The row templates first, then each sentence's rows.
  auto stepRows = [&](int n) {
    for (auto* rows : {&form.AllChineseLabel, &form.ChineseTextLabel, &form.EnglishTextLabel}) {
      if (DrawnLabel* label = (*rows)[n]) {
        StepFont(*label, d);
        label->SetAutoSize(true);
      }
    }
    if (n == 0) StepFont(form.Text2(0), d);
  };
  for (int n = 0; n <= s.AllSenCount; ++n) stepRows(n);
  // 5. Row 1 is stacked under the template's bottom, which stays where it was.
  chineseTemplate.SetTop(chineseTemplate.Top() - (chineseTemplate.Height() - chineseHeight));
  // 6.
  RelayoutTextRows();
  // 7.
  for (int n = 1; n <= s.AllSenCount; ++n) {
    DrawnTextBox* box = form.Text2[n];
    const DrawnLabel* english = form.EnglishTextLabel[n];
    if (!box || !english) continue;
    StepFont(*box, d);
    box->SetWidth(english->Width());
    box->SetHeight(english->Height());
    box->SetWidth(english->Width() + 30 * r);
  }
  StepWordList(sign);
  // 15.
  app.fullText().SetWordTop();
  // 16.
  form.Picture7(elements::kListResetPanel).SetLeft(form.WordAddImage.Count() > 1 ? form.WordAddImage(1).Left() - 75 * r
                                                                  : kResetOutOfSight * r);
}

// Steps 8 to 14: the list's fonts, its rows restacked and its columns lined up again.
void FontStepping::StepWordList(int sign) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  const float d = sign * kFontStep * r;
  // 8.
  StepFont(form.WordEnglishLabel(0), d);
  StepFont(form.WordChineseLabel(0), d);
  DrawnLabel& phoneticTemplate = form.WordPronLabel(0);
  const float phoneticSize = phoneticTemplate.FontSize() + sign * kPhoneticStep * r;
  phoneticTemplate.SetFontSize(phoneticSize);
  // 9. The anchor's bottom at the header row's height.
  DrawnLabel& anchor = form.WordEnglishLabel(0);
  anchor.SetTop(0);
  anchor.SetTop(anchor.Top() - (anchor.Height() - form.Label1(elements::kWordListRowReference).Height()));
  // 10.
  const int lastRow = form.WordEnglishLabel.Count() - 1;
  PictureBox& list = *form.WordListPicture;
  for (int j = 1; j <= lastRow; ++j) {
    DrawnLabel& english = form.WordEnglishLabel(j);
    DrawnLabel& phonetic = form.WordPronLabel(j);
    DrawnLabel& meaning = form.WordChineseLabel(j);
    for (DrawnLabel* cell : {&english, &phonetic, &meaning}) cell->SetAutoSize(true);
    StepFont(english, d);
    phonetic.SetFontSize(phoneticSize);
    StepFont(meaning, d);
    const DrawnLabel& above = form.WordEnglishLabel(j - 1);
    english.SetTop(above.Top() + above.Height() + kRowGap * r);
    DrawnLabel& englishClick = form.EnglishClickLabel(j);
    englishClick.SetTop(english.Top() - 60 * r);
    englishClick.SetHeight(english.Height() + 105 * r);
    meaning.SetTop(english.Top() + 30 * r);
    DrawnLabel& meaningClick = form.ChineseClickLabel(j);
    meaningClick.SetTop(englishClick.Top());
    meaningClick.SetHeight(englishClick.Height());
    const float middle = english.Top() + english.Height() / 2;
    phonetic.SetTop(middle - phonetic.Height() / 2);
    DrawnLabel& line = form.WordLineLabel(j);
    line.SetTop(english.Top() + english.Height() + 60 * r);
    line.SetWidth(list.Width() - 90 * r);
    DrawnImage& read = form.WordReadImage(j);
    read.SetTop(middle - read.Height() / 2);
    form.WordAddImage(j).SetTop(read.Top());
    list.SetHeight(english.Top() + english.Height() + 135 * r);
  }
  // 11, 12. The columns by their widest labels; the English column and the speakers keep their left.
  const DrawnLabel& widestEnglish = form.WordEnglishLabel(WidestRow(form.WordEnglishLabel, lastRow));
  for (int j = 1; j <= lastRow; ++j) form.WordPronLabel(j).SetLeft(RightEdge(widestEnglish) + kColumnGap * r);
  const DrawnLabel& widestPhonetic = form.WordPronLabel(WidestRow(form.WordPronLabel, lastRow));
  for (int j = 1; j <= lastRow; ++j) {
    DrawnLabel& meaning = form.WordChineseLabel(j);
    meaning.SetLeft(RightEdge(widestPhonetic) + kColumnGap * r);
    form.ChineseClickLabel(j).SetLeft(meaning.Left());
  }
  const DrawnLabel& widestMeaning = form.WordChineseLabel(WidestRow(form.WordChineseLabel, lastRow));
  for (int j = 1; j <= lastRow; ++j) form.WordAddImage(j).SetLeft(RightEdge(widestMeaning) + kColumnGap * r);
  // 13. The header over row 1's columns.
  if (s.NewWordRowCount > 0) {
    form.Label1(elements::kWordListPhoneticHeader).SetLeft(form.WordPronLabel(1).Left());
    form.Label1(elements::kWordListMeaningHeader).SetLeft(form.WordChineseLabel(1).Left());
    form.Label1(elements::kWordListSettingsHeader).SetLeft(form.WordAddImage(1).Left());
    for (const auto rule : {elements::kWordListFirstRule, elements::kWordListPhoneticRule, elements::kWordListMeaningRule,
                            elements::kWordListSettingsRule, elements::kWordListRightEdge})
      form.Label1(rule).SetHeight(list.Height());
    form.Label1(elements::kWordListPhoneticRule).SetLeft(form.WordPronLabel(1).Left() - 60 * r);
    form.Label1(elements::kWordListMeaningRule).SetLeft(form.WordChineseLabel(1).Left() - 60 * r);
    form.Label1(elements::kWordListSettingsRule).SetLeft(form.WordAddImage(1).Left() - 60 * r);
  }
  // 14. Every row as wide as its column's widest label.
  const float englishWidth = widestEnglish.Width();
  const float phoneticWidth = widestPhonetic.Width();
  const float meaningWidth = widestMeaning.Width();
  for (int j = 1; j <= lastRow; ++j) {
    DrawnLabel& english = form.WordEnglishLabel(j);
    DrawnLabel& phonetic = form.WordPronLabel(j);
    DrawnLabel& meaning = form.WordChineseLabel(j);
    for (DrawnLabel* cell : {&english, &phonetic, &meaning}) cell->SetAutoSize(false);
    english.SetWidth(englishWidth);
    phonetic.SetWidth(phoneticWidth);
    meaning.SetWidth(meaningWidth);
    form.EnglishClickLabel(j).SetWidth(form.Label1(elements::kWordListMeaningHeader).Left() - form.EnglishClickLabel(0).Left());
    DrawnLabel& meaningClick = form.ChineseClickLabel(j);
    meaningClick.SetWidth(form.WordAddImage(j).Left() - meaningClick.Left());
  }
}

}  // namespace sundrel
