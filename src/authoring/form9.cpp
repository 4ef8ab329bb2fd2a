#include "authoring/form9.h"

#include "platform/controls/control_properties.h"

namespace sundrel {

Form9::Form9() : Form("Form9") {
  SetCaption(QStringLiteral("添加真人语音"));
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 4800, 1500);
  Text3 = new TextBox(this, "Text3");
  Text3->Move(240, 480, 1800, 315);
  Text4 = new TextBox(this, "Text4");
  Text4->Move(2520, 480, 1800, 315);
}

}  // namespace sundrel
