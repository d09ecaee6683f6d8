# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The rule for the data key, shared by the configure step and its test: exactly
# 38 printable ASCII characters (0x20 to 0x7E), the same bytes in every code
# page. CMake measures strings in bytes, so the characters are checked first;
# after that, bytes and characters agree.
# Sets RESULT to what is wrong with KEY, or to the empty string.
function(jestorama_data_key_problem key result)
  if(NOT "${key}" MATCHES "^[ -~]*$")
    set(${result} "holds a character outside printable ASCII" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${key}" length)
  if(NOT length EQUAL 38)
    set(${result} "is ${length} characters long" PARENT_SCOPE)
    return()
  endif()
  set(${result} "" PARENT_SCOPE)
endfunction()
