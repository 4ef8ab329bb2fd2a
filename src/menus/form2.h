#pragma once
// The hidden menu window Form2: it is never shown; its menus pop up where the user
// asks for them, and some options live only as the check marks of its items.

#include "menus/logging.h"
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
  void AllScr() { qCDebug(lcMenus) << "Form2::AllScr: not built yet"; }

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
  // ---- Current-sentence presentation (added)
  // Top-level settings menus of the study modes.
  MenuItem* MiniSet = nullptr;             // "迷你模式设置" (12)
  MenuItem* RecordSet = nullptr;           // "跟读对比" (6)
  MenuItem* BackSet = nullptr;             // "逆向听写设置" (11)
  MenuItem* OrderSet = nullptr;            // "句子排序设置" (10)
  MenuItem* WriteSet = nullptr;            // "听写测试设置" (4)
  MenuItem* ClickSet = nullptr;            // "句子回想设置" (8)
  MenuItem* SenModeSet = nullptr;          // "句子浏览设置" (2)
  MenuItem* AllModeSet = nullptr;          // "全文模式设置" (1)
  MenuItem* PenModeSet = nullptr;          // "自由拼写设置" (7)
  MenuItem* CurrentWordModeSet = nullptr;  // "单词填空设置" (9)
  MenuItem* VideoModeSet = nullptr;        // "视频播放设置" (5)

  // Pause before the next reading, one menu per repeating mode: items 0 to 13, "无间隔" .. "3.0句长".
  ControlArray<MenuItem> MiniReadTimeSet{"MiniReadTimeSet"};
  ControlArray<MenuItem> RecordReadTimeSet{"RecordReadTimeSet"};
  ControlArray<MenuItem> BackReadTimeSet{"BackReadTimeSet"};
  ControlArray<MenuItem> OrderReadTimeSet{"OrderReadTimeSet"};
  ControlArray<MenuItem> WriteReadTimeSet{"WriteReadTimeSet"};
  ControlArray<MenuItem> ClickReadTimeSet{"ClickReadTimeSet"};
  ControlArray<MenuItem> SenReadTimeSet{"SenReadTimeSet"};
  ControlArray<MenuItem> AllReadTimeSet{"AllReadTimeSet"};
  ControlArray<MenuItem> PenReadTimeSet{"PenReadTimeSet"};

  // Mini menu (12): stepping items.
  MenuItem* MiniBack = nullptr;
  MenuItem* MiniNext = nullptr;
  MenuItem* MiniPause = nullptr;
  // "自动跳转下一课": its tick is the automatic next-lesson setting.
  MenuItem* AutoNextLesson = nullptr;
  // Video menu (5): "全屏播放" while full screen is off, "退出全屏" while it is on.
  // Free spelling (7): show or hide the English line.
  MenuItem* SetEnglishText = nullptr;
  // Reverse dictation (11): 0 practice, 1 test.
  ControlArray<MenuItem> BackTestSet{"BackTestSet"};
  // Show or hide the Chinese line, one item per mode: 2, 4, 7, 8, 9, 10, 11.
  MenuItem* SenModeChinese = nullptr;
  MenuItem* SenSetChinese = nullptr;
  MenuItem* SetChineseText = nullptr;
  MenuItem* ClickSetChinese = nullptr;
  MenuItem* GetChinese = nullptr;
  MenuItem* OrderSetChinese = nullptr;
  MenuItem* BackSetChinese = nullptr;
  // "合并句子": 0 with the previous sentence, 1 with the next.
  ControlArray<MenuItem> TwoSen{"TwoSen"};

  // Items whose check marks steer the reading cycle (their menus come with the settings
  // menus): the play speed, element 0 "常速" and 1 "慢速"; "自动跳转下一课"; what follows
  // continuous full-text play, 0 "停止播放", 1 "返回首句重新播放", 2 "跳转下一课";
  // "读词后朗读句子".
  ControlArray<MenuItem> AllSpeedSet{"AllSpeedSet"};
  ControlArray<MenuItem> ReadEnd{"ReadEnd"};
  MenuItem* ReadWordSen = nullptr;

  // ---- Speech and engines
  // Full-text settings: 2 the Chinese read-aloud switch ("开启中文朗读" / "关闭中文朗读"), 3 the
  // Chinese speech settings "中文朗读设置".
  ControlArray<MenuItem> bjk{"bjk"};
  // "循环复读单词": ticked, a clicked word is read again and again in sentence identification.
  MenuItem* CueWordPlay = nullptr;
  // The "播放速度" submenu, hidden while the backup engine (fixed speed) is chosen.
  MenuItem* PlayRate = nullptr;

 private:
  void CreateSentenceMenus();
  void CreatePlaybackMenus();
  void CreateSpeechMenus();
};

}  // namespace sundrel
