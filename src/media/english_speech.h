#pragma once
// The English speech window Form7, the program's English voice. As a speech service it is
// never seen: the main window loads it off the screen and asks it to speak the word card's word
// (a word without a recording) or the current sentence (a self-built sentence without times);
// its 100 ms polls of the voice then carry the study cycle on as the end of a recording does.
// As the settings page "电子语音设置" the learner picks the voice (TM2) among those that speak
// English, sets the rate (TM3) and tries them on a test text.

#include "media/speech_window.h"
#include "platform/timer.h"

namespace sundrel {

class Form7 : public SpeechWindow {
  Q_OBJECT

 public:
  explicit Form7(App& app);
  ~Form7() override;

  // A fresh voice with the saved voice (TM2) and rate (TM3), at volume 100.
  void Form_Load() override;
  // Speech in progress is cut off with the window.
  void Form_Unload(int& cancel) override;

  // Opened from the settings menus: centred on the screen, modeless, owned by the main window.
  void ShowSettings();

  // Speaks the word card's word and starts the word watch.
  void Command1_Click();
  // Speaks the English of the current sentence and starts the sentence watch.
  void Command2_Click();
  void TsPause();

  // The polls: Timer1 the end of a spoken word, Timer2 the speaking flag, Timer3 the end of a
  // spoken sentence.
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();

  // Buttons outside the visible area; their clicks are the two speak operations.
  CommandButton* Command1 = nullptr;
  CommandButton* Command2 = nullptr;
  Timer* Timer1 = nullptr;  // end of a spoken word, 100 ms
  Timer* Timer2 = nullptr;  // speaking flag, 100 ms, running while the window is loaded
  Timer* Timer3 = nullptr;  // end of a spoken sentence, 100 ms
};

}  // namespace sundrel
