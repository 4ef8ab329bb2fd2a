// The mini strip MiniModePicture (mode 12): its drag band Image15, settings icon IconImage(17), title
// Label1(77), the word labels MiniEnglishTextLabel, the minimise and close buttons Command12(3) and
// (2), and the "迷你模式" label of the top-right strip Picture7(7) that enters mini mode.

#include "menus/form2.h"
#include "platform/controls/buttons.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"

namespace sundrel {

void WindowFrame::CreateMiniStrip(Form1& f1) {
  using namespace design;
  PictureBox* strip = f1.MiniModePicture;
  // The drag band along the top; SetMiniMode gives it the window's width.
  Image15 = new Image(strip, "Image15");
  Image15->Move(30, 0, strip->Width() - 30, 360);
  if (Image* icon = f1.IconImage.Add(17, strip)) icon->Move(30, 60, 240, 240);
  Label* title = CaptionLabel(f1.Label1, 77, strip, QStringLiteral("Sundrel"), 345, 105);
  if (title) title->SetFont(FontSpec{QStringLiteral("新宋体"), 9.0f, true});
  // The word template's Top is the first word line's; its Left is set by every layout.
  if (DrawnLabel* words = f1.MiniEnglishTextLabel[0]) words->SetTop(405);
  RowButton(f1.Command12.Add(elements::kMiniMinimiseButton, strip), strip->Width() - 735, 45, QStringLiteral("—"), 315, 285);
  RowButton(f1.Command12.Add(elements::kMiniCloseButton, strip), strip->Width() - 420, 45, QStringLiteral("×"), 315, 285);

  // The top-right strip under the title buttons; SetOptionPicture right-aligns it and captions
  // its label.
  PictureBox* corner = f1.Picture7.Add(elements::kTopRightStrip, &f1);
  if (corner) {
    corner->Move(12000, 405, 1035, 330);
    corner->SetBackColor(kPageColor);
    f1.MiniLabel = new Label(corner, "MiniLabel");
    f1.MiniLabel->Move(105, 45, 825, 240);
    f1.MiniLabel->SetBackStyle(0);
    f1.MiniLabel->SetAlignment(2);
    f1.MiniLabel->SetFont(kSmallFont);
    f1.MiniLabel->SetMousePointer(vbCustom);
    f1.MiniLabel->SetCaption(QStringLiteral("迷你模式"));
  }

  WindowFrame& frame = *this;
  QObject::connect(Image15, &Control::MouseDown, &f1,
                   [&frame](int, int button, int, float x, float y) { frame.Image15_MouseDown(button, x, y); });
  QObject::connect(Image15, &Control::MouseMove, &f1,
                   [&frame](int, int button, int, float x, float y) { frame.Image15_MouseMove(button, x, y); });
  QObject::connect(strip, &Control::MouseMove, &f1, [&frame] { frame.MiniModePicture_MouseMove(); });
  f1.MiniEnglishTextLabel.Connect(&DrawnEvents::MouseMove, &f1,
                                  [&frame](int index) { frame.MiniEnglishTextLabel_MouseMove(index); });
  f1.MiniEnglishTextLabel.Connect(&DrawnEvents::MouseUp, &f1, [&frame](int index, int button, int, float, float) {
    frame.MiniEnglishTextLabel_MouseUp(index, button);
  });
  if (f1.MiniLabel) {
    QObject::connect(f1.MiniLabel, &Control::MouseDown, &f1, [&frame] { frame.MiniLabel_MouseDown(); });
    QObject::connect(f1.MiniLabel, &Control::MouseUp, &f1, [&frame] { frame.MiniLabel_MouseUp(); });
  }
}

}  // namespace sundrel
