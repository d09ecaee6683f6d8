#!/usr/bin/env bash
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
window=$(waitForWindow $pid '^Jestorama v2\.50\.1 \([0-9]+\)$')
sleep 1 # let it paint

# The caption's total is the sum of the count values in the data folder
# (an unpacked source has 3 header lines; the count value is entries + 4).
folder=$(dirname "$program")
expected=0
for f in "$folder"/data/cat*.dat; do
  lines=$("$folder/jestorama-data" unpack "$f" | wc -l)
  expected=$((expected + lines - 3 + 4))
done
title=$(xdotool getwindowname "$window")
[[ $title == "Jestorama v2.50.1 ($expected)" ]] || fail "caption '$title', expected total $expected"
echo "caption: $title"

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

# Click the exit picture (240, 13560 twips: 16, 904 pixels; 67 x 100 large).
xdotool mousemove --sync $((X + 16 + 30)) $((Y + 904 + 50)) click 1
for _ in $(seq 1 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
if kill -0 $pid 2>/dev/null; then fail "the program is still running after the exit click"; fi
wait $pid && status=0 || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "PASS: window shown, screenshot checked, program ended by the exit picture"
