#pragma once
// The hidden menu window Form2: it is never shown; its 16 menus pop up where the user asks for
// them, and some options live only as the check marks and captions of their items. The menus
// are made in the order of the window's menu bar (form2_<menus>.cpp); when the window loads it
// puts the notebook names into the notebook items and gives the single-choice groups their
// round bullets (form2.cpp).
//
// Single-choice groups are plain item arrays, not exclusive action groups: their click handlers
// move the mark, and a group may show no mark at all (a saved choice that matches no item).

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "menus/logging.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/menu_item.h"

namespace sundrel {

class App;
class Timer;

// The notebook names of a notebook-name list ("^" and each name followed by "^"): at most ten,
// in order; text after the last "^" is no name.
QStringList ParseNotebookNames(const QString& list);

class Form2 : public Form {
  Q_OBJECT

 public:
  explicit Form2(App& app);

  // Puts the notebook names into the notebook items, then styles the single-choice groups.
  void Form_Load() override;

  App& app;

  // Full-screen video (form2_full_screen.cpp): the bare layout, the layout with the control
  // bar, and the toggle, which enters with the bare layout and leaves to the windowed places.
  void AllScr();
  void AllBar();
  void xxcc();
  // "全屏播放": with the backup engine only a message.
  void AllScreen_Click();
  // The font items of "字体设置" (form2_video_menus.cpp): 0 "英文", 1 "中文", 3 "恢复默认".
  void VideoSize_Click(int index);

  // The menu bar, positions 0 to 15.
  MenuItem* RecordSet = nullptr;           // "跟读对比", mode 6
  MenuItem* StudyMode = nullptr;           // "学习模式", never opened: mirrors the dictation sub-mode
  MenuItem* MiniSet = nullptr;             // "迷你模式设置", mode 12
  MenuItem* BackSet = nullptr;             // "逆向听写设置", mode 11
  MenuItem* OrderSet = nullptr;            // "句子排序设置", mode 10
  MenuItem* RightMenu = nullptr;           // "右键菜单": the play buttons' speed choice
  MenuItem* Yl = nullptr;                  // "英汉互译设置", mode 3
  MenuItem* WriteSet = nullptr;            // "听写测试设置", mode 4
  MenuItem* ClickSet = nullptr;            // "句子回想设置", mode 8
  MenuItem* SenModeSet = nullptr;          // "句子浏览设置", mode 2
  MenuItem* AllModeSet = nullptr;          // "全文模式设置", mode 1 and the tools
  MenuItem* PenModeSet = nullptr;          // "自由拼写设置", mode 7
  MenuItem* CurrentWordModeSet = nullptr;  // "单词填空设置", mode 9
  MenuItem* WordMenu = nullptr;            // "单词菜单": a word of the current sentence
  MenuItem* VideoModeSet = nullptr;        // "视频播放设置", mode 5
  MenuItem* WordListSet = nullptr;         // "单词列表": the new-word list
  std::vector<MenuItem*> MenuBar() const { return menuBar_; }

  // Read counts, items 0 to 7: "不朗读", "1次", "2次", "3次", "5次", "8次", "10次", "20次".
  ControlArray<MenuItem> AllModeReadSet{"AllModeReadSet"};
  ControlArray<MenuItem> SenModeReadSet{"SenModeReadSet"};
  ControlArray<MenuItem> WriteModeReadSet{"WriteModeReadSet"};
  ControlArray<MenuItem> RecordModeReadSet{"RecordModeReadSet"};
  ControlArray<MenuItem> PenModeReadSet{"PenModeReadSet"};
  ControlArray<MenuItem> ClickModeReadSet{"ClickModeReadSet"};
  ControlArray<MenuItem> OrderModeReadSet{"OrderModeReadSet"};
  ControlArray<MenuItem> BackModeReadSet{"BackModeReadSet"};
  ControlArray<MenuItem> MiniModeReadSet{"MiniModeReadSet"};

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

