# Layers point down only: platform/ < content/, generators/ < rules/ < the
# windows (app/, result/, reports/). Fails when a file of a lower layer
# includes a header of a higher one. Run as: cmake -DSOURCE_DIR=... -P layers.cmake
cmake_minimum_required(VERSION 3.25)

# The folders each checked folder must not include from.
set(windows app result reports)
set(forbidden_platform content generators rules ${windows})
set(forbidden_content rules ${windows})
set(forbidden_generators rules ${windows})
set(forbidden_rules ${windows})
set(checked platform content generators rules)

# The top source folder a quoted or bracketed include names, or "" when it
# lies outside the project (Qt and system headers). A quoted include is looked
# for beside the including file first, as the compiler does, so "../app/x.h"
# and a bare "x.h" count too.
function(included_folder file quote header out)
  get_filename_component(dir "${file}" DIRECTORY)
  set(path "${SOURCE_DIR}/${header}")
  if(quote STREQUAL "\"" AND EXISTS "${dir}/${header}")
    set(path "${dir}/${header}")
  endif()
  cmake_path(NORMAL_PATH path)
  cmake_path(IS_PREFIX SOURCE_DIR "${path}" NORMALIZE inside)
  set(folder "")
  if(inside)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
    string(REGEX REPLACE "/.*" "" folder "${relative}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

set(violations 0)
set(include_count 0)
foreach(folder ${checked})
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.in")
  list(LENGTH files file_count)
  if(file_count EQUAL 0)
    message(FATAL_ERROR "no sources found in ${SOURCE_DIR}/${folder}: is SOURCE_DIR right?")
  endif()
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      math(EXPR include_count "${include_count} + 1")
      string(REGEX MATCH "include[ \t]*([\"<])([^\">]+)[\">]" _ "${line}")
      included_folder("${file}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" target)
      if(target IN_LIST forbidden_${folder})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        message(SEND_ERROR "${shown}: ${folder}/ must not include from ${target}/: ${line}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(include_count EQUAL 0)
  message(FATAL_ERROR "no include lines found: the check would pass on anything")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point up a layer")
endif()
message(STATUS "layers hold: ${include_count} includes in ${checked}, none from a layer above")
