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
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF \
  -DZAL_BUILD_DEMO=OFF -DZAL_BUILD_DESIGNER_PLUGIN=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" --target zal_bench zal_quick_bench
bench=build/bench/bench/zal_bench
export QT_QPA_PLATFORM=offscreen

if [ "${1:-}" != "--instructions" ]; then
  "$bench" "$@"
  echo
  echo "== CoordinateField (QML) next to bare Qt Quick Controls"
  exec build/bench/bench/zal_quick_bench "$@"
fi
shift

out=build/bench/instructions
rm -rf "$out"
mkdir -p "$out"
echo "== timing (widget and floor in turns)"
"$bench" --no-memory --tsv="$out/timing.tsv" "$@"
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

awk -v frame=16667 '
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
