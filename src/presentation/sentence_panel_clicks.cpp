// Two small handlers of the sentence panel: a click into the note box closes the word card, and
// the right button on a play button (every panel's, connected by form1_menus.cpp, and the video
// bar's replay button) opens the play-speed menu. The speed is fixed on the
// backup engine, so it opens no menu there; the click that plays the sentence is the button's
// own Click.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "presentation/current_sentence.h"
#include "words/word_card.h"

namespace sundrel {

void CurrentSentence::SenNoteText_Click() { app.wordCard().HideWordPictureForm(); }

void CurrentSentence::SenPlayCommand_MouseDown(int button) {
  constexpr int kRightButton = 2;
  if (button == kRightButton && !app.media().BackupEngine()) app.Form2->RightMenu->Popup();
}

}  // namespace sundrel
