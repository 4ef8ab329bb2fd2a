// Small handlers of the sentence panel: a click into the note box or onto the panel closes the
// word card, the left button on the panel pauses, the pointer over the panel lets the card and the
// A-B hint go, and the right button on a play button (every panel's, connected by form1_menus.cpp, and the video
// bar's replay button) opens the play-speed menu. The speed is fixed on the
// backup engine, so it opens no menu there; the click that plays the sentence is the button's
// own Click.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "platform/controls/input_codes.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

void CurrentSentence::SenNoteText_Click() { app.wordCard().HideWordPictureForm(); }

void CurrentSentence::SenModePicture_Click() {
  app.wordCard().HideWordPictureForm();
  app.state.WordEditMode = false;
}

void CurrentSentence::SenModePicture_MouseDown(int button) {
  // The right button's menu is the menu openers'.
  if (button == vbLeftButton) app.media().VoicePause();
}

void CurrentSentence::SenModePicture_MouseMove() {
  Form1& form = *app.Form1;
  // The A-B hint goes; the A-B state stays.
  PictureBox& abHint = form.Picture7(elements::kAbRepeatHint);
  if (abHint.Visible()) abHint.SetVisible(false);
  PictureBox& endHint = form.Picture7(elements::kLessonEndHint);
  if (endHint.Visible() && !form.Timer25[Form1::kHideEndHints]->enabled()) endHint.SetVisible(false);
  // A card being edited stays; any other goes shortly after the pointer leaves its word.
  if (!app.state.WordEditMode) form.Timer25[Form1::kHideWordCard]->setEnabled(true);
}

void CurrentSentence::SenPlayCommand_MouseDown(int button) {
  constexpr int kRightButton = 2;
  if (button == kRightButton && !app.media().BackupEngine()) app.Form2->RightMenu->Popup();
}

}  // namespace sundrel
