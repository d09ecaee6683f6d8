#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program on a Wayland desktop, as a user with no Qt platform of
# their own choice meets it: a headless weston with XWayland, QT_QPA_PLATFORM
# unset and the session marked Wayland. Qt's Wayland platform is installed, so
# the window shows on XWayland only when the program asks for X11 itself. It
# asks for the centred place, and a picked category's result window shows.
# The pick goes through AT-SPI: XWayland on a headless compositor has no seat,
# and a synthetic X click (XTEST) ends it.
# Usage: wayland.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${WAYLAND_INSIDE_SESSION:-} ]]; then
  export WAYLAND_INSIDE_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/shots.sh"
source "$here/atspibus.sh"
mkdir -p "$out"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
program_pid=""
bus_pid=""
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null || true
  [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

socket=jestorama-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --xwayland --width=1920 --height=1200 \
  --socket=$socket --idle-time=0 >"$out/weston.log" 2>&1 &
weston_pid=$!
display=""
for _ in $(seq 1 100); do
  display=$(grep -o 'xserver listening on display :[0-9]*' "$out/weston.log" | grep -o ':[0-9]*$' || true)
  [[ -n $display ]] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(tail -n 5 "$out/weston.log")"
  sleep 0.1
done
[[ -n $display ]] || fail "weston started no XWayland display"

start_accessibility_bus

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland DISPLAY=$display
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
start_program "$program"
# XWayland shows an X11 client only: the window is there, so X11 was chosen.
read -r _ _ w h < <(client "$main_window")
read -r sw sh < <(xdotool getdisplaygeometry)
((w == 1467 && h == 997)) || fail "the main window is ${w}x${h}, not 1467x997"
# Centred: the place the program asks for (the frame's top left corner)
# centres the window with a frame a few pixels wide and a title bar. Weston
# does not always grant an asked place (now and then it puts the window top
# left), so the request is what is checked.
read -r x y < <(xprop -id "$main_window" WM_NORMAL_HINTS | sed -n 's/.*user specified location: *\([0-9-]*\), *\([0-9-]*\).*/\1 \2/p')
[[ -n ${x:-} ]] || fail "the main window asked for no place"
echo "main window ${w}x${h}, asked for $x,$y on ${sw}x${sh}"
((x <= (sw - w) / 2 && x >= (sw - w) / 2 - 10)) || fail "not centred across: asked for x $x"
((y <= (sh - h) / 2 && y >= (sh - h) / 2 - 40)) || fail "not centred down: asked for y $y"

# A category, pressed as a screen reader presses it.
/usr/bin/python3 - "$here" <<'PY' || fail "could not press a category over AT-SPI"
import sys
sys.path.insert(0, sys.argv[1])
import atspi_check as reader
found = reader.find_program()
if not found:
    sys.exit("the program is not on the accessibility bus")
category = reader.named(found[1], "Fortune")
if category is None:
    sys.exit("no category named Fortune")
reader.press(category)
PY
result=""
for _ in $(seq 1 50); do
  for candidate in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [[ $candidate == "$main_window" ]] && continue
    read -r _ _ cw ch < <(client "$candidate")
    ((cw > 300 && ch > 300)) && { result=$candidate; break; }
  done
  [[ -n $result ]] && break
  sleep 0.2
done
[[ -n $result ]] || fail "no result window after a pick"
read -r rx ry rw rh < <(client "$result")
echo "result window ${rw}x${rh} at $rx,$ry"
# Weston's XWayland window manager puts an owned utility window where it
# likes (top left), whatever place the program asks for; desktops whose
# window manager honours the place put it over the wheel. Here: it shows,
# wholly on the screen.
((rx >= 0 && ry >= 0 && rx + rw <= sw && ry + rh <= sh)) || fail "the result window is not wholly on the screen"
import -window root "$out/wayland.png" 2>/dev/null || true
echo "PASS: on Wayland the program took XWayland, centred its window and showed a picked entry"
