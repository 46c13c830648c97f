# SPDX-License-Identifier: MIT
# Prints the environment of one test preset of CMakePresets.json as shell
# "export NAME='value'" lines, with ${sourceDir} filled in, so that scripts
# that run the programs themselves use the same settings as ctest:
#   eval "$(cmake -DPRESET=sanitizer-environment -P tools/preset-env.cmake)"
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(READ "${source_dir}/CMakePresets.json" presets)
string(JSON n LENGTH "${presets}" testPresets)
math(EXPR last "${n} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" testPresets ${i} name)
  if(name STREQUAL PRESET)
    string(JSON env GET "${presets}" testPresets ${i} environment)
    string(JSON m LENGTH "${env}")
    math(EXPR mlast "${m} - 1")
    set(out "")
    foreach(j RANGE ${mlast})
      string(JSON key MEMBER "${env}" ${j})
      string(JSON value GET "${env}" "${key}")
      string(REPLACE "\${sourceDir}" "${source_dir}" value "${value}")
      string(APPEND out "export ${key}='${value}'\n")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${out}")
    return()
  endif()
endforeach()
message(FATAL_ERROR "no test preset ${PRESET} in ${source_dir}/CMakePresets.json")
