#!/usr/bin/env bash
# watchdog.sh <seconds> <build folder> <command> [args...]
# Runs a test command; when it outlives <seconds>, prints the backtrace of every thread of each
# process it started that is one of the build's own programs (the test program, the program a
# desktop test starts), then ends them all. CTest's own time limit is set a little longer, so a
# hang names its place instead of only the test's name.
set -u
limit=$1
build_dir=$(cd "$2" && pwd -P)
shift 2

"$@" &
test_pid=$!

# The processes below a process, the process itself first.
descendants() {
  local pid=$1 child
  echo "$pid"
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do
    descendants "$child"
  done
}

sleep "$limit" &
sleep_pid=$!
wait -n "$test_pid" "$sleep_pid"
if ! kill -0 "$test_pid" 2>/dev/null; then
  kill "$sleep_pid" 2>/dev/null
  wait "$test_pid"
  exit $?
fi

echo "watchdog: '$*' still runs after $limit s; the backtraces of its threads follow" >&2
pids=$(descendants "$test_pid")
for pid in $pids; do
  exe=$(readlink /proc/"$pid"/exe 2>/dev/null) || continue
  case "$exe" in
    "$build_dir"/*)
      echo "watchdog: process $pid ($exe)" >&2
      timeout 120 gdb -batch -nx -p "$pid" -ex "set pagination off" -ex "thread apply all bt" </dev/null >&2 2>&1
      ;;
  esac
done
for pid in $pids; do kill -KILL "$pid" 2>/dev/null; done
wait "$test_pid" 2>/dev/null
echo "watchdog: ended '$*' after $limit s" >&2
exit 124
