#!/usr/bin/env bash
# stress-window-manager.sh <build folder> <runs> [filter=WindowManagerBlockedSound.*] [test cores=2,3] [busy cores=4-9]
# Runs window-manager tests of the frame test program again and again on two cores, under the
# test's own watchdog, while a busy loop runs on each of the busy cores (ended with the script).
# A failed run's output is kept in the out folder; prints the runs and failures after each run.
set -u
build=$(cd "$1" && pwd) runs=$2 filter=${3:-WindowManagerBlockedSound.*} cores=${4:-2,3} busy=${5:-4-9}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d /tmp/stress-window-manager-XXXXXX)
echo "logs in $out"
export QT_QPA_PLATFORM=offscreen 'QT_LOGGING_RULES=*.debug=false' SUNDREL_SOUND_OUTPUT=none \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/sundrel-tests-bus \
  ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
loops=()
for core in $(seq "${busy%-*}" "${busy#*-}"); do
  taskset -c "$core" bash -c 'while :; do :; done' &
  loops+=($!)
done
trap 'kill "${loops[@]}" 2>/dev/null' EXIT
fails=0
for ((i = 0; i < runs; i++)); do
  log=$out/run$i.log
  taskset -c "$cores" "$source_dir/tests/support/watchdog.sh" 300 "$build" "$build/tests/frame_tests" \
    --gtest_filter="$filter" >"$log" 2>&1
  if [ $? -ne 0 ] || grep -q FAILED "$log"; then fails=$((fails + 1)) && mv "$log" "$out/failed$i.log"; else rm -f "$log"; fi
  echo "after run $i: $((i + 1)) runs, $fails failed"
done