  // Play speed, 0 "常速" and 1 "慢速", one group per menu.
  ControlArray<MenuItem> PlaySpeedSet{"PlaySpeedSet"};
  ControlArray<MenuItem> AllSpeedSet{"AllSpeedSet"};
  ControlArray<MenuItem> SenSpeedSet{"SenSpeedSet"};
  ControlArray<MenuItem> YlSpeedSet{"YlSpeedSet"};
  ControlArray<MenuItem> WriteSpeedSet{"WriteSpeedSet"};
  ControlArray<MenuItem> VideoSpeedSet{"VideoSpeedSet"};
  ControlArray<MenuItem> RecordSpeedSet{"RecordSpeedSet"};
  ControlArray<MenuItem> PenSpeedSet{"PenSpeedSet"};
  ControlArray<MenuItem> ClickSpeedSet{"ClickSpeedSet"};
  ControlArray<MenuItem> CurrentWordSpeedSet{"CurrentWordSpeedSet"};
  ControlArray<MenuItem> OrderSpeedSet{"OrderSpeedSet"};
  ControlArray<MenuItem> BackSpeedSet{"BackSpeedSet"};
  ControlArray<MenuItem> MiniSpeedSet{"MiniSpeedSet"};
  MenuItem* PlayRate = nullptr;  // "播放速度" of the full-text menu

  // Word browsing (6).
  ControlArray<MenuItem> RecordModeSet{"RecordModeSet"};    // "手动进入下一词", "自动进入下一词"
  ControlArray<MenuItem> WordReadNumSet{"WordReadNumSet"};  // "1次" .. "20次"
  ControlArray<MenuItem> WordIntTimeSet{"WordIntTimeSet"};  // "无间隔" .. "60秒"
  MenuItem* WordLate = nullptr;                             // "词义缓出", flag
  MenuItem* WordToolColor = nullptr;

  // The dictation sub-mode: the mirror in StudyMode and the entries of the three dictation
  // menus (item 0 "单词顺序听写", 1 "句子自由拼写", 2 "听出哪词写哪词").
  ControlArray<MenuItem> WriteModeSet{"WriteModeSet"};
  ControlArray<MenuItem> LookWriteModeSet{"LookWriteModeSet"};
  ControlArray<MenuItem> PenWriteModeSet{"PenWriteModeSet"};
  ControlArray<MenuItem> BackWriteModeSet{"BackWriteModeSet"};
  MenuItem* ModeSelect = nullptr;   // hidden: "选择拼写方式" of the dictation test
  MenuItem* WordMode1 = nullptr;
  MenuItem* WordMode2 = nullptr;
  MenuItem* ModeSelect2 = nullptr;  // hidden: the same for free spelling
  MenuItem* PenMode1 = nullptr;
  MenuItem* PenMode2 = nullptr;

  // Mini menu (12).
  MenuItem* MiniBack = nullptr;
  MenuItem* MiniNext = nullptr;   // "下一句", "下一课" or "首句", set for every sentence
  MenuItem* MiniPlay = nullptr;
  MenuItem* MiniPause = nullptr;  // "暂停" / "继续"
  ControlArray<MenuItem> LessonReturnSet{"LessonReturnSet"};
  MenuItem* MiniChinese = nullptr;
  ControlArray<MenuItem> MiniSize{"MiniSize"};
  ControlArray<MenuItem> MiniExit{"MiniExit"};  // 0 a separator, 1 "退出"

  // Practice or test (0 practice, 1 test), hint order, pass marks, results.
  ControlArray<MenuItem> BackTestSet{"BackTestSet"};
  ControlArray<MenuItem> PenStudySet{"PenStudySet"};
  ControlArray<MenuItem> BackOrderNum{"BackOrderNum"};
  ControlArray<MenuItem> CueOrderNum{"CueOrderNum"};
  ControlArray<MenuItem> SetPass{"SetPass"};          // "60分" .. "100分"
  ControlArray<MenuItem> WriteFraSet{"WriteFraSet"};  // "60分" .. "100分"
  MenuItem* BackReadWord = nullptr;                   // "拼写后读词", flags
  MenuItem* WriteReadWord = nullptr;
  MenuItem* OpenAutoCue = nullptr;  // "开启自动提示" / "关闭自动提示"
  MenuItem* CueOption = nullptr;    // "自动提示选项"
  MenuItem* CueChinese = nullptr;
  MenuItem* CueFrist = nullptr;
  MenuItem* CueRead = nullptr;
  MenuItem* CuePron = nullptr;
  MenuItem* CueWord = nullptr;

