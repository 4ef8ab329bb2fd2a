#include "media/english_speech.h"

#include "app/app.h"
#include "platform/media/speech_voice.h"
#include "platform/values.h"
#include "app/platform.h"
#include "media/playback.h"
#include "stats/statistics.h"
#include "window/form1.h"

namespace sundrel {

Form7::Form7(App& app_) : Form("Form7"), app(app_) {
  SetCaption(QStringLiteral("电子语音设置"));
  Move(0, -8895, 6000, 4500);
  Timer1 = new Timer(app.timers, 100, this);
  Timer2 = new Timer(app.timers, 100, this);
  Timer3 = new Timer(app.timers, 100, this);
  connect(Timer2, &Timer::tick, this, [this] { Timer2_Timer(); });
  connect(Timer3, &Timer::tick, this, [this] { Timer3_Timer(); });
}

Form7::~Form7() = default;

void Form7::Form_Load() {
  auto& s = app.state;
  Voice = app.platform.makeVoice();
  Voice->setVolume(100);
  // The voice is chosen by its place in the list only; a place outside it leaves the
  // engine's default voice speaking.
  const int index = RoundToInt32(s.TM2.number());
  if (index >= 0 && index < Voice->voiceNames().size()) Voice->chooseVoice(index);
  Voice->setRate(RoundToInt32(s.TM3.number()));
  Timer2->setEnabled(true);
}

void Form7::Form_Unload(int& /*cancel*/) {
  Timer1->setEnabled(false);
  Timer2->setEnabled(false);
  Timer3->setEnabled(false);
  if (Voice) Voice->stop();
}

void Form7::Command2_Click() {
  // A reading that is not heard is not a reading: while the main window is minimised
  // nothing is spoken and the watch is not started, so the sentence is neither counted
  // nor repeated nor left behind by an advance the learner never heard.
  Timer1->setEnabled(false);
  if (app.Form1->WindowState() == vbMinimized) return;
  if (Voice) Voice->speak(app.Form1->SenEnglishTextLabel->Caption());
  Timer3->setEnabled(true);
}

void Form7::TsPause() {
  if (Voice) Voice->pause();
}

void Form7::Timer2_Timer() { app.state.TsRead = Voice && Voice->isSpeaking() ? 1 : 0; }

void Form7::Timer3_Timer() {
  auto& s = app.state;
  if (Voice && Voice->isSpeaking()) return;
  Timer3->setEnabled(false);
  Timer1->setEnabled(false);
  s.CurrentReadCount += 1;
  // The mode's repeat timer; a spoken sentence is not followed by the Chinese read-aloud.
  app.media().StartRepeatTimer();
  app.stats().SenStudyAdd();
}

}  // namespace sundrel
