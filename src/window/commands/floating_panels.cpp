// The one set of mouse handlers of the picture-box array Picture7: the six panels that the left
// button drags about the window (kept grabbable), the clicks on the answer and results areas that
// go on to the next sentence, the presses that pause or pop up a settings menu, and the hovers
// that keep a tip up, hide the word card or give the spelling box the focus. Every other index
// does nothing.

#include <algorithm>

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "platform/controls/buttons.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "platform/timer.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using namespace elements;

constexpr int kDictionaryBox = 62;  // the word-browse panel's dictionary box
// The part of a dragged panel that stays inside the window, so that it can always be taken back.
constexpr float kGrabStrip = 300;

bool CardShown(App& app) {
  const WordPictureForm* card = app.wordCard().Window.IfLoaded();
  return card && card->isVisible();
}

// After a finished sentence the next one, or at the last one the step past it.
void StepOn(App& app) {
  if (app.Form1->SenNextCommand->Enabled()) {
    app.modes().SenNextCommand_Click();
  } else {
    app.modes().SenBegainCommand_Click();
  }
}

}  // namespace

void Commands::FloatingPanel_MouseDown(float x, float y) {
  app.frame().DragStartX = x;
  app.frame().DragStartY = y;
}

void Commands::FloatingPanel_MouseMove(PictureBox& panel, int button, float x, float y) {
  if (button != vbLeftButton) return;
  const Form1& f1 = *app.Form1;
  const WindowFrame& frame = app.frame();
  const float grab = kGrabStrip * app.state.DpiRatio;
  // Dropped anywhere, but never so far out that none of it is left to take hold of.
  const float left = std::clamp(panel.Left() - frame.DragStartX + x, grab - panel.Width(), f1.ScaleWidth() - grab);
  const float top = std::clamp(panel.Top() - frame.DragStartY + y, grab - panel.Height(), f1.ScaleHeight() - grab);
  panel.Move(left, top);
}

void Commands::Picture7_Click(int index) {
  Form1& f1 = *app.Form1;
  // 1, 4.
  if (index == kDictationDoneBanner || index == kReverseDoneBanner) app.dictation().DoneIcon_MouseDown();
  // 2.
  if (index == kReverseTypingArea) {
    f1.WordCuePicture->SetVisible(false);
    f1.Picture7(kWordHintTip).SetVisible(false);
    f1.Picture7(kWordLabelTip).SetVisible(false);
    if (!CardShown(app) && f1.Picture7(kCompletionBubble).Visible()) StepOn(app);
    app.wordCard().HideWordPictureForm();
    app.modes().SetFoc();
  }
  // 3, 7: the spelling area goes on once the meaning shows; both go back from the temporary view.
  if (index == kSpellingGroup || index == kDictionaryBox) app.words().Picture7_Click(index);
  // 5.
  if (index == kSentenceTipBox) app.wordCard().HideWordPictureForm();
  // 6. Next sentence when the try reached the standard, else the sentence is ordered again.
  if (index == kOrderingResults) app.exercises().OrderPageClick();
}

void Commands::Picture7_MouseDown(int index, int button, float x, float y) {
  // 1.
  if (index == kReverseTypingArea) {
    if (button == vbLeftButton) app.media().VoicePause();
    if (button == vbRightButton) app.Form2->BackSet->Popup();
    app.modes().SetFoc();
  }
  // 2.
  if (design::IsMovablePanel(index)) FloatingPanel_MouseDown(x, y);
  // 3.
  if (index == kOrderingResults) {
    if (button == vbLeftButton) app.media().VoicePause();
    if (button == vbRightButton) app.Form2->OrderSet->Popup();
  }
  // 4.
  if (index == kSpellingGroup) app.words().Picture7_MouseDown(index, button);
}

void Commands::Picture7_MouseMove(int index, int button, float x, float y) {
  Form1& f1 = *app.Form1;
  // 1.
  if (design::IsMovablePanel(index)) FloatingPanel_MouseMove(f1.Picture7(index), button, x, y);
  // 2. The return tip stays up while the pointer is on it.
  if (index == kLessonEndHint) f1.Timer25[Form1::kHideEndHints]->setEnabled(false);
  // 3.
  if (index == kOrderingResults && !app.state.WordEditMode) f1.Timer25[Form1::kHideWordCard]->setEnabled(true);
  // 4.
  if (index == kWordBrowsingReturnTip || index == kSpellingGroup) app.words().Picture7_MouseMove(index);
}

}  // namespace sundrel
