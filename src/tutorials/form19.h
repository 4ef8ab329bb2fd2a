#pragma once
// The phonetic-symbol chart Form19 ("音标教程"): a picture of the 48 English phonetic symbols
// with an invisible click area over each. A click plays the symbol's sound on the word player of
// the engine chosen at that moment; a press shows a grey frame over the area until the release.

#include <QString>
#include <array>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"

namespace sundrel {

class App;

// One click area of the chart: its place in twips at 96 DPI and the name of its sound file.
struct PhoneticArea {
  float left;
  float top;
  const char* name;
};

inline constexpr int kPhoneticAreaCount = 48;
inline constexpr float kPhoneticAreaHeight = 525;

// The 48 areas, index 1 first; the picture Bitmap\yb.jpg shows each symbol inside its area.
const std::array<PhoneticArea, kPhoneticAreaCount>& PhoneticSoundTable();
// The width of area `index`: the last row's areas are a little wider.
float PhoneticAreaWidth(int index);
// The relative path of area `index`'s sound, "\SETTING\Sound\pron\<name>.mp3"; empty outside 1 to 48.
QString PhoneticSoundPath(int index);

class Form19 : public Form {
  Q_OBJECT

 public:
  explicit Form19(App& app);

  void Form_Load() override;

  void Image1_Click(int index);
  void Image1_MouseDown(int index);
  void Image1_MouseUp();

  App& app;

  CommandButton* ExitCommand = nullptr;
  ControlArray<Image> IconImage{"IconImage"};  // 24: the title icon
  ControlArray<Label> Label1{"Label1"};        // 111: the title
  Shape* Shape1 = nullptr;                     // the press frame
  ControlArray<Image> Image1{"Image1"};        // 1 to 48: the click areas

 private:
  QString lastPath_;  // the sound chosen last
};

}  // namespace sundrel
