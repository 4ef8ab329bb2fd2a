#include "modes/mode_control.h"

#include "app/app.h"

namespace sundrel {

namespace {

Timer& OneShot(Timer& timer, int intervalMs) {
  timer.setInterval(intervalMs);
  timer.setSingleShot(true);
  return timer;
}

// Design intervals of the delayed-action slots in use so far.
int Timer25Interval(int slot) {
  switch (slot) {
    case 4: return 1000;
    case 5: return 2000;
    case 7: return 1500;
    case 9: return 300;
    case 12: return 2000;
    case 23: return 850;
    default: return 0;
  }
}

}  // namespace

ModeControl::ModeControl(App& app_)
    : Timer11(app_.timers),
      Timer18(app_.timers),
      app(app_) {
  OneShot(Timer11, 1000);
  OneShot(Timer18, 100);
}

Timer& ModeControl::Timer25(int slot) {
  // The main window's slot when it has one; a slot outside the array gets a timer of its own.
  Form1& form = app.Form1.Get();
  if (slot >= 0 && slot < static_cast<int>(form.Timer25.size()) && form.Timer25[slot]) {
    Timer& timer = *form.Timer25[slot];
    if (timer.interval() == 0) timer.setInterval(Timer25Interval(slot));
    return timer;
  }
  auto& timer = timer25_[slot];
  if (!timer) {
    timer = std::make_unique<Timer>(app.timers);
    OneShot(*timer, Timer25Interval(slot));
  }
  return *timer;
}

}  // namespace sundrel
