#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary DESTDIR with prefix /usr, checks that
# every file is in its place and that the desktop's validators accept the
# menu entry and the metadata, then moves the tree elsewhere and starts the
# program through a link from a third folder: it must find its data.
# Usage: staged.sh BUILD_DIR DESKTOP_ID PROGRAM_FOLDER DATA_FOLDER
# (the last two relative to the prefix)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
id=$2
programs=$3
datafolder=$4
. "$here/../window/xsession.sh" "$@"
source "$here/layout.sh"

stage=$(mktemp -d)
pid=""
trap 'if [[ -n $pid ]]; then kill $pid 2>/dev/null || true; fi; rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

check_layout "$usr" "$id" "$programs" "$datafolder"
echo "PASS: every file in its place"

# Both validators exit 0 on warnings and hints: any line they print fails.
report=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate: $report"
# The pedantic level adds hints (P:) to errors, warnings and infos; a hint is
# shown, anything stronger fails.
status=0
report=$(appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1) || status=$?
echo "$report"
[[ $status -eq 0 ]] && ! grep -q '^[EWIP]:' <<<"$report" || fail "appstreamcli validate --pedantic (above)"
# What a software centre shows as the licence, and how it finds the program.
metainfo=$usr/share/metainfo/$id.metainfo.xml
for element in "<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>" \
               "<metadata_license>CC0-1.0</metadata_license>" \
               "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
               "<binary>jestorama</binary>" "<binary>jestorama-data</binary>"; do
  grep -qF "$element" "$metainfo" || fail "AppStream metadata lacks $element"
done
grep -qx 'StartupWMClass=jestorama' "$usr/share/applications/$id.desktop" || fail "desktop entry lacks StartupWMClass"
echo "PASS: desktop entry and AppStream metadata validated"

# The tree runs wherever it lies: moved, and started through a link.
mv "$usr" "$stage/moved"
mkdir "$stage/elsewhere"
ln -s "$stage/moved/$programs/jestorama" "$stage/elsewhere/jestorama"
cd "$stage/elsewhere"
./jestorama &
pid=$!
window=$(waitForMainWindow $pid "$(collectionTotal "$build/data" "$build/jestorama-data")")
echo "caption: $(xdotool getwindowname "$window")"
exitByPicture $pid "$window"
echo "PASS: the moved tree, started through a link, found its data"
