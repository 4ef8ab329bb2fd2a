#pragma once
// The one clock that every timer, player position and delay of the program runs on.
// Production uses the steady system clock; tests use a manual clock whose time only
// moves when the test advances it.

#include <QtGlobal>

namespace sundrel {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary fixed origin; never goes backwards.
  virtual qint64 nowMs() const = 0;
};

}  // namespace sundrel
