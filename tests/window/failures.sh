#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A damaged data file as a user meets it: the built program, copied with its
# data into a folder of its own where cat7.dat is cut short, shows the
# corruption message under a virtual X server; after OK it ends, and its exit
# status (1) tells the launcher that it ended on a failure.
# Usage: failures.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2

. "$(dirname "$0")/xsession.sh" "$@"

app=$out/app
rm -rf "$app"
mkdir -p "$app"
cp "$program" "$app/"
cp -r "$(dirname "$program")/data" "$app/"
truncate -s 40 "$app/data/cat7.dat"

"$app/jestorama" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# The message box comes before the main window: only it bears the bare title.
box=$(waitForWindow $pid '^Jestorama$')
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
if kill -0 $pid 2>/dev/null; then fail "the program is still running after OK on the corruption message"; fi
trap - EXIT
wait $pid && status=0 || status=$?
echo "exit status after the corruption message: $status"
[[ $status -eq 1 ]] || fail "the program ended with status $status, expected 1"
echo "PASS: a damaged data file ends the program with exit status 1"
