# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What an install holds below its prefix, for the install and package tests;
# sourced.
declare -F fail >/dev/null || fail() { echo "FAIL: $*" >&2; exit 1; }

# Usage: check_layout PREFIX_DIR DESKTOP_ID PROGRAM_FOLDER DATA_FOLDER
# (the last two relative to the prefix)
check_layout() {
  local usr=$1 id=$2 data=$1/$4 size page warnings
  for program in jestorama jestorama-data; do
    [[ -x $usr/$3/$program ]] || fail "no program $3/$program"
  done
  [[ $(ls "$data/data" | grep -c '^cat[0-9]*\.dat$') -eq 33 ]] || fail "not 33 data files in $data/data"
  [[ -f $data/images/wheel.bmp ]] || fail "no pictures in $data/images"
  [[ -f "$data/Jestorama Operator Manual.pdf" ]] || fail "no operator manual in $data"
  for size in 16 24 32 48 64 128 256; do
    local icon=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f $icon ]] || fail "no icon of $size pixels"
    [[ $(identify -format '%m %w %h' "$icon") == "PNG $size $size" ]] || fail "icon $icon is not a $size pixel PNG"
  done
  [[ -f $usr/share/applications/$id.desktop ]] || fail "no desktop entry"
  [[ -f $usr/share/metainfo/$id.metainfo.xml ]] || fail "no AppStream metadata"
  [[ -f $usr/share/doc/jestorama/copyright ]] || fail "no copyright file"
  [[ -f $usr/share/doc/jestorama/changelog.gz ]] || fail "no changelog"
  for page in jestorama jestorama-data; do
    local file=$usr/share/man/man6/$page.6.gz
    [[ -f $file ]] || fail "no manual page $page(6)"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "manual page $page(6): $warnings"
    [[ $(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null) == *$'\nNAME\n'* ]] || fail "manual page $page(6) shows no NAME"
  done
}
