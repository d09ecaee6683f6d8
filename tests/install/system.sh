#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the package built by package.sh with apt-get, starts jestorama from
# an ordinary user's PATH under a virtual X server as that user (nobody),
# makes a report through the print dialog, removes the package with --purge
# and checks that nothing of it is left below /usr.
# This changes the system: it runs only as root and when
# JESTORAMA_TEST_SYSTEM_INSTALL=1 (./test sets it), and is skipped otherwise.
# Usage: system.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/layout.sh"
build=$1
deb=$2/jestorama_${JESTORAMA_VERSION:?the build sets JESTORAMA_VERSION}_$(dpkg --print-architecture).deb

if [[ $(id -u) -ne 0 || ${JESTORAMA_TEST_SYSTEM_INSTALL:-} != 1 ]]; then
  echo "SKIP: installs a package; runs as root with JESTORAMA_TEST_SYSTEM_INSTALL=1"
  exit 77
fi
[[ -f $deb ]] || fail "no package $deb"

# One package test at a time on this machine; apt waits for dpkg's own lock.
exec 9>/var/lock/jestorama-package-test.lock
flock 9
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -y -q -o DPkg::Lock::Timeout=600)
installed() { [[ $(dpkg-query -W -f='${Status}' jestorama 2>/dev/null) == *'ok installed' ]]; }
# A package left by an interrupted run would hide what this one installs.
if installed; then "${apt[@]}" remove --purge jestorama >/dev/null; fi
home=$(mktemp -d)
trap 'if installed; then "${apt[@]}" remove --purge jestorama >/dev/null; fi; rm -rf "$home"' EXIT

# Without the recommended opener and PDF viewer: the test is about this
# package, and they would pull in a desktop's worth of libraries.
"${apt[@]}" install --no-install-recommends "$deb" >/dev/null || fail "apt-get install $deb"
installed || fail "jestorama is not installed after apt-get install"
mapfile -t owned < <(dpkg-query -L jestorama)
echo "installed: ${#owned[@]} paths"

# An ordinary user: nobody, with a home of its own and Debian's user PATH.
# No print server, whatever printers this machine has: the print dialog then
# offers only a PDF file, and no job reaches a real queue.
chown nobody: "$home"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games LANG=C.UTF-8 JESTORAMA_VERSION="$JESTORAMA_VERSION" \
  CUPS_SERVER=/nonexistent/cups.sock \
  bash "$here/report.sh" "$build" || fail "the installed program (above)"

"${apt[@]}" remove --purge jestorama >/dev/null || fail "apt-get remove --purge jestorama"
! installed || fail "jestorama is still installed"
left=()
for path in "${owned[@]}" /usr/share/games/jestorama /usr/share/doc/jestorama; do
  # Shared folders such as /usr/share/man stay; the package's own must go.
  if [[ -d $path && ! -L $path && $path != */jestorama ]]; then continue; fi
  if [[ -e $path || -L $path ]]; then left+=("$path"); fi
done
while IFS= read -r path; do left+=("$path"); done < <(find /usr -path /usr/local -prune -o -iname '*jestorama*' -print)
[[ ${#left[@]} -eq 0 ]] || fail "left in /usr after the purge: ${left[*]}"
echo "PASS: installed, ran from PATH, wrote the report in the user's folder, removed without a trace in /usr"
