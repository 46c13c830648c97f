#!/usr/bin/env bash
# Builds a Release tree in build/bench and runs the benchmark program offscreen.
#   tools/run-benchmarks.sh              all benchmarks, the summary table, the heap check
#   tools/run-benchmarks.sh --smoke      one short pass of everything (what CI runs)
# Other arguments go to the program, e.g. --benchmark_filter=ToolTip or
# --benchmark_repetitions=5 (the summary then takes the medians).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" --target zal_bench
QT_QPA_PLATFORM=offscreen build/bench/bench/zal_bench "$@"
