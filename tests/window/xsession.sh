# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the window tests: run the calling script inside a virtual X
# server, and wait for the program's windows there.  Source it with the
# calling script's arguments: . xsession.sh "$@"
if [[ -z ${WINDOW_TEST_INSIDE_X:-} ]]; then
  export WINDOW_TEST_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
# A failure inside $(...) ends the caller as well.
shopt -s inherit_errexit

fail() { echo "FAIL: $*" >&2; exit 1; }

# Prints the id of a visible window of the program PID whose name matches
# PATTERN and which is none of the ids given after it; fails when the program
# ends first or after 30 s.  Usage: waitForWindow PID PATTERN [ID...]
waitForWindow() {
  local pid=$1 pattern=$2 window
  shift 2
  for _ in $(seq 1 150); do
    for window in $(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null || true); do
      [[ " $* " == *" $window "* ]] || { echo "$window"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing a window named '$pattern'"
    sleep 0.2
  done
  fail "no window named '$pattern' on the display within 30 s"
}

# The total the main window's caption ends with for a data folder: the sum of
# the count values (an unpacked source has 3 header lines; the count value is
# the number of entries + 4).  Usage: collectionTotal DATA_FOLDER DATA_TOOL
collectionTotal() {
  local total=0 lines f
  for f in "$1"/cat*.dat; do
    lines=$("$2" unpack "$f" | wc -l)
    total=$((total + lines - 3 + 4))
  done
  echo "$total"
}

# Waits for the main window of the program PID and checks that its caption
# ends with the total; prints the window's id.  The build gives the version
# in JESTORAMA_VERSION.  Usage: waitForMainWindow PID TOTAL
waitForMainWindow() {
  local window title version=${JESTORAMA_VERSION:?the build sets JESTORAMA_VERSION}
  window=$(waitForWindow "$1" "^Jestorama v${version//./\\.} \\([0-9]+\\)\$")
  title=$(xdotool getwindowname "$window")
  [[ $title == "Jestorama v$version ($2)" ]] || fail "caption '$title', expected total $2"
  echo "$window"
}

# Clicks at a point given in pixels from a window's top left corner.
# Usage: clickIn WINDOW X Y
clickIn() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}

# Clicks the main window's exit picture (240, 13560 twips: 16, 904 pixels;
# 67 x 100 large) and checks that the program PID, a child of this shell,
# ends with status 0.  Usage: exitByPicture PID MAIN_WINDOW
exitByPicture() {
  local status
  clickIn "$2" $((16 + 30)) $((904 + 50))
  for _ in $(seq 1 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$1" 2>/dev/null; then fail "the program is still running after the exit click"; fi
  wait "$1" && status=0 || status=$?
  [[ $status -eq 0 ]] || fail "the program ended with status $status"
}
