# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the real-window scripts (sourced): start the program, find its
# windows, their frames, and click at a point given in twips of the layout.
# Needs DISPLAY (desktop.sh) and xdotool, xprop, ImageMagick.

fail() { echo "FAIL: $*"; exit 1; }

# start_program PROGRAM [ARGS...]: sets program_pid and main_window.
start_program() {
  "$@" &
  program_pid=$!
  main_window=""
  for _ in $(seq 1 150); do
    main_window=$(xdotool search --onlyvisible --name '^Jestorama v' 2>/dev/null | head -n 1 || true)
    [[ -n $main_window ]] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.2
  done
  [[ -n $main_window ]] || fail "no main window within 30 s"
  sleep 1.5 # painted, framed and, if need be, put right
}

# wait_window NAME: the id of the visible window named exactly NAME.
wait_window() {
  local w=""
  for _ in $(seq 1 50); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [[ -n $w ]] && { sleep 0.5; echo "$w"; return; }
    sleep 0.2
  done
  fail "no window named '$1'"
}

# client WINDOW: "X Y WIDTH HEIGHT" of the window's client area, in screen
# pixels (xwininfo: xdotool counts a reparented window's offset twice).
client() {
  [[ -n $1 ]] || fail "no window given"
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                          /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# frame WINDOW: "X Y WIDTH HEIGHT" of the window with the frame the window manager drew.
frame() {
  local x y w h l r t b
  read -r x y w h < <(client "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# inside_screen WINDOW WHAT: the window's frame lies wholly on the screen.
inside_screen() {
  local x y w h sw sh
  read -r x y w h < <(frame "$1")
  read -r sw sh < <(xdotool getdisplaygeometry)
  echo "$2: frame ${w}x${h} at $x,$y on ${sw}x${sh}"
  ((x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) || fail "$2 is not wholly on the screen"
}

# click_twips WINDOW LEFT TOP ZOOM RATIO: clicks the client point at twips
# (LEFT, TOP) of the layout at zoom ZOOM, on a screen of RATIO device pixels a pixel.
click_twips() {
  local x y w h px py
  read -r x y w h < <(client "$1")
  px=$(awk -v t="$2" -v z="$4" -v r="$5" 'BEGIN { printf "%d", t * z / 15 * r }')
  py=$(awk -v t="$3" -v z="$4" -v r="$5" 'BEGIN { printf "%d", t * z / 15 * r }')
  xdotool mousemove --sync $((x + px)) $((y + py)) click 1
}

# wait_end: the program ended by itself, with status 0.
wait_end() {
  for _ in $(seq 1 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program is still running"
  local status=0
  wait "$program_pid" || status=$?
  [[ $status -eq 0 ]] || fail "the program ended with status $status"
}
