# SPDX-License-Identifier: MIT
# Fails when one of the shared LIBRARIES (a ;-list) needs Qt Positioning:
# zal_coord_geo.h is inline, so that only hosts that use it link the module.
find_program(READELF readelf REQUIRED)
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${READELF} -d ${library} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "NEEDED")
    message(FATAL_ERROR "readelf -d failed on ${library}")
  endif()
  if(out MATCHES "Positioning")
    message(FATAL_ERROR "${library} needs Qt Positioning")
  endif()
endforeach()
message(STATUS "no library needs Qt Positioning")
