// The keys of fill-in dictation (mode 4) in the main window's key preview: going on from a
// complete sentence, redoing it, filling and deleting words by key in practice mode, and stepping
// through the sentences. They run before the key reaches the focused typing box.

#include "app/app.h"
#include "modes/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "window/form1.h"
#include "window/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

constexpr int kBackspace = 8, kCtrl = 17, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kF7 = 118, kF8 = 119, kF12 = 123, kBackslashKey = 220;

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
      s.InputMethodCode = key == kRight ? 4 : 7;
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
    case kBackslashKey:
      if (complete) next();
      break;
    default: break;
  }
  if (practice && IsNavigationKey(key)) form.RepeatFillMode = true;
  if (key != kCtrl) app.wordCard().HideWordPictureForm();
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
