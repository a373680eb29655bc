#!/usr/bin/env bash
# Starts the staged launcher offscreen with an empty data folder, waits for its first painted
# frame, starts it a second time (that one must hand over and end at once), then ends the
# first with SIGTERM and expects a clean exit.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'kill -KILL "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen KQ_BENCH_FIRSTPAINT=1
# The user's reading options: the launcher reads them, whatever the stage delivers.
mkdir -p "$XDG_DATA_HOME/KQ Software/Komplettbox/Wortgarten"
printf ' 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n' \
  >"$XDG_DATA_HOME/KQ Software/Komplettbox/Wortgarten/options.ini"
cd "$tmp"   # not the program folder: the launcher must find its own files
"$exe" 3 >"$tmp/out" 2>"$tmp/err" &
pid=$!
for _ in $(seq 100); do
  grep -q firstpaint "$tmp/out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q firstpaint "$tmp/out"; then
  echo "no first frame painted"; cat "$tmp/err"; exit 1
fi
for f in "Zahlgarten/options.ini" "Zahlgarten/options.bak"; do
  [ -f "$XDG_DATA_HOME/KQ Software/Komplettbox/$f" ] || { echo "$f not copied"; exit 1; }
done

timeout 10 "$exe" 1 >"$tmp/out2" 2>"$tmp/err2"
rc=$?
[ "$rc" -eq 0 ] || { echo "second instance: exit code $rc"; cat "$tmp/err2"; exit 1; }
if grep -q firstpaint "$tmp/out2"; then
  echo "the second instance showed a window"; exit 1
fi
kill -0 "$pid" 2>/dev/null || { echo "the first instance ended"; exit 1; }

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
echo "started, painted, refused a second instance and ended cleanly"
