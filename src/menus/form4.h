#pragma once
// The hidden menu window Form4: it is never shown; its menus pop up where the user
// asks for them, and some options live only as the check marks of its items.

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/menu_item.h"

namespace sundrel {

class App;

class Form4 : public Form {
  Q_OBJECT

 public:
  explicit Form4(App& app);

  App& app;

  // Items that the lesson loader sets; their menus come with the settings menus.
  MenuItem* DownLoadLesson = nullptr;             // "下载离线语音包"
  ControlArray<MenuItem> VideoSize{"VideoSize"};  // 0 "放大视频", 1 "缩小视频"
};

}  // namespace sundrel
