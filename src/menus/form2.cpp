#include "menus/form2.h"

#include "app/app.h"
#include "media/chinese_speech.h"

namespace sundrel {

namespace {

MenuItem* Item(MenuItem* item, const QString& caption) {
  item->SetCaption(caption);
  return item;
}

MenuItem* Item(QObject* parent, const QString& name, const QString& caption) {
  auto* item = new MenuItem(parent, name);
  item->SetCaption(caption);
  return item;
}

// A pause menu: a submenu "间隔时间" (or its own caption) with the fourteen choices as radio items.
void AddReadTimeSet(ControlArray<MenuItem>& items, MenuItem* top, const QString& submenuName,
                    const QString& submenuCaption) {
  static const char* const kCaptions[] = {"无间隔", "1秒",     "2秒",     "3秒",     "5秒",
                                          "10秒",   "20秒",    "30秒",    "60秒",    "0.5句长",
                                          "1.0句长", "1.5句长", "2.0句长", "3.0句长"};
  MenuItem* submenu = Item(top, submenuName, submenuCaption);
  for (int i = 0; i < 14; ++i) {
    MenuItem* item = items.Add(i, submenu);
    item->SetCaption(QString::fromUtf8(kCaptions[i]));
    item->SetRadioStyle(true);
  }
}

}  // namespace

Form2::Form2(App& app_) : Form("Form2"), app(app_) {
  Item(irk.Add(0, this), QStringLiteral("重命名笔记本"));
  Item(nlf.Add(2, this), QStringLiteral("生词高亮显示"))->SetChecked(true);
  Item(RecordModeReadSet.Add(0, this), QStringLiteral("不朗读"));
  SelectNote = Item(new MenuItem(this, "SelectNote"), QStringLiteral("选择笔记本"));
  SetKeySen = Item(new MenuItem(this, "SetKeySen"), QStringLiteral("设当前句为重点句"));
  SetSenColor = Item(new MenuItem(this, "SetSenColor"), QStringLiteral("设置重点句高亮色"));
  ShowIndex = Item(new MenuItem(this, "ShowIndex"), QStringLiteral("隐藏句子序号"));
  ShowKeySen = Item(new MenuItem(this, "ShowKeySen"), QStringLiteral("重点句高亮显示"));
  Item(ShowTextMode.Add(0, this), QStringLiteral("显示全文"))->SetChecked(true);
  Item(ShowTextMode.Add(1, this), QStringLiteral("只显示重点句"));
  ToNote = Item(new MenuItem(this, "ToNote"), QStringLiteral("将当前句导入笔记本"));
  Item(WebListWord.Add(3, this), QStringLiteral("将单词所在句设为重点句"));
  WordSetNote = Item(new MenuItem(this, "WordSetNote"), QStringLiteral("将当前句导入笔记本"));
  WordSetSen = Item(new MenuItem(this, "WordSetSen"), QStringLiteral("将当前句设为重点句"));
  Item(ymk.Add(0, this), QStringLiteral("将所有带生词的句子设为重点句"));
  Item(ymk.Add(1, this), QStringLiteral("将所有带注释的句子设为重点句"));
  Item(ymk.Add(2, this), QStringLiteral("取消所有重点句"));
  const char* const selfBuilt[] = {"-", "添加句子", "设置电子语音", "添加真人语音",
                                   "-", "课程编辑", "删除当前句子"};
  for (int i = 5; i <= 11; ++i) Item(ytg.Add(i, this), QString::fromUtf8(selfBuilt[i - 5]));
  Item(TextStyle.Add(0, this), QStringLiteral("中英对照"));
  Item(TextStyle.Add(1, this), QStringLiteral("英文模式"));
  CreateSentenceMenus();
  CreatePlaybackMenus();
  CreateSpeechMenus();
}

void Form2::CreateSentenceMenus() {
  MiniSet = Item(this, "MiniSet", QStringLiteral("迷你模式设置"));
  RecordSet = Item(this, "RecordSet", QStringLiteral("跟读对比"));
  BackSet = Item(this, "BackSet", QStringLiteral("逆向听写设置"));
  OrderSet = Item(this, "OrderSet", QStringLiteral("句子排序设置"));
  WriteSet = Item(this, "WriteSet", QStringLiteral("听写测试设置"));
  ClickSet = Item(this, "ClickSet", QStringLiteral("句子回想设置"));
  SenModeSet = Item(this, "SenModeSet", QStringLiteral("句子浏览设置"));
  AllModeSet = Item(this, "AllModeSet", QStringLiteral("全文模式设置"));
  PenModeSet = Item(this, "PenModeSet", QStringLiteral("自由拼写设置"));
  CurrentWordModeSet = Item(this, "CurrentWordModeSet", QStringLiteral("单词填空设置"));
  VideoModeSet = Item(this, "VideoModeSet", QStringLiteral("视频播放设置"));

  MiniBack = Item(MiniSet, "MiniBack", QStringLiteral("上一句"));
  MiniNext = Item(MiniSet, "MiniNext", QStringLiteral("下一句"));
  MiniPause = Item(MiniSet, "MiniPause", QStringLiteral("暂停"));

  AddReadTimeSet(MiniReadTimeSet, MiniSet, "MiniReadTime", QStringLiteral("间隔时间"));
  AddReadTimeSet(RecordReadTimeSet, RecordSet, "RecordReadTime", QStringLiteral("句子间隔时间"));
  AddReadTimeSet(BackReadTimeSet, BackSet, "BackReadTime", QStringLiteral("间隔时间"));
  AddReadTimeSet(OrderReadTimeSet, OrderSet, "OrderReadTime", QStringLiteral("间隔时间"));
  AddReadTimeSet(WriteReadTimeSet, WriteSet, "WriteReadTime", QStringLiteral("间隔时间"));
  AddReadTimeSet(ClickReadTimeSet, ClickSet, "ClickReadTime", QStringLiteral("间隔时间"));
  AddReadTimeSet(SenReadTimeSet, SenModeSet, "SenReadTime", QStringLiteral("间隔时间"));
  AddReadTimeSet(AllReadTimeSet, AllModeSet, "AllReadTime", QStringLiteral("间隔时间"));
  AddReadTimeSet(PenReadTimeSet, PenModeSet, "PenReadTime", QStringLiteral("间隔时间"));

  if (!AutoNextLesson) AutoNextLesson = Item(SenModeSet, "AutoNextLesson", QStringLiteral("自动跳转下一课"));
  AllScreen = Item(VideoModeSet, "AllScreen", QStringLiteral("全屏播放"));
  SetEnglishText = Item(PenModeSet, "SetEnglishText", QStringLiteral("隐藏英文"));

  MenuItem* backTestCase = Item(BackSet, "BackTestCase", QStringLiteral("听写模式"));
  BackTestSet.Add(0, backTestCase)->SetCaption(QStringLiteral("练习模式（不计分，可以使用鼠标代替键盘输入）"));
  BackTestSet.Add(1, backTestCase)->SetCaption(QStringLiteral("测试模式（计分，只能使用键盘输入）"));

  SenModeChinese = Item(SenModeSet, "SenModeChinese", QStringLiteral("显示中文"));
  SenSetChinese = Item(WriteSet, "SenSetChinese", QStringLiteral("显示中文"));
  SetChineseText = Item(PenModeSet, "SetChineseText", QStringLiteral("隐藏中文"));
  ClickSetChinese = Item(ClickSet, "ClickSetChinese", QStringLiteral("显示中文"));
  GetChinese = Item(CurrentWordModeSet, "GetChinese", QStringLiteral("隐藏中文"));
  OrderSetChinese = Item(OrderSet, "OrderSetChinese", QStringLiteral("隐藏中文"));
  BackSetChinese = Item(BackSet, "BackSetChinese", QStringLiteral("隐藏中文"));

  MenuItem* merge = Item(AllModeSet, "MergeSen", QStringLiteral("合并句子"));
  TwoSen.Add(0, merge)->SetCaption(QStringLiteral("将当前句与上一句合并"));
  TwoSen.Add(1, merge)->SetCaption(QStringLiteral("将当前句与下一句合并"));
}

void Form2::CreatePlaybackMenus() {
  AllSpeedSet.Add(0, this)->SetCaption(QStringLiteral("常速"));
  AllSpeedSet.Add(1, this)->SetCaption(QStringLiteral("慢速"));
  AllSpeedSet(0).SetChecked(true);
  if (!AutoNextLesson) {
    AutoNextLesson = new MenuItem(this, "AutoNextLesson");
    AutoNextLesson->SetCaption(QStringLiteral("自动跳转下一课"));
  }
  ReadEnd.Add(0, this)->SetCaption(QStringLiteral("停止播放"));
  ReadEnd.Add(1, this)->SetCaption(QStringLiteral("返回首句重新播放"));
  ReadEnd.Add(2, this)->SetCaption(QStringLiteral("跳转下一课"));
  ReadEnd(0).SetChecked(true);
  ReadWordSen = new MenuItem(this, "ReadWordSen");
  ReadWordSen->SetCaption(QStringLiteral("读词后朗读句子"));
}

void Form2::CreateSpeechMenus() {
  Item(bjk.Add(2, AllModeSet), QStringLiteral("开启中文朗读"));
  Item(bjk.Add(3, AllModeSet), QStringLiteral("中文朗读设置"));
  connect(&bjk(2), &MenuItem::Click, this, [this](int) { ChineseReadAloudSwitch(app); });
  connect(&bjk(3), &MenuItem::Click, this, [this](int) { app.Form16->ShowSettings(); });
  CueWordPlay = Item(ClickSet, "CueWordPlay", QStringLiteral("循环复读单词"));
  PlayRate = Item(AllModeSet, "PlayRate", QStringLiteral("播放速度"));
}

}  // namespace sundrel
