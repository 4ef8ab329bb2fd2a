#include "platform/timer.h"

#include <algorithm>

namespace sundrel {

// ---- TimerHub -------------------------------------------------------------------------------------

TimerHub::TimerHub(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
  drivenByClock_ = clock_.attachHub(this);
  wakeTimer_.setSingleShot(true);
  wakeTimer_.setTimerType(Qt::PreciseTimer);
  connect(&wakeTimer_, &QTimer::timeout, this, &TimerHub::wake);
}

TimerHub::~TimerHub() {
  clock_.detachHub(this);
  for (Timer* timer : timers_) {
    timer->hub_ = nullptr;
    timer->deadline_.reset();
  }
}

std::optional<qint64> TimerHub::nextDeadline() const {
  std::optional<qint64> earliest;
  for (const Timer* timer : timers_) {
    if (timer->deadline_ && (!earliest || *timer->deadline_ < *earliest)) earliest = timer->deadline_;
  }
  return earliest;
}

std::vector<const Timer*> TimerHub::runningTimers() const {
  std::vector<const Timer*> running;
  for (const Timer* timer : timers_) {
    if (timer->deadline_) running.push_back(timer);
  }
  return running;
}

bool TimerHub::fireNext(qint64 upToMs) {
  Timer* next = nullptr;
  for (Timer* timer : timers_) {
    if (!timer->deadline_ || *timer->deadline_ > upToMs) continue;
    if (!next || *timer->deadline_ < *next->deadline_ ||
        (*timer->deadline_ == *next->deadline_ && timer->startSeq_ < next->startSeq_)) {
      next = timer;
    }
  }
  if (!next) return false;

  // The timer's next state is settled before its handler runs, so that whatever the handler does to
  // the timer (disable it, enable it again, set its interval) acts on that state.
  if (next->singleShot_) {
    next->enabled_ = false;
    next->deadline_.reset();
  } else {
    // The next tick is one interval after this one. Ticks missed while the program was busy are not
    // made up: the timer goes on with the first tick still ahead, as a platform timer does.
    const qint64 due = *next->deadline_;
    const qint64 interval = next->interval_;
    const qint64 now = std::max(clock_.nowMs(), due);
    next->deadline_ = due + ((now - due) / interval + 1) * interval;
  }
  scheduleWake();
  emit next->tick();  // the handler may delete the timer: nothing touches it after this
  return true;
}

void TimerHub::add(Timer* timer) { timers_.push_back(timer); }

void TimerHub::remove(Timer* timer) {
  std::erase(timers_, timer);
  scheduleWake();
}

void TimerHub::restart(Timer* timer) {
  if (timer->enabled_ && !timer->held_ && timer->interval_ > 0) {
    timer->deadline_ = clock_.nowMs() + timer->interval_;
    timer->startSeq_ = nextStartSeq_++;
  } else {
    timer->deadline_.reset();
  }
  scheduleWake();
}

void TimerHub::scheduleWake() {
  if (drivenByClock_) return;
  const std::optional<qint64> deadline = nextDeadline();
  if (!deadline) {
    wakeTimer_.stop();
    return;
  }
  const qint64 wait = std::clamp<qint64>(*deadline - clock_.nowMs(), 0, Timer::kMaxIntervalMs);
  wakeTimer_.start(int(wait));
}

void TimerHub::wake() {
  // Ticks that fall due while these handlers run are left to the next wake, after the events that
  // are waiting, so that a busy periodic timer cannot starve the rest of the program.
  const qint64 upTo = clock_.nowMs();
  while (fireNext(upTo)) {
  }
  scheduleWake();
}

// ---- Timer ----------------------------------------------------------------------------------------

Timer::Timer(TimerHub& hub, QObject* parent) : QObject(parent), hub_(&hub) { hub.add(this); }

Timer::Timer(TimerHub& hub, int intervalMs, QObject* parent) : Timer(hub, parent) {
  setInterval(intervalMs);
}

Timer::~Timer() {
  if (hub_) hub_->remove(this);
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;  // enabling a running timer keeps its countdown
  enabled_ = on;
  if (hub_) hub_->restart(this);
}

void Timer::setHeld(bool on) {
  if (on == held_) return;
  held_ = on;
  if (enabled_ && hub_) hub_->restart(this);
}

void Timer::setInterval(int ms) {
  if (ms < 0 || ms > kMaxIntervalMs) return;
  interval_ = ms;
  if (enabled_ && hub_) hub_->restart(this);
}

}  // namespace sundrel
