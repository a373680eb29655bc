#!/usr/bin/env bash
# Two staged launchers started at the same instant, offscreen, on one account and one data
# folder: one stays and shows its window, the other hands over and ends. Started in two login
# sessions (two displays) of the same account, both stay.
# Usage: twin_start_test.sh LAUNCHER
set -u
exe="$1"
tmp="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen KQ_BENCH_FIRSTPAINT=1
mkdir -p "$XDG_DATA_HOME"
source "$(dirname "${BASH_SOURCE[0]}")/../../platform/testkit/waits.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../platform/testkit/ownsession.sh"
# A home of its own and no sound server: the launcher leaves the user's home alone.
quiet_home "$tmp"
# Killed (a time-out), the test leaves neither a launcher nor its folder.
watch_over "$tmp"
painted() { grep -qs firstpaint "$tmp/out$1"; }
ended() { ! running "$1"; }

# twins DISPLAY-A DISPLAY-B: starts both at once; sets a and b to their pids.
twins() {
  DISPLAY="$1" "$exe" >"$tmp/outa" 2>&1 &
  a=$!
  DISPLAY="$2" "$exe" >"$tmp/outb" 2>&1 &
  b=$!
  pids+=("$a" "$b")
}
stop() {
  kill -TERM "$1" 2>/dev/null
  wait_until 5 ended "$1" || { echo "launcher $1 did not end on SIGTERM"; exit 1; }
  wait "$1" 2>/dev/null
}

for round in 1 2 3; do
  twins :41 :41
  wait_until 10 eval 'ended $a || ended $b' || { echo "round $round: both launchers stay"; exit 1; }
  if ended "$a"; then gone=$a; stays=$b; s=b; else gone=$b; stays=$a; s=a; fi
  wait "$gone"
  rc=$?
  [ "$rc" -eq 0 ] || { echo "round $round: the second launcher ended with code $rc"; exit 1; }
  wait_until 10 painted "$s" || { echo "round $round: the first launcher shows no window"; exit 1; }
  running "$stays" || { echo "round $round: the first launcher ended"; exit 1; }
  stop "$stays"
done
echo "ok: of two launchers started at once one stays"

twins :41 :42
wait_until 10 eval 'painted a && painted b' || { echo "two sessions: not both launchers show a window"; exit 1; }
running "$a" && running "$b" || { echo "two sessions: a launcher ended"; exit 1; }
stop "$a"
stop "$b"
echo "ok: in two login sessions both launchers stay"
