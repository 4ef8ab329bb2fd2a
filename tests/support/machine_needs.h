#pragma once
// Tests that need something of the machine (a program, a library, a desktop that starts): on a
// developer's machine without it they are skipped with the reason. CI installs all of it (setup.sh)
// and runs with CI=true; there the same reason fails the test, so that a broken set-up is seen
// instead of passing as "skipped".
#include <string>

namespace sundrel::testing {

// Whether the tests run under CI (the environment variable CI is "true" or "1").
bool RunsUnderCi();

// Skips the running test with `reason`, or under CI fails it with `reason` (a fatal failure, so a
// set-up that calls it does not go on to the test's body). Used as `return NotOnThisMachine(...);`.
void NotOnThisMachine(const std::string& reason);

}  // namespace sundrel::testing
