# SPDX-License-Identifier: MIT
# Finds GeographicLib and provides the imported target GeographicLib::GeographicLib.
#
# Debian's libgeographiclib-dev ships neither a package config nor an imported
# target, so look for the library and its headers directly. Upstream installs
# that do ship a config file are taken first.

include(FindPackageHandleStandardArgs)

if(NOT TARGET GeographicLib::GeographicLib)
  find_package(GeographicLib CONFIG QUIET NO_MODULE)
endif()

if(TARGET GeographicLib::GeographicLib)
  set(GeographicLib_FOUND TRUE)
  return()
endif()

find_path(GeographicLib_INCLUDE_DIR GeographicLib/Config.h)
find_library(GeographicLib_LIBRARY NAMES GeographicLib Geographic)

find_package_handle_standard_args(GeographicLib
  REQUIRED_VARS GeographicLib_LIBRARY GeographicLib_INCLUDE_DIR)

if(GeographicLib_FOUND AND NOT TARGET GeographicLib::GeographicLib)
  add_library(GeographicLib::GeographicLib UNKNOWN IMPORTED)
  set_target_properties(GeographicLib::GeographicLib PROPERTIES
    IMPORTED_LOCATION "${GeographicLib_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${GeographicLib_INCLUDE_DIR}")
endif()

mark_as_advanced(GeographicLib_INCLUDE_DIR GeographicLib_LIBRARY)
