#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release preset (no tests, no benchmarks) in build/release and
# installs the libraries, headers, CMake and pkg-config files, reset picture,
# translations, Designer plugin and demo into PREFIX.
#   tools/install.sh PREFIX        e.g. tools/install.sh /opt/zal
# Run tools/install-deps.sh once before, or install the packages it names.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
prefix="$1"
cd "$(dirname "$0")/.."

cmake --preset release
cmake --build --preset release -j "$(nproc)"
cmake --install build/release --prefix "$prefix"
