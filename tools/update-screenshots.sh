#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the README's screenshots of the demo, one per notation, into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target zalcoorddemo
for type in MGRS5 MGRS7 WGS84; do
  name=$(echo "$type" | tr '[:upper:]' '[:lower:]')
  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 build/dev/bin/zalcoorddemo --lang en \
    --display-type "$type" --screenshot "docs/screenshot-$name.png" 2>/dev/null
done
