#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a desktop as a screen-reader user has it: a virtual X
# server with openbox, a session bus and the accessibility bus; with
# --orca LOG, the Orca screen reader too, logging what it speaks to LOG.
# Usage: a11ysession.sh [--orca LOG] COMMAND [ARG...]
set -euo pipefail
if [[ -z ${A11Y_INSIDE_SESSION:-} ]]; then
  export A11Y_INSIDE_SESSION=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session -- bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
orca_log=""
if [[ ${1:-} == --orca ]]; then
  orca_log=$2
  shift 2
fi

source "$(dirname "$0")/atspibus.sh"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

start_accessibility_bus
pids+=("$bus_pid")
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

if [[ -n $orca_log ]]; then
  command -v orca >/dev/null || fail "orca is not installed (package orca)"
  prefs=$(mktemp -d)
  pids+=("")
  # Settings in memory and in an empty folder: no desktop is needed.
  GSETTINGS_BACKEND=memory orca --replace -u "$prefs" --debug-file "$orca_log" >"$prefs/orca.out" 2>&1 &
  pids[-1]=$!
  export ORCA_PID=${pids[-1]}
else
  # Without a screen reader nobody turns the toolkit's bridge on.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
"$@"
