#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a Release tree in build/bench and runs the benchmark program offscreen.
#   tools/run-benchmarks.sh                 every action, widget and floor in turns
#                                           (15 pairs), the summary, the heap check
#   tools/run-benchmarks.sh --smoke         one short pass of everything
#   tools/run-benchmarks.sh --instructions  the timing run, then every action under
#                                           callgrind for a fixed number of actions:
#                                           one table of instructions per action
#                                           (widget, floor, ratio) with the timing
#                                           ratio next to it, and the growth of
#                                           setMgrsSquares over the list size and of
#                                           setCoordinate over earlier calls
# Other arguments go to the program, e.g. --filter=ToolTip or --pairs=31.
# Row 24 (ColdStart) runs here: the whole processes zal_coldstart_widget and
# zal_coldstart_floor in turns (wall time, median of the per-pair ratios with
# quartiles) and, with --instructions, each once under callgrind from start
# to exit.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF \
  -DZAL_BUILD_DEMO=OFF -DZAL_BUILD_DESIGNER_PLUGIN=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" --target zal_bench zal_quick_bench
bench=build/bench/bench/zal_bench
coldWidget=build/bench/bench/zal_coldstart_widget
coldFloor=build/bench/bench/zal_coldstart_floor
export QT_QPA_PLATFORM=offscreen

bInstructions=0
if [ "${1:-}" = "--instructions" ]; then
  bInstructions=1
  shift
fi
filter=""
pairs=15
for arg in "$@"; do
  case "$arg" in
  --filter=*) filter="${arg#--filter=}" ;;
  --pairs=*) pairs="${arg#--pairs=}" ;;
  --smoke) pairs=1 ;;
  esac
done
bColdStart=0
if [ -z "$filter" ] || [[ "ColdStart" == *"$filter"* ]]; then
  bColdStart=1
fi

