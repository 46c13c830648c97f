# SPDX-License-Identifier: MIT
# The CMake package, pkg-config files for both libraries and the Debian package
# (cpack -G DEB). Included after every part is set up, so that the package
# files know which parts are built.

# --- CMake package ------------------------------------------------------------
include(CMakePackageConfigHelpers)
if(TARGET zalcoordwidgetplugin)
  set(ZAL_WITH_DESIGNER_PLUGIN ON)
else()
  set(ZAL_WITH_DESIGNER_PLUGIN OFF)
endif()
if(TARGET zalCoordQuick)
  set(ZAL_WITH_QUICK ON)
else()
  set(ZAL_WITH_QUICK OFF)
  set(ZAL_INSTALL_QMLDIR "")
endif()
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/ZalCoordWidgetConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/cmake/ZalCoordWidgetConfig.cmake"
  INSTALL_DESTINATION ${ZAL_INSTALL_CMAKEDIR}
  PATH_VARS ZAL_INSTALL_ICONDIR ZAL_INSTALL_TRANSLATIONSDIR ZAL_DESIGNER_PLUGIN_DIR ZAL_INSTALL_QMLDIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/cmake/ZalCoordWidgetConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/cmake/ZalCoordWidgetConfig.cmake"
  "${PROJECT_BINARY_DIR}/cmake/ZalCoordWidgetConfigVersion.cmake"
  "${PROJECT_SOURCE_DIR}/cmake/FindGeographicLib.cmake"
  DESTINATION ${ZAL_INSTALL_CMAKEDIR})

# --- pkg-config ---------------------------------------------------------------
# The files locate the prefix from their own place (${pcfiledir}), so they stay
# right for any install prefix, the Debian package's /usr included.
set(ZAL_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/ZalCoordWidget")  # as the library installs its headers
set(ZAL_PC_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH ZAL_PC_TO_PREFIX "/${ZAL_PC_INSTALL_DIR}" "/")
string(REGEX REPLACE "/$" "" ZAL_PC_TO_PREFIX "${ZAL_PC_TO_PREFIX}")

# libZalCoordTrans links GeographicLib privately: needed for static links only.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(PC_GEOGRAPHICLIB QUIET geographiclib)
endif()
if(PC_GEOGRAPHICLIB_FOUND)
  set(ZAL_PC_GEOGRAPHICLIB "Requires.private: geographiclib")
else()
  get_filename_component(_geo_libdir "${GeographicLib_LIBRARY}" DIRECTORY)
  set(ZAL_PC_GEOGRAPHICLIB "Libs.private: -L${_geo_libdir} -lGeographicLib")
endif()

foreach(pc zalcoordtrans zalcoordwidget)
  configure_file("${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in" "${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc" DESTINATION "${ZAL_PC_INSTALL_DIR}")
endforeach()

# --- Debian package -----------------------------------------------------------
set(CPACK_PACKAGE_NAME "libzalcoordwidget")
set(CPACK_PACKAGE_VENDOR "ZalCoord")
set(CPACK_PACKAGE_CONTACT "ZalCoord Dev <dev@zalcoord.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "The coordinate widget ZalCoordWidget::ZalCoordWidget (libzalCoordWidget) and its
transformation library libZalCoordTrans, with headers, CMake and pkg-config
files, the reset picture for hosts, translations, the Qt Designer plugin, the
QML module ZalCoord (CoordinateField) and the demo programs zalcoorddemo and
zalcoordquickdemo.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "libs")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The reset picture is an SVG: Qt's SVG icon engine must be there to show it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The QML modules that CoordinateField imports are loaded at run time only.
if(ZAL_WITH_QUICK)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qml6-module-qtquick-controls, qml6-module-qtquick-layouts, "
    "qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, "
    "qml6-module-qtpositioning, qml6-module-qt-labs-qmlmodels")
endif()
set(CPACK_GENERATOR "DEB")
# The licence, where Debian packages keep it.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME}"
  RENAME copyright)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
include(CPack)
