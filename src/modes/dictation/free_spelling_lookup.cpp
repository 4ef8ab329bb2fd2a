// Free spelling (mode 7): the mouse on the sentence box RichTextBox2. The box never keeps the
// focus; it remembers the character under the pointer at every move, so that a right click looks
// up the word there (the same letter-run scan and label match as the text-recall rows).

#include <cmath>

#include "app/app.h"
#include "modes/dictation/dictation.h"
#include "platform/units.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

int Dictation::Return_Offset(const RichTextBox& box, float x, float y) {
  // Whole pixels, each operand rounded and the quotient cut off.
  const auto pixels = [](float twips) {
    return static_cast<int>(std::lround(twips) / std::lround(kTwipsPerPixel));
  };
  return box.CharFromPos(static_cast<float>(pixels(x) * kTwipsPerPixel),
                         static_cast<float>(pixels(y) * kTwipsPerPixel));
}

void Dictation::RichTextBox2_GotFocus() {
  app.Form1->RichTextBox2->HideCaret();
  app.Form1->WriteText->SetFocus();
}

void Dictation::RichTextBox2_MouseMove(float x, float y) {
  Form1& form = *app.Form1;
  SentenceBoxCharIndex = Return_Offset(*form.RichTextBox2, x, y);
  PictureBox& tip = form.Picture7(elements::kLessonEndHint);
  if (tip.Visible() && !form.Timer25[Form1::kHideEndHints]->enabled()) tip.SetVisible(false);
  if (!app.state.WordEditMode && HoverLabelIndex != 0) form.Timer25[Form1::kHideWordCard]->setEnabled(true);
  HoverLabelIndex = 0;
}

void Dictation::RichTextBox2_MouseUp(int button) {
  Form1& form = *app.Form1;
  form.Timer25[Form1::kHideWordCard]->setEnabled(false);
  app.state.WordEditMode = false;
  if (button == vbLeftButton) {
    // The switch WriteEnglishCheck stays: the next sentence shows as it says.
    if (form.RichTextBox2->Text() != SpellingSentence()) {
      CueEnglishCommand_Click();
    } else {
      SetWriteSenEnglishLabel();
    }
  }
  if (button == vbRightButton) {
    app.words().GetWord();
    app.words().LookUpPointedWord(form.RichTextBox2->Text(), SentenceBoxCharIndex + 1);
  }
  FocusSpellingBox();
}

}  // namespace sundrel