# Cold start in turns: one run of each first (page cache), then pairs of runs;
# prints the row and appends it to the timing file $1 (if given) as the
# program writes its rows (name, widget us, floor us, ratio, quartiles, target).
coldStartTiming() {
  "$coldWidget" 2>/dev/null && "$coldFloor" 2>/dev/null
  for _ in $(seq "$pairs"); do
    t0=$(date +%s%N)
    "$coldWidget" 2>/dev/null
    t1=$(date +%s%N)
    "$coldFloor" 2>/dev/null
    t2=$(date +%s%N)
    echo "$(((t1 - t0) / 1000)) $(((t2 - t1) / 1000))"
  done | awk -v tsv="${1:-}" '
    function q(a, n, p,   pos, lo, hi) { pos = p * (n - 1); lo = int(pos); hi = (pos > lo) ? lo + 1 : lo
                                         return a[lo] + (a[hi] - a[lo]) * (pos - lo) }
    function sortn(a, n,   i, j, t) { for (i = 1; i < n; ++i) for (j = i; j > 0 && a[j - 1] > a[j]; --j) {
                                        t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
    { w[n] = $1; f[n] = $2; r[n] = $1 / $2; ++n }
    END {
      sortn(w, n); sortn(f, n); sortn(r, n)
      printf "%-34s %12.1f %12.1f %7.2f %7.2f-%-7.2f %7.1f %7.3f %s\n", "24 cold start, whole process", q(w, n, 0.5),
             q(f, n, 0.5), q(r, n, 0.5), q(r, n, 0.25), q(r, n, 0.75), 1.2, q(w, n, 0.5) / 16667,
             q(r, n, 0.5) <= 1.2 ? "ok" : "ABOVE TARGET"
      if (tsv != "")
        printf "ColdStart\t%.3f\t%.3f\t%.4f\t%.4f\t%.4f\t1.20\n", q(w, n, 0.5), q(f, n, 0.5), q(r, n, 0.5),
               q(r, n, 0.25), q(r, n, 0.75) >> tsv
    }'
}

if [ "$bInstructions" = 0 ]; then
  status=0
  "$bench" "$@" || status=$?
  if [ "$bColdStart" = 1 ]; then
    echo
    coldStartTiming
  fi
  echo
  echo "== CoordinateField (QML) next to bare Qt Quick Controls"
  build/bench/bench/zal_quick_bench "$@" || status=$?
  exit "$status"
fi

out=build/bench/instructions
rm -rf "$out"
mkdir -p "$out"
echo "== timing (widget and floor in turns)"
"$bench" --no-memory --tsv="$out/timing.tsv" "$@"
if [ "$bColdStart" = 1 ]; then
  coldStartTiming "$out/timing.tsv"
fi
echo
echo "== instructions (callgrind; this takes a few minutes)"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/callgrind.out.%p" \
  "$bench" --instructions "$@" 2>"$out/valgrind.log" || {
  tail -20 "$out/valgrind.log"
  exit 1
}
# Each dump holds the instructions of one side of one action:
# "desc: Trigger: Client Request: zal <action> <side> <count>" and "totals: <Ir>".
for f in $(ls "$out"/callgrind.out.* | awk -F. '{ print $NF, $0 }' | sort -n | cut -d' ' -f2); do
  awk '/^desc: Trigger: Client Request: zal /{name=$6; side=$7; n=$8}
       /^totals:/{total=$2}
       END{if (name != "") print name, side, n, total}' "$f"
done >"$out/instructions.txt"
# The cold start: each whole process, from its first instruction to exit.
if [ "$bColdStart" = 1 ]; then
  for side in widget floor; do
    exe=$coldWidget
    [ "$side" = floor ] && exe=$coldFloor
    valgrind --tool=callgrind --callgrind-out-file="$out/coldstart.$side" "$exe" 2>>"$out/valgrind.log"
    awk -v side="$side" '/^totals:/ { print "ColdStart", side, 1, $2 }' "$out/coldstart.$side"
  done >>"$out/instructions.txt"
fi

awk -v frame=16667 '
  FNR == NR && $2 == "bytes" { heap[++nheap] = $1; hw[$1] = $3; hf[$1] = $4; next }
  FNR == NR { time[$1] = $2; ftime[$1] = $3; ratio[$1] = $4; low[$1] = $5; high[$1] = $6; next }
  { ir[$1 " " $2] = $4 / $3; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END {
    printf "\n%-24s %14s %14s %7s | %11s %11s %7s %11s %7s\n", "action", "widget Ir", "floor Ir", "ratio",
           "widget [ms]", "floor [ms]", "ratio", "quartiles", "frames"
    for (i = 1; i <= n; ++i) {
      a = order[i]; w = ir[a " widget"]; f = ir[a " floor"]
      printf "%-24s %14.0f %14.0f %7.3f | %11.3f %11.3f %7.2f %5.2f-%-5.2f %7.3f\n", a, w, f, w / f,
             time[a] / 1000, ftime[a] / 1000, ratio[a], low[a], high[a], time[a] / frame
    }
    for (i = 1; i <= nheap; ++i)
      printf "%-24s %14.0f %14.0f %7.3f | bytes per widget (widget, floor), not instructions\n", heap[i],
             hw[heap[i]], hf[heap[i]], hw[heap[i]] / hf[heap[i]]
    # The sizes of action 4 and the earlier calls of action 16, each in order.
    for (i = 1; i <= n; ++i) {
      a = order[i]
      if (a ~ /^SetMgrsSquares\//) { split(a, parts, "/"); sizes[++ns] = parts[2] + 0; sname[ns] = a }
      if (a ~ /^SetCoordinateAfter\//) { split(a, parts, "/"); calls[++nc] = parts[2] + 0; cname[nc] = a }
    }
    for (i = 2; i <= ns; ++i)
      for (j = i; j > 1 && sizes[j - 1] > sizes[j]; --j) {
        t = sizes[j]; sizes[j] = sizes[j - 1]; sizes[j - 1] = t; t = sname[j]; sname[j] = sname[j - 1]; sname[j - 1] = t
      }
    for (i = 2; i <= nc; ++i)
      for (j = i; j > 1 && calls[j - 1] > calls[j]; --j) {
        t = calls[j]; calls[j] = calls[j - 1]; calls[j - 1] = t; t = cname[j]; cname[j] = cname[j - 1]; cname[j - 1] = t
      }
    for (s = 0; s < 2 && ns > 0; ++s) {
      side = s == 0 ? "widget" : "floor"
      printf "\nsetMgrsSquares growth in instructions (%s): n, Ir per call, Ir per record, ratio to previous size\n", side
      for (i = 1; i <= ns; ++i) {
        m = sizes[i]; v = ir[sname[i] " " side]
        printf "  n=%6d %14.0f %9.1f", m, v, v / m
        if (i > 1)
          printf "   x%.2f for x%.2f records (n log n: x%.2f)", v / prev, m / prevn, m * log(m) / (prevn * log(prevn))
        printf "\n"
        prev = v; prevn = m
        if (i == 1) { first = v; firstn = m }
      }
      if (prevn > firstn)
        printf "  n=%d to %d: x%.1f for x%.1f records (linear: x%.1f, n log n: x%.1f)\n", firstn, prevn, prev / first,
               prevn / firstn, prevn / firstn, prevn * log(prevn) / (firstn * log(firstn))
    }
    for (s = 0; s < 2 && nc > 0; ++s) {
      side = s == 0 ? "widget" : "floor"
      printf "\nsetCoordinate growth in instructions (%s): calls before, Ir per call, ratio to the first\n", side
      for (i = 1; i <= nc; ++i) {
        v = ir[cname[i] " " side]
        if (i == 1) first = v
        printf "  after %5d %14.0f   x%.3f\n", calls[i], v, v / first
      }
    }
  }' "$out/timing.tsv" "$out/instructions.txt"

# CoordinateField (QML): the timing run, then each side of each action under
# callgrind on the action alone (dumps "zalq <action> <side> <count>").
echo
echo "== CoordinateField (QML) next to bare Qt Quick Controls"
build/bench/bench/zal_quick_bench "$@"
qout="$out/quick"
mkdir -p "$qout"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$qout/callgrind.out.%p" \
  build/bench/bench/zal_quick_bench --instructions 2>"$qout/valgrind.log" || {
  tail -20 "$qout/valgrind.log"
  exit 1
}
echo
printf "%-12s %14s %14s %7s   (instructions per action, callgrind)\n" "action" "item" "floor" "ratio"
for f in "$qout"/callgrind.out.*; do
  awk '/^desc: Trigger: Client Request: zalq /{name=$6; side=$7; n=$8}
       /^totals:/{total=$2}
       END{if (name != "") print name, side, total / n}' "$f"
done | awk '{ ir[$1 " " $2] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END { for (i = 1; i <= n; ++i) { a = order[i]
          printf "%-12s %14.0f %14.0f %7.3f\n", a, ir[a " item"], ir[a " floor"], ir[a " item"] / ir[a " floor"] } }'
