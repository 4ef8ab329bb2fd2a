#pragma once
// The hidden menu window Form2: it is never shown; its menus pop up where the user
// asks for them, and some options live only as the check marks of its items.

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/menu_item.h"

namespace sundrel {

class App;

class Form2 : public Form {
  Q_OBJECT

 public:
  explicit Form2(App& app);

  App& app;

  // Items of the full-text menu that start-up sets; the menu tree around them comes with
  // the display settings menus.
  MenuItem* SetSenColor = nullptr;    // "设置重点句高亮色"
  MenuItem* ShowKeySen = nullptr;     // "重点句高亮显示"
  ControlArray<MenuItem> ShowTextMode{"ShowTextMode"};  // 0 "显示全文", 1 "只显示重点句"
  ControlArray<MenuItem> TextStyle{"TextStyle"};        // 0 "中英对照", 1 "英文模式"
};

}  // namespace sundrel
