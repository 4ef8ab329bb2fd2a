// The settings icons Image10(0..9): one per study panel, each opening that panel's menu of Form2.

#include "app/app.h"
#include "menus/form2.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

// The menu of Form2 that each icon opens, by the icon's index.
constexpr MenuItem* Form2::*kSettingsMenus[] = {
    &Form2::OrderSet,    // 0 word ordering: "句子排序设置"
    &Form2::ClickSet,    // 1 sentence identification: "句子回想设置"
    &Form2::SenModeSet,  // 2 sentence study: "句子浏览设置"
    &Form2::WriteSet,    // 3 dictation test: "听写测试设置"
    &Form2::AllModeSet,  // 4 full text: "全文模式设置"
    &Form2::PenModeSet,  // 5 free spelling: "自由拼写设置"
    &Form2::BackSet,     // 6 reverse dictation: "逆向听写设置"
    &Form2::CurrentWordModeSet,  // 7 word fill-in: "单词填空设置"
    &Form2::VideoModeSet,        // 8 video: "视频播放设置"
    &Form2::RecordSet,           // 9 word browsing: "跟读对比"
};
constexpr int kFullTextIcon = 4;

}  // namespace

void Commands::Image10_Click(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kSettingsMenus))) return;
  Form2& menus = app.Form2.Get();
  // 1. The full-text page marks the current sentence's first token opaque while it is a key
  // sentence.
  if (index == kFullTextIcon) {
    const DrawnLabel* first = app.Form1->AllWordTextLabel[app.state.PrevEndToken + 1];
    const bool key = first && first->BackStyle() != 0;
    menus.SetKeySen->SetCaption(key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句"));
  }
  // The word card stood beside a word the learner pressed; the press on the icon is a press
  // elsewhere, so the card goes before the menu comes over the panel.
  app.wordCard().HideWordPictureForm();
  // 2.
  if (MenuItem* menu = menus.*kSettingsMenus[index]) menu->Popup();
}

}  // namespace sundrel
