#include "menus/form2.h"

namespace sundrel {

namespace {

MenuItem* Item(MenuItem* item, const QString& caption) {
  item->SetCaption(caption);
  return item;
}

}  // namespace

Form2::Form2(App& app_) : Form("Form2"), app(app_) {
  AllScreen = Item(new MenuItem(this, "AllScreen"), QStringLiteral("全屏播放"));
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
}

}  // namespace sundrel
