#include "app/screen_scaling.h"

#include "platform/controls/buttons.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/line.h"

namespace sundrel {

namespace {

// One control or drawn element; LineType and ImageType are the line and image kinds of its family.
template <typename LineType, typename ImageType>
void ScaleElement(ControlProperties& element, float ratio) {
  auto* line = dynamic_cast<LineType*>(&element);
  if (!line) {
    element.SetLeft(element.Left() * ratio);
    element.SetWidth(element.Width() * ratio);
    element.SetTop(element.Top() * ratio);
    element.SetHeight(element.Height() * ratio);
  }
  element.SetFontSize(element.FontSize() * ratio);
  if (auto* button = dynamic_cast<CommandButton*>(&element)) {
    // The caption is drawn again in the new font; a disabled button is enabled and
    // disabled again so that it redraws greyed in that font.
    button->SetCaption(button->Caption());
    if (!button->Enabled()) {
      button->SetEnabled(true);
      button->SetEnabled(false);
    }
  }
  if (line) {
    line->SetX1(line->X1() * ratio);
    line->SetX2(line->X2() * ratio);
    line->SetY1(line->Y1() * ratio);
    line->SetY2(line->Y2() * ratio);
    line->ZOrder(0);
  }
  if (auto* image = dynamic_cast<ImageType*>(&element); image && !image->Stretch()) {
    image->SetStretch(true);
    image->SetStretch(false);
  }
}

}  // namespace

void ScaleFormForScreen(Form& form, float ratio) {
  form.SetLeft(form.Left() * ratio);
  form.SetWidth(form.Width() * ratio);
  form.SetTop(form.Top() * ratio);
  form.SetHeight(form.Height() * ratio);
  form.SetFontSize(form.FontSize() * ratio);

  for (Control* control : form.Controls()) {
    ScaleElement<Line, Image>(*control, ratio);
    // The picture box's drawn elements follow it, as its child controls do.
    if (auto* page = dynamic_cast<DrawnPictureBox*>(control)) {
      for (DrawnControl* element : page->DrawnControls()) ScaleElement<DrawnLine, DrawnImage>(*element, ratio);
    }
  }
}

}  // namespace sundrel
