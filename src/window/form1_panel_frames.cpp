// The main window's design: the frame of each study panel and the hint row along its bottom edge
// (a help icon and one line of help text). The layout pass stretches the frames with their panels
// and keeps the hint rows at the bottom. Places are design values in twips at 96 pixels per inch.

#include <tuple>

#include "app/app.h"
#include "window/form1.h"
#include "window/form1_design.h"

namespace sundrel {

namespace {

using design::Hidden;

constexpr qint32 kFrameColor = RGB(190, 204, 224);

void PanelFrame(Shape* frame, float left, float top, float width, float height) {
  frame->Move(left, top, width, height);
  frame->SetBorderColor(kFrameColor);
}

Label* HintLabel(Label* label, float left, float top, float width, const QString& caption) {
  label->Move(left, top, width, 180);
  label->SetBackStyle(0);
  label->SetFont(design::kSmallFont);
  label->SetForeColor(RGB(96, 108, 128));
  label->SetCaption(caption);
  label->SetAutoSize(true);  // one line of the hint, its font's height
  return label;
}

Image* HintIcon(Image* icon, Form1& form, float left, float top) {
  icon->SetStretch(true);
  icon->LoadPicture(form.app.Path(QStringLiteral("Bitmap\\Hint.png")));
  icon->Move(left, top, 240, 240);
  return icon;
}

}  // namespace

void Form1::CreatePanelFrameControls() {
  // ---- The text pages: the frame around the scrolled area, the hint row of the text-recall page.
  PanelFrame(ModeShape.Add(9, TextModePicture), 45, 345, 8895, 6240);
  PanelFrame(ModeShape.Add(6, AllWordModePicture), 45, 345, 8895, 6240);
  HintLabel(Label1.Add(8, TextModePicture), 420, 6780, 8445, QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
  HintIcon(IconImage.Add(4, TextModePicture), *this, 75, 6735);
  // The full-text page's lesson steps, shown by the mode switch; the reset button of the
  // text-recall page stands where the next-lesson button does.
  for (const auto& [index, left, caption] : {std::tuple{24, 6015.0f, "上一课"}, std::tuple{25, 7350.0f, "下一课"}}) {
    CommandButton* step = Hidden(Command12.Add(index, AllWordModePicture));
    step->Move(left, 6660, 1290, 360);
    step->SetCaption(QString::fromUtf8(caption));
  }

  // ---- The single-sentence panels: frames of one size, the hint rows 370 above the bottom.
  PanelFrame(ModeShape.Add(3, SenModePicture), 15, 435, 8925, 6165);
  PanelFrame(ModeShape.Add(8, ClickWordModePicture), 15, 435, 8925, 6165);
  PanelFrame(ModeShape.Add(10, OrderModePicture), 15, 435, 8925, 6165);
  PanelFrame(ModeShape.Add(4, VoiceModePicture), 15, 435, 8925, 6165);
  PanelFrame(ModeShape.Add(7, WriteModePicture), 15, 435, 8925, 6165);
  HintLabel(Label1.Add(38, SenModePicture), 405, 6780, 3060, QStringLiteral("点击句中单词查词，按住查看详细解释"));
  HintIcon(IconImage.Add(1, SenModePicture), *this, 60, 6735);
  HintLabel(Label1.Add(41, ClickWordModePicture), 405, 6780, 4680,
            QStringLiteral("左键点击单词可显示或隐藏，右键点击提示，双击显示整句"));
  HintIcon(IconImage.Add(0, ClickWordModePicture), *this, 60, 6735);
  HintLabel(Label1.Add(14, WriteModePicture), 405, 6780, 3780, QStringLiteral("F9复读，F10英文提示，F11中文提示，回车检查"));
  HintIcon(IconImage.Add(5, WriteModePicture), *this, 60, 6735);
  HintLabel(Label1.Add(11, VoiceModePicture), 60, 6780, 900, QStringLiteral("当前单词："));
  HintLabel(Label1.Add(150, VoiceModePicture), 930, 6780, 720, QStringLiteral("用户指定"));
  HintIcon(IconImage.Add(2, VoiceModePicture), *this, 1710, 6750);

  // ---- The video panel: the rule under the video area.
  Label* rule = Label1.Add(50, VideoModePicture);
  rule->Move(75, 345, 8970, 15);
  rule->SetBackColor(kFrameColor);
}

}  // namespace sundrel
