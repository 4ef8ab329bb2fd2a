// The main window's timers: the repeat timers of the study modes, the sentence-end watch, the
// single timers of one delayed action each and the delayed-action array Timer25. They are all the
// window's, whoever starts them; each one's tick goes to the procedure that acts on it.

#include "app/app.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

// The single timers, each with its design interval; all are one-shot but Timer17 and the watch.
struct SingleTimer {
  Timer* Form1::*timer;
  int intervalMs;
  bool repeats;
  void (ModeControl::*tick)();
};

constexpr bool TableInSlotOrder() {
  for (int i = 0; i < Form1::kTimer25Count; ++i) {
    if (Form1::TimerSlotTable[i].slot != i) return false;
  }
  return true;
}
static_assert(TableInSlotOrder(), "row i of TimerSlotTable is slot i");

}  // namespace

void Form1::CreateTimers() {
  ModeControl& modes = app.modes();
  const SingleTimer singles[] = {
      {&Form1::Timer3, 10, false, &ModeControl::Timer3_Timer},
      {&Form1::Timer8, 100, false, &ModeControl::Timer8_Timer},
      {&Form1::Timer4, 10, false, &ModeControl::Timer4_Timer},
      {&Form1::Timer5, 10, false, &ModeControl::Timer5_Timer},
      {&Form1::Timer6, 10, false, &ModeControl::Timer6_Timer},
      {&Form1::Timer7, 10, false, &ModeControl::Timer7_Timer},
      {&Form1::Timer9, 10, false, &ModeControl::Timer9_Timer},
      {&Form1::Timer10, 10, false, &ModeControl::Timer10_Timer},
      {&Form1::Timer11, 1000, false, &ModeControl::Timer11_Timer},
      {&Form1::Timer12, 10, false, &ModeControl::Timer12_Timer},
      {&Form1::Timer16, 300, false, &ModeControl::Timer16_Timer},
      {&Form1::Timer17, 50, true, &ModeControl::Timer17_Timer},
      {&Form1::Timer18, 100, false, &ModeControl::Timer18_Timer},
      {&Form1::Timer19, 50, false, &ModeControl::Timer19_Timer},
      {&Form1::Timer20, 10, false, &ModeControl::Timer20_Timer},
      {&Form1::SetFocusTimer, 500, false, &ModeControl::SetFocusTimer_Timer},
  };
  for (const SingleTimer& single : singles) {
    Timer* timer = new Timer(app.timers, single.intervalMs, this);
    timer->setSingleShot(!single.repeats);
    this->*single.timer = timer;
    // A tick due after the window was unloaded does nothing, so that no timer loads it again.
    if (single.tick) {
      connect(timer, &Timer::tick, this, [this, &modes, tick = single.tick] {
        if (app.Form1.IsLoaded()) (modes.*tick)();
      });
    }
  }

  ReadTimer = new Timer(app.timers, 10, this);  // the sentence-end watch
  connect(ReadTimer, &Timer::tick, this, [this] { app.media().ReadTimer_Timer(); });

  // The array: every slot but the repeating ones is single-shot, so that an action which opens a
  // message box (ticks go on meanwhile) still runs once per start. The two study counters run
  // from the start.
  Timer25.resize(kTimer25Count);
  for (const TimerSlotRow& row : TimerSlotTable) {
    Timer* slot = new Timer(app.timers, row.intervalMs, this);
    slot->setSingleShot(row.kind != SlotKind::Repeat);
    Timer25[row.slot] = slot;
    connect(slot, &Timer::tick, this, [&modes, index = static_cast<int>(row.slot)] { modes.Timer25_Timer(index); });
  }
  Timer25[kStudySecond]->setEnabled(true);
  Timer25[kReadAloudSecond]->setEnabled(true);
}

}  // namespace sundrel
