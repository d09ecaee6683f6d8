#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lintian reads the machine-readable copyright file against the source tree
# only in a source package (each Files: pattern must match a file, each
# licence must have its text, no tabs...). The package is built by cpack, so
# there is no source package: this makes a throwaway one of the tracked files
# with packaging/copyright as debian/copyright and fails on any lintian tag
# about the copyright file or a licence. Skips (exit 77) without lintian or
# dpkg-source, or outside a git checkout.
# Usage: copyright.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in lintian dpkg-source; do
  if ! command -v $tool >/dev/null; then
    echo "SKIP: $tool is not installed (tools/install-deps test installs it)"
    exit 77
  fi
done
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: $source_dir is not a git checkout: its files cannot be told from build output"
  exit 77
fi

rm -rf "$work"
tree=$work/jestorama-0
mkdir -p "$tree"
# The files as they are in the work tree, uncommitted changes included.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [[ -f $f ]] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -x -C "$tree"

mkdir -p "$tree/debian/source"
cp "$source_dir/packaging/copyright" "$tree/debian/copyright"
echo "3.0 (native)" >"$tree/debian/source/format"
cat >"$tree/debian/control" <<'CONTROL'
Source: jestorama
Section: games
Priority: optional
Maintainer: The Jestorama team <team@jestorama.org>
Build-Depends: debhelper-compat (= 13)
Standards-Version: 4.6.2
Rules-Requires-Root: no

Package: jestorama
Architecture: any
Depends: ${misc:Depends}, ${shlibs:Depends}
Description: Humour wheel of jokes, riddles, puns and quotes
 Only made to let lintian read the copyright file against the source.
CONTROL
printf '#!/usr/bin/make -f\n%%:\n\tdh $@\n' >"$tree/debian/rules"
chmod +x "$tree/debian/rules"
cat >"$tree/debian/changelog" <<'CHANGELOG'
jestorama (0) unstable; urgency=medium

  * A throwaway source package for the copyright check.

 -- The Jestorama team <team@jestorama.org>  Sun, 13 Dec 2026 12:00:00 +0000
CHANGELOG
(cd "$work" && dpkg-source -b jestorama-0 >dpkg-source.log 2>&1) || { cat "$work/dpkg-source.log"; fail "dpkg-source"; }

report=$(lintian --display-info --pedantic "$work/jestorama_0.dsc" 2>&1 | grep -v 'running with root privileges' || true)
echo "$report"
if grep -E '^[EWIPX]: [^ ]+ source: [^ ]*(copyright|licen[cs]e|file-pattern|dep5)' <<<"$report"; then
  fail "lintian has a word on packaging/copyright (above)"
fi
echo "PASS: lintian reads packaging/copyright against the source tree without a word"
