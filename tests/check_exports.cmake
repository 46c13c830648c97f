# SPDX-License-Identifier: MIT
# Fails unless every dynamic symbol that LIBRARY defines belongs to the class
# ZalCoordWidget::ZalCoordWidget or ZalCoordWidget::ZalCoordItemDelegate
# (members, meta-object, vtable, typeinfo).
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(count 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" sym "${line}")
  # Linker-defined markers and the ELF init/fini symbols are not ours.
  if(sym MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
    continue()
  endif()
  if(NOT sym MATCHES "^((vtable|typeinfo|typeinfo name) for )?ZalCoordWidget::(ZalCoordWidget|ZalCoordEditSignals|ZalCoordItemDelegate)(::|$)")
    message(SEND_ERROR "unexpected exported symbol: ${sym}")
  endif()
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no exported symbol found in ${LIBRARY}")
endif()
message(STATUS "${count} exported symbols, all of ZalCoordWidget::ZalCoordWidget and ZalCoordWidget::ZalCoordItemDelegate")
