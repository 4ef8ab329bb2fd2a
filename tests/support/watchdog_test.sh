#!/usr/bin/env bash
# watchdog_test.sh <watchdog> <build folder> <hanging program>: the watchdog ends a program that
# outlives its time and prints the backtrace of each of its threads, naming where each waits.
set -u
output=$("$1" 2 "$2" "$3" 2>&1)
status=$?
fail() { echo "$1"; echo "--- the watchdog printed:"; echo "$output"; exit 1; }
[ "$status" -eq 124 ] || fail "the watchdog ended with $status, not 124"
grep -q 'still runs after 2 s' <<<"$output" || fail "the watchdog did not say why it ended the program"
[ "$(grep -c '^Thread ' <<<"$output")" -eq 2 ] || fail "not every thread's backtrace was printed"
grep -q 'WaitsForeverInASecondThread' <<<"$output" || fail "the second thread's backtrace does not name its function"
pgrep -f "^$3\$" >/dev/null && fail "the program still runs"
echo "the watchdog printed both threads' backtraces and ended the program"
