# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Layers point down only: platform/ < content/, generators/ < rules/ < kit/
# < the windows, themselves in layers: about/ < result/ < reports/ < app/,
# the main window on top, which opens all the others. Fails when a file of a
# lower layer includes a header of a higher one, and when a window includes
# anything of another window but its public header, the window's intents.
# Run as: cmake -DSOURCE_DIR=... -P layers.cmake
cmake_minimum_required(VERSION 3.25)

# The folders each checked folder must not include from.
set(windows about result reports app)
set(forbidden_platform content generators rules kit ${windows})
set(forbidden_content rules kit ${windows})
set(forbidden_generators rules kit ${windows})
set(forbidden_rules kit ${windows})
set(forbidden_kit ${windows})
# A window includes only the windows below it: nothing includes the main
# window, and the About window none.
set(forbidden_about result reports app)
set(forbidden_result reports app)
set(forbidden_reports app)
# The asset maker draws from the kit's tables, never from a window.
set(forbidden_tools ${windows})
set(checked platform content generators rules kit tools ${windows})

# What one window may include of another: its public header (its intents)
# with the accessor that reaches it.
set(window_headers about/frmabout.h result/frmresult.h reports/frmprint.h reports/frmsearch.h)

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
  set(${out}_header "" PARENT_SCOPE)
  if(inside)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
    string(REGEX REPLACE "/.*" "" folder "${relative}")
    set(${out}_header "${relative}" PARENT_SCOPE)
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
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      if(target IN_LIST forbidden_${folder})
        message(SEND_ERROR "${shown}: ${folder}/ must not include from ${target}/: ${line}")
        math(EXPR violations "${violations} + 1")
      elseif(folder IN_LIST windows AND target IN_LIST windows AND NOT target STREQUAL folder
             AND NOT target_header IN_LIST window_headers)
        message(SEND_ERROR "${shown}: ${folder}/ may include only the public header of ${target}/: ${line}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(include_count EQUAL 0)
  message(FATAL_ERROR "no include lines found: the check would pass on anything")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point up a layer or into another window")
endif()
message(STATUS "layers hold: ${include_count} includes in ${checked}, none from a layer above or into another window")
