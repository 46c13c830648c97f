#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building, testing and running the
# project need; packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6opengl6-dev           # Qt6OpenGL's CMake config: qt6-tools-dev's Designer config needs it
  designer-qt6                # /usr/lib/qt6/bin/designer, to try the Designer plugin
  libqt6svg6 qt6-svg-dev      # SVG icon engine: shows the reset picture (also at run time)
  libgeographiclib-dev geographiclib-tools   # GeoConvert: the test oracle
  libbenchmark-dev            # the benchmark program
  qt6-positioning-dev         # QGeoCoordinate: the test of zal_coord_geo.h
  doxygen qt6-documentation-tools   # the API reference: HTML and a Qt help file (qhelpgenerator)
  clang libclang-rt-14-dev    # the fuzz targets (libFuzzer)
  valgrind                    # memcheck of the re-entrancy table; callgrind counts of the benchmarks
  xvfb xauth xdotool          # the tests with real input on a real X server
  at-spi2-core python3-pyatspi dbus-x11   # the screen reader test: the accessibility bus, read with pyatspi
  fonts-dejavu-core           # text in offscreen screenshots of the demo
  file dpkg-dev               # cpack -G DEB computes the package's dependencies with them
  qt6-declarative-dev qt6-declarative-dev-tools   # the QML module ZalCoord: qt_add_qml_module, qmltyperegistrar, Qt Quick Test
  qt6-declarative-private-dev                     # the item's control on Qt Quick Templates (QQuickControl)
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates
  qml6-module-qtquick-window qml6-module-qtqml-workerscript   # what CoordinateField.qml and the QML demo import
  qml6-module-qt-labs-qmlmodels   # DelegateChooser: CoordinateField's delegate per field look
  qml6-module-qttest          # TestCase of the Qt Quick tests
  qml6-module-qtpositioning   # the QML coordinate type of CoordinateField.coordinate
  qml6-module-qtquick         # QtQuick's type information, which qmllint reads (the test of a host's tooling)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
