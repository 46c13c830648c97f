#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the README's screenshots of the demo into docs/: one per notation,
# and the dark, right-to-left and narrow cases (MGRS at its minimum, WGS84
# wrapped onto two rows in a 260 px panel).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j 6 --target zalcoorddemo
shot() {
  local file=$1
  shift
  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 build/dev/bin/zalcoorddemo "$@" --screenshot "docs/$file" 2>/dev/null
}
for type in MGRS5 MGRS7 WGS84 UTM DMS DDM; do
  name=$(echo "$type" | tr '[:upper:]' '[:lower:]')
  shot "screenshot-$name.png" --lang en --display-type "$type"
done
shot screenshot-dark.png --lang en --display-type WGS84 --dark
shot screenshot-rtl.png --lang ar --display-type MGRS5 --rtl
shot screenshot-rtl-wgs84.png --lang ar --display-type WGS84 --rtl --width 300
shot screenshot-narrow.png --lang en --display-type MGRS7 --width 300
shot screenshot-narrow-wgs84.png --lang en --display-type WGS84 --width 260
# The notations typed part by part: dark, and in a narrow dialog row.
for type in UTM DMS DDM; do
  name=$(echo "$type" | tr '[:upper:]' '[:lower:]')
  shot "screenshot-$name-dark.png" --lang en --display-type "$type" --dark
  shot "screenshot-$name-narrow.png" --lang en --display-type "$type" --width 300
done
# The QML demo: CoordinateField in Fusion, light, dark and right to left, and in each style.
cmake --build --preset dev -j 6 --target zalcoordquickdemo
quickshot() {
  local file=$1
  shift
  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 build/dev/bin/zalcoordquickdemo "$@" --screenshot "docs/$file" 2>/dev/null
}
quickshot screenshot-quick-mgrs5.png --lang en --display-type MGRS5
quickshot screenshot-quick-dms.png --lang de --display-type DMS
quickshot screenshot-quick-utm-dark.png --lang en --display-type UTM --dark
quickshot screenshot-quick-wgs84-rtl.png --lang ar --display-type WGS84 --rtl
for style in Basic Fusion Material Universal; do
  QT_QUICK_CONTROLS_STYLE=$style quickshot "screenshot-quick-${style,,}.png" --lang en --display-type DMS
done
