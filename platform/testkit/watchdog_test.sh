#!/usr/bin/env bash
# The test kit's watchdog (watch_over of ownsession.sh), over a stand-in for a desktop test:
#  - killed with SIGKILL together with its X server (a time-out kills the whole tree), the
#    stand-in leaves, a few seconds later, nothing running of what it started (a program, a
#    wrapper shell, a process group whose process dropped its environment, as a service a bus
#    starts may), and neither its folder nor the socket of its X server;
#  - once a stand-in that goes on has removed its folder (a test that ended and cleaned up by
#    itself), the watchdog leaves, and ends nothing.
set -u
testkit="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$testkit/waits.sh"
source "$testkit/ownsession.sh"
tmp="$(mktemp -d)"
session=""
cleanup() {
  exec 2>/dev/null
  [ -z "$session" ] || kill -KILL "$session"
  wait
  rm -rf "$tmp"
}
trap cleanup EXIT
# Killed, this test leaves its folder to a watchdog too; the stand-ins end with it (their own
# watchdogs end what they started).
watch_over "$tmp"
die() { echo "FAIL: $*"; exit 1; }
installed Xvfb

# The stand-in: OWNSESSION FOLDER [goes-on]: a watchdog for its folder and, started after it,
# a program, a wrapper shell, a process group and an X server; "ready" once they run. With
# goes-on, a program only, which ends with the stand-in, and the folder is removed after "ready".
cat >"$tmp/stand-in.sh" <<'EOF'
source "$1"
clean_environment "$@"
session_dir="$2"
mkdir -p "$session_dir"
watch_over
if [ "${3:-}" = goes-on ]; then
  setpriv --pdeathsig KILL sleep 600 &
  echo ready
  rm -rf "$session_dir"
  wait
  exit
fi
sleep 600 &
( sleep 600; : ) &
setsid env -u KQ_OWN_SESSION sleep 600 &
own_group $!
exec {fd}>"$session_dir/display"
Xvfb -displayfd "$fd" -nolisten tcp >/dev/null 2>&1 &
echo "$!" >"$session_dir/xvfb"
exec {fd}>&-
while [ ! -s "$session_dir/display" ]; do sleep 0.05; done
echo ready
wait
EOF
# start NAME [goes-on]: the stand-in with the folder $tmp/NAME, once it is ready; its pid in
# $session, the folder in $dir.
start() {
  dir="$tmp/$1"
  bash "$tmp/stand-in.sh" "$testkit/ownsession.sh" "$dir" "${2:-}" >"$tmp/$1.out" 2>&1 &
  session=$!
  wait_until 30 grep -q ready "$tmp/$1.out" || die "the stand-in did not start: $(cat "$tmp/$1.out")"
}
# marked: the processes with the stand-in's mark, in $found.
marked() {
  found=$(grep -lzxF -e "KQ_OWN_SESSION=$session" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 | tr '\n' ' ')
}
# nothing_left: no process of the stand-in runs, also none started since, its group is empty,
# its folder is gone, and its X server's socket too (another server may have the display now).
nothing_left() {
  local p
  for p in $started; do ! running "$p" || return 1; done
  marked
  [ -z "$found" ] && ! kill -0 -- "-$group" 2>/dev/null && [ ! -e "$dir" ] &&
    [ "$(stat -c %i "$socket" 2>/dev/null)" != "$socket_inode" ]
}
watchdog_running() { pgrep -f "watchdog.sh $session $dir " >/dev/null; }

start killed
read -r xvfb <"$dir/xvfb"
read -r group <"$dir/groups"
read -r display <"$dir/display"
socket="/tmp/.X11-unix/X$display"
socket_inode=$(stat -c %i "$socket") || die "no socket for display :$display"
marked
started=$found
# The stand-in, its program, wrapper shell and the wrapper's program, and the X server.
[ "$(wc -w <<<"$started")" -ge 5 ] && [[ " $started " == *" $xvfb "* ]] ||
  die "not every process the stand-in started carries its mark: [$started], X server $xvfb"
kill -KILL "$session" "$xvfb"
wait "$session" 2>/dev/null
wait_until 15 nothing_left ||
  die "15 s after SIGKILL: processes [$found], group $group$(kill -0 -- "-$group" 2>/dev/null && echo " runs"), folder [$(ls -A "$dir" 2>&1)], socket [$(ls -i "$socket" 2>&1)] (was inode $socket_inode)"
echo "ok: killed with SIGKILL, the test leaves nothing running, no folder and no X socket"

start goes-on goes-on
wait_until 15 eval '! watchdog_running' || die "the watchdog stays after the test removed its folder"
marked
running "$session" && [ "$(wc -w <<<"$found")" -ge 2 ] ||
  die "the watchdog ended what the test left to end itself: [$found] of the stand-in $session"
echo "ok: once the test removed its folder, the watchdog leaves and ends nothing"
