#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program on a small screen under a window manager, as a new user
# meets it: the main window and the About window lie wholly on the screen
# with their title bars, and the exit picture, clicked where it is drawn at
# the chosen zoom, ends the program. Leaves a screenshot of each step.
# Usage: fit.sh PROGRAM OUTPUT_DIR SCREEN   (SCREEN as 1366x768; runs itself under desktop.sh)
set -euo pipefail
program=$1
out=$2
screen=$3
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${FIT_INSIDE_DESKTOP:-} ]]; then
  export FIT_INSIDE_DESKTOP=1
  exec bash "$here/desktop.sh" "$screen" bash "$0" "$@"
fi
source "$here/shots.sh"
mkdir -p "$out"

start_program "$program"
trap 'kill $program_pid 2>/dev/null || true' EXIT
inside_screen "$main_window" "main window"
read -r _ _ width height < <(client "$main_window")
zoom=$(awk -v w="$width" 'BEGIN { printf "%.4f", w / 1467 }')
echo "client ${width}x${height}: zoom $zoom"
import -window root "$out/main-$screen.png"

# The title in the middle of the wheel opens the About window.
click_twips "$main_window" $((9120 + 950)) $((7800 + 480)) "$zoom" 1
about=$(wait_window About)
inside_screen "$about" "About window"
import -window root "$out/about-$screen.png"

# A category label, clicked where it lies, shows the result window over the wheel.
click_twips "$main_window" $((3840 + 890)) $((7080 + 600)) "$zoom" 1
sleep 1
import -window root "$out/result-$screen.png"

click_twips "$main_window" $((240 + 500)) $((13560 + 750)) "$zoom" 1
wait_end
trap - EXIT
echo "PASS: on ${screen} the windows fit and the exit picture ends the program"
