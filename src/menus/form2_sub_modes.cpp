// The dictation sub-mode menus: one choice in three menus, "听写测试设置",
// "自由拼写设置" and "逆向听写设置", ticked alike in all three; WriteModeLoad enters the chosen
// sub-mode. And the free-spelling menu's switches "显示英文" and "显示中文".

#include "app/app.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"

namespace sundrel {

namespace {

// Item i of the three menus: its study mode, its panel and its WriteMode.
struct SubMode {
  StudyMode mode;
  PictureBox* Form1::*panel;
  int writeMode;
};
constexpr SubMode kSubModes[] = {
    {StudyMode::DictationTest, &Form1::WriteWordModePicture, 2},
    {StudyMode::FreeSpelling, &Form1::WriteModePicture, 1},
    {StudyMode::ReverseDictation, &Form1::BackModePicture, 5},
};

}  // namespace

void Form2::ConnectSubModeMenus() {
  for (ControlArray<MenuItem>* items : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
    items->Connect(&MenuItem::Click, this, [this](int index) { SubModeItem_Click(index); });
  }
  Dictation& dictation = app.dictation();
  connect(SetEnglishText, &MenuItem::Click, this,
          [this, &dictation](int) { dictation.SetSpellingEnglishSwitch(app.state.WriteEnglishCheck == 1 ? 0 : 1); });
  connect(SetChineseText, &MenuItem::Click, this, [&dictation](int) { dictation.ChineseCheckImage_Click(); });
}

void Form2::SubModeItem_Click(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kSubModes))) return;
  for (ControlArray<MenuItem>* items : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
    for (MenuItem* item : items->Elements()) item->SetChecked(item->Index() == index);
  }
  WriteModeLoad(index);
}

void Form2::TickSubMode(int index) {
  for (ControlArray<MenuItem>* items : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
    if (MenuItem* item = (*items)[index]) item->SetChecked(true);
  }
}

void Form2::WriteModeLoad(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kSubModes))) return;
  auto& s = app.state;
  Form1& form = *app.Form1;
  const float r = s.DpiRatio;
  const SubMode& chosen = kSubModes[index];
  if (chosen.mode == StudyMode::DictationTest) {
    form.WriteWordChineseLabel->SetTop(form.SenChineseLabel->Top() + 30 * r);
    form.Timer18->setEnabled(true);
  }
  if (chosen.mode == StudyMode::FreeSpelling)
    form.WriteText->SetTop(form.WriteSenChineseLabel->Top() + form.WriteSenChineseLabel->Height() + 110 * r);
  for (const SubMode& mode : kSubModes) {
    (form.*mode.panel)->SetVisible(&mode == &chosen);
    form.TabImage(ModeNumber(mode.mode)).SetVisible(&mode == &chosen);
  }
  s.ModeIndex = chosen.mode;
  s.WriteMode = chosen.writeMode;
  app.modes().ModeSelect();
  if (chosen.mode == StudyMode::FreeSpelling) {
    form.WriteText->SetHeight(form.WriteModePicture->Height() - form.WriteText->Top() - design::kAboveButtonRowRise * r);
  }
  form.SetFocusTimer->setEnabled(true);
}

}  // namespace sundrel
