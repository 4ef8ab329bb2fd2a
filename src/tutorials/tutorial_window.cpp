/*
 * Builds the shared title strip and scales a tutorial window. Form5 and Form19 create the strip in
 * their constructors and call ScaleForOwnScreen in Form_Load, so the strip is already there to be
 * scaled with the rest.
 */
#include "tutorials/tutorial_window.h"

#include "app/screen_scaling.h"
#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

void TitleIcon(Image& icon, const QString& picturePath, float left, float top) {
  icon.Move(left, top, 240, 240);
  icon.SetStretch(true);
  icon.LoadPicture(picturePath);
  icon.SetStretch(false);
}

void TitleLabel(Label& label, float left, float top, const QString& caption) {
  label.Move(left, top, 780, 180);
  label.SetBackStyle(0);
  label.SetAutoSize(true);
  label.SetForeColor(RGB(255, 255, 255));
  label.SetFontName(QStringLiteral("新宋体"));
  label.SetFontSize(9);
  label.SetFontBold(true);
  label.SetCaption(caption);
}

CommandButton* CloseButton(Form& form, float left) {
  auto* button = new CommandButton(&form, "ExitCommand");
  button->Move(left, 0, 645, 315);
  button->SetCaption(QStringLiteral("×"));
  // With the form as context object, Qt drops the connection when the form is destroyed, so the
  // captured reference is not used after that.
  QObject::connect(button, &Control::Click, &form, [&form](int) { form.Unload(); });
  return button;
}

bool ScaleForOwnScreen(Form& form, int dpi) {
  if (dpi == 0) return false;
  // Zero has to return before this division. 120 dpi gives 1440 / 120 / 15 = 0.8, so the window is
  // scaled.
  const float factor = DpiRatio(dpi);
  if (dpi == 96 || factor == 1.0f) return false;
  ScaleFormForScreen(form, factor);
  return true;
}

}  // namespace sundrel
