#include "tutorials/form3.h"

#include <QPalette>
#include <QToolTip>

#include "app/app.h"
#include "app/screen_scaling.h"
#include "platform/values.h"

namespace sundrel {

Form3::Form3(App& app_) : Form("Form3"), app(app_) {
  SetCaption(QStringLiteral("Form3"));
  SetShowInTaskbar(false);
  SetBackColor(ColorNumber(QToolTip::palette().color(QPalette::ToolTipBase)));
  // The window system's default place; the designed size only.
  Move(Left(), Top(), 4080, 525);
}

void Form3::Form_Load() {
  const auto& s = app.state;
  // 1. Topmost, where it is.
  SetTopMost(true);
  // 3 - 5. Scaled and shown on a screen of another ratio only.
  if (s.DPI == 0 || s.DPI == 96 || s.DpiRatio == 1) return;
  ScaleFormForScreen(*this, s.DpiRatio);
  Show();
}

}  // namespace sundrel
