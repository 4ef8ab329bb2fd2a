// The keys of fill-in dictation (mode 4) in the main window's key preview: going on from a
// complete sentence, redoing it, filling and deleting words by key in practice mode, and stepping
// through the sentences. They run before the key reaches the focused typing box, from the window's
// key preview (window/word_keys.cpp), which has already noted how a word is finished.

#include "app/app.h"
#include "modes/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "window/form1.h"
#include "window/form1_elements.h"
#include "window/word_keys.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

using namespace keys;

bool IsNavigationKey(int key) { return key == kLeft || key == kRight || key == kF7 || key == kF8; }

}  // namespace

void Dictation::FillInKeyDown(int key, int /*shift*/) {
  auto& s = app.state;
  if (s.ModeIndex != StudyMode::DictationTest || !app.Form1.IsLoaded()) return;
  auto& form = *app.Form1;
  ModeControl& modes = app.modes();
  const bool practice = s.WriteTestMode == 0;
  const bool complete = form.Picture7(elements::kDictationDoneBubble).Visible();
  const bool fresh = KeyReleased;
  KeyReleased = false;
  auto next = [&] {
    if (form.SenNextCommand->Enabled()) {
      modes.SenNextCommand_Click();
    } else {
      modes.SenBegainCommand_Click();
    }
  };

  switch (key) {
    case kBackspace:
      if (form.Picture7(38).Visible()) RewriteBlank();
      break;
    case kSpace:
      if (!complete) break;
      if (!practice && Val(form.SenFractionLabel->Caption()) < Val(s.SetFraction.text())) {
        WriteToRest();
      } else {
        next();
        form.Timer18->setEnabled(true);
      }
      break;
    case kLeft:
    case kF7:
      if (practice && form.WriteCommand(6).Enabled()) {
        form.WriteWordModePicture->SetFocus();
        WritWordBack();
      }
      break;
    case kRight:
    case kF8:
      if (!practice) break;
      if (form.WriteCommand(5).Enabled()) {
        form.WriteWordModePicture->SetFocus();
        WritWordNext();
      } else if (fresh) {
        next();
      }
      break;
    case kUp:
      if (form.SenBackCommand->Enabled()) modes.SenBackCommand_Click();
      break;
    case kDown: next(); break;
    case kF12: WriteToRest(); break;
    case kBackslash:
      if (complete) next();
      break;
    default: break;
  }
  if (practice && IsNavigationKey(key)) form.RepeatFillMode = true;
  if (key != kControl) app.wordCard().HideWordPictureForm();
}

void Dictation::FillInKeyUp(int key, int /*shift*/) {
  KeyReleased = true;
  auto& s = app.state;
  if (s.ModeIndex != StudyMode::DictationTest || !app.Form1.IsLoaded()) return;
  auto& form = *app.Form1;
  if (s.WriteTestMode == 0 && IsNavigationKey(key) && form.RepeatFillMode && !form.WordCuePicture->Visible())
    form.Timer20->setEnabled(true);
  form.RepeatFillMode = false;
}

}  // namespace sundrel
