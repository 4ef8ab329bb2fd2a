// Keyboard focus per study mode.

#include <QAbstractButton>

#include "app/app.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

// Control::SetFocus passes over a control that is hidden, disabled or inside a hidden panel, so
// a request for such a control leaves the focus where it is rather than being kept for later.
void ModeControl::SetFoc() {
  Form1& form = *app.Form1;
  if (form.WindowState() != vbNormal) return;
  const StudyMode mode = app.state.ModeIndex;
  if (mode == StudyMode::FullText) form.Combo2->SetFocus();
  if (mode == StudyMode::TextRecall) form.Combo1->SetFocus();
  if (mode == StudyMode::FreeSpelling) form.WriteText->SetFocus();
  if (mode == StudyMode::DictationTest && form.WriteWordText->Visible()) form.WriteWordText->SetFocus();
  if (mode == StudyMode::SentenceFillIn && form.CurrentWordWriteText->Visible()) form.CurrentWordWriteText->SetFocus();
  if (mode == StudyMode::ReverseDictation) form.BackText->SetFocus();
  if (mode == StudyMode::WordBrowsing) form.Text1(elements::kSpellingBox).SetFocus();
  if (mode == StudyMode::SentenceStudy) form.SenModePicture->SetFocus();
}

void ModeControl::SetFocusTimer_Timer() {
  // A button held down (the learner is clicking it) keeps the keyboard focus until it is let go:
  // Qt breaks a button's click off when the focus leaves it meanwhile, and the click on a title
  // button half a second after a layout pass was lost so. The timer comes round again.
  if (const auto* held = qobject_cast<const QAbstractButton*>(app.Form1->focusWidget()); held && held->isDown()) {
    app.Form1->SetFocusTimer->setEnabled(true);
    return;
  }
  app.Form1->SetFocusTimer->setEnabled(false);
  SetFoc();
  // Full-screen video stands where its own layout put it: the windowed places would take the
  // video out of full screen (the maximise on the way in from a normal window starts this timer,
  // and half a second later the picture sat in the windowed video area below a black band, the
  // caption bar under the screen's bottom edge).
  const Form2* menus = app.Form2.IfLoaded();
  if (app.state.ModeIndex == StudyMode::Video && menus && menus->AllScreen &&
      menus->AllScreen->Caption() == QStringLiteral("退出全屏"))
    return;
  SetMovieSize();
}

}  // namespace sundrel
