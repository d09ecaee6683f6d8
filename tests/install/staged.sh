#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with prefix /usr, checks that
# every file is in its place and that the desktop's validators accept the
# menu entry and the metadata.
# Usage: staged.sh BUILD_DIR DESKTOP_ID PROGRAM_FOLDER DATA_FOLDER
# (the last two relative to the prefix)
set -euo pipefail
here=$(dirname "$0")
source "$here/layout.sh"
build=$1
id=$2
programs=$3
datafolder=$4

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

check_layout "$usr" "$id" "$programs" "$datafolder"
echo "PASS: every file in its place"

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
echo "PASS: desktop entry and AppStream metadata validated"
