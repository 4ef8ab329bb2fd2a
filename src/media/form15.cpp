/*
 * Builds the black caption bar with one hidden, auto-sized white word label, the template at the
 * head of the word row.
 */
#include "media/form15.h"

namespace sundrel {

Form15::Form15(App& app_) : Form("Form15"), app(app_) {
  SetBackColor(RGB(0, 0, 0));
  Move(0, 0, 9000, 1200);
  Label* word = Label1.Add(0, this);
  word->Move(135, 120, 180, 600);
  word->SetBackStyle(0);
  word->SetAutoSize(true);
  word->SetForeColor(RGB(255, 255, 255));
  word->SetFont(FontSpec{QStringLiteral("Arial"), 28.0f, true});
  word->SetVisible(false);
}

}  // namespace sundrel
