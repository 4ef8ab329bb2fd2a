// The sentence-end watch: nothing in a player stops it at the end of a sentence, so
// ReadTimer asks for the position every 10 ms and ends the reading on the first tick at
// which the position lies beyond S2, or at which the recording has played to its end
// before getting there.

#include "app/app.h"
#include "app/settings_slots.h"
#include "media/chinese_speech.h"
#include "media/playback.h"
#include "modes/mode_pacing.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "stats/statistics.h"
#include "window/design/form1.h"

namespace sundrel {

void Playback::ReadTimer_Timer() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1-2. Strictly beyond the end: a position equal to S2 goes on playing. A sentence whose
  // end lies past the end of the recording ends with the recording.
  VoiceGetPosition();
  const bool recordingEnded = SentencePlayer().status() == MediaStatus::Ended;
  if (!(s.GetCurrentPosition > s.S2.number()) && !recordingEnded) return;
  // 3. The reading counts, and a new sentence goes into the study log.
  app.stats().SenStudyAdd();
  // 4. Pause; this also stops every repeat timer and the read-aloud time.
  VoicePause();
  // 5. The video bar offers its play button again.
  form.VideoReadCommand->SetVisible(true);
  form.VideoPauseCommand->SetVisible(false);
  // 6-7. The watch ends itself in the tick that counts, so a reading ends exactly once.
  form.ReadTimer->setEnabled(false);
  s.CurrentReadCount += 1;
  // 8.
  StartRepeatTimer();
  // 9. Text recall and sentence fill-in read once, then the Chinese line when read-aloud is on.
  if ((s.ModeIndex == StudyMode::TextRecall || s.ModeIndex == StudyMode::SentenceFillIn) &&
      s.TM14 == kChineseReadAloudOn) {
    app.Form16->Command1_Click();
  }
}

void Playback::StartRepeatTimer() {
  const ModePacing* pacing = PacingOf(app.state.ModeIndex);
  if (!pacing) return;
  if (Timer* timer = pacing->repeatTimer(app.Form1.Get())) timer->setEnabled(true);
}

}  // namespace sundrel
