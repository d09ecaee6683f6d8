#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with cpack into PACKAGE_DIR, lists its files,
# checks its control fields and layout, and runs lintian: no error or warning
# allowed.
# Usage: package.sh BUILD_DIR PACKAGE_DIR DESKTOP_ID PROGRAM_FOLDER DATA_FOLDER
set -euo pipefail
here=$(dirname "$0")
source "$here/layout.sh"
build=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack"; }
deb=$out/jestorama_${JESTORAMA_VERSION:?the build sets JESTORAMA_VERSION}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb") in $out: $(ls "$out")"

echo "--- files"
dpkg-deb -c "$deb"
echo "--- control"
dpkg-deb -f "$deb"
[[ $(dpkg-deb -f "$deb" Package) == jestorama ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$JESTORAMA_VERSION" ]] || fail "version"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
# From the libraries the programs link, and the fonts they ask for.
for package in libqt6widgets6 libqt6printsupport6 libc6 libdeflate0 qt6-qpa-plugins fonts-comic-neue fonts-noto-color-emoji \
               fonts-dejavu-core fonts-dejavu-extra; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
# Help opens the manual through the desktop's opener and a PDF viewer.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == "xdg-utils, evince | okular | mupdf | pdf-viewer" ]] ||
  fail "Recommends should name xdg-utils and a PDF viewer: '$recommends'"
# Everything belongs to root; nothing can be written by group or others.
if dpkg-deb -c "$deb" | awk '$2 != "root/root" || $1 ~ /^.....w|^........w/ { bad = 1; print } END { exit !bad }'; then
  fail "entries not owned by root or writable by others (above)"
fi

dpkg-deb -x "$deb" "$out/tree"
# Light enough for a small disk: at most 10 MB installed, as the package says
# and as the files on disk add up.
installed_kb=$(dpkg-deb -f "$deb" Installed-Size)
on_disk_kb=$(du -sk --apparent-size "$out/tree" | cut -f1)
echo "installed size: $installed_kb KB declared, $on_disk_kb KB unpacked"
(( installed_kb <= 10240 && on_disk_kb <= 10240 )) || fail "installed size over 10 MB"
check_layout "$out/tree/usr" "$3" "$4" "$5"
echo "PASS: package built, its files in their places"

echo "--- lintian"
status=0
report=$(lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" || true
[[ $status -eq 0 ]] && ! grep -q '^[EW]:' <<<"$report" || fail "lintian reports errors or warnings (above)"
# The copyright file is read by machines too: not even a hint about it or a
# licence in it.
if grep -E '^[EWIPX]: [^ ]+: [^ ]*(copyright|licen[cs]e)' <<<"$report"; then
  fail "lintian has a word on the copyright file (above)"
fi
echo "PASS: lintian reports no error or warning, and nothing on the copyright file"
