// The menus of the menu bar's positions 0 to 9: word browsing, the sub-mode mirror, mini mode,
// reverse dictation, ordering, the play buttons' speed menu, text recall, dictation test,
// identification and sentence study. The comments give each entry's place in its menu.

#include "menus/form2.h"
#include "menus/menu_builder.h"

namespace sundrel {

using namespace menus;

// Builds the first ten menus of the bar, each from top to bottom, so the order of the calls fixes
// every entry's position. StyleRadioGroups later reaches the single-choice groups by those
// positions: {7, 10} means the eleventh visible entry of the eighth menu. Adding, moving or
// removing an entry, or a whole menu, therefore shifts the paths after it, and they have to be
// changed together. The item arrays filled here are the ones the click handlers are connected to,
// and an item's index is what a handler receives.
void Form2::CreatePacingMenus() {
  // 0 "跟读对比" (word browsing)
  RecordSet = Item(this, "RecordSet", QStringLiteral("跟读对比"));
  // These two sit directly in the menu, and their bullet path is just {0} with the item's own
  // index as position. That holds only while they are the first two entries.
  Elements(RecordModeSet, RecordSet, {"手动进入下一词", "自动进入下一词"});                       // 0, 1
  Separator(RecordSet, "RecordLine1");                                                            // 2
  // The new entry serves as parent of the items, which puts them one level deeper: "5次" is item 3
  // under entry 3, reached by path {0, 3} at position 3.
  Elements(WordReadNumSet, Item(RecordSet, "WordReadNum", QStringLiteral("单词朗读次数")),        // 3
           {"1次", "2次", "3次", "5次", "8次", "10次", "20次"});
  Elements(WordIntTimeSet, Item(RecordSet, "WordIntTime", QStringLiteral("单词间隔时间")),        // 4
           {"无间隔", "1秒", "2秒", "3秒", "5秒", "10秒", "20秒", "30秒", "60秒"});
  Separator(RecordSet, "RecordLine2");                                                            // 5
  // For a mode's count menu, ReadCountClick uses the item index directly as an index into
  // kReadCounts, so the items must keep that table's order. An index outside the table is ignored.
  ReadCountItems(RecordModeReadSet, Item(RecordSet, "RecordModeRead", QStringLiteral("句子朗读次数")));  // 6
  // A pause item's index is not the pause itself: ReadTimeClick translates it with
  // IntervalCodeOfItem, and an index without a code changes nothing.
  PauseItems(RecordReadTimeSet, Item(RecordSet, "RecordReadTime", QStringLiteral("句子间隔时间")));      // 7
  Separator(RecordSet, "RecordLine3");                                                                   // 8
  // Item 0 is normal speed (rate 1.0) and item 1 slow (rate 0.5). The group is listed in
  // kSpeedGroups, so a choice made in another mode's speed menu is marked here too.
  SpeedItems(RecordSpeedSet, Item(RecordSet, "RecordPlayRate", QStringLiteral("播放速度")));             // 9
  Separator(RecordSet, "RecordLine4");                                                                   // 10
  WordLate = Item(RecordSet, "WordLate", QStringLiteral("词义缓出"));                                    // 11
  WordToolColor = Item(RecordSet, "WordToolColor", QStringLiteral("单词标注色"));                        // 12

  // 1 "学习模式": never opened
  StudyMode = Item(this, "StudyMode", QStringLiteral("学习模式"));
  // The order is tied to the mirror numbers in kSubModes: dictation test marks item 0, free
  // spelling item 1 and reverse dictation item 2. MarkSubMode sets the mark after a sub-mode is
  // entered.
  Elements(WriteModeSet, StudyMode, {"句子填写", "自由拼写", "逆向听写"});

  // 2 "迷你模式设置"
  MiniSet = Item(this, "MiniSet", QStringLiteral("迷你模式设置"));
  MiniBack = Item(MiniSet, "MiniBack", QStringLiteral("上一句"));                                       // 0
  MiniNext = Item(MiniSet, "MiniNext", QStringLiteral("下一句"));                                       // 1
  MiniPlay = Item(MiniSet, "MiniPlay", QStringLiteral("朗读"));                                         // 2
  Separator(MiniSet, "MiniLine1");                                                                     // 3
  MiniPause = Item(MiniSet, "MiniPause", QStringLiteral("暂停"));                                       // 4
  Elements(LessonReturnSet, Item(MiniSet, "MiniPlayMode", QStringLiteral("播放模式")),                 // 5
           {"当前课程内循环播放", "当前教材内循环播放"});
  Separator(MiniSet, "MiniLine2");                                                                     // 6
  // One call adds three entries in the order count, pause, speed. Here they land on 7, 8 and 9,
  // matching the paths {2, 7}, {2, 8} and {2, 9}.
  PacingItems(MiniSet, QStringLiteral("Mini"), MiniModeReadSet, MiniReadTimeSet, MiniSpeedSet);     // 7 - 9
  Separator(MiniSet, "MiniLine3");                                                                     // 10
  MiniChinese = Item(MiniSet, "MiniChinese", QStringLiteral("隐藏中文"));                              // 11
  FontItems(MiniSize, Item(MiniSet, "MinFont", QStringLiteral("字体设置")));                           // 12
  // The line and the exit entry share one array, so the exit entry is item 1, not item 0.
  Elements(MiniExit, MiniSet, {"-", "退出"});                                                          // 13, 14

  // 3 "逆向听写设置"
  BackSet = Item(this, "BackSet", QStringLiteral("逆向听写设置"));
  // Must come first in the menu: the bullet step takes positions 0 to 2 for these items and puts
  // item 2 at position 1 and item 1 at position 2.
  SubModeItems(BackWriteModeSet, BackSet);                                                             // 0 - 2
  Separator(BackSet, "BackLine1");                                                                     // 3
  PracticeOrTestItems(BackTestSet, Item(BackSet, "BackTestCase", QStringLiteral("听写模式")));         // 4
  HintOrderItems(BackOrderNum, Item(BackSet, "BackCueOrder", QStringLiteral("提示顺序")));             // 5
  BackReadWord = Item(BackSet, "BackReadWord", QStringLiteral("拼写后读词"));                          // 6
  BackReadWord->SetChecked(true);  // ticked in the design
  PassMarkItems(SetPass, Item(BackSet, "SetBackPass", QStringLiteral("设置过关分数")));                // 7
  Item(BackSet, "LookTip", QStringLiteral("查看评分标准"));                                            // 8
  Item(BackSet, "LookBackResults", QStringLiteral("查看听写成绩"));                                    // 9
  // A separator takes a position like an entry, while a hidden one takes none. The pacing paths
  // {3, 11} to {3, 13} count this line and the test items above it as visible.
  Separator(BackSet, "ghd");  // test only, with the test items above it                              // 10
  PacingItems(BackSet, QStringLiteral("Back"), BackModeReadSet, BackReadTimeSet, BackSpeedSet);     // 11 - 13
  Separator(BackSet, "BackLine3");                                                                     // 14
  BackSetChinese = Item(BackSet, "BackSetChinese", QStringLiteral("隐藏中文"));                        // 15

  // 4 "句子排序设置"
  OrderSet = Item(this, "OrderSet", QStringLiteral("句子排序设置"));
  PacingItems(OrderSet, QStringLiteral("Order"), OrderModeReadSet, OrderReadTimeSet, OrderSpeedSet);  // 0 - 2
  Separator(OrderSet, "OrderLine1");                                                                   // 3
  Elements(WordOrderTab, Item(OrderSet, "WordOrderSet", QStringLiteral("单词顺序")),                   // 4
           {"按单词首字母排列", "按单词长度排列"});
  OrderSetChinese = Item(OrderSet, "OrderSetChinese", QStringLiteral("隐藏中文"));                     // 5
  // Items 0 to 2 of this array stand at menu positions 6 to 8, so index and position differ by 6.
  Element(OrderRightSet, 0, OrderSet, QStringLiteral("-"));                                            // 6
  // Item 1 of the outer array is itself the parent of the RightNum items. Their captions fall by
  // ten per index, so item 3 reads ">70%".
  Elements(RightNum, Element(OrderRightSet, 1, OrderSet, QStringLiteral("句子完成标准")),              // 7
           {"正确率100%", "正确率>90%", "正确率>80%", "正确率>70%", "正确率>60%", "正确率>50%"});
  Element(OrderRightSet, 2, OrderSet, QStringLiteral("清除成绩"));                                     // 8

  // 5 "右键菜单"
  RightMenu = Item(this, "RightMenu", QStringLiteral("右键菜单"));
  // No submenu in between: the path is {5} alone, so nothing may be placed before these two items.
  SpeedItems(PlaySpeedSet, RightMenu);                                                                 // 0, 1

  // 6 "英汉互译设置" (text recall)
  Yl = Item(this, "Yl", QStringLiteral("英汉互译设置"));
  Elements(RSW, Yl, {"看中文点出英文", "看英文点出中文", "听读音点出中英文"});                         // 0 - 2
  Separator(Yl, "YlLine1");                                                                            // 3
  SpeedItems(YlSpeedSet, Item(Yl, "YlPlayRate", QStringLiteral("播放速度")));                          // 4
  Separator(Yl, "YlLine2");                                                                            // 5
  Elements(FaceColor, Item(Yl, "FaceSel", QStringLiteral("界面设置")), {"英文遮挡色", "中文遮挡色"});  // 6

  // 7 "听写测试设置"
  WriteSet = Item(this, "WriteSet", QStringLiteral("听写测试设置"));
  // Creates five entries, yet the next one is at position 3, because the last two are hidden and
  // take no position. The returned hidden entry becomes the parent of the two spelling items
  // below.
  ModeSelect = SubModeHead(WriteSet, LookWriteModeSet, "ModeSelect", "ms1");                          // 0 - 2
  // MarkSubMode ticks this item for word-order dictation and WordMode1 for the other two
  // sub-modes.
  WordMode2 = Item(ModeSelect, "WordMode2", QStringLiteral("单词拼写"));
  WordMode1 = Item(ModeSelect, "WordMode1", QStringLiteral("句子拼写"));
  Separator(WriteSet, "rvt");  // practice only                                                       // 3
  PracticeOrTestItems(PenStudySet, Item(WriteSet, "ToTestMode", QStringLiteral("听写模式")));          // 4
  OpenAutoCue = Item(WriteSet, "OpenAutoCue", QStringLiteral("开启自动提示"));                         // 5
  HintOrderItems(CueOrderNum, Item(WriteSet, "SetCueOrder", QStringLiteral("提示顺序")));              // 6
  // The five hints below are separate members, not an array, and get no round bullets from
  // StyleRadioGroups.
  CueOption = Item(WriteSet, "CueOption", QStringLiteral("自动提示选项"));                             // 7
  CueChinese = Item(CueOption, "CueChinese", QStringLiteral("提示词义"));
  CueFrist = Item(CueOption, "CueFrist", QStringLiteral("提示字母"));
  CueRead = Item(CueOption, "CueRead", QStringLiteral("提示读音"));
  CuePron = Item(CueOption, "CuePron", QStringLiteral("提示音标"));
  CueWord = Item(CueOption, "CueWord", QStringLiteral("提示单词"));
  WriteReadWord = Item(WriteSet, "WriteReadWord", QStringLiteral("拼写后读词"));                       // 8
  WriteReadWord->SetChecked(true);  // ticked in the design
  Separator(WriteSet, "ms7");  // test only, with the test items below it                            // 9
  PassMarkItems(WriteFraSet, Item(WriteSet, "WriteSet0", QStringLiteral("设置过关分数")));             // 10
  Item(WriteSet, "WriteSet6", QStringLiteral("查看评分标准"));                                         // 11
  Item(WriteSet, "LookResults", QStringLiteral("查看听写成绩"));                                       // 12
  Separator(WriteSet, "WriteLine3");                                                                   // 13
  // With the lines at 3, 9 and 13 counted, the three entries fall on 14 to 16, as in {7, 14} to
  // {7, 16}.
  PacingItems(WriteSet, QStringLiteral("Write"), WriteModeReadSet, WriteReadTimeSet, WriteSpeedSet);  // 14 - 16
  Separator(WriteSet, "WriteLine4");                                                                   // 17
  SenSetChinese = Item(WriteSet, "SenSetChinese", QStringLiteral("显示中文"));                         // 18

  // 8 "句子回想设置" (identification by ear)
  ClickSet = Item(this, "ClickSet", QStringLiteral("句子回想设置"));
  PacingItems(ClickSet, QStringLiteral("Click"), ClickModeReadSet, ClickReadTimeSet, ClickSpeedSet);  // 0 - 2
  Element(CurrentClickMode, 0, ClickSet, QStringLiteral("-"));                                         // 3
  // The parent is item 1 of CurrentClickMode but stands at menu position 4, after the line at 3,
  // which gives the path {8, 4}.
  Elements(ClickModeNum, Element(CurrentClickMode, 1, ClickSet, QStringLiteral("模式选择")),           // 4
           {"听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）",
            "根据句子读音、译文、词义等提示点出单词（单击显示单词，双击显示整句，左键单词提示）"});
  CueWordPlay = Item(ClickSet, "CueWordPlay", QStringLiteral("循环复读单词"));                         // 5
  Separator(ClickSet, "ClickLine1");                                                                   // 6
  ClickSetChinese = Item(ClickSet, "ClickSetChinese", QStringLiteral("显示中文"));                     // 7

  // 9 "句子浏览设置" (sentence study)
  SenModeSet = Item(this, "SenModeSet", QStringLiteral("句子浏览设置"));
  PacingItems(SenModeSet, QStringLiteral("Sen"), SenModeReadSet, SenReadTimeSet, SenSpeedSet);      // 0 - 2
  Separator(SenModeSet, "SenLine1");                                                                   // 3
  SenModeChinese = Item(SenModeSet, "SenModeChinese", QStringLiteral("显示中文"));                     // 4
  CopySen = Item(SenModeSet, "CopySen", QStringLiteral("复制文本到剪切板"));                           // 5
  Separator(SenModeSet, "SenLine2");                                                                   // 6
  Elements(SenReadSet, Item(SenModeSet, "SetPlayMode", QStringLiteral("播放模式")),                    // 7
           {"手动进入下一句", "自动进入下一句"});
  Elements(SenRecSet, Item(SenModeSet, "SenRecordMain", QStringLiteral("录音引擎")), {"录音引擎1", "录音引擎2"});  // 8
  AutoNextLesson = Item(SenModeSet, "AutoNextLesson", QStringLiteral("自动跳转下一课"));              // 9
  AutoNextLesson->SetChecked(true);  // ticked in the design
}

// Adds the three sub-mode items to the menu, then a hidden parent entry and a hidden line, and
// returns the parent so that the caller can hang the spelling items on it. The sub-mode items go
// in first because their bullets are looked up at positions 0 to 2. Leaving either of the last two
// visible would push the later entries down and break their paths.
MenuItem* Form2::SubModeHead(MenuItem* menu, ControlArray<MenuItem>& entries, const char* select, const char* line) {
  SubModeItems(entries, menu);
  MenuItem* choice = Item(menu, select, QStringLiteral("选择拼写方式"));
  HideInDesign(choice);
  HideInDesign(Separator(menu, line));
  return choice;
}

}  // namespace sundrel
