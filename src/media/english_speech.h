#pragma once
// The English speech window Form7, used as the program's English voice: the main window
// loads it off the screen and asks it to speak the current sentence; its 100 ms poll of
// the voice then ends the reading as the sentence-end watch does for a recording.
//
// Its settings page (voice list, rate slider, test text) comes with the speech settings.

#include <memory>

#include "platform/controls/form.h"
#include "platform/timer.h"

namespace sundrel {

class App;
class SpeechVoice;

class Form7 : public Form {
  Q_OBJECT

 public:
  explicit Form7(App& app);
  ~Form7() override;

  // A fresh voice with the saved voice (TM2) and rate (TM3), at volume 100.
  void Form_Load() override;
  // Speech in progress is cut off with the window.
  void Form_Unload(int& cancel) override;

  // Speaks the English of the current sentence and starts the sentence watch.
  void Command2_Click();
  void TsPause();

  // The polls: Timer3 the end of a spoken sentence, Timer2 the speaking flag.
  void Timer2_Timer();
  void Timer3_Timer();

  App& app;
  std::unique_ptr<SpeechVoice> Voice;
  Timer* Timer1 = nullptr;  // end of a spoken word, 100 ms
  Timer* Timer2 = nullptr;  // speaking flag, 100 ms, running while the window is loaded
  Timer* Timer3 = nullptr;  // end of a spoken sentence, 100 ms
};

}  // namespace sundrel
