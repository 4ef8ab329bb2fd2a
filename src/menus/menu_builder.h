#pragma once
// Helpers that make the menu tree of the menu window: an item, a separator, a submenu, and the
// elements of an item array with their captions, each put at the end of its parent menu.

#include <QString>
#include <initializer_list>

#include "platform/controls/control_array.h"
#include "platform/controls/menu_item.h"

namespace sundrel::menus {

inline MenuItem* Item(QObject* parent, const char* name, const QString& caption) {
  auto* item = new MenuItem(parent, QString::fromLatin1(name));
  item->SetCaption(caption);
  return item;
}

inline MenuItem* Separator(MenuItem* parent, const char* name) {
  return Item(parent, name, QStringLiteral("-"));
}

inline MenuItem* Element(ControlArray<MenuItem>& array, int index, MenuItem* parent, const QString& caption) {
  MenuItem* item = array.Add(index, parent);
  if (item) item->SetCaption(caption);
  return item;
}

// Elements first, first + 1, ... with the given captions (UTF-8).
inline void Elements(ControlArray<MenuItem>& array, MenuItem* parent, std::initializer_list<const char*> captions,
                     int first = 0) {
  int index = first;
  for (const char* caption : captions) Element(array, index++, parent, QString::fromUtf8(caption));
}

// The eight read counts and their captions.
inline constexpr int kReadCounts[] = {0, 1, 2, 3, 5, 8, 10, 20};
inline void ReadCountItems(ControlArray<MenuItem>& array, MenuItem* parent) {
  Elements(array, parent, {"不朗读", "1次", "2次", "3次", "5次", "8次", "10次", "20次"});
}

// Word browsing's readings of each word and the pauses (ms) after each reading, by item of
// "单词朗读次数" and "单词间隔时间": no "不朗读" and no pauses by the sentence's length.
inline constexpr int kWordReadCounts[] = {1, 2, 3, 5, 8, 10, 20};
inline constexpr int kWordPauses[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};

inline void PauseItems(ControlArray<MenuItem>& array, MenuItem* parent) {
  Elements(array, parent,
           {"无间隔", "1秒", "2秒", "3秒", "5秒", "10秒", "20秒", "30秒", "60秒", "0.5句长", "1.0句长", "1.5句长",
            "2.0句长", "3.0句长"});
}

inline void SpeedItems(ControlArray<MenuItem>& array, MenuItem* parent) { Elements(array, parent, {"常速", "慢速"}); }

// A mode's pacing entries, one after the other: "朗读次数", "间隔时间" and "播放速度" (the
// submenus named `<prefix>ModeRead`, `<prefix>ReadTime`, `<prefix>PlayRate`). The speed submenu.
inline MenuItem* PacingItems(MenuItem* menu, const QString& prefix, ControlArray<MenuItem>& counts,
                             ControlArray<MenuItem>& pauses, ControlArray<MenuItem>& speeds) {
  auto submenu = [menu, &prefix](const char* suffix, const char* caption) {
    auto* item = new MenuItem(menu, prefix + QLatin1String(suffix));
    item->SetCaption(QString::fromUtf8(caption));
    return item;
  };
  ReadCountItems(counts, submenu("ModeRead", "朗读次数"));
  PauseItems(pauses, submenu("ReadTime", "间隔时间"));
  MenuItem* speed = submenu("PlayRate", "播放速度");
  SpeedItems(speeds, speed);
  return speed;
}

inline void SubModeItems(ControlArray<MenuItem>& array, MenuItem* parent) {
  Elements(array, parent, {"单词顺序听写", "句子自由拼写", "听出哪词写哪词"});
}

inline void PassMarkItems(ControlArray<MenuItem>& array, MenuItem* parent) {
  Elements(array, parent, {"60分", "70分", "80分", "90分", "100分"});
}

inline void PracticeOrTestItems(ControlArray<MenuItem>& array, MenuItem* parent) {
  Elements(array, parent, {"练习模式（不计分，可以使用鼠标代替键盘输入）", "测试模式（计分，只能使用键盘输入）"});
}

inline void HintOrderItems(ControlArray<MenuItem>& array, MenuItem* parent) {
  Elements(array, parent, {"词义-字母-读音-音标-单词", "读音-字母-音标-词义-单词"});
}

inline void FontItems(ControlArray<MenuItem>& array, MenuItem* parent) {
  Elements(array, parent, {"英文字体", "中文字体", "-", "恢复默认"});
}

}  // namespace sundrel::menus
