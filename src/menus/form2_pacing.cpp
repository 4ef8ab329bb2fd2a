// Read counts and pauses of the nine repeating modes. A count is only written: the repeat cycle
// reads it at its next decision. A pause sets the mode's repeat timer's interval at once, from
// the sentence on screen for a length-based pause, without starting or stopping the timer.

#include "app/app.h"
#include "menus/form2.h"
#include "menus/menu_builder.h"
#include "modes/mode_pacing.h"
#include "presentation/repeat_intervals.h"
#include "window/design/form1.h"

namespace sundrel {

void Form2::ConnectPacingGroups() {
  for (const ModePacing& mode : ModePacings()) {
    ControlArray<MenuItem>& counts = this->*mode.countMenu;
    counts.Connect(&MenuItem::Click, this, [this, &counts](int index) { ReadCountClick(counts, index); });
    ControlArray<MenuItem>& pauses = this->*mode.pauseMenu;
    pauses.Connect(&MenuItem::Click, this, [this, &pauses](int index) { ReadTimeClick(pauses, index); });
  }
}

void Form2::ReadCountClick(ControlArray<MenuItem>& items, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(menus::kReadCounts))) return;
  for (const ModePacing& mode : ModePacings()) {
    if (&(this->*mode.countMenu) != &items) continue;
    ChooseIn(items, index, [&] { app.state.*mode.count = menus::kReadCounts[index]; });
    return;
  }
}

void Form2::ReadTimeClick(ControlArray<MenuItem>& items, int index) {
  const auto code = IntervalCodeOfItem(index);
  if (!code) return;
  for (const ModePacing& mode : ModePacings()) {
    if (&(this->*mode.pauseMenu) != &items) continue;
    auto& s = app.state;
    const auto pause = ResolveIntervalCode(*code, s.ReadInterval);
    if (Timer* timer = mode.repeatTimer(*app.Form1); timer && pause) timer->setInterval(pause->intervalMs);
    s.*mode.pause = static_cast<int>(*code);
    ChooseIn(items, index, [] {});
    return;
  }
}

}  // namespace sundrel
