# SPDX-License-Identifier: MIT
# Fails when a file tracked in the git repository SOURCE_DIR (C++ source or
# header, CMake file, shell script) does not start with its SPDX licence line:
# "// SPDX-License-Identifier: MIT" in C++, "# SPDX-License-Identifier: MIT"
# in CMake and shell, there after the "#!" line when there is one.
execute_process(COMMAND git ls-files WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE tracked ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}: ${err}")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")

set(checked 0)
set(missing "")
foreach(file IN LISTS tracked)
  if(file MATCHES "\\.(cpp|h)$")
    set(spdx "// SPDX-License-Identifier: MIT\n")
  elseif(file MATCHES "(^|/)CMakeLists\\.txt$|\\.cmake$|\\.sh$|^\\.ci/[^./]+$")
    set(spdx "# SPDX-License-Identifier: MIT\n")
  else()
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(READ "${SOURCE_DIR}/${file}" head LIMIT 400)
  string(REGEX REPLACE "^#![^\n]*\n" "" head "${head}")
  string(LENGTH "${spdx}" n)
  string(SUBSTRING "${head}" 0 ${n} first)
  if(NOT first STREQUAL spdx)
    list(APPEND missing "${file}")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no tracked source files found in ${SOURCE_DIR}")
endif()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "these files do not start with their SPDX line:\n  ${text}")
endif()
message(STATUS "${checked} files start with their SPDX line")
