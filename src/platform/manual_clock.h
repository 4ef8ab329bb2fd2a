#pragma once
// The test clock: its time stands still until the test advances it, and advancing it fires the ticks
// that fall due on the way, at their own times. A whole study cycle (play, end watch, repeat pause,
// advance) then runs in a test without waiting and always in the same order.

#include "platform/clock.h"

#include <vector>

namespace sundrel {

class ManualClock final : public Clock {
 public:
  explicit ManualClock(qint64 startMs = 0) : now_(startMs) {}

  qint64 nowMs() const override { return now_; }

  // Moves time forward by `ms` (a negative amount counts as 0). Every tick that falls due within the
  // step is delivered in deadline order, ties in the order the timers were started, with the clock
  // standing at the tick's deadline while its handler runs, so that timers the handler starts count
  // from that moment. This includes the repeated ticks of periodic timers and ticks of timers that a
  // handler starts during the step. A handler may itself advance the clock (a fake device that waits);
  // time then never goes backwards.
  void advance(qint64 ms);

 protected:
  bool attachHub(TimerHub* hub) override;
  void detachHub(TimerHub* hub) override;

 private:
  qint64 now_;
  std::vector<TimerHub*> hubs_;
};

}  // namespace sundrel
