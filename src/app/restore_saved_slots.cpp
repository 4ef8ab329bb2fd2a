// Step 17 of the start-up: the slots TM1 to TM42, the variables that six of them mirror, and the
// marks and captions of the menu items that show the options the slots carry. Every test of a
// slot against "0", "1" or "2" compares its whole text: "00", " 0" and the empty text are other
// values.

#include "app/app.h"
#include "app/settings_slots.h"
#include "app/start_up.h"
#include "menus/form2.h"
#include "platform/values.h"
#include "presentation/sentence_values.h"

namespace sundrel {

namespace {

bool Is(const Loose& slot, const char* text) { return slot.text() == QLatin1String(text); }

// The pass marks of sentence ordering, one per RightNum item.
constexpr double kOrderPassMarks[] = {100, 90, 80, 70, 60, 50};

}  // namespace

void StartUp::RestoreSavedSlots() {
  auto& s = app.state;
  Form2& m = app.Form2.Get();
  // 1 to 4, 6. Each slot takes its field's text unchanged; where a "0" stands for a built-in
  // default (TM1, TM4, TM6 to TM8, TM13, TM26, TM28, TM30) the field was read with the default
  // in its place, so the slot holds it and the next save writes it.
  for (int n = 1; n <= 42; ++n) *s.TM(n) = lastFieldText_[109 + n];
  // The lesson number is a whole number: a text that is none leaves it as it was, and the
  // save gives the text back.
  bool picked = false;
  if (const auto pick = NumberOf(s.TM1)) {
    const qint32 index = RoundToInt32(*pick, &picked);
    if (picked) s.PickIndex = index;
  }
  if (!picked) KeepUnreadText(110, NumberText(s.PickIndex));
  s.PickBook = s.TM4.text();
  s.NewBook1 = s.TM6.text();
  s.NewBook2 = s.TM7.text();
  s.NewBook3 = s.TM8.text();
  // 5. What continuous full-text play does after the last sentence: one mark at most.
  for (int i = 0; i <= 2; ++i) m.ReadEnd(i).SetChecked(false);
  if (Is(s.TM10, "0")) {
    m.ReadEnd(0).SetChecked(true);
  } else if (Is(s.TM10, "1")) {
    m.ReadEnd(1).SetChecked(true);
  } else if (Is(s.TM10, "2")) {
    m.ReadEnd(2).SetChecked(true);
  }
  // 7. The caption names what a click on the item will do.
  m.bjk(2).SetCaption(Is(s.TM14, kChineseReadAloudOff) ? QStringLiteral("开启中文朗读")
                                                       : QStringLiteral("关闭中文朗读"));
  // 8, 9.
  const bool continuous = !Is(s.TM24, "0");
  m.bjk(5).SetChecked(continuous);
  m.hwt(0).SetEnabled(continuous);
  m.ShowKeySen->SetChecked(!Is(s.TM25, kKeySentenceHighlightOff));
  // 10. Each pass mark compared on its own; a standard no item stands for marks none.
  s.OrderRightRes = s.TM26.number();
  for (int i = 0; i < static_cast<int>(std::size(kOrderPassMarks)); ++i) {
    if (s.OrderRightRes == kOrderPassMarks[i]) m.RightNum(i).SetChecked(true);
  }
  // 11. Repeating the clicked word is offered with the first click style only.
  const bool secondClickMode = Is(s.TM27, "1");
  m.ClickModeNum(1).SetChecked(secondClickMode);
  m.ClickModeNum(0).SetChecked(!secondClickMode);
  m.CueWordPlay->SetVisible(!secondClickMode);
  // 12. A never-saved "0" means highlighting on; a text that is no truth value leaves the mark.
  bool highlight = m.nlf(2).Checked();
  if (ReadBoolInto(s.TM28.text(), highlight)) {
    m.nlf(2).SetChecked(highlight);
  } else {
    KeepUnreadText(137, BoolText(highlight));
  }
  if (Is(s.TM28, "0")) m.nlf(2).SetChecked(true);
  // 13.
  m.CueWordPlay->SetChecked(!Is(s.TM31, "0"));
}

}  // namespace sundrel
