#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program under a virtual X server, waits for the main window,
# checks a screenshot of it, closes it with the exit picture and checks that
# the process ended.  Usage: smoke.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/xsession.sh" "$@"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
folder=$(dirname "$program")
window=$(waitForMainWindow $pid "$(collectionTotal "$folder/data" "$folder/jestorama-data")")
sleep 1 # let it paint
echo "caption: $(xdotool getwindowname "$window")"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "main window $WIDTH x $HEIGHT at $X,$Y"
[[ $WIDTH -eq 1467 && $HEIGHT -eq 997 ]] || fail "window is $WIDTH x $HEIGHT, expected 1467 x 997"
# Centred on the 1600 x 1200 screen (no window manager: no frame).
[[ $X -eq 66 && $Y -eq 101 ]] || fail "window at $X,$Y, expected the centre 66,101"

shot=$out/main-window.png
import -window "$window" "$shot"
read -r w h colours sd < <(convert "$shot" -format '%w %h %k %[fx:standard_deviation]\n' info:)
echo "screenshot $w x $h, $colours colours, deviation $sd"
[[ $w -eq 1467 && $h -eq 997 ]] || fail "screenshot size $w x $h"
# The wheel is a colourful picture: thousands of colours, far from uniform.
(( colours > 1000 )) || fail "only $colours colours: the wheel is not drawn"
awk -v sd="$sd" 'BEGIN { exit !(sd > 0.1) }' || fail "screenshot nearly uniform (deviation $sd)"

exitByPicture $pid "$window"
trap - EXIT
echo "PASS: window shown, screenshot checked, program ended by the exit picture"
