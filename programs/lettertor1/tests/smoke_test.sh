#!/usr/bin/env bash
# Starts the staged program offscreen with an empty data folder, waits for its first painted
# frame, ends it with SIGTERM and expects a clean exit within a few seconds.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'kill -KILL "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
# TMPDIR also holds the single-instance socket: a program open elsewhere is no first instance here.
export XDG_DATA_HOME="$tmp/data" TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen KQ_BENCH_FIRSTPAINT=1
mkdir -p "$XDG_DATA_HOME"
cd "$tmp"   # not the program folder: the program must find its pictures itself
"$exe" >"$tmp/out" 2>"$tmp/err" &
pid=$!
for _ in $(seq 100); do
  grep -q firstpaint "$tmp/out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q firstpaint "$tmp/out"; then
  echo "no first frame painted"; cat "$tmp/err"; exit 1
fi
if [ ! -f "$XDG_DATA_HOME/KQ Software/Komplettbox/Wortgarten/options.ini" ]; then
  echo "no option file copied into the data folder"; exit 1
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
echo "started, painted and ended cleanly"
