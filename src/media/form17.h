#pragma once
// The volume dialog Form17 "音量调节": automatic volume (by course, through VoiceSet or
// NoteVoiceSet) or manual volume, and the manual volumes of the default engine's sentence and
// word players. Every change is applied to the players and stored in TM15..TM17 at once; the
// dialog keeps nothing of its own.


#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/ranges.h"

namespace sundrel {

class App;

class Form17 : public Form {
  Q_OBJECT

 public:
  explicit Form17(App& app);

  void Form_Load() override;
  // A mouse release over an option applies it; selecting it by keyboard stores nothing.
  void Option1_MouseUp();
  void Option2_MouseUp();
  void Slider1_Scroll();
  void Slider2_Scroll();

  App& app;
  ControlArray<Label> Label1{"Label1"};
  OptionButton* Option1 = nullptr;
  OptionButton* Option2 = nullptr;
  Slider* Slider1 = nullptr;
  Slider* Slider2 = nullptr;
  CommandButton* ExitCommand = nullptr;

 private:
  void ApplySliders();
};

// The item "音量调节" of the full-text settings menu: the dialog, modeless over the main window,
// under the default engine; under the backup engine, whose players have no volume, a message.
void OpenVolumeDialog(App& app);

}  // namespace sundrel
