#!/usr/bin/env bash
# The window helpers of the test kit (windows.sh) on a busy desktop, where a search fails as
# xdotool's does when a window closes meanwhile (BadWindow, status 1): with a window that stays
# open on an X display of the test's own and the next search failing,
#  - has_window finds the window and gives its id, windows counts it, and gone waits for it in
#    vain and ends the test: a failed search is no "no window";
#  - a title nobody has is still no window: has_window is false and gone returns at once.
# Usage: windows_test.sh DESKTOPWINDOW
set -u
testkit="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$testkit/waits.sh"
source "$testkit/ownsession.sh"
source "$testkit/windows.sh"
clean_environment "$@"
desktopwindow="$1"
# The busy desktop's xdotool first in PATH.
PATH="$testkit/busy_desktop:$PATH"
tmp="$(mktemp -d)"
pid=""
wait_s=30
cleanup() {
  exec 2>/dev/null
  trap '' INT HUP TERM
  [ -z "$pid" ] || kill -KILL "$pid"
  end_display
  wait
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 129' HUP
trap 'exit 143' TERM
die() { echo "FAIL: $*"; exit 1; }
installed Xvfb xdotool xprop
[ -x "$desktopwindow" ] || die "no $desktopwindow (the build makes it)"
own_home "$tmp"
watch_over

own_display 640x480x24 || die "Xvfb did not start: $(cat "$tmp/xvfb.log")"
"$desktopwindow" >"$tmp/window.out" 2>&1 &
pid=$!
wait_until "$wait_s" grep -q ready "$tmp/window.out" || die "no window: $(cat "$tmp/window.out")"
# As xdotool writes it.
window=$(( $(sed -n 's/^ready //p' "$tmp/window.out") ))

fails_next="$XDG_RUNTIME_DIR/xdotool-fails-next"
# after_a_failed_search COMMAND...: the command in a subshell, the next search failing; what it
# prints in $out, its status in $rc (3 with die's message when it ended the test).
after_a_failed_search() {
  : >"$fails_next"
  out=$(die() { echo "died: $*"; exit 3; }; "$@")
  rc=$?
  [ ! -e "$fails_next" ] || die "no search failed: the busy desktop's xdotool is not first in PATH"
}
window_id() { has_window "$1" && echo "$REPLY"; }
gone_soon() { wait_s=1 gone "$1"; }
# expect WHAT CONDITION: the condition holds, else WHAT goes into the step's failures.
failures=()
expect() { eval "$2" || failures+=("$1: status $rc, [$out]"); }
# passed STEP: every expect of the step held.
passed() {
  [ ${#failures[@]} -eq 0 ] || die "$1: $(printf '\n  %s' "${failures[@]}")"
  echo "ok: $1"
}

after_a_failed_search window_id '^Schreibtisch$'
expect "has_window does not give the window $window" '[ "$rc" = 0 ] && [ "$out" = "$window" ]'
after_a_failed_search windows
expect "windows does not count the one window" '[ "$rc" = 0 ] && [ "$out" = 1 ]'
after_a_failed_search gone_soon '^Schreibtisch$'
expect "gone passes for the window that is open" '[ "$rc" = 3 ] && [[ "$out" == *"did not close"* ]]'
passed "a failed search is no \"no window\": has_window, windows and gone see the open window"

after_a_failed_search window_id '^Nichts$'
expect "has_window is not simply false" '[ "$rc" = 1 ] && [ -z "$out" ]'
after_a_failed_search gone_soon '^Nichts$'
expect "gone does not pass at once" '[ "$rc" = 0 ]'
passed "after a failed search, a title nobody has is still no window"
