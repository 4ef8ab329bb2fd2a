/*
 * Gives the lesson-edit dialogs their common look. Labels, images and shapes are created by the
 * caller and only styled here, while buttons and text boxes are created here on the form passed
 * in. Most functions return the control, so calls can be nested. No click is connected here; the
 * dialog does that with the returned pointer.
 */
#include "authoring/dialog_controls.h"

namespace sundrel {

Label* DialogCaption(Label* label, float left, float top, const QString& caption) {
  // Only a starting size: with auto-size on, the caption's text decides the final one.
  label->Move(left, top, 2400, 255);
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  label->SetFontName(QStringLiteral("新宋体"));
  label->SetFontSize(9);
  label->SetCaption(caption);
  return label;
}

CommandButton* DialogButton(QWidget* form, const char* name, float left, float top, float width, const QString& caption) {
  auto* button = new CommandButton(form, name);
  button->Move(left, top, width, 390);
  button->SetFontName(QStringLiteral("宋体"));
  button->SetFontSize(9);
  button->SetCaption(caption);
  return button;
}

Image* TitleIcon(Image* icon, const QString& picture, float left, float top) {
  icon->LoadPicture(picture);
  icon->Move(left, top, 240, 240);
  return icon;
}

Shape* EditFrame(Shape* frame, float left, float top, float width, float height) {
  frame->Move(left, top, width, height);
  // Back style 1 makes the fill opaque; without it the white set next would not show.
  frame->SetBackStyle(1);
  frame->SetBackColor(RGB(255, 255, 255));
  frame->SetBorderColor(RGB(152, 179, 205));
  return frame;
}

void DialogWindow(Form& form, const QString& caption, float width, float height, float top) {
  form.SetCaption(caption);
  form.SetShowInTaskbar(false);
  form.SetBackColor(RGB(240, 247, 255));
  form.Move(0, top, width, height);
}

Label* TitleCaption(Label* label) {
  // Font name, size and place stay as they were, so this can wrap a label that `DialogCaption` has
  // already set up.
  label->SetFontBold(true);
  label->SetForeColor(RGB(255, 255, 255));
  return label;
}

CommandButton* CloseIcon(QWidget* form, float left) {
  // The control name is fixed, so a form should have just one close icon.
  auto* button = new CommandButton(form, "ExitCommand");
  button->Move(left, 0, 645, 315);
  button->SetCaption(QStringLiteral("×"));
  return button;
}

TextBox* DialogTextBox(QWidget* form, const char* name, float left, float top, float width, float height,
                       const QString& font, float size) {
  auto* box = new TextBox(form, name);
  box->SetMultiLine(true);
  box->SetBorderStyle(0);
  box->Move(left, top, width, height);
  box->SetFontName(font);
  box->SetFontSize(size);
  return box;
}

}  // namespace sundrel
