// The automatic hints of fill-in dictation practice: at each new blank the ticked hint kinds of
// "自动提示选项" appear by themselves (AutoCue, run 10 ms after Timer20 starts); ticking an option
// shows its hint at once. The switch "开启自动提示" / "关闭自动提示" and the two "提示顺序" menus.
// None of these makes a charge: the options exist only in practice mode.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

const QString kAutoOn = QStringLiteral("关闭自动提示");  // the caption while automatic hints are on
const QString kAutoOff = QStringLiteral("开启自动提示");

std::array<MenuItem*, 5> Options(Form2& menus) {
  return {menus.CueChinese, menus.CueFrist, menus.CueRead, menus.CuePron, menus.CueWord};
}

}  // namespace

void Dictation::AutoCue() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  Form2& menus = app.Form2.Get();
  // 1.
  if (menus.OpenAutoCue->Caption() != kAutoOn || s.ModeIndex != StudyMode::DictationTest || s.WriteTestMode != 0)
    return;
  if (!form.SenWordLabel[s.CurrentBlankIndex] || form.SenWordLabel(s.CurrentBlankIndex).MousePointer() != vbCustom)
    return;
  const bool complete = form.Picture7(elements::kDictationDoneBubble).Visible();
  // 2. Each ticked hint, in the options' order.
  const auto options = Options(menus);
  for (int hint = 0; hint < 5; ++hint) {
    if (!options[hint]->Checked()) continue;
    s.HintWordIndex = s.CurrentBlankIndex;
    LookUpHintWord(false);
    ShowOptionHint(hint);
    // The word is heard a quarter of a second later.
    if (hint == 2 && !complete) form.Timer25[Form1::kHintWordReading]->setEnabled(true);
  }
  // 3.
  PlaceCuePanel();
}

void Dictation::ShowOptionHint(int hint) {
  switch (hint) {
    case 0: SetCueChineseLabel(); break;
    case 1:
      NextLetterCount();
      SetCueFristLabel();
      break;
    case 2: SetWordReadLabel(); return;  // the reading label is never measured
    case 3: SetCuePronLabel(); break;
    case 4: SetCueWordTextLabel(); break;
    default: return;
  }
  SetCueWidth();
  KeepCuePanelInside();
}

// ---- The options, shown at once when ticked

void Dictation::CueOptionHint(int hint) {
  auto& s = app.state;
  if (hint < 0 || hint > 4) return;
  // 1.
  app.words().GetWord();
  s.HintWordIndex = s.CurrentBlankIndex;
  LookUpHintWord(false);
  // 2.
  ShowOptionHint(hint);
  if (hint == 2) app.words().ReadWord();
  // 3. Where it stands.
  app.Form1->WordCuePicture->SetVisible(true);
}

void Dictation::CueChineseClick() { CueOptionHint(0); }
void Dictation::CueFristClick() { CueOptionHint(1); }
void Dictation::CueReadClick() { CueOptionHint(2); }
void Dictation::CuePronClick() { CueOptionHint(3); }
void Dictation::CueWordClick() { CueOptionHint(4); }

void Dictation::CueOption_Click(int hint) {
  if (hint < 0 || hint > 4) return;
  MenuItem* item = Options(app.Form2.Get())[hint];
  if (item->Checked()) {
    item->SetChecked(false);
    void (Dictation::*placeholders[])() = {&Dictation::CueChineseLabelF1, &Dictation::CueFristLabelF2,
                                           &Dictation::WordReadLabelF3, &Dictation::CuePronLabelF4,
                                           &Dictation::CueWordTextLabelF5};
    (this->*placeholders[hint])();
    return;
  }
  item->SetChecked(true);
  CueOptionHint(hint);
}

void Dictation::OpenAutoCue_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  Form2& menus = app.Form2.Get();
  PictureBox* tips[] = {&form.Picture7(elements::kWordSpelledBubble), &form.Picture7(elements::kWrongWordBubble)};
  if (menus.OpenAutoCue->Caption() == kAutoOn) {
    menus.OpenAutoCue->SetCaption(kAutoOff);
    menus.CueOption->SetVisible(false);
    form.WordCuePicture->SetVisible(false);
    s.AutoCueMode = 0;
    for (PictureBox* tip : tips) tip->SetLeft(form.Picture7(elements::kDictationDoneBubble).Left());
  } else {
    menus.OpenAutoCue->SetCaption(kAutoOn);
    menus.CueOption->SetVisible(true);
    form.WordCuePicture->SetVisible(true);
    form.Timer20->setEnabled(true);
    s.AutoCueMode = 1;
    // Out of the panel's way.
    for (PictureBox* tip : tips) tip->SetLeft(-8760 * s.DpiRatio);
  }
  s.wnp = 0;
}

void Dictation::CueOrderNum_Click(int index) {
  if (index != 0 && index != 1) return;
  Form2& menus = app.Form2.Get();
  for (ControlArray<MenuItem>* items : {&menus.CueOrderNum, &menus.BackOrderNum}) {
    for (MenuItem* item : items->Elements()) item->SetChecked(false);
  }
  app.state.CueOrderMode = index + 1;
  menus.CueOrderNum(index).SetChecked(true);
  menus.BackOrderNum(index).SetChecked(true);
  WriteCueOrder();
}

}  // namespace sundrel
