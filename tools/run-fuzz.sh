#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang (preset "fuzz", in build/fuzz),
# replays every committed corpus input once, then fuzzes all targets side by
# side for a bounded time, each seeded from its committed corpus.
#   tools/run-fuzz.sh [seconds]    seconds per target, default 60
# Fails on any finding (crash, broken invariant, leak, timeout); the input that
# found it is kept in build/fuzz/findings/, the full log in build/fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
tools/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz

root="$PWD"
build="$root/build/fuzz"
export QT_QPA_PLATFORM=offscreen
# The sanitizers' options as the test presets give them (CMakePresets.json).
eval "$(cmake -DPRESET=sanitizer-environment -P tools/preset-env.cmake)"

rm -rf "$build/findings" "$build/logs"
mkdir -p "$build/findings" "$build/logs"
mapfile -t targets < "$build/fuzz/targets.txt"

pids=()
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  # New inputs go to a scratch corpus; the committed one is only read.
  work="$build/corpus-work/$target"
  mkdir -p "$work"
  opts=(-max_total_time="$seconds" -timeout=10 -max_len=512 -print_final_stats=1
        -artifact_prefix="$build/findings/$target-")
  [ -f "fuzz/$target.dict" ] && opts+=(-dict="fuzz/$target.dict")
  "$build/fuzz/$target" "${opts[@]}" "$work" "fuzz/corpus/$target" > "$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
i=0
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  rc=0
  wait "${pids[$i]}" || rc=$?
  i=$((i + 1))
  log="$build/logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
  echo "$target: exit $rc, ${runs:-?} runs, ${rate:-?} exec/s, ${cov:-cov: ?}, ${seconds}s"
  if [ "$rc" -ne 0 ]; then
    status=1
    echo "---- $target: last lines of $log"
    tail -n 40 "$log"
  fi
done

if compgen -G "$build/findings/*" > /dev/null; then
  echo "Findings:"
  ls -l "$build/findings"
  status=1
fi
exit "$status"
