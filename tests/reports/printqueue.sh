#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A real print queue for tst_printqueue: a print service of its own (cupsd
# with its own configuration, spool, logs and socket, beside whatever print
# service the machine runs) with a PDF printer queue (cups-pdf) that writes
# into a folder of its own; then the test program, told the queue, that
# folder and the service's page log in its environment.
# It starts a daemon as root and puts the PDF printer's configuration for its
# queue in /etc/cups for the run (the printer reads it only there): it runs
# only as root and when JESTORAMA_TEST_SYSTEM_INSTALL=1 (./test sets it), and
# is skipped otherwise, and where this machine cannot run the print service.
# Usage: printqueue.sh TEST_PROGRAM
set -euo pipefail
program=$1

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

if [[ $(id -u) -ne 0 || ${JESTORAMA_TEST_SYSTEM_INSTALL:-} != 1 ]]; then
  skip "starts a print service; runs as root with JESTORAMA_TEST_SYSTEM_INSTALL=1"
fi
PATH=$PATH:/usr/sbin:/sbin
command -v cupsd >/dev/null || skip "no cupsd here (Debian package cups)"
for tool in lpadmin lpstat cupsaccept cupsreject; do
  command -v $tool >/dev/null || skip "no $tool here (Debian package cups-client)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[[ -x /usr/lib/cups/backend/cups-pdf && -f $ppd ]] || skip "no PDF printer here (Debian package printer-driver-cups-pdf)"
getent passwd lp >/dev/null || skip "no user lp to run the print filters as"

dir=$(mktemp -d /tmp/jestorama-print.XXXXXX)
queue=jestorama-test-$$
printerconf=/etc/cups/cups-pdf-$queue.conf
cupsd_pid=
cleanup() {
  if [[ -n $cupsd_pid ]]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "$printerconf"
  rm -rf "$dir"
}
trap cleanup EXIT
# The print filters run as lp: they must reach the spool below this folder.
chmod 755 "$dir"
mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/state" "$dir/cache" "$dir/log" "$dir/out" "$dir/printer"

cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
StateDir $dir/state
CacheDir $dir/cache
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
EOF
# Only the socket, no network; anyone on this machine may print and manage
# the queue. The page log records each job's name and copies.
cat >"$dir/etc/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel info
WebInterface No
Browsing No
PageLogFormat %p|%j|%{job-name}|%{copies}|%{media}
DefaultPolicy open
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy open>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 1 150); do
  if ! kill -0 "$cupsd_pid" 2>/dev/null; then
    skip "cupsd does not run on this machine: $(cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -n 5)"
  fi
  [[ $(lpstat -r 2>/dev/null) == 'scheduler is running' ]] && break
  sleep 0.2
done
[[ $(lpstat -r 2>/dev/null) == 'scheduler is running' ]] || skip "cupsd did not answer on its socket within 30 s"

# The printer writes into the test's folder, names each file after its job's
# title, and labels only untitled jobs with their number.
cat >"$printerconf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/printer
Log $dir/log
LogType 3
Grp lp
Label 0
TitlePref 1
EOF
# cups-pdf writes one file per job and makes no copies of its own, as this
# PPD now says: the filters then put every copy into the PDF, where the test
# sees them. pdftocairo turns the pages into the printer's PostScript with the
# text kept as text.
(cat "$ppd"; echo '*cupsManualCopies: True') >"$dir/cups-pdf.ppd"
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$dir/cups-pdf.ppd" -o pdftops-renderer-default=pdftocairo \
  2> >(grep -v 'drivers are deprecated' >&2) || fail "lpadmin could not add the queue $queue"
echo "print queue $queue on $CUPS_SERVER"

status=0
JESTORAMA_PRINT_QUEUE=$queue JESTORAMA_PRINT_QUEUE_OUTPUT=$dir/out JESTORAMA_PRINT_QUEUE_LOG=$dir/log/page_log \
  "$program" || status=$?
if [[ $status -ne 0 ]]; then
  echo "--- the print service's log"
  tail -n 30 "$dir/log/error_log" || true
  echo "--- the PDF printer's log"
  tail -n 30 "$dir/log/cups-pdf-${queue}_log" || true
fi
exit $status
