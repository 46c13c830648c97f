#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the demo application and starts it.
#   tools/run-demo.sh [--display-type MGRS5|MGRS7|WGS84|UTM] [--lang de|fr|...]
# Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the window is
# rendered offscreen into a PNG file instead, and its path is printed; set
# ZAL_SCREENSHOT to choose the file.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target zalcoorddemo
demo=build/dev/bin/zalcoorddemo

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo" "$@"
fi

png="${ZAL_SCREENSHOT:-build/dev/zalcoorddemo.png}"
echo "No display available (DISPLAY and WAYLAND_DISPLAY are not set):"
echo "rendering the demo window offscreen into a PNG file instead."
path=$(QT_QPA_PLATFORM=offscreen "$demo" --screenshot "$png" "$@")
echo "Screenshot: $path"
