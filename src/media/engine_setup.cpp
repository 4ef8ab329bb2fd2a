// Preparing the chosen engine before a lesson's recording is opened.

#include "app/app.h"
#include "app/settings_slots.h"
#include "media/playback.h"
#include "platform/media/media_player.h"
#include "platform/values.h"
#include "window/form1.h"

namespace sundrel {

void Playback::VoiceSet() {
  auto& s = app.state;
  if (BackupEngine()) {
    // Both players are left closed: the caller opens the lesson with VoiceOpen, the word
    // player opens a file for each word.
    MMControl2().close();
    MMControl3().close();
    return;
  }
  // Opening a file starts nothing on the sentence player.
  WindowsMediaPlayer1().setAutoStart(false);
  if (s.TM15 == kVolumeByCourse) {
    // Automatic volume by course; the catalogue names no course of a quieter list, so
    // every sentence plays at 100 and every word sound at 70.
    WindowsMediaPlayer1().setVolume(100);
    WindowsMediaPlayer2().setVolume(70);
  } else {
    WindowsMediaPlayer1().setVolume(RoundToInt32(Val(s.TM16.text())));
    WindowsMediaPlayer2().setVolume(RoundToInt32(Val(s.TM17.text())));
  }
}

void Playback::imk() { app.Form1->ResultsPicture->SetVisible(false); }

}  // namespace sundrel
