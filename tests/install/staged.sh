#!/usr/bin/env bash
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

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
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
