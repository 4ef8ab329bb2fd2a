// The dictation sub-mode menus: one choice in three menus, "听写测试设置",
// "自由拼写设置" and "逆向听写设置", marked alike in all three; WriteModeLoad enters the chosen
// sub-mode. The hidden "选择拼写方式" items, and the free-spelling menu's switches "显示英文" and
// "显示中文".
//
// Each menu's entries read "单词顺序听写", "听出哪词写哪词", "句子自由拼写" from the top once the
// window has loaded (the bullet step writes item 2's caption on the second entry and item 1's on the
// third), and entry k reports item k: so item 1 enters reverse dictation and item 2 free spelling.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"

namespace sundrel {

namespace {

// Sub-mode item i of the three menus: its study mode, its panel, its WriteMode and the item of
// the mirror WriteModeSet ("句子填写", "自由拼写", "逆向听写").
struct SubMode {
  int mode;
  PictureBox* Form1::*panel;
  int writeMode;
  int mirror;
};
constexpr SubMode kSubModes[] = {
    {StudyMode::DictationTest, &Form1::WriteWordModePicture, 2, 0},
    {StudyMode::ReverseDictation, &Form1::BackModePicture, 5, 2},
    {StudyMode::FreeSpelling, &Form1::WriteModePicture, 1, 1},
};

bool IsSubMode(int index) { return index >= 0 && index < static_cast<int>(std::size(kSubModes)); }

}  // namespace

void Form2::ConnectSubModeMenus() {
  for (ControlArray<MenuItem>* items : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
    items->Connect(&MenuItem::Click, this, [this, items](int index) { SubModeItem_Click(*items, index); });
  }
  connect(WordMode1, &MenuItem::Click, this, [this](int) { WordMode1_Click(); });
  connect(PenMode2, &MenuItem::Click, this, [this](int) { PenMode2_Click(); });
  Dictation& dictation = app.dictation();
  connect(SetEnglishText, &MenuItem::Click, this,
          [this, &dictation](int) { dictation.SetSpellingEnglishSwitch(app.state.WriteEnglishCheck == 1 ? 0 : 1); });
  connect(SetChineseText, &MenuItem::Click, this, [&dictation](int) { dictation.ChineseCheckImage_Click(); });
}

void Form2::SubModeItem_Click(ControlArray<MenuItem>& own, int index) {
  if (!IsSubMode(index)) return;
  ChooseIn(own, index, [this, index] {
    for (ControlArray<MenuItem>* items : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
      MarkAlone(*items, index);
    }
    SubModeIndex = static_cast<qint16>(index);
    WriteModeLoad();
  });
}

void Form2::MarkSubMode(int index) {
  if (!IsSubMode(index)) return;
  // Only the menus' own clicks clear a sub-mode entry.
  for (ControlArray<MenuItem>* items : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
    if (MenuItem* item = (*items)[index]) item->SetChecked(true);
  }
  // "单词拼写" for the word-order dictation only, "句子拼写" for the other two.
  const bool words = index == 0;
  for (MenuItem* item : {WordMode2, PenMode2}) item->SetChecked(words);
  for (MenuItem* item : {WordMode1, PenMode1}) item->SetChecked(!words);
  MarkAlone(WriteModeSet, kSubModes[index].mirror);
}

void Form2::WriteModeLoad() {
  if (!SubModeIndex || !IsSubMode(*SubModeIndex)) return;
  auto& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  const SubMode& chosen = kSubModes[*SubModeIndex];
  if (chosen.mode == StudyMode::DictationTest) {
    form.WriteWordChineseLabel->SetTop(form.SenChineseLabel->Top() + 30 * r);
    form.Timer18->setEnabled(true);
  }
  if (chosen.mode == StudyMode::FreeSpelling)
    form.WriteText->SetTop(form.WriteSenChineseLabel->Top() + form.WriteSenChineseLabel->Height() + 110 * r);
  for (const SubMode& mode : kSubModes) (form.*mode.panel)->SetVisible(&mode == &chosen);
  s.ModeIndex = chosen.mode;
  for (const SubMode& mode : kSubModes) form.TabImage(mode.mode).SetVisible(&mode == &chosen);
  MarkSubMode(*SubModeIndex);
  s.WriteMode = chosen.writeMode;
  app.modes().ModeSelect();
  // The panel's height as the mode switch left it.
  if (chosen.mode == StudyMode::FreeSpelling) {
    form.WriteText->SetHeight(form.WriteModePicture->Height() - form.WriteText->Top() - design::kAboveButtonRowRise * r);
  }
  form.SetFocusTimer->setEnabled(true);
}

// The hidden spelling items switch between the panels of word-order dictation and free spelling
// without the mode switch; nothing in the menus shows them.
void Form2::WordMode1_Click() { SwapSpellingPanel(true); }
void Form2::PenMode2_Click() { SwapSpellingPanel(false); }

void Form2::SwapSpellingPanel(bool freeSpelling) {
  Form1& form = *app.Form1;
  form.WriteWordModePicture->SetVisible(!freeSpelling);
  form.WriteModePicture->SetVisible(freeSpelling);
  app.state.ModeIndex = freeSpelling ? StudyMode::FreeSpelling : StudyMode::DictationTest;
  form.TabImage(freeSpelling ? StudyMode::DictationTest : StudyMode::FreeSpelling).SetVisible(false);
  form.TabImage(app.state.ModeIndex).SetVisible(true);
  for (MenuItem* item : {WordMode1, PenMode1}) item->SetChecked(freeSpelling);
  for (MenuItem* item : {WordMode2, PenMode2}) item->SetChecked(!freeSpelling);
  app.state.WriteMode = freeSpelling ? 1 : 2;
  (freeSpelling ? form.WriteText : form.WriteWordText)->SetFocus();
  form.WordCuePicture->SetVisible(false);
}

}  // namespace sundrel
