#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual screen of a given size with a real window
# manager (openbox), as a user's desktop would be: windows get frames and
# title bars, and the screen's size is what the program sees.
# Usage: desktop.sh WIDTHxHEIGHT COMMAND [ARGS...]
# The command sees DISPLAY; QT_QPA_PLATFORM is cleared so Qt uses the X server.
# The exit status is the command's.
set -euo pipefail
size=$1
shift
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "usage: desktop.sh WIDTHxHEIGHT COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number of our own. Xvfb's -displayfd would pick one, but
# leaves no lock file, so two servers started that way can take the same
# number and end each other; a number given explicitly is locked. Should
# another server take the same number first, this one fails and the next
# number is tried.
display=""
for try in $(seq 1 40); do
  n=$((200 + (RANDOM % 600)))
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [[ -S /tmp/.X11-unix/X$n ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$xvfb_pid" 2>/dev/null && [[ -S /tmp/.X11-unix/X$n ]]; then
    display=:$n
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[[ -n $display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=$display

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# Openbox is managing once it has announced itself on the root window.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }
  sleep 0.05
done

unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
status=0
"$@" || status=$?
exit $status
