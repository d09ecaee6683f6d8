#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program under a virtual X server with a session bus and the
# accessibility bus, as a screen reader finds it on a desktop, and runs the
# AT-SPI checks of atspi_check.py against it.
# Usage: atspi.sh PROGRAM SOURCE_DIR [atspi_check.py options, e.g. --print-tree]
set -euo pipefail
program=$1
source_dir=$2
shift 2

if [[ -z ${ATSPI_INSIDE_SESSION:-} ]]; then
  export ATSPI_INSIDE_SESSION=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session -- bash "$0" "$program" "$source_dir" "$@"
fi
unset QT_QPA_PLATFORM
# A screen reader turns the bridge on through the bus; nobody does here.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

fail() { echo "FAIL: $*"; exit 1; }

source "$(dirname "$0")/atspibus.sh"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

start_accessibility_bus
pids+=("$bus_pid")

"$program" &
pids+=($!)

/usr/bin/python3 "$(dirname "$0")/atspi_check.py" --source "$source_dir" "$@"
