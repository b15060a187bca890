#!/usr/bin/env bash
# Starts a print scheduler of our own (not the system's) with one PDF queue, for the test that
# prints a worksheet and its answer key through the program's own print path. Source it:
#   source scripts/cups-pdf-queue.sh [folder]
# It exports CUPS_SERVER (the scheduler's socket), TV_CUPS_PDF_QUEUE (the queue's name) and
# TV_CUPS_PDF_DIR (where the queue writes its PDF files). Needs root (the PDF backend runs
# as root) and the cups and printer-driver-cups-pdf packages; without them it says so and
# exports nothing, and the test skips.
tv_cups_start() {
  local dir=${1:-/tmp/tv-cups}
  local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  if [ "$(id -u)" -ne 0 ] || ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null ||
     [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ ! -f "$ppd" ]; then
    echo "cups-pdf-queue: no scheduler started (needs root, cups and printer-driver-cups-pdf)"
    return 0
  fi
  if [ -f "$dir/cupsd.pid" ] && kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
    kill "$(cat "$dir/cupsd.pid")" 2>/dev/null; sleep 1
  fi
  rm -rf "$dir"
  mkdir -p "$dir"/{spool/tmp,cache,state,log,pdf,conf/ppd}
  chmod 0755 "$dir" "$dir/pdf"
  cat >"$dir/conf/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
  cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Group lp
SystemGroup root
CONF
  # In the foreground of a background shell, so that its process number is known.
  cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  export CUPS_SERVER="$dir/cups.sock"
  local i
  for i in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.2; done
  if ! lpstat -r >/dev/null 2>&1; then
    echo "cups-pdf-queue: cupsd did not start: $(tail -3 "$dir/log/error_log" "$dir/log/cupsd.out" 2>/dev/null)"
    unset CUPS_SERVER
    return 0
  fi
  if ! lpadmin -p TallyvalePDF -E -v "cups-pdf:/" -P "$ppd" 2>"$dir/log/lpadmin"; then
    echo "cups-pdf-queue: the PDF queue could not be added: $(cat "$dir/log/lpadmin")"
    unset CUPS_SERVER
    return 0
  fi
  export TV_CUPS_PDF_QUEUE=TallyvalePDF
  # The PDF backend writes into the PDF folder of the home of the user who printed.
  export TV_CUPS_PDF_DIR="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
  echo "cups-pdf-queue: scheduler at $CUPS_SERVER, queue $TV_CUPS_PDF_QUEUE writing to $TV_CUPS_PDF_DIR"
}
tv_cups_start "$@"
