#!/usr/bin/env bash
# The watchdog of a test that starts programs: however the test ends (a time-out or a kill ends
# it with SIGKILL, and no trap or TearDown of its own runs), what it started ends seconds later
# and its folder goes. The test starts it detached (setsid -f): out of the test's process tree,
# which a time-out may kill as a whole, without the test's mark, and with nothing of the test's
# output open (a caller waits for that to close).
# Usage: watchdog.sh PID FOLDER MARK
#   PID     the test's process;
#   FOLDER  the test's folder: gone while PID runs, the test has ended and cleaned up by itself,
#           and the watchdog leaves without a word;
#   MARK    NAME=VALUE, in the environment of every process the test started, and of no other.
# FOLDER may hold "groups", process groups of the test's (one a line), which end too, and
# "display", the number of the test's X display (as Xvfb -displayfd writes it), whose socket and
# lock go when its server was killed.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/waits.sh"
pid="$1"; dir="$2"; mark="$3"

# started PID: the process's start time (ticks since boot) in $start, empty once it has ended
# (a zombie has): another process given the same number later is not the test.
started() {
  local stat fields
  start=""
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
  read -ra fields <<<"${stat##*) }"
  [ "${fields[0]}" = Z ] || start=${fields[19]}
}
started "$pid"
test_start=$start
while [ -d "$dir" ] && [ -n "$test_start" ]; do
  sleep 0.5
  started "$pid"
  [ "$start" = "$test_start" ] || break
done
[ -d "$dir" ] || exit 0

# marked: the processes with the mark in their environment, in $marked.
marked() {
  local file
  marked=()
  for file in $(grep -lzxF -e "$mark" /proc/[0-9]*/environ 2>/dev/null); do
    file=${file#/proc/}
    marked+=("${file%/environ}")
  done
}
# send SIGNAL TARGET: the signal to a process (-GROUP: a process group), SIGTERM once only.
declare -A sent
send() {
  [ "$1" = KILL ] || [ -z "${sent[$2]:-}" ] || return 0
  sent[$2]=1
  kill -"$1" -- "$2" 2>/dev/null
}
# ended SIGNAL: true once no process of the test runs; else SIGNAL goes to each of them and to
# the test's groups that still have one (SIGTERM once to each: an orderly end takes a moment).
ended() {
  local group p left=no
  marked
  for p in "${marked[@]}"; do send "$1" "$p"; left=yes; done
  if [ -f "$dir/groups" ]; then
    while read -r group; do
      kill -0 -- "-$group" 2>/dev/null || continue
      send "$1" "-$group"
      left=yes
    done <"$dir/groups"
  fi
  [ "$left" = no ]
}
# SIGTERM first, so that an X server removes its own socket and lock, then SIGKILL.
wait_until 3 ended TERM || wait_until 10 ended KILL

# listening SOCKET: a process listens on that socket file.
listening() {
  local path
  while read -r _ _ _ _ _ _ _ path; do [ "$path" != "$1" ] || return 0; done </proc/net/unix
  return 1
}
# A killed X server leaves its socket, and its lock unless it was started with -displayfd: they
# go unless a server runs on the display (another one may have taken it since).
display=""
[ ! -f "$dir/display" ] || read -r display <"$dir/display"
if [[ "$display" =~ ^[0-9]+$ ]]; then
  lock="/tmp/.X$display-lock"
  socket="/tmp/.X11-unix/X$display"
  server=""
  [ ! -f "$lock" ] || read -r server <"$lock"
  if ! { [[ "$server" =~ ^[0-9]+$ ]] && running "$server"; } && ! listening "$socket"; then
    rm -f "$lock" "$socket"
  fi
fi
rm -rf "$dir"