  // Ordering (10), text recall (3), identification (8).
  ControlArray<MenuItem> WordOrderTab{"WordOrderTab"};
  ControlArray<MenuItem> OrderRightSet{"OrderRightSet"};  // 0 a separator, 1 "句子完成标准", 2 "清除成绩"
  ControlArray<MenuItem> RightNum{"RightNum"};            // "正确率100%" .. "正确率>50%"
  ControlArray<MenuItem> RSW{"RSW"};
  ControlArray<MenuItem> FaceColor{"FaceColor"};
  ControlArray<MenuItem> CurrentClickMode{"CurrentClickMode"};  // 0 a separator, 1 "模式选择"
  ControlArray<MenuItem> ClickModeNum{"ClickModeNum"};
  MenuItem* CueWordPlay = nullptr;  // "循环复读单词", flag

  // Sentence study (2).
  ControlArray<MenuItem> SenReadSet{"SenReadSet"};  // "手动进入下一句", "自动进入下一句"
  ControlArray<MenuItem> SenRecSet{"SenRecSet"};    // "录音引擎1", "录音引擎2"
  MenuItem* AutoNextLesson = nullptr;               // "自动跳转下一课": its tick is the setting
  MenuItem* CopySen = nullptr;

  // Show or hide the Chinese line, one item per mode: 2, 4, 7, 8, 9, 10, 11, 12; the English line of 7.
  MenuItem* SenModeChinese = nullptr;
  MenuItem* SenSetChinese = nullptr;
  MenuItem* SetChineseText = nullptr;
  MenuItem* ClickSetChinese = nullptr;
  MenuItem* GetChinese = nullptr;
  MenuItem* OrderSetChinese = nullptr;
  MenuItem* BackSetChinese = nullptr;
  MenuItem* SetEnglishText = nullptr;

  // Full text (1) and the tools.
  ControlArray<MenuItem> TextStyle{"TextStyle"};  // 0 "中英对照", 1 "英文模式", 3 a separator
  ControlArray<MenuItem> nlf{"nlf"};              // 2 "生词高亮显示", marked
  MenuItem* SetKeySen = nullptr;
  ControlArray<MenuItem> ymk{"ymk"};
  ControlArray<MenuItem> ShowTextMode{"ShowTextMode"};  // 0 "显示全文", 1 "只显示重点句"
  MenuItem* ShowKeySen = nullptr;
  MenuItem* SetSenColor = nullptr;
  MenuItem* ToNote = nullptr;
  MenuItem* SelectNote = nullptr;  // "选择笔记本"
  ControlArray<MenuItem> CurrentNoteIndex{"CurrentNoteIndex"};  // "第1笔记本" .. "第10笔记本"
  ControlArray<MenuItem> irk{"irk"};                            // 0 "重命名笔记本"
  ControlArray<MenuItem> BackColorSet{"BackColorSet"};
  MenuItem* ShowIndex = nullptr;  // "隐藏句子序号" while sentence numbers are on, else "显示句子序号"
  ControlArray<MenuItem> AllFontSize{"AllFontSize"};
  ControlArray<MenuItem> SenSize{"SenSize"};
  ControlArray<MenuItem> bjk{"bjk"};  // 2 Chinese read-aloud, 3 its settings, 5 continuous play
  ControlArray<MenuItem> hwt{"hwt"};  // 0 "连续播放完成后": enabled only with continuous play
  ControlArray<MenuItem> ReadEnd{"ReadEnd"};  // 0 "停止播放", 1 "返回首句重新播放", 2 "跳转下一课"
  ControlArray<MenuItem> WordPoint{"WordPoint"};
  MenuItem* CloseWordList = nullptr;
  ControlArray<MenuItem> ytg{"ytg"};  // 4 "辅助功能", 5 to 11: the self-built-book items
  ControlArray<MenuItem> HelpTool{"HelpTool"};
  ControlArray<MenuItem> SenEdit{"SenEdit"};
  ControlArray<MenuItem> TwoSen{"TwoSen"};  // "合并句子": 0 with the previous sentence, 1 with the next

