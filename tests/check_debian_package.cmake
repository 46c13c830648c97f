# SPDX-License-Identifier: MIT
# Builds the Debian package of BUILD_DIR with CPACK in WORK_DIR and checks
# what it holds: the libraries, the public headers (and not the private one),
# the CMake package, the pkg-config files (which must work from where the
# package puts them), the reset picture, the translations, the licence and, when built
# (WITH_DEMO, WITH_DESIGNER_PLUGIN, WITH_DOCS, WITH_QUICK), the demo, the Designer
# plugin (in PLUGINDIR), the API reference and the QML module ZalCoord (in
# QMLDIR) with its demo; and that it depends on Qt's SVG icon engine (and on
# the QML modules that CoordinateField imports).
# VERSION: the project version, whose major number is the libraries' SONAME.
set(LIB "usr/${LIBDIR}")  # LIBDIR: the libraries' directory below the prefix
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND ${CPACK} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB debs "${WORK_DIR}/*.deb")
list(LENGTH debs n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK_DIR}, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb -c "${debs}" OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed on ${debs}")
endif()
execute_process(COMMAND dpkg-deb -f "${debs}" Package Depends OUTPUT_VARIABLE control)
message(STATUS "${debs}\n${control}")

string(REPLACE "." "\\." version "${VERSION}")
string(REGEX REPLACE "\\..*" "" soversion "${VERSION}")
set(expected
  "${LIB}/libzalCoordWidget\\.so\\.${version}"
  "${LIB}/libzalCoordWidget\\.so\\.${soversion} -> "
  "${LIB}/libzalCoordWidget\\.so -> "
  "${LIB}/libZalCoordTrans\\.so\\.${version}"
  "${LIB}/libZalCoordTrans\\.so\\.${soversion} -> "
  "${LIB}/libZalCoordTrans\\.so -> "
  "usr/include/ZalCoordWidget/zal_coord_widget\\.h"
  "usr/include/ZalCoordWidget/zal_coord_item_delegate\\.h"
  "usr/include/ZalCoordWidget/zal_coord_trans\\.h"
  "usr/include/ZalCoordWidget/zal_coord_version\\.h"
  "usr/include/ZalCoordWidget/zal_coord_geo\\.h"
  "usr/include/ZalCoordWidget/zal_coord_widget_export\\.h"
  "usr/include/ZalCoordWidget/zal_coord_trans_export\\.h"
  "${LIB}/cmake/ZalCoordWidget/ZalCoordWidgetConfig\\.cmake"
  "${LIB}/cmake/ZalCoordWidget/ZalCoordWidgetTargets\\.cmake"
  "${LIB}/pkgconfig/zalcoordwidget\\.pc"
  "${LIB}/pkgconfig/zalcoordtrans\\.pc"
  "usr/share/ZalCoordWidget/icons/arrow_back\\.svg"
  "usr/share/doc/libzalcoordwidget/copyright")
foreach(lang ar de es fr it nl pl pt)
  list(APPEND expected "usr/share/ZalCoordWidget/translations/zalcoordwidget_${lang}\\.qm")
endforeach()
if(WITH_DEMO)
  list(APPEND expected "usr/bin/zalcoorddemo")
endif()
if(WITH_DESIGNER_PLUGIN)
  list(APPEND expected "usr/${PLUGINDIR}/libzalcoordwidgetplugin\\.so")
endif()
if(WITH_QUICK)
  list(APPEND expected "${LIB}/libzalCoordQuick\\.so\\.${version}"
    "usr/${QMLDIR}/ZalCoord/qmldir" "usr/${QMLDIR}/ZalCoord/libzalCoordQuickplugin\\.so"
    "usr/${QMLDIR}/ZalCoord/zalCoordQuick\\.qmltypes" "usr/${QMLDIR}/ZalCoord/CoordinateField\\.qml")
  if(WITH_DEMO)
    list(APPEND expected "usr/bin/zalcoordquickdemo")
  endif()
endif()
if(WITH_DOCS)
  list(APPEND expected "usr/share/doc/libzalcoordwidget/html/index\\.html"
    "usr/share/doc/libzalcoordwidget/zalcoordwidget\\.qch")
endif()
foreach(entry IN LISTS expected)
  if(NOT listing MATCHES " \\./${entry}")
    message(SEND_ERROR "missing in the package: ${entry}")
  endif()
endforeach()
if(listing MATCHES "zal_coord_widget_p\\.h")
  message(SEND_ERROR "the private header is in the package")
endif()
set(deps libqt6svg6 libqt6widgets6 libgeographiclib)
if(WITH_QUICK)
  list(APPEND deps qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtpositioning
    qml6-module-qt-labs-qmlmodels)
endif()
foreach(dep IN LISTS deps)
  if(NOT control MATCHES "Depends:[^\n]*${dep}")
    message(SEND_ERROR "the package does not depend on ${dep}")
  endif()
endforeach()

# The pkg-config files find the headers and the data from where they lie.
execute_process(COMMAND dpkg-deb -x "${debs}" "${WORK_DIR}/root")
set(ENV{PKG_CONFIG_PATH} "${WORK_DIR}/root/${LIB}/pkgconfig")
execute_process(COMMAND pkg-config --variable=includedir zalcoordwidget OUTPUT_VARIABLE includedir
  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
execute_process(COMMAND pkg-config --variable=icondir zalcoordwidget OUTPUT_VARIABLE icondir
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT EXISTS "${includedir}/zal_coord_widget.h" OR NOT EXISTS "${icondir}/arrow_back.svg")
  message(SEND_ERROR "pkg-config in the unpacked package: includedir '${includedir}', icondir '${icondir}'")
endif()
execute_process(COMMAND pkg-config --variable=designerplugindir zalcoordwidget OUTPUT_VARIABLE plugindir
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(WITH_DESIGNER_PLUGIN AND NOT EXISTS "${plugindir}/libzalcoordwidgetplugin.so")
  message(SEND_ERROR "pkg-config in the unpacked package: designerplugindir '${plugindir}'")
endif()

# The licence, unchanged.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${LICENSE}" "${WORK_DIR}/root/usr/share/doc/libzalcoordwidget/copyright"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "usr/share/doc/libzalcoordwidget/copyright is not the project's LICENSE")
endif()
