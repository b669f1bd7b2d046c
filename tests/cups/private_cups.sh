#!/usr/bin/env bash
# Prints through a CUPS scheduler of its own, started from a temporary folder and
# reached only through a socket in that folder, with cups-pdf as its one queue:
# the real program's printer runs the test binary given, which prints the sheets
# and reads them back from the PDF files the queue writes.
#
# cups-pdf reads its settings only from /etc/cups; the scheduler therefore runs
# in a mount namespace of its own in which the temporary folder stands in for
# /etc/cups, so that nothing outside that folder is read or written.
set -euo pipefail
test_binary=$1
skip() { echo "SKIP: $* - the printing through CUPS is not checked"; exit 77; }

cupsd=/usr/sbin/cupsd
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$cupsd" ] || skip "no CUPS scheduler (package cups-daemon)"
[ -x "$backend" ] && [ -f "$ppd" ] || skip "no cups-pdf (package printer-driver-cups-pdf)"
for tool in lpadmin lpstat cupsreject cupsaccept unshare; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
# cups-pdf runs only as root's backend, and a mount namespace needs root too.
[ "$(id -u)" -eq 0 ] || skip "a private scheduler with cups-pdf needs root"
unshare --mount --propagation private true 2>/dev/null || skip "no mount namespace here"

work=$(mktemp -d)
scheduler=
cleanup() {
  if [ -n "$scheduler" ]; then
    kill "$scheduler" 2>/dev/null || true
    wait "$scheduler" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# The scheduler's filters run as lp and must reach their files in here.
chmod 755 "$work"
mkdir -p "$work"/{etc/ppd,spool/tmp,cache,state,log,out,cups-pdf-spool,home}
chmod 1777 "$work/spool/tmp"
socket="$work/cups.sock"

cat >"$work/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel info
Browsing No
WebInterface No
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
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
Sandboxing Relaxed
CONF
cat >"$work/etc/cups-pdf.conf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work/log
Grp root
Label 2
CONF

unshare --mount --propagation private sh -c \
  'mount --bind "$1/etc" /etc/cups && exec "$2" -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
  sh "$work" "$cupsd" &
scheduler=$!

export CUPS_SERVER="$socket"
# Waits for the scheduler to answer, or for it to end.
until [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; do
  if ! kill -0 "$scheduler" 2>/dev/null; then
    cat "$work/log/error_log" 2>/dev/null || true
    skip "the private scheduler did not start"
  fi
  sleep 0.1
done

# The queue as Debian's cups-pdf package makes it on a system with US Letter as
# its paper, and the default printer.
queue=Minuskolonne-Test
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo \
  -o printer-is-shared=no -o PageSize=Letter 2>/dev/null
lpadmin -d "$queue"

export HOME="$work/home"
export MINUS_CUPS_QUEUE="$queue"
export MINUS_CUPS_OUTPUT="$work/out"
status=0
"$test_binary" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- scheduler log"
  cat "$work/log/error_log" 2>/dev/null || true
  cat "$work/log/cups-pdf"*_log 2>/dev/null || true
fi
exit "$status"
