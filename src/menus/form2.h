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

  // Items whose check marks steer the reading cycle (their menus come with the settings
  // menus): the play speed, element 0 "常速" and 1 "慢速"; "自动跳转下一课"; what follows
  // continuous full-text play, 0 "停止播放", 1 "返回首句重新播放", 2 "跳转下一课";
  // "读词后朗读句子".
  ControlArray<MenuItem> AllSpeedSet{"AllSpeedSet"};
  MenuItem* AutoNextLesson = nullptr;
  ControlArray<MenuItem> ReadEnd{"ReadEnd"};
  MenuItem* ReadWordSen = nullptr;
};

}  // namespace sundrel
