#!/usr/bin/env bash
# Smoke test of a staged program: starts it offscreen with an empty data folder from another
# folder, waits for its first painted frame, checks that it made a file of the data folder,
# optionally starts it a second time (that one must hand over and end at once), then ends it
# with SIGTERM and expects a clean exit that leaves no temporary file behind; then starts and
# ends it once more under a file size limit of nothing.
# Usage: smoke_test.sh EXE DATAFILE [--second ARG] [ARG...]
#   DATAFILE is relative to "KQ Software/Komplettbox" in the data folder; "-" for a program
#   that keeps nothing there: the data folder must stay empty.
set -u
exe="$1"; datafile="$2"; shift 2
second=""
if [ "${1:-}" = "--second" ]; then second="$2"; shift 2; fi
tmp="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
# TMPDIR also holds the single-instance lock: a program open elsewhere is no first instance here.
export XDG_DATA_HOME="$tmp/data" TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen KQ_BENCH_FIRSTPAINT=1
source "$(dirname "${BASH_SOURCE[0]}")/waits.sh"
# A home of its own and no sound server: the program leaves the user's home alone.
source "$(dirname "${BASH_SOURCE[0]}")/ownsession.sh"
quiet_home "$tmp"
# Killed (a time-out), the test leaves neither the program nor its folder.
watch_over "$tmp"
mkdir -p "$XDG_DATA_HOME"
cd "$tmp"   # not the program folder: the program must find its files itself
"$exe" "$@" >"$tmp/out" 2>"$tmp/err" &
pid=$!
for _ in $(seq 100); do
  grep -q firstpaint "$tmp/out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q firstpaint "$tmp/out"; then
  echo "no first frame painted"; cat "$tmp/err"; exit 1
fi
if [ "$datafile" = "-" ]; then
  [ -z "$(ls -A "$XDG_DATA_HOME")" ] || { echo "the data folder is not empty"; exit 1; }
else
  [ -f "$XDG_DATA_HOME/KQ Software/Komplettbox/$datafile" ] || { echo "$datafile not made"; exit 1; }
fi

if [ -n "$second" ]; then
  timeout 10 "$exe" "$second" >"$tmp/out2" 2>"$tmp/err2"
  rc=$?
  [ "$rc" -eq 0 ] || { echo "second instance: exit code $rc"; cat "$tmp/err2"; exit 1; }
  if grep -q firstpaint "$tmp/out2"; then
    echo "the second instance showed a window"; exit 1
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the first instance ended"; exit 1; }
fi

kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "still running 5 s after SIGTERM"; exit 1
fi
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; cat "$tmp/err"; exit 1; }
# Temporary files of the program go with it.
left="$(find "$tmp" -maxdepth 1 -name 'KQS*.tmp')"
[ -z "$left" ] || { echo "temporary files left: $left"; exit 1; }

# A file size limit of nothing (a login script's ulimit -f), the program's output going to files
# as a desktop session sends it to one, and the limit's signal as it comes: every write fails as
# on a full disk, and the program starts (its single-instance socket is there) and ends on
# SIGTERM as usual, killed by nothing.
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME"
env --default-signal=XFSZ prlimit --fsize=0 -- "$exe" "$@" >"$tmp/out3" 2>"$tmp/err3" &
pid=$!
for _ in $(seq 100); do
  listens "$pid" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "under a file size limit, the program ended by itself with code $?"; exit 1
fi
listens "$pid" ||
  { echo "under a file size limit, the program made no single-instance socket"; exit 1; }
kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "under a file size limit: still running 5 s after SIGTERM"; exit 1; }
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { echo "under a file size limit: exit code $rc"; exit 1; }
echo "started, painted and ended cleanly, also under a file size limit"