  // Free spelling (7) has only items above; sentence fill-in (9).
  MenuItem* CurrentWordChinese = nullptr;
  MenuItem* CurrentWordFrist = nullptr;
  MenuItem* CurrentWordRead = nullptr;
  MenuItem* CurrentWordPron = nullptr;
  MenuItem* CurrentWordEnglish = nullptr;
  MenuItem* ReadWordSen = nullptr;  // "读词后朗读句子"
  ControlArray<MenuItem> SetTheWord{"SetTheWord"};

  // Word menu.
  MenuItem* AddKeyWord = nullptr;
  MenuItem* CutThisWord = nullptr;
  ControlArray<MenuItem> EditSet{"EditSet"};  // 3 "修改语音" hidden
  ControlArray<MenuItem> WebFindWord{"WebFindWord"};
  ControlArray<MenuItem> WordDic{"WordDic"};  // "词霸", "有道", "海词", "必应"
  MenuItem* WordSetSen = nullptr;
  MenuItem* WordSetNote = nullptr;
  MenuItem* WordSetAll = nullptr;

  // Video (5): "全屏播放" while full screen is off, "退出全屏" while it is on.
  MenuItem* VideoSetEnglish = nullptr;
  MenuItem* VideoSetChinese = nullptr;
  MenuItem* AllScreen = nullptr;
  ControlArray<MenuItem> VideoSize{"VideoSize"};
  ControlArray<MenuItem> htm{"htm"};  // 1 "自动跳转下一课", kept equal to AutoNextLesson

  // New-word list.
  MenuItem* ListDelWord = nullptr;
  MenuItem* LookWordFind = nullptr;
  MenuItem* CutListWord = nullptr;
  ControlArray<MenuItem> WebListWord{"WebListWord"};  // 3 "将单词所在句设为重点句"
  MenuItem* LookThisSen = nullptr;                    // hidden: "查看单词所在句"
  ControlArray<MenuItem> ClickListWord{"ClickListWord"};

  // The index each single-choice group's own click checked last (0 until its first click).
  qint16 LastChecked(const ControlArray<MenuItem>& group) const;

  // The last step of a single-choice click, for handlers of the group's own items wherever they
  // live: the item at the last-checked index unmarked, `index` marked and kept as the index.
  void KeepChoice(ControlArray<MenuItem>& group, int index);
  // Word browsing's own items of "跟读对比" (form2_word_browse.cpp): 0 the next word by hand, 1
  // by itself; the readings of each word; the pause after each reading (Timer25 slot 11); the
  // held-back meaning.
  void RecordModeSet_Click(int index);
  void WordReadNumSet_Click(int index);
  void WordIntTimeSet_Click(int index);
  void WordLate_Click();
  // Text recall's covering style (form2_exercises.cpp): 0 the English covered, 1 the Chinese,
  // 2 both; playback paused and the page's focus holder given the keys.
  void RSW_Click(int index);

  // Clicks of the read-count and pause groups (also what a test's menu choice runs).
  void ReadCountClick(ControlArray<MenuItem>& group, int index);
  void ReadTimeClick(ControlArray<MenuItem>& group, int index);

  // The speed groups' click: RateIndex, SetRateMenu, then the clicked group's own mark.
  void SpeedClick(ControlArray<MenuItem>& group, int index);
  // Applies RateIndex: every speed group marked, the player's rate set, the current sentence
  // played again from its start. False (nothing changed) on the backup engine or before any
  // speed was chosen.
  bool SetRateMenu();
  // Every speed group shows choice `index` (0 "常速", 1 "慢速").
  void MarkSpeed(int index);

