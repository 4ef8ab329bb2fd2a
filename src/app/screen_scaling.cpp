#include "app/screen_scaling.h"

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/line.h"

namespace sundrel {

void ScaleFormForScreen(Form& form, float ratio) {
  form.SetLeft(form.Left() * ratio);
  form.SetWidth(form.Width() * ratio);
  form.SetTop(form.Top() * ratio);
  form.SetHeight(form.Height() * ratio);
  form.SetFontSize(form.FontSize() * ratio);

  for (Control* control : form.Controls()) {
    auto* line = dynamic_cast<Line*>(control);
    if (!line) {
      control->SetLeft(control->Left() * ratio);
      control->SetWidth(control->Width() * ratio);
      control->SetTop(control->Top() * ratio);
      control->SetHeight(control->Height() * ratio);
    }
    control->SetFontSize(control->FontSize() * ratio);
    if (auto* button = dynamic_cast<CommandButton*>(control)) {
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
    if (auto* image = dynamic_cast<Image*>(control); image && !image->Stretch()) {
      image->SetStretch(true);
      image->SetStretch(false);
    }
  }
}

}  // namespace sundrel
