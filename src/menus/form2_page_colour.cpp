// The page colour handed on to the panels that sit on the page: the colour themes and the start-up
// call it after the page colour changed.

#include "app/app.h"
#include "menus/form2.h"
#include "window/design/form1.h"

namespace sundrel {

void Form2::dml() {
  Form1& form = app.Form1.Get();
  const qint32 page = form.AllWordTextPicture ? form.AllWordTextPicture->BackColor() : RGB(255, 255, 255);
  for (int shape : {3, 4, 5, 7, 13, 0, 10, 8}) form.ModeShape(shape).SetFillColor(page);
  std::initializer_list<ControlProperties*> boxes = {
      form.RichTextBox5, &form.Picture7(62),  form.NoneNotePicture, form.SenNoteText, &form.Picture7(11),
      &form.Text1(3),    form.WriteWordText,  form.RichTextBox2,    form.WriteText,   form.BackText,
      form.CurrentWordWriteText};
  for (ControlProperties* box : boxes) {
    if (box) box->SetBackColor(page);
  }
  for (int bubble : {3, 37, 35, 42, 61, 64, 65, 67}) form.Picture7(bubble).SetBackColor(page);
  const qint32 fill = form.ModeShape(10).FillColor();
  form.Picture7(55).SetBackColor(fill);
  form.ModeShape(33).SetFillColor(fill);
}

}  // namespace sundrel
