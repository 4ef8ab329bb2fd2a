#pragma once
// The Chinese speech window Form16, the program's Chinese voice. With Chinese read-aloud on
// (TM14 "1") the study cycle has it read the current sentence's Chinese line after the English
// readings: TM13 times, one second apart, and then the cycle goes on in modes 1, 2, 6 and 12.
// It is also the settings page "中文朗读设置" of that voice: voice (TM11), rate (TM12), number of
// readings (TM13), showing the Chinese while it is read (TM23), and a test text.
//
// It reads without being seen: only the settings menu shows it. Its voice list holds the voices
// that speak Chinese (Mandarin first, then Cantonese). Where none is installed, the page says so
// and nothing is spoken; the readings still keep their pauses and the cycle its continuation,
// with no speech to wait for.

#include "media/speech_window.h"
#include "platform/controls/buttons.h"
#include "platform/timer.h"

namespace sundrel {

class Form16 : public SpeechWindow {
  Q_OBJECT

 public:
  explicit Form16(App& app);
  ~Form16() override;

  void Form_Load() override;

  // Opened from the settings menu: modeless, owned by the main window; centred the first
  // time, later where the learner left it.
  void ShowSettings();

  // Reads the Chinese of the current sentence: a new cycle, from any state.
  void Command1_Click();
  // The end-of-speech poll (100 ms) and the pause after a reading (1 s).
  void Timer1_Timer();
  void Timer4_Timer();

  // The count list: the number of readings, 1 to 5, kept in TM13.
  void Combo1_Click();
  // The check box released: whether the Chinese shows while it is read, kept in TM23.
  void Check1_MouseUp();

  // Whether a Chinese voice is installed (and listed by the engine).
  bool HasChineseVoice() const;

  CheckBox* Check1 = nullptr;        // "朗读时自动显示中文（中文关闭时）"
  ComboBox* Combo1 = nullptr;        // "1" .. "5"
  Label* NoVoiceLabel = nullptr;     // shown while no Chinese voice is installed
  CommandButton* Command1 = nullptr;  // outside the visible area; its click reads the Chinese
  Timer* Timer1 = nullptr;  // end-of-speech poll, 100 ms
  Timer* Timer4 = nullptr;  // the pause between two readings, 1 s

  int ChineseReadCount = 0;  // readings of the current sentence's Chinese in this cycle

 protected:
  // A saved place outside the list takes the first Chinese voice.
  int SavedVoicePlace() const override;
  void VoicesListed() override;

 private:
  void SpeakChinese();
  bool shownBefore_ = false;
};

class App;

// The Chinese read-aloud switch of the full-text settings, "开启中文朗读" / "关闭中文朗读".
void ChineseReadAloudSwitch(App& app);

}  // namespace sundrel