  // The full-text options and tools (form2_fulltext.cpp).
  void bjk_Click(int index);
  // AutoNextLesson and its twin htm(1) set to `on`, the end-of-lesson buttons re-captioned.
  void SetAutoNextLesson(bool on);
  void HelpTool_Click(int index);

  // The key-sentence, notebook, note and copy items (form2_notes.cpp).
  // The marking items ("设当前句为重点句", the bulk items, the highlight and its colour, the word
  // menu's and the list menu's items) enabled or disabled together.
  void EnableKeySentenceMarking(bool on);
  // Back to the whole lesson: the marking items enabled, "显示全文" checked, ShowLessonMode 0.
  void LeaveKeySentenceView();
  void ToggleKeySentence();
  void ShowTextMode_Click(int index);
  void ShowKeySen_Click();
  void CurrentNoteIndex_Click(int index);
  void ToNote_Click();
  // The two merge items: 0 with the previous sentence, 1 with the next.
  void TwoSen_Click(int index);
  // "重命名笔记本": the rename panel where the sentence-timing panel stands, holding the open
  // notebook's name.
  void ShowRenamePanel();
  // Renames the open notebook in the name list, the notebook book's results file, the tree, the
  // title and the notebook item, and closes the panel; refuses an empty name or one holding "^" or
  // "*", and reports a list or results file that could not be written.
  bool RenameNotebook(const QString& name);

  // The mini strip's menu (form2_mini.cpp).
  void MiniNext_Click();
  void MiniPause_Click();
  void MiniExit_Click();

  // The page colour (the back colour of the main window's AllWordTextPicture) to the mode shapes,
  // the note box, the typing boxes and the bubbles of the study panels (form2_page_colour.cpp).
  void dml();

  // Practice or test as WriteTestMode says: the marks of both groups and the menu items, labels and
  // badges that only one of the two shows. The start-up and both menus' handlers apply it.
  void ShowPracticeOrTest();
  bool AutoHintsOn() const;  // OpenAutoCue reads anything but "开启自动提示"

  // ---- Display settings: fonts (form2_fonts.cpp), their restack (form2_restack.cpp), colours and
  // themes (form2_colours.cpp), show and hide switches (form2_switches.cpp).
  // The font items, 0 "英文字体", 1 "中文字体", 3 "恢复默认", of the full-text, single-sentence and
  // mini menus: the masters set, the copies and the relayout; a cancelled dialog keeps the masters.
  void AllFontSize_Click(int index);
  void SenSize_Click(int index);
  void MiniSize_Click(int index);
  // The single-sentence masters' fonts on to word browsing's lines and follow-read row, the fill-in
  // hints and the masks, those lines stacked again; a missing follow-read label ends it there.
  void ndm();
  // 0 to 2 the themes, 4 "自定义" (the page colour alone).
  void BackColorSet_Click(int index);
  // 0 the English, 1 the Chinese cover colour.
  void FaceColor_Click(int index);
  void SetSenColor_Click();
  void WordToolColor_Click();
  // 0 the how-to message, 2 the new-word highlight on or off, 3 the new-word colour.
  void nlf_Click(int index);
  // The page colour on the full-text viewport, its page, the new-word list, the text-recall view,
  // then through dml on the other panels.
  void SetPageColour(qint32 colour);
  void SenModeChinese_Click();
  void MiniChinese_Click();
  // The dictation sub-mode menus (form2_sub_modes.cpp): item 0 fill-in dictation, 1 reverse
  // dictation, 2 free spelling. A click of a menu `own` marks the item alone in all three menus and
  // enters the sub-mode (WriteModeLoad, through SubModeIndex). MarkSubMode is the one marking of a
  // sub-mode, for the menus and the mode switch alike: item `index` ticked in the three menus
  // without clearing the others, the hidden spelling items and the mirror WriteModeSet.
  void SubModeItem_Click(ControlArray<MenuItem>& own, int index);
  void MarkSubMode(int index);
  void WriteModeLoad();
  // The hidden "句子拼写" of the dictation test's and "单词拼写" of free spelling's
  // "选择拼写方式": the other panel without the mode switch.
  void WordMode1_Click();
  void PenMode2_Click();
  // Item `index` of `group` marked, every other item cleared; the last-checked index is left alone.
  void MarkAlone(ControlArray<MenuItem>& group, int index);

