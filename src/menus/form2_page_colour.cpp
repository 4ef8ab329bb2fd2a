// The page colour (the back colour of the full-text viewport AllWordTextPicture) handed on: to the
// full-text page, the new-word list and the text-recall view, and through dml to the panels of the
// other study modes. The colour themes, the custom colour and the start-up set it.

#include "app/app.h"
#include "menus/form2.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

void Form2::SetPageColour(qint32 colour) {
  Form1& f = app.Form1.Get();
  if (f.AllWordTextPicture) f.AllWordTextPicture->SetBackColor(colour);
  for (ControlProperties* area : std::initializer_list<ControlProperties*>{f.AllWordMainPicture, f.WordListPicture,
                                                                           f.TextPicture, f.MainPicture}) {
    if (area) area->SetBackColor(colour);
  }
  dml();
}

// The 29 controls in the order of the design: shapes take it as fill colour, the others as back
// colour; the ordering panel's status group and its shape take the ordering shape's fill.
void Form2::dml() {
  Form1& form = app.Form1.Get();
  const qint32 page = form.AllWordTextPicture ? form.AllWordTextPicture->BackColor() : RGB(255, 255, 255);
  auto back = [page](ControlProperties* control) {
    if (control) control->SetBackColor(page);
  };
  // 1 to 4.
  form.ModeShape(elements::kSentenceTextArea).SetFillColor(page);
  form.ModeShape(elements::kWordBrowsingTextArea).SetFillColor(page);
  back(form.RichTextBox5);
  back(&form.Picture7(elements::kDictionaryFrame));
  // 5 to 11.
  for (const elements::ModeShape shape : {elements::kDictationTextArea, elements::kFreeSpellingTextArea, elements::kReverseTextArea,
                                         elements::kFillInTextArea, elements::kOrderingTextArea})
    form.ModeShape(shape).SetFillColor(page);
  const qint32 ordering = form.ModeShape(elements::kOrderingTextArea).FillColor();
  form.Picture7(elements::kOrderingResults).SetBackColor(ordering);
  form.ModeShape(elements::kOrderingResultsShape).SetFillColor(ordering);
  // 12 to 29.
  form.ModeShape(elements::kByEarTextArea).SetFillColor(page);
  for (ControlProperties* box : std::initializer_list<ControlProperties*>{
           form.NoneNotePicture, form.SenNoteText, &form.Picture7(elements::kSpellingGroup), &form.Text1(elements::kSpellingBox),
           form.WriteWordText, form.RichTextBox2, form.WriteText, form.BackText, form.CurrentWordWriteText})
    back(box);
  for (int bubble : {3, 37, 35, 42, 61, 64, 65, 67}) back(&form.Picture7(bubble));
}

}  // namespace sundrel
