#include "modes/recall_rows.h"

#include "app/app.h"
#include "library/lesson_library.h"
#include "modes/full_text/full_text_page.h"
#include "platform/values.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"

namespace sundrel::recall_rows {

float StackUnderEnglish(App& app, int row) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  const DrawnLabel& english = form.EnglishTextLabel(row);
  const float bottom = english.Top() + english.Height();
  // The text box over the English row, a little wider, in front of it.
  DrawnTextBox& box = form.Text2(row);
  box.SetBackColor(form.AllWordTextPicture->BackColor());
  box.SetTop(english.Top());
  box.SetHeight(english.Height());
  box.SetWidth(english.Width());
  box.ZOrder(0);
  box.SetWidth(english.Width() + 30 * r);
  word_flow::PlaceUnder(form.SenLine(row), english);
  // The Chinese row, wrapped without the English row's extra width.
  DrawnLabel& chinese = form.ChineseTextLabel(row);
  chinese.SetTop(bottom + 60 * r);
  if (page::FitChineseLine(chinese, app.library().TextRowWidth, form.ChineseTextLabel(0).Height(), r))
    chinese.ZOrder(0);
  // Its click area reaches 45 r above and below it.
  DrawnLabel& point = form.ChinesePointLabel(row);
  point.SetTop(chinese.Top() - 45 * r);
  point.SetHeight(chinese.Height() + 90 * r);
  point.SetWidth(chinese.Width());
  point.SetVisible(true);
  // The speaker icon on the row's first line.
  DrawnImage& horn = form.HornImage(row);
  horn.SetTop(english.Top() + CentredOffset(form.EnglishTextLabel(0).Height(), horn.Height()));
  if (s.AllChineseCheck.number() == 1) horn.SetVisible(true);
  return chinese.Top() + chinese.Height() + 180 * r;
}

void FitPageToRows(App& app, float height) {
  auto& form = app.Form1.Get();
  if (form.MainPicture) form.MainPicture->SetHeight(height);
}

}  // namespace sundrel::recall_rows
