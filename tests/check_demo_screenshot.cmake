# SPDX-License-Identifier: MIT
# Runs DEMO --screenshot for each notation with no display and no platform
# chosen by the caller; each run must exit 0, print the file's path and leave
# a PNG image in OUT_DIR.
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(type MGRS5 MGRS7 WGS84 UTM DMS DDM)
  set(png "${OUT_DIR}/${type}.png")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      ${DEMO} --display-type ${type} --lang de --screenshot ${png}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${type}: exit code ${rc}\n${out}\n${err}")
  endif()
  string(STRIP "${out}" out)
  if(NOT out STREQUAL png)
    message(FATAL_ERROR "${type}: printed '${out}' instead of the file's path")
  endif()
  file(READ "${png}" signature LIMIT 8 HEX)
  file(SIZE "${png}" size)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR size LESS 2000)
    message(FATAL_ERROR "${type}: ${png} is no PNG image (${size} bytes)")
  endif()
  message(STATUS "${type}: ${png}, ${size} bytes")
endforeach()
