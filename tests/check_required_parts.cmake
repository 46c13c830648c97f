# SPDX-License-Identifier: MIT
# Configures the preset PRESET of SOURCE_DIR into scratch directories below
# WORK_DIR, each time with one optional package hidden, and checks that the
# configuration fails and names the Debian package to install and the option
# that turns the part off; and that turning the part off explicitly configures.
# A case's fifth field, when given, is one more argument of its configuration
# (another part that needs the hidden package turned off).
cmake_minimum_required(VERSION 3.22)
set(cases
  "Designer plugin|-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Designer=TRUE|libqt6opengl6-dev|ZAL_BUILD_DESIGNER_PLUGIN"
  "demo|-DCMAKE_DISABLE_FIND_PACKAGE_Qt6QSvgIconPlugin=TRUE|qt6-svg-dev|ZAL_BUILD_DEMO"
  "translations|-DCMAKE_DISABLE_FIND_PACKAGE_Qt6LinguistTools=TRUE|qt6-l10n-tools|-"
  "benchmarks|-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE|libbenchmark-dev|ZAL_BUILD_BENCHMARKS"
  "QML module|-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Quick=TRUE|qt6-declarative-dev|ZAL_BUILD_QUICK"
  "QML module (Qt Positioning)|-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Positioning=TRUE|qt6-positioning-dev|ZAL_BUILD_QUICK"
  "Qt Positioning|-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Positioning=TRUE|qt6-positioning-dev|ZAL_BUILD_POSITIONING_TEST|-DZAL_BUILD_QUICK=OFF"
  "API reference (Doxygen)|-DCMAKE_DISABLE_FIND_PACKAGE_Doxygen=TRUE|doxygen|ZAL_BUILD_DOCS"
  "API reference (qhelpgenerator)|-DZAL_QHELPGENERATOR=${WORK_DIR}/no-such-qhelpgenerator|qt6-documentation-tools|ZAL_BUILD_DOCS"
  "GeoConvert|-DGEOCONVERT_EXECUTABLE=${WORK_DIR}/no-such-GeoConvert|geographiclib-tools|BUILD_TESTING"
  "screen reader test|-DZAL_ATSPI_PYTHON=${WORK_DIR}/no-such-python3|python3-pyatspi|BUILD_TESTING")

function(configure dir out_rc out_text)
  file(REMOVE_RECURSE "${dir}")
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${PRESET} -B "${dir}" ${ARGN}
    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${out}\n${err}" PARENT_SCOPE)
endfunction()

set(i 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 part)
  list(GET fields 1 hide)
  list(GET fields 2 package)
  list(GET fields 3 option)
  set(extra "")
  list(LENGTH fields count)
  if(count GREATER 4)
    list(GET fields 4 extra)
  endif()
  math(EXPR i "${i} + 1")
  configure("${WORK_DIR}/${i}" rc text ${hide} ${extra})
  string(REGEX REPLACE "[ \n]+" " " flat "${text}")
  if(rc EQUAL 0)
    message(SEND_ERROR "${part}: preset ${PRESET} with ${hide} configured, expected a failure")
  elseif(NOT flat MATCHES "${package}")
    message(SEND_ERROR "${part}: the failure does not name the package ${package}:\n${text}")
  elseif(NOT option STREQUAL "-" AND NOT flat MATCHES "-D${option}=OFF")
    message(SEND_ERROR "${part}: the failure does not name -D${option}=OFF:\n${text}")
  else()
    message(STATUS "${part}: fails as expected, naming ${package}")
  endif()
endforeach()

# A host that does without the Designer plugin says so and gets a build tree.
configure("${WORK_DIR}/off" rc text -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Designer=TRUE -DZAL_BUILD_DESIGNER_PLUGIN=OFF)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "preset ${PRESET} with -DZAL_BUILD_DESIGNER_PLUGIN=OFF failed:\n${text}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
