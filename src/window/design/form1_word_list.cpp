// The main window's design: the new-word list under the full-text page. Its rows are made from
// these templates each time the list is built (src/modes/full_text/full_text_word_list.cpp); the header band
// with its three column captions and its separator, and the reset strip, stay.

#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using design::Hidden;

namespace {

constexpr qint32 kHeaderBandColor = RGB(245, 245, 245);
constexpr float kHeaderHeight = 345;

template <typename L>
L* TextTemplate(L* label, const QString& caption, const FontSpec& font, float left) {
  Hidden(label);
  label->SetFont(font);
  label->SetCaption(caption);
  label->SetForeColor(RGB(0, 0, 0));
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  label->SetLeft(left);
  return label;
}

DrawnLabel* ClickTarget(DrawnLabel* label, float left) {
  Hidden(label);
  label->SetAutoSize(false);
  label->SetBackStyle(0);
  label->SetCaption(QString());
  label->Move(left, 0, 1500, 390);
  label->SetMousePointer(vbCustom);
  return label;
}

}  // namespace

void Form1::CreateWordListControls() {
  DrawnPictureBox* list = WordListPicture;
  list->SetBackColor(design::kPageColor);

  // The header band with the caption row on it, and the right-edge mark the layout pass fits the
  // list's width by; WordLineLabel(0) is the header's separator and the rows' template.
  Label* band = Label1.Add(elements::kWordListBand, list);
  band->Move(0, 0, 8865, kHeaderHeight);
  band->SetBackColor(kHeaderBandColor);
  Label* captions = Label1.Add(elements::kWordListCaptions, list);
  captions->Move(45, 60, 8775, 255);
  captions->SetBackStyle(0);
  Label* rightEdge = Label1.Add(elements::kWordListRightEdge, list);
  rightEdge->Move(8835, 0, 15, kHeaderHeight);
  rightEdge->SetBackStyle(0);
  DrawnLabel* separator = WordLineLabel.Add(0, list);
  separator->Move(45, kHeaderHeight, 8775, 15);
  separator->SetBackColor(RGB(220, 224, 232));

  // The column captions on the header band.
  const FontSpec captionFont{QStringLiteral("微软雅黑"), 10.5f};
  for (const auto& [index, caption, left] : {std::tuple{elements::kWordListWordHeader, QStringLiteral("单词"), 540.0f},
                                             std::tuple{elements::kWordListPhoneticHeader, QStringLiteral("音标"), 2040.0f},
                                             std::tuple{elements::kWordListMeaningHeader, QStringLiteral("词义"), 3540.0f}}) {
    Label* header = TextTemplate(Label1.Add(index, list), caption, captionFont, left);
    header->SetTop(60);
    header->SetVisible(true);
  }
  // The caption of the menu-icon column and the column rules, never shown: only the font steps
  // place them (full_text_font_steps.cpp).
  TextTemplate(Label1.Add(elements::kWordListSettingsHeader, list), QStringLiteral("设置"), captionFont, 0)->SetTop(60);
  for (const auto rule : {elements::kWordListFirstRule, elements::kWordListPhoneticRule, elements::kWordListMeaningRule,
                          elements::kWordListSettingsRule}) {
    Label* line = Hidden(Label1.Add(rule, list));
    line->Move(0, 0, 15, kHeaderHeight);
    line->SetBackStyle(0);
  }
  // The reference whose height decides where the first row starts.
  Label* reference = Hidden(Label1.Add(elements::kWordListRowReference, list));
  reference->SetAutoSize(false);
  reference->SetCaption(QStringLiteral("点击"));
  reference->Move(0, 0, 480, 300);

  // The row templates.
  TextTemplate(WordEnglishLabel.Add(0, list), QStringLiteral("1"), design::kEnglishFont, 540);
  TextTemplate(WordPronLabel.Add(0, list), QStringLiteral("[]       "), FontSpec{QStringLiteral("pron"), 9.75f, true},
               2040);
  TextTemplate(WordChineseLabel.Add(0, list), QStringLiteral("暂无解释"), design::kTextChineseFont, 3540);
  ClickTarget(EnglishClickLabel.Add(0, list), 545);
  ClickTarget(ChineseClickLabel.Add(0, list), 3540);

  // The reset strip over the menu-icon column, out of sight until the list has rows.
  PictureBox* reset = Picture7.Add(elements::kListResetPanel, list);
  reset->Move(-5888, 0, 600, kHeaderHeight);
  reset->SetBackColor(kHeaderBandColor);
  reset->SetVisible(false);
  Label* resetCaption = TextTemplate(Label1.Add(166, reset), QStringLiteral("重置"), design::kSmallFont, 75);
  resetCaption->SetTop(30);
  resetCaption->SetMousePointer(vbCustom);
  resetCaption->SetVisible(true);

  // The lesson pictures of the picture layout lie on the page itself.
  DrawnImage* picture = Hidden(LessonImage.Add(0, AllWordMainPicture));
  picture->SetStretch(false);
}

}  // namespace sundrel
