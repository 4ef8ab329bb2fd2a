// Word browsing (mode 6): what follows the readings of a word's sentence.

#include "app/app.h"
#include "modes/exercises.h"
#include "window/form1.h"
#include "words/word_lookup.h"

namespace sundrel {

void Exercises::WordNextSen() {
  SharedState& s = app.state;
  if (s.CurrentReadCount != s.RecordReadCount || !s.WordAutoMode) return;
  Form1& form = *app.Form1;
  if (form.Command1->Enabled()) {
    app.words().Command1_Click();
  } else {
    app.words().Command6_Click();
  }
  app.words().WordView();
  form.Text1(3).SetFocus();
}

}  // namespace sundrel
