#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The toolkit's own options are plain words to the program. Under a virtual X
# server: "-platform offscreen" still shows the main window on the display, and
# "-reverse 1 2 3 4 5 6 7 8 9 /full" (eleven arguments, /full the eleventh)
# starts in kids mode, its mode label drawn exactly as after a plain start.
# Usage: arguments.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/xsession.sh" "$@"

# Starts the program with the given arguments, waits for its main window on
# the display and saves its mode label (lblVersion at 240, 240, 1005 x 225
# twips: 16, 16, 67 x 15 pixels) as $out/NAME.png; then ends it.
shootModeLabel() {
  local name=$1
  shift
  echo "start with '$*'"
  "$program" "$@" &
  local pid=$! window
  trap "kill $pid 2>/dev/null || true" EXIT
  window=$(waitForWindow $pid '^Jestorama v2\.50\.1 ')
  sleep 1 # let it paint
  import -window "$window" "$out/$name-window.png"
  convert "$out/$name-window.png" -crop 67x15+16+16 +repage "$out/$name.png"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  trap - EXIT
}

# How many pixels two pictures differ in.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

shootModeLabel kids
shootModeLabel adult /full
[[ $(differing "$out/kids.png" "$out/adult.png") -gt 0 ]] || fail "the mode label looks the same in both modes"

shootModeLabel platform -platform offscreen
shootModeLabel reverse -reverse 1 2 3 4 5 6 7 8 9 /full
for name in platform reverse; do
  d=$(differing "$out/kids.png" "$out/$name.png")
  [[ $d -eq 0 ]] || fail "$name: the mode label differs from kids mode in $d pixels"
done
echo "PASS: toolkit options are ignored words; eleven arguments leave kids mode"
