#pragma once
// Runs the application's own event loop, as the program's main does, for tests of what ends it.

#include <functional>

namespace sundrel::testing {

// Runs `first` from inside QCoreApplication::exec() and returns what exec() returns. A loop that
// nothing ends within `limitMs` is ended by a safety net with kLoopNeverEnded.
inline constexpr int kLoopNeverEnded = -77;
int RunApplicationLoop(const std::function<void()>& first, int limitMs = 5000);

}  // namespace sundrel::testing
