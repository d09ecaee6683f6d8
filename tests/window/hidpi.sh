#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures on a screen of two device pixels a pixel are as sharp as text: the
# program on a 3840x2160 screen with QT_SCALE_FACTOR=2 against the same
# program on a 1920x1080 screen, whose screenshot is then blown up to the
# same size. The wheel and a category picture must show more fine detail (the
# mean absolute Laplacian) at 200 % than the plain pictures blown up.
# Usage: hidpi.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

if [[ -z ${HIDPI_INSIDE_DESKTOP:-} ]]; then
  export HIDPI_INSIDE_DESKTOP=1
  HIDPI_RATIO=1 bash "$here/desktop.sh" 1920x1080 bash "$0" "$@"
  HIDPI_RATIO=2 QT_SCALE_FACTOR=2 bash "$here/desktop.sh" 3840x2160 bash "$0" "$@"
  source "$here/shots.sh"
  # Fine detail: the mean absolute Laplacian of the grey values, in [0, 1].
  detail() { convert "$1" -colorspace gray -morphology Convolve Laplacian:0 -evaluate abs 0 -format '%[fx:mean]' info:; }
  for part in wheel picture; do
    convert "$out/$part-1.png" -filter Triangle -resize 200% "$out/$part-1-blown.png"
    sharp=$(detail "$out/$part-2.png")
    blown=$(detail "$out/$part-1-blown.png")
    echo "$part: detail at 200 % $sharp, plain picture blown up $blown"
    awk -v a="$sharp" -v b="$blown" 'BEGIN { exit !(a > 1.25 * b) }' || fail "the $part at 200 % is not sharper"
  done
  echo "PASS: the wheel and the category pictures are sharp at 200 %"
  exit 0
fi

source "$here/shots.sh"
ratio=$HIDPI_RATIO
start_program "$program"
trap 'kill $program_pid 2>/dev/null || true' EXIT
read -r x y width height < <(client "$main_window")
zoom=$(awk -v w="$width" -v r="$ratio" 'BEGIN { printf "%.4f", w / r / 1467 }')
echo "at ${ratio}x: client ${width}x${height} device pixels, zoom $zoom"
[[ $zoom == 1.0000 ]] || fail "the test expects zoom 1 on both screens"

# Category 19, clicked where it lies: its pictures come up in the result window.
click_twips "$main_window" $((3840 + 890)) $((7080 + 600)) "$zoom" "$ratio"
sleep 1
import -window root "$out/screen-$ratio.png"
# A part of the wheel with names on it, and the left category picture of the
# result window (6700, 4850 twips from the main window's frame; 60, 60 in it).
read -r fx fy _ _ < <(frame "$main_window")
crop() { # crop NAME LEFT TOP WIDTH HEIGHT (device pixels of the 1x layout times ratio)
  convert "$out/screen-$ratio.png" -crop "$(($4 * ratio))x$(($5 * ratio))+$(($2 * ratio + x))+$(($3 * ratio + y))" +repage \
    "$out/$1-$ratio.png"
}
crop wheel 600 60 300 260
offset_x=$(( (fx - x) / ratio + 6700 / 15 + 4 ))
offset_y=$(( (fy - y) / ratio + 4850 / 15 + 4 ))
crop picture "$offset_x" "$offset_y" 62 56
click_twips "$main_window" $((240 + 500)) $((13560 + 750)) "$zoom" "$ratio"
wait_end
trap - EXIT
