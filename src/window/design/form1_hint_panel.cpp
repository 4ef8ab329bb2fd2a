// The main window's design: the hint panel of the dictation modes, its outline, its rules and its
// five rows, each with a badge, a click area and a hint label. A row's label and click area move
// with the row; the rows' tops follow the hint order (Dictation::WriteCueOrder).

#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

#include "app/app.h"

namespace sundrel {

namespace {

// A 15-twip rule of the panel, in one colour.
template <typename Index>
void Rule(ControlArray<Label, Index>& labels, IndexOf<Index> index, QWidget* panel, float left, float top, float width,
          float height, qint32 colour) {
  Label* rule = labels.Add(index, panel);
  if (!rule) return;
  rule->Move(left, top, width, height);
  rule->SetBackColor(colour);
}

}  // namespace

void Form1::CreateHintPanel() {
  WordCuePicture = design::Hidden(new PictureBox(this, "WordCuePicture"));
  WordCuePicture->Move(design::kPanelLeft + 390, design::kPanelTop + 1400, 1935, 2160);
  WordCuePicture->SetBackColor(RGB(240, 240, 240));
  // Drawn first, so that the rows lie over them.
  Shape1 = new Shape(WordCuePicture, "Shape1");
  Shape1->Move(0, 0, 1935, 2160);
  Shape1->SetBorderColor(RGB(151, 151, 151));
  Shape* inner = ModeShape.Add(elements::kHintPanelInnerFrame, WordCuePicture);
  inner->Move(30, 30, 1935 - 45, 2160);
  inner->SetBorderColor(RGB(245, 245, 245));
  Rule(Label1, 99, WordCuePicture, 390, 45, 15, 2145, RGB(226, 227, 227));
  Rule(Label1, 100, WordCuePicture, 405, 45, 15, 2145, RGB(255, 255, 255));
  const float ruleTops[] = {450, 870, 1290, 1710};
  for (int k = 0; k < 4; ++k) {
    const float left = ruleTops[k] == 1290 ? 440 : 425;
    Rule(Label1, 101 + 2 * k, WordCuePicture, left, ruleTops[k], 14000, 15, RGB(224, 224, 224));
    Rule(Label1, 102 + 2 * k, WordCuePicture, left, ruleTops[k] + 15, 14000, 15, RGB(255, 255, 255));
  }

  Label** labels[] = {&CueChineseLabel, &CueFristLabel, &WordReadLabel, &CuePronLabel, &CueWordTextLabel};
  const char* names[] = {"CueChineseLabel", "CueFristLabel", "WordReadLabel", "CuePronLabel", "CueWordTextLabel"};
  const float rowTops[] = {60, 480, 900, 1320, 1745};
  for (int k = 1; k <= 5; ++k) {
    PictureBox* row = CueOrderPicture.Add(k, WordCuePicture);
    row->Move(525, rowTops[k - 1], 1935 - 538, 390);
    row->SetBackColor(RGB(240, 240, 240));
    // The badge of the row's hint, at its design size whatever its picture.
    Image* badge = Image3.Add(k - 1, row);
    badge->LoadPicture(app.Path(QStringLiteral("Bitmap\\CueBadge%1.png").arg(k)));
    badge->SetStretch(true);
    badge->Move(-105, 0, 705, 390);
    Image* area = WordCueImage.Add(k, row);
    area->Move(0, k == 1 ? -15 : 0, 1935, 390);
    area->SetMousePointer(vbCustom);
    // The label over the click area, so that a click on the label is the label's.
    Label* hint = new Label(row, QString::fromLatin1(names[k - 1]));
    hint->Move(645, 75, 1200, 255);
    hint->SetBackStyle(0);
    hint->SetAutoSize(true);
    hint->SetMousePointer(vbCustom);
    *labels[k - 1] = hint;
  }
  WordCueImage(2).SetToolTipText(QStringLiteral("连续点击逐个显示字母"));
  WordCueImage(4).SetToolTipText(QStringLiteral("右击查看音标教程"));
  CueFristLabel->SetToolTipText(QStringLiteral("连续点击逐个显示字母"));
}

}  // namespace sundrel
