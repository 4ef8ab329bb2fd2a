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

  // Full-screen video layout without the toolbar (comes with video).
  void AllScr() {}

  // Items that the course tree and the lesson loader read or set; the menus they belong to come
  // with the settings and action menus.
  MenuItem* AllScreen = nullptr;                                  // "全屏播放" / "退出全屏"
  ControlArray<MenuItem> irk{"irk"};                              // 0 "重命名笔记本"
  ControlArray<MenuItem> nlf{"nlf"};                              // 2 "生词高亮显示", marked
  ControlArray<MenuItem> RecordModeReadSet{"RecordModeReadSet"};  // 0 "不朗读"
  MenuItem* SelectNote = nullptr;                                 // "选择笔记本"
  MenuItem* SetKeySen = nullptr;
  MenuItem* SetSenColor = nullptr;
  MenuItem* ShowIndex = nullptr;  // "隐藏句子序号" while sentence numbers are on, else "显示句子序号"
  MenuItem* ShowKeySen = nullptr;
  ControlArray<MenuItem> ShowTextMode{"ShowTextMode"};  // 0 "显示全文", 1 "只显示重点句"
  MenuItem* ToNote = nullptr;
  ControlArray<MenuItem> WebListWord{"WebListWord"};  // 3 "将单词所在句设为重点句"
  MenuItem* WordSetNote = nullptr;
  MenuItem* WordSetSen = nullptr;
  ControlArray<MenuItem> ymk{"ymk"};
  ControlArray<MenuItem> ytg{"ytg"};  // 5 to 11: the self-built-book items
  ControlArray<MenuItem> TextStyle{"TextStyle"};  // 0 "中英对照", 1 "英文模式"
};

}  // namespace sundrel
