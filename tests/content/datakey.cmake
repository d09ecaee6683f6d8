# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The data key rule over a table of keys. Run as: cmake -DSOURCE_DIR=... -P datakey.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/content/datakey.cmake)

string(ASCII 9 tab)
string(ASCII 10 lf)
string(ASCII 31 unit_separator)
string(ASCII 127 del)
string(REPEAT "k" 37 k37)
string(REPEAT "k" 36 k36)

set(failures 0)
# ROW NAME EXPECTED KEY: EXPECTED is the problem the rule must report, or "ok".
function(row name expected key)
  jestorama_data_key_problem("${key}" problem)
  if(problem STREQUAL "")
    set(problem "ok")
  endif()
  if(NOT problem STREQUAL expected)
    message(SEND_ERROR "${name}: expected '${expected}', got '${problem}'")
  endif()
endfunction()

set(outside "holds a character outside printable ASCII")
row("the team's key" "ok" "Laugh lines kept under lock & key 1998")
row("first and last printable characters" "ok" " ${k36}~")
row("quotes, backslash, semicolon, dollar" "ok" [=["\;${}#kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk]=])
row("37 characters" "is 37 characters long" "${k37}")
row("39 characters" "is 39 characters long" "${k37}kk")
row("empty" "is 0 characters long" "")
row("37 and an accented letter (38 bytes)" "${outside}" "${k37}é")
row("36 and an accented letter (37 bytes)" "${outside}" "${k36}é")
row("37 and a tab" "${outside}" "${k37}${tab}")
row("line feed inside" "${outside}" "kkkkk${lf}${k36}")
row("37 and 0x1F" "${outside}" "${k37}${unit_separator}")
row("37 and DEL" "${outside}" "${k37}${del}")
