#pragma once
// Checks that need a process in which nothing was loaded or started yet: the test program runs
// again with only those tests, told by a mark in its environment that it is the fresh process.
#include <QByteArray>

namespace sundrel::testing {

struct FreshRun {
  bool passed = false;  // it ended normally, with exit code 0 and its one test passed
  QByteArray output;    // what it printed, for the failure message
};

// Runs this test program with `--gtest_filter=<filter>` and `mark` set in its environment. However
// long it runs, it is waited for while it prints; one that prints nothing for two minutes is taken
// for hung: its threads' backtraces (by gdb, where installed) are added to its output and it is ended.
FreshRun RunInFreshProcess(const char* filter, const char* mark);

// Whether this process is the fresh one of RunInFreshProcess with `mark`.
bool InFreshProcess(const char* mark);

}  // namespace sundrel::testing
