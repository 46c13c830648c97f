#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds a demo application and starts it: the
# widget demo, or with --quick the Qt Quick demo (CoordinateField).
#   tools/run-demo.sh [--quick] [--display-type MGRS5|MGRS7|WGS84|UTM|DMS|DDM] [--lang de|fr|...]
# Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the window is
# rendered offscreen into a PNG file instead, and its path is printed; set
# ZAL_SCREENSHOT to choose the file.
set -euo pipefail
cd "$(dirname "$0")/.."

demo_name=zalcoorddemo
if [ "${1:-}" = "--quick" ]; then
  demo_name=zalcoordquickdemo
  shift
fi

tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target "$demo_name"
demo="build/dev/bin/$demo_name"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo" "$@"
fi

png="${ZAL_SCREENSHOT:-build/dev/$demo_name.png}"
echo "No display available (DISPLAY and WAYLAND_DISPLAY are not set):"
echo "rendering the demo window offscreen into a PNG file instead."
path=$(QT_QPA_PLATFORM=offscreen "$demo" --screenshot "$png" "$@")
echo "Screenshot: $path"
