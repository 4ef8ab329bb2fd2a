// The whole-sentence hint of fill-in dictation: for a moment every blank shows its word in light
// grey, the current one in the overlay Text1(2) where the typing box was. Each view is charged;
// the next key (but F9, F10, F11) or button release ends it.

#include "app/app.h"
#include "modes/dictation/dictation.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

void Dictation::WriteCueMode() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  TextBox& view = form.Text1(elements::kDictationSentenceBox);
  const qint32 page = form.AllWordTextPicture->BackColor();
  // 1.
  SetShowEnglish();
  // 2. Only the blanks: filled words keep their black letters.
  for (int i = 1; i <= s.SenWordCount; ++i) {
    DrawnLabel* word = form.WriteWordLabel[i];
    const DrawnLine* line = form.WriteWordLine[i];
    if (!word || !line || !line->Visible()) continue;
    word->SetForeColor(view.ForeColor());
    word->SetBackColor(page);
  }
  // 3.
  form.WriteWordText->SetVisible(false);
  // 4.
  view.SetFontName(form.SenWordLabel(0).FontName());
  view.SetFontSize(form.SenWordLabel(0).FontSize());
  view.SetBackColor(page);
  view.SetVisible(true);
  const DrawnLabel* current = form.WriteWordLabel[s.CurrentBlankIndex];
  view.SetText(current ? current->Caption() : QString());
  view.SetFocus();
  view.SetSelStart(0);
}

void Dictation::ReturnWrite() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const qint32 page = form.AllWordTextPicture->BackColor();
  // 1, 2.
  form.Text1(elements::kDictationSentenceBox).SetVisible(false);
  form.WriteWordText->SetVisible(true);
  form.WriteWordText->SetFocus();
  // 3.
  for (int i = 1; i <= s.SenWordCount; ++i) {
    DrawnLabel* word = form.WriteWordLabel[i];
    const DrawnLine* line = form.WriteWordLine[i];
    if (!word || !line || !line->Visible()) continue;
    word->SetForeColor(page);
    word->SetBackColor(page);
  }
}

}  // namespace sundrel
