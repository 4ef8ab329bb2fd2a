// The menus of the menu bar's positions 10 to 15: full text with the tools, free spelling,
// sentence fill-in, the word menu, video and the new-word list. The comments give each entry's
// place in its menu.

#include "menus/form2.h"
#include "menus/menu_builder.h"

namespace sundrel {

using namespace menus;

void Form2::CreateFullTextMenu() {
  // 10 "全文模式设置"
  AllModeSet = Item(this, "AllModeSet", QStringLiteral("全文模式设置"));
  Element(TextStyle, 0, AllModeSet, QStringLiteral("中英对照"));                                       // 0
  Element(TextStyle, 1, AllModeSet, QStringLiteral("英文模式"));                                       // 1
  Element(TextStyle, 3, AllModeSet, QStringLiteral("-"));                                              // 2
  MenuItem* tsw = Item(AllModeSet, "tsw", QStringLiteral("生词设置"));                                 // 3
  Elements(nlf, tsw, {"添加/取消生词", "-", "生词高亮显示", "设置生词高亮色"});
  nlf(2).SetChecked(true);
  MenuItem* wmd = Item(AllModeSet, "wmd", QStringLiteral("重点句设置"));                               // 4
  SetKeySen = Item(wmd, "SetKeySen", QStringLiteral("设当前句为重点句"));
  Elements(ymk, wmd, {"将所有带生词的句子设为重点句", "将所有带注释的句子设为重点句", "取消所有重点句", "-"});
  Element(ShowTextMode, 0, wmd, QStringLiteral("显示全文"))->SetChecked(true);
  Element(ShowTextMode, 1, wmd, QStringLiteral("只显示重点句"));
  Element(ShowTextMode, 3, wmd, QStringLiteral("-"));
  ShowKeySen = Item(wmd, "ShowKeySen", QStringLiteral("重点句高亮显示"));
  SetSenColor = Item(wmd, "SetSenColor", QStringLiteral("设置重点句高亮色"));
  ToNote = Item(AllModeSet, "ToNote", QStringLiteral("将当前句导入笔记本"));                          // 5
  Element(irk, 0, AllModeSet, QStringLiteral("重命名笔记本"));                                         // 6
  SelectNote = Item(AllModeSet, "SelectNote", QStringLiteral("选择笔记本"));                           // 7
  for (int i = 0; i < 10; ++i) Element(CurrentNoteIndex, i, SelectNote, QStringLiteral("第%1笔记本").arg(i + 1));
  Element(irk, 4, AllModeSet, QStringLiteral("-"));                                                    // 8
  Element(irk, 5, AllModeSet, QStringLiteral("查看/添加当前句注释"));                                  // 9
  Element(irk, 6, AllModeSet, QStringLiteral("复制文本到剪切板"));                                     // 10
  Element(irk, 7, AllModeSet, QStringLiteral("-"));                                                    // 11
  Separator(AllModeSet, "AllLine1");                                                                   // 12
  MenuItem* faceSet = Item(AllModeSet, "FaceSet", QStringLiteral("界面设置"));                         // 13
  Elements(BackColorSet, Item(faceSet, "SetBackColor", QStringLiteral("设置背景颜色")),
           {"默认", "护眼色（浅灰）", "护眼色（标准）", "-", "自定义"});
  ShowIndex = Item(faceSet, "ShowIndex", QStringLiteral("隐藏句子序号"));
  MenuItem* fontSize = Item(AllModeSet, "SetFontSize", QStringLiteral("字体设置"));                    // 14
  FontItems(AllFontSize, Item(fontSize, "AllModeFont", QStringLiteral("全文模式字体设置")));
  FontItems(SenSize, Item(fontSize, "SenModeFont", QStringLiteral("单句模式字体设置")));
  Separator(AllModeSet, "AllLine2");                                                                   // 15
  ReadCountItems(AllModeReadSet, Item(AllModeSet, "AllModeRead", QStringLiteral("朗读次数")));         // 16
  PauseItems(AllReadTimeSet, Item(AllModeSet, "AllReadTime", QStringLiteral("间隔时间")));             // 17
  PlayRate = Item(AllModeSet, "PlayRate", QStringLiteral("播放速度"));                                 // 18
  SpeedItems(AllSpeedSet, PlayRate);
  AllSpeedSet(0).SetChecked(true);
  Elements(bjk, AllModeSet, {"-", "开启中文朗读", "中文朗读设置", "-", "句子连续播放"}, 1);            // 19 - 23
  Elements(ReadEnd, Element(hwt, 0, AllModeSet, QStringLiteral("连续播放完成后")),                     // 24
           {"停止播放", "返回首句重新播放", "跳转下一课"});
  ReadEnd(0).SetChecked(true);
  Element(hwt, 1, AllModeSet, QStringLiteral("-"));                                                    // 25
  Elements(WordPoint, Item(AllModeSet, "WordStudyMode", QStringLiteral("生词列表设置")),               // 26
           {"浏览模式", "看单词点出词义", "看词义点出单词", "听发音点出单词和词义"});
  CloseWordList = Item(AllModeSet, "CloseWordList", QStringLiteral("隐藏生词列表"));                   // 27
  Elements(ytg, AllModeSet, {"-", "音量调节", "选择发音引擎", "-"});                                    // 28 - 31
  MenuItem* tools = Element(ytg, 4, AllModeSet, QStringLiteral("辅助功能"));                          // 32
  MenuItem* sentenceEdit = Element(HelpTool, 0, tools, QStringLiteral("句子编辑"));
  Elements(SenEdit, sentenceEdit, {"修改句子", "拆分句子", "合并句子", "删除句子"});
  Elements(TwoSen, &SenEdit(2), {"将当前句与上一句合并", "将当前句与下一句合并"});
  Elements(HelpTool, tools, {"语音调整", "音标教程", "语法教程", "统计信息", "自建课本"}, 1);
  Elements(ytg, AllModeSet, {"-", "添加句子", "设置电子语音", "添加真人语音", "-", "课程编辑", "删除当前句子"}, 5);  // 33 - 39
}

void Form2::CreateWordMenus() {
  // 11 "自由拼写设置"
  PenModeSet = Item(this, "PenModeSet", QStringLiteral("自由拼写设置"));
  ModeSelect2 = SubModeHead(PenModeSet, PenWriteModeSet, "ModeSelect2", "ms8");                      // 0 - 2
  PenMode2 = Item(ModeSelect2, "PenMode2", QStringLiteral("单词拼写"));
  PenMode1 = Item(ModeSelect2, "PenMode1", QStringLiteral("句子拼写"));
  Separator(PenModeSet, "PenLine1");                                                                   // 3
  PacingItems(PenModeSet, QStringLiteral("Pen"), PenModeReadSet, PenReadTimeSet, PenSpeedSet);      // 4 - 6
  Separator(PenModeSet, "PenLine2");                                                                   // 7
  SetEnglishText = Item(PenModeSet, "SetEnglishText", QStringLiteral("隐藏英文"));                     // 8
  SetChineseText = Item(PenModeSet, "SetChineseText", QStringLiteral("隐藏中文"));                     // 9

  // 12 "单词填空设置" (sentence fill-in)
  CurrentWordModeSet = Item(this, "CurrentWordModeSet", QStringLiteral("单词填空设置"));
  MenuItem* modeCue = Item(CurrentWordModeSet, "ModeCue", QStringLiteral("提示选项"));                 // 0
  CurrentWordChinese = Item(modeCue, "CurrentWordChinese", QStringLiteral("提示词义"));
  CurrentWordFrist = Item(modeCue, "CurrentWordFrist", QStringLiteral("提示字母"));
  CurrentWordRead = Item(modeCue, "CurrentWordRead", QStringLiteral("提示读音"));
  CurrentWordPron = Item(modeCue, "CurrentWordPron", QStringLiteral("提示音标"));
  CurrentWordEnglish = Item(modeCue, "CurrentWordEnglish", QStringLiteral("提示单词"));
  SpeedItems(CurrentWordSpeedSet, Item(CurrentWordModeSet, "CurrentWordPlayRate", QStringLiteral("播放速度")));  // 1
  ReadWordSen = Item(CurrentWordModeSet, "ReadWordSen", QStringLiteral("读词后朗读句子"));             // 2
  ReadWordSen->SetChecked(true);  // ticked in the design
  Elements(SetTheWord, CurrentWordModeSet, {"-", "填空词类型"});                                       // 3, 4
  GetChinese = Item(CurrentWordModeSet, "GetChinese", QStringLiteral("隐藏中文"));                     // 5

  // 13 "单词菜单"
  WordMenu = Item(this, "WordMenu", QStringLiteral("单词菜单"));
  Item(WordMenu, "ReadThisWord", QStringLiteral("复读单词"));                                          // 0
  AddKeyWord = Item(WordMenu, "AddKeyWord", QStringLiteral("设重点词"));                               // 1
  Item(WordMenu, "FindThisWord", QStringLiteral("单词详细解释"));                                      // 2
  Item(WordMenu, "WriteThisWord", QStringLiteral("用该单词做填空"));                                   // 3
  Separator(WordMenu, "nbr");                                                                          // 4
  CutThisWord = Item(WordMenu, "CutThisWord", QStringLiteral("拆分词组"));                             // 5
  MenuItem* editWord = Item(WordMenu, "EditWord", QStringLiteral("编辑当前单词"));                     // 6
  Elements(EditSet, editWord, {"修改词义", "修改音标", "修改单词", "修改语音", "-", "添加词组"});
  HideInDesign(&EditSet(3));
  MenuItem* webWord = Item(WordMenu, "WebWord", QStringLiteral("网络查词"));                           // 7
  Elements(WebFindWord, webWord, {"查询", "查询", "查询", "查询", "查询", "-", "选择词典"});
  Elements(WordDic, &WebFindWord(6), {"词霸", "有道", "海词", "必应"});
  Separator(WordMenu, "rmn");                                                                          // 8
  WordSetSen = Item(WordMenu, "WordSetSen", QStringLiteral("将当前句设为重点句"));                     // 9
  WordSetNote = Item(WordMenu, "WordSetNote", QStringLiteral("将当前句导入笔记本"));                   // 10
  WordSetAll = Item(WordMenu, "WordSetAll", QStringLiteral("查看/添加当前句注释"));                    // 11

  // 14 "视频播放设置"
  VideoModeSet = Item(this, "VideoModeSet", QStringLiteral("视频播放设置"));
  VideoSetEnglish = Item(VideoModeSet, "VideoSetEnglish", QStringLiteral("关闭英文字幕"));             // 0
  VideoSetChinese = Item(VideoModeSet, "VideoSetChinese", QStringLiteral("关闭中文字幕"));             // 1
  Elements(htm, VideoModeSet, {"-", "自动跳转下一课", "-"});                                           // 2 - 4
  AllScreen = Item(VideoModeSet, "AllScreen", QStringLiteral("全屏播放"));                             // 5
  Elements(VideoSize, Item(VideoModeSet, "VideoFont", QStringLiteral("字体设置")),                     // 6
           {"英文", "中文", "-", "恢复默认"});
  Separator(VideoModeSet, "mts");                                                                      // 7
  SpeedItems(VideoSpeedSet, Item(VideoModeSet, "VideoPlayRate", QStringLiteral("播放速度")));          // 8

  // 15 "单词列表"
  WordListSet = Item(this, "WordListSet", QStringLiteral("单词列表"));
  Item(WordListSet, "ListAddWord", QStringLiteral("添加单词至列表"));                                  // 0
  ListDelWord = Item(WordListSet, "ListDelWord", QStringLiteral("删除当前单词"));                      // 1
  Separator(WordListSet, "smu");                                                                       // 2
  Item(WordListSet, "ToRecordMode", QStringLiteral("单词详细解释"));                                   // 3
  Item(WordListSet, "ListToWrite", QStringLiteral("用当前单词做填空"));                                // 4
  LookWordFind = Item(WordListSet, "LookWordFind", QStringLiteral("词组单词解释"));                    // 5
  CutListWord = Item(WordListSet, "CutListWord", QStringLiteral("拆分词组"));                          // 6
  Elements(WebListWord, WordListSet, {"网络查词", "-", "查看并朗读单词所在句"});                       // 7 - 9
  LookThisSen = Item(WordListSet, "LookThisSen", QStringLiteral("查看单词所在句"));                    // hidden
  HideInDesign(LookThisSen);
  Elements(WebListWord, WordListSet, {"将单词所在句设为重点句", "将单词所在句导入笔记本", "-"}, 3);    // 10 - 12
  Elements(ClickListWord, WordListSet, {"浏览模式", "看单词点出词义", "看词义点出单词", "听发音点出单词和词义"});  // 13 - 16
}

}  // namespace sundrel
