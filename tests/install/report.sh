#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by system.sh as an ordinary user: starts the installed jestorama from
# PATH, ticks All in the report dialog, prints to a PDF file through the print
# dialog and checks that the report landed in the user's data folder.
# Usage: report.sh BUILD_DIR (whose collection the caption's total must show)
set -euo pipefail
build=$1
. "$(dirname "$0")/../window/xsession.sh" "$@"
total=$(collectionTotal "$build/data" "$build/jestorama-data")

program=$(command -v jestorama) || fail "jestorama is not on PATH ($PATH)"
echo "jestorama from PATH: $program"
cd "$HOME"
jestorama &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(waitForMainWindow $pid "$total")
echo "caption: $(xdotool getwindowname "$window")"

# The print picture: 18840, 14040 twips, 960 large (1256, 936 pixels, 64 large).
clickIn "$window" $((1256 + 32)) $((936 + 32))
dialog=$(waitForWindow $pid '^Print$')
# "All" at 1995, 8300 twips (133, 553 pixels), then Print at 1575, 8660 twips
# (105, 577 pixels, 57 x 17 large).
clickIn "$dialog" $((133 + 8)) $((553 + 8))
clickIn "$dialog" $((105 + 28)) $((577 + 8))
# The system's print dialog, also named Print; without printers it prints to
# a PDF file in the home folder, named after the job, which Enter accepts.
waitForWindow $pid '^Print$' "$dialog" >/dev/null
sleep 0.5
xdotool key Return
waitForWindow $pid '^Jestorama$' >/dev/null

report=$HOME/.local/share/Jestorama/Tada.txt
[[ -f $report ]] || fail "no report at $report: $(find "$HOME" -type f)"
[[ $(head -n 1 "$report") == $'Jestorama Report\r' ]] || fail "the report does not start with its title line"
echo "report: $report, $(wc -l <"$report") lines"
printed="$HOME/Jestorama Report.pdf"
[[ -f $printed ]] || fail "nothing printed: $(find "$HOME" -type f)"
[[ $(pdftotext -l 1 "$printed" - | head -n 1) == 'Jestorama Report' ]] || fail "the printout does not start with the title line"
echo "printed: $printed"
xdotool key Return # the message
exitByPicture $pid "$window"
trap - EXIT
