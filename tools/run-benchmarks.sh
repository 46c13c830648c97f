#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a Release tree in build/bench and runs the benchmark program offscreen.
#   tools/run-benchmarks.sh              all benchmarks (3 repetitions each, the
#                                        summary takes the medians), the heap check
#   tools/run-benchmarks.sh --smoke      one short pass of everything
# Other arguments go to the program instead of the default repetitions, e.g.
# --benchmark_filter=ToolTip or --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF \
  -DZAL_BUILD_DEMO=OFF -DZAL_BUILD_DESIGNER_PLUGIN=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" --target zal_bench
[ $# -gt 0 ] || set -- --benchmark_repetitions=3
QT_QPA_PLATFORM=offscreen build/bench/bench/zal_bench "$@"
