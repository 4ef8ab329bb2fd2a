/*
 * Converts between the twips a window keeps and the whole pixels the window system uses, to set a
 * size limit and to read back the shown geometry.
 */
#include "platform/controls/form_sizing.h"

#include "platform/controls/form.h"
#include "platform/units.h"

namespace sundrel {

void SetSmallestUserSize(Form& form, float width, float height) {
  form.setMinimumSize(TwipsToPixels(width), TwipsToPixels(height));
}

void TakeShownGeometry(Form& form) {
  const QRect shown = form.geometry();
  const QRect wanted = TwipsRect(form.Left(), form.Top(), form.Width(), form.Height());
  if (shown == wanted) return;
  auto twips = [](int pixels) { return static_cast<float>(PixelsToTwips(pixels)); };
  // Values that already agree in pixels keep their twips, which a trip through whole pixels could
  // round; left and top are judged as a pair.
  form.Move(shown.x() == wanted.x() && shown.y() == wanted.y() ? form.Left() : twips(shown.x()),
            shown.x() == wanted.x() && shown.y() == wanted.y() ? form.Top() : twips(shown.y()),
            shown.width() == wanted.width() ? form.Width() : twips(shown.width()),
            shown.height() == wanted.height() ? form.Height() : twips(shown.height()));
}

}  // namespace sundrel
