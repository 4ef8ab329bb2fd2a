// The show and hide switches of the single-sentence panels and the mini strip. A switch's caption
// names what its next click does ("隐藏中文" while the Chinese line shows); a hidden Chinese line
// gives way to its mask of "■", in free spelling the line takes the mask text itself, and the mini
// strip shrinks. The variables are the saved state (the mini strip's is its caption); every
// sentence shown applies them again, so a switch holds for the rest of the run and the next.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");
constexpr float kStripFoot = 90;  // the mini strip ends 90 twips below its last line

QString CheckPicture(bool ticked) {
  return ticked ? QStringLiteral("Bitmap\\check_1.jpg") : QStringLiteral("Bitmap\\check_0.jpg");
}

float Bottom(const ControlProperties& control) { return control.Top() + control.Height(); }

}  // namespace

namespace {

// The five panels whose Chinese line simply gives way to its mask.
struct ChineseSwitch {
  MenuItem* Form2::*item;
  int SharedState::*shown;
  ControlProperties* (*line)(Form1&);
  ElementIndex<elements::Label1> mask;
};
const ChineseSwitch kChineseSwitches[] = {
    {&Form2::ClickSetChinese, &SharedState::ClickChineseCheck,
     [](Form1& f) -> ControlProperties* { return f.ClickWordChineseLabel; }, elements::kByEarMask},
    {&Form2::SenSetChinese, &SharedState::WordChineseCheck,
     [](Form1& f) -> ControlProperties* { return f.WriteWordChineseLabel; }, elements::kDictationMask},
    {&Form2::GetChinese, &SharedState::GetChineseCheck,
     [](Form1& f) -> ControlProperties* { return &f.Label1(elements::kFillInChinese); }, elements::kFillInMask},
    {&Form2::OrderSetChinese, &SharedState::OrderChineseCheck,
     [](Form1& f) -> ControlProperties* { return &f.Label1(elements::kOrderingChinese); }, elements::kOrderingMask},
    {&Form2::BackSetChinese, &SharedState::BackChineseCheck,
     [](Form1& f) -> ControlProperties* { return &f.Label1(elements::kReverseChinese); }, elements::kReverseMask},
};

}  // namespace

void Form2::ConnectShowHideSwitches() {
  for (const ChineseSwitch& one : kChineseSwitches) {
    MenuItem* item = this->*one.item;
    connect(item, &MenuItem::Click, this, [this, one, item](int) {
      Form1& f = app.Form1.Get();
      ToggleChineseLine(app.state.*one.shown, *item, one.line(f), &f.Label1(one.mask));
    });
  }
  connect(SenModeChinese, &MenuItem::Click, this, [this](int) { SenModeChinese_Click(); });
  // SetEnglishText and SetChineseText are free spelling's, shared with its check images.
  connect(MiniChinese, &MenuItem::Click, this, [this](int) { MiniChinese_Click(); });
}

void Form2::ToggleChineseLine(int& shown, MenuItem& item, ControlProperties* line, ControlProperties* mask) {
  if (shown == 0) {
    shown = 1;
    item.SetCaption(kHideChinese);
    if (line) line->SetVisible(true);
    if (mask) mask->SetVisible(false);
  } else {
    shown = 0;
    item.SetCaption(kShowChinese);
    if (line) {
      line->SetMousePointer(vbCustom);
      line->SetVisible(false);
    }
    if (mask) mask->SetVisible(true);
  }
}

// The test is the other way round: only 1 counts as shown.
void Form2::SenModeChinese_Click() {
  auto& s = app.state;
  Form1& f = app.Form1.Get();
  const bool hide = s.SenChineseCheck == 1;
  s.SenChineseCheck = hide ? 0 : 1;
  SenModeChinese->SetCaption(hide ? kShowChinese : kHideChinese);
  if (f.SenChineseCheckImage) f.SenChineseCheckImage->LoadPicture(app.Path(CheckPicture(!hide)));
  if (f.SenChineseLabel) {
    if (hide) f.SenChineseLabel->SetMousePointer(vbCustom);
    f.SenChineseLabel->SetVisible(!hide);
  }
  f.Label1(elements::kChinesePlaceholder).SetVisible(hide);
  // The note goes with the line; its placeholder shows only for an empty note.
  if (f.NoneNotePicture) f.NoneNotePicture->SetVisible(!hide && f.SenNoteText && f.SenNoteText->Text().isEmpty());
  if (f.SenNoteText) f.SenNoteText->SetVisible(!hide);
}



// The caption is the state; the variable is its saved copy (0 shown, 1 hidden).
void Form2::MiniChinese_Click() {
  auto& s = app.state;
  Form1& f = app.Form1.Get();
  PictureBox* strip = f.MiniModePicture;
  Label* chinese = f.MiniChineseTextLabel;
  const float foot = kStripFoot * s.DpiRatio;
  if (MiniChinese->Caption() == kHideChinese) {
    MiniChinese->SetCaption(kShowChinese);
    // The strip ends under its last word, when the strip has built it.
    if (const DrawnLabel* last = f.MiniEnglishTextLabel[s.SenWordCount]; last && strip)
      strip->SetHeight(Bottom(*last) + foot);
    if (chinese) chinese->SetVisible(false);
    s.MiniShowChinese = 1;
  } else {
    MiniChinese->SetCaption(kHideChinese);
    if (chinese && strip) strip->SetHeight(Bottom(*chinese) + foot);
    if (chinese) chinese->SetVisible(true);
    s.MiniShowChinese = 0;
  }
  if (strip) f.SetHeight(strip->Height());
}

}  // namespace sundrel
