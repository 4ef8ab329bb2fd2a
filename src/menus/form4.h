#pragma once
// The hidden menu window Form4: it is never shown; its menus pop up where the user
// asks for them, and some options live only as the check marks of its items.

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/rich_text_box.h"
#include "words/word_levels.h"

namespace sundrel {

class App;

class Form4 : public Form {
  Q_OBJECT

 public:
  explicit Form4(App& app);

  // Reads, once per run and before the course tree is built, the five frequency lists, the word
  // library into WordData and the seven exam lists, each whole and each on its own: a file that
  // cannot be read leaves its text empty and the others are still read.
  void Form_Load() override;

  App& app;

  // The twelve word-level lists (WordLevel1..5 and WordSort1..7), never changed after the load.
  WordLevelLists WordLists;

  // The help menu "更多" (MoreSoftware), which nothing pops up: "常见问题", "下载离线语音包" (which
  // the lesson loader hides) and "访问主页".
  MenuItem* MoreSoftware = nullptr;
  MenuItem* tsn = nullptr;
  MenuItem* DownLoadLesson = nullptr;
  MenuItem* WebSite = nullptr;
  // The two hidden rich-text boxes through which the settings save writes the study logs.
  RichTextBox* RichTextBox1 = nullptr;
  RichTextBox* RichTextBox2 = nullptr;
  // The video window menu: 0 "放大视频", 1 "缩小视频", 2 a separator, 3 "关闭视频" while
  // the video window is shown, "打开视频" while the user has closed it.
  // It pops up as the menu "视频窗口" over the video preview.
  MenuItem* VideoWin = nullptr;
  ControlArray<MenuItem> VideoSize{"VideoSize"};
  // The fill-in panel's hint menu "填空提示": 0 "词义(F1)" to 4 "单词(F5)"; a choice is pmk.
  MenuItem* WordCueMenu = nullptr;
  ControlArray<MenuItem> WordCueMenuSet{"WordCueMenuSet"};
};

}  // namespace sundrel