 private:
  // Menu creation, one function per part of the menu bar.
  void CreatePacingMenus();  // RecordSet .. SenModeSet (positions 0 to 9)
  void CreateFullTextMenu();  // AllModeSet
  void CreateWordMenus();     // PenModeSet .. WordListSet (positions 11 to 15)
  void ConnectPacingGroups();
  void ConnectSpeedGroups();
  void ConnectFullTextOptions();
  void ConnectMiniMenu();
  void ConnectNoteMenus();
  void ConnectDictationMenus();
  void ConnectSubModeMenus();  // the sub-mode items, "显示英文" and "显示中文"
  void ConnectWordPanelMenus();  // the fill-in hint items, "填空词类型"
  void ConnectPageDisplayMenus();  // text style, sentence numbers, the new-word list's mode and place
  void ConnectToolMenus();
  void ConnectWordListMenus();  // "设重点词" and "删除当前单词"
  void ConnectVideoMenus();     // the subtitle switches, "全屏播放" and the font items
  void ApplyFullScreen(bool withBar);
  void ConnectExerciseMenus();  // ordering's and identification's own items
  void ConnectWordBrowseMenus();  // word browsing's own items of "跟读对比"
  // Display settings.
  void ConnectFontMenus();
  void ConnectColourMenus();
  void ConnectShowHideSwitches();
  // The Chinese cover colour on the masks and on the text-recall rows and their click areas.
  void ApplyChineseCover();
  // Every full-text token and sentence word whose colour differs from its template's: a new word.
  void PaintNewWords(qint32 colour);
  // A panel's Chinese line shown when `shown` is 0, else hidden behind its mask; the caption names
  // the next click's action.
  void ToggleChineseLine(int& shown, MenuItem& item, ControlProperties* line, ControlProperties* mask);
  // The word and list menus' actions on a word and the web dictionary (form2_word_actions.cpp).
  void ConnectWordMenuActions();
  // Opens `word`'s search page on the web dictionary DicIndex names; nothing for another value.
  void WebLookUp(const QString& word);
  // The three sub-mode entries of a dictation menu, then its hidden "选择拼写方式" submenu and hidden
  // separator `line`; the submenu.
  MenuItem* SubModeHead(MenuItem* menu, ControlArray<MenuItem>& entries, const char* select, const char* line);

  // WordMode1's free spelling (true) or PenMode2's word-order dictation (false).
  void SwapSpellingPanel(bool freeSpelling);

  // The single-choice click: every mark off, `write` the choice, the clicked item marked, the
  // item at the last-checked index unmarked, the clicked item marked again and its index kept.
  void ChooseIn(ControlArray<MenuItem>& group, int index, const std::function<void()>& write);

  // Loading: the notebook names, then the round bullets (form2_radio.cpp).
  void LoadNotebookNames();
  void StyleRadioGroups();
  // Gives the entry at `position` of the submenu reached by `path` the round bullet and the
  // caption of `item`; an entry or submenu that is not there is left as it is.
  void SetRadioStyle(const MenuItem& item, std::initializer_list<int> path, int position);
  MenuItem* EntryAt(MenuItem* menu, int position) const;

  // Items hidden in the design: they are no entries of their menus and take no position.
  void HideInDesign(MenuItem* item);
  std::vector<MenuItem*> menuBar_;
  std::vector<const MenuItem*> designHidden_;
  std::map<const ControlArray<MenuItem>*, qint16> lastChecked_;
  // The speed item last clicked in any speed group; none until the first click of a run.
  std::optional<int> RateIndex;
  // The sub-mode chosen last, read only by WriteModeLoad; none until the first choice.
  std::optional<qint16> SubModeIndex;
};

}  // namespace sundrel
