# Shared by the window tests: run the calling script inside a virtual X
# server, and wait for the program's main window there.  Source it with the
# calling script's arguments: . xsession.sh "$@"
if [[ -z ${WINDOW_TEST_INSIDE_X:-} ]]; then
  export WINDOW_TEST_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

# Prints the id of the visible window whose name matches PATTERN once the
# program PID shows it; fails when the program ends first or after 30 s.
waitForWindow() {
  local pid=$1 pattern=$2 window=""
  for _ in $(seq 1 150); do
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.2
  done
  [[ -n $window ]] || fail "no main window on the display within 30 s"
  echo "$window"
}
