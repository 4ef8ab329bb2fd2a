#!/usr/bin/env bash
# stress-real-engines.sh <build folder> <rounds> [processes=5] [cores=2-5] [test program=platform_tests]
# Runs the real engines' tests in several fresh processes at once on a few cores, round after
# round: half of them the player stress rounds (RealEngineStressInItsOwnProcess), the others the
# real-engine and loading tests. A process that prints nothing for 60 s is taken for hung: gdb
# prints every thread's backtrace into its log (kept as hung_*.log in the out folder), and it is
# ended. Prints the runs, hangs and failures after each round.
set -u
build=$(cd "$1" && pwd) rounds=$2 procs=${3:-5} cores=${4:-2-5} program=${5:-platform_tests}
out=$(mktemp -d /tmp/stress-real-engines-XXXXXX)
echo "logs in $out"
export QT_QPA_PLATFORM=offscreen 'QT_LOGGING_RULES=*.debug=false' SUNDREL_SOUND_OUTPUT=none \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/sundrel-tests-bus
run_one() {  # <log> <filter> [mark]
  local log=$1 filter=$2 mark=${3:-}
  if [ -n "$mark" ]; then
    env "$mark=1" taskset -c "$cores" "$build/tests/$program" --gtest_filter="$filter" >"$log" 2>&1 &
  else
    taskset -c "$cores" "$build/tests/$program" --gtest_filter="$filter" >"$log" 2>&1 &
  fi
  local pid=$! last=-1 size idle=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    size=$(stat -c %s "$log")
    if [ "$size" = "$last" ]; then idle=$((idle + 1)); else idle=0 last=$size; fi
    if [ "$idle" -ge 60 ]; then
      echo "HUNG: nothing printed for 60 s" >>"$log"
      timeout 120 gdb -batch -nx -p "$pid" -ex "set pagination off" -ex "thread apply all bt" </dev/null >>"$log" 2>&1
      kill -KILL "$pid"
      break
    fi
  done
  wait "$pid"
  echo "exit $?" >>"$log"
}
runs=0 hangs=0 fails=0
for ((r = 0; r < rounds; r++)); do
  for ((p = 0; p < procs; p++)); do
    if [ $((p % 2)) -eq 0 ]; then
      run_one "$out/r${r}_p$p.log" 'RealEngineStressInItsOwnProcess.*' SUNDREL_PLAYER_STRESS_PROCESS &
    else
      run_one "$out/r${r}_p$p.log" 'RealEngineTest.*:PlayerLoadingTest.*' &
    fi
  done
  wait
  for ((p = 0; p < procs; p++)); do
    log=$out/r${r}_p$p.log
    runs=$((runs + 1))
    if grep -q '^HUNG' "$log"; then
      hangs=$((hangs + 1)) && mv "$log" "$out/hung_r${r}_p$p.log"
    elif ! grep -q '^exit 0' "$log"; then
      fails=$((fails + 1)) && mv "$log" "$out/failed_r${r}_p$p.log"
    else
      rm -f "$log"
    fi
  done
  echo "after round $r: $runs runs, $hangs hung, $fails failed"
done
