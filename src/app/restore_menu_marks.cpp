// Step 10 of the start-up: the settings menus lose the marks their design gives them, so that
// each later restoring step only has to set the one mark of its saved choice.

#include "app/app.h"
#include "app/start_up.h"
#include "menus/form2.h"

namespace sundrel {

namespace {

// Marks items first to last of a menu array; an item the array lacks is passed over, so a
// menu short of an item never keeps the rest of its row, or a later row, from being applied.
void SetMarks(ControlArray<MenuItem>& items, int first, int last, bool checked) {
  for (int i = first; i <= last; ++i) {
    if (MenuItem* item = items[i]) item->SetChecked(checked);
  }
}

void SetMark(MenuItem* item, bool checked) {
  if (item) item->SetChecked(checked);
}

constexpr int kLastReadCountItem = 7;
// The pause menus clear only their fixed pauses; the length-based items 9 to 13 carry no mark in
// the design and keep whatever they have.
constexpr int kLastFixedPauseItem = 8;

}  // namespace

// The first touch of the menu window: it loads here (notebook names, round bullets) before
// its marks are cleared. Every run starts at normal speed: "常速" is marked in all thirteen
// speed menus and "慢速" in none.
void StartUp::mlt() {
  Form2& m = app.Form2.Get();
  // 1 to 18, in order: the sentence-study advance, then each mode's read count and pause.
  SetMarks(m.SenReadSet, 0, 1, false);
  SetMarks(m.SenModeReadSet, 0, kLastReadCountItem, false);
  SetMarks(m.SenReadTimeSet, 0, kLastFixedPauseItem, false);
  SetMark(m.WordMode1, false);
  SetMark(m.WordMode2, false);
  for (auto [counts, pauses] : {std::pair{&m.WriteModeReadSet, &m.WriteReadTimeSet},
                                std::pair{&m.AllModeReadSet, &m.AllReadTimeSet},
                                std::pair{&m.ClickModeReadSet, &m.ClickReadTimeSet},
                                std::pair{&m.PenModeReadSet, &m.PenReadTimeSet},
                                std::pair{&m.OrderModeReadSet, &m.OrderReadTimeSet},
                                std::pair{&m.BackModeReadSet, &m.BackReadTimeSet},
                                std::pair{&m.MiniModeReadSet, &m.MiniReadTimeSet}}) {
    SetMarks(*counts, 0, kLastReadCountItem, false);
    SetMarks(*pauses, 0, kLastFixedPauseItem, false);
  }
  // 19. The fill-in hints.
  for (MenuItem* hint : {m.CurrentWordChinese, m.CurrentWordFrist, m.CurrentWordEnglish, m.CurrentWordRead,
                         m.CurrentWordPron}) {
    SetMark(hint, false);
  }
  // 20, 21. Designed with both items marked.
  SetMarks(m.AllSpeedSet, 1, 1, false);
  SetMarks(m.PlaySpeedSet, 1, 1, false);
  // 22. Designed with neither marked.
  for (ControlArray<MenuItem>* speeds : {&m.RecordSpeedSet, &m.BackSpeedSet, &m.OrderSpeedSet, &m.MiniSpeedSet,
                                         &m.ClickSpeedSet, &m.PenSpeedSet, &m.WriteSpeedSet, &m.CurrentWordSpeedSet,
                                         &m.YlSpeedSet, &m.SenSpeedSet, &m.VideoSpeedSet}) {
    SetMarks(*speeds, 0, 0, true);
  }
}

}  // namespace sundrel
