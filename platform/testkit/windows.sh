# A program's windows as xdotool finds them on an X display, sourced by the shell tests that
# look for windows. The caller provides:
#   die MESSAGE  ends the test (also from a command substitution);
#   $tmp         a folder of the test's, for what a search says on stderr;
#   $pid         the program whose windows are meant;
#   $wait_s      the bound of a wait, in seconds.
source "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

# search ARG...: the windows xdotool search ARG... finds, in $found (one id a line; none when no
# window matches). A window that closes during the search fails it, with Xlib's BadWindow error
# and the status 1 of a search that found nothing: a search that said something on stderr is
# tried again. False when it fails every time.
search() {
  local try rc
  for try in 1 2 3 4 5 6 7 8 9 10; do
    found=$(xdotool search "$@" 2>"$tmp/search.err")
    rc=$?
    if [ "$rc" -eq 0 ] || { [ "$rc" -eq 1 ] && [ ! -s "$tmp/search.err" ]; }; then return 0; fi
    sleep 0.1
  done
  return 1
}
# searched ARG...: search, and a search that keeps failing ends the test.
searched() {
  search "$@" || die "xdotool search $* failed 10 times: $(head -n1 "$tmp/search.err")"
}
# has_window NAME-PATTERN: the program has a visible window whose title matches; the first one's
# id in $REPLY.
has_window() {
  searched --all --onlyvisible --pid "$pid" --name "$1"
  REPLY=${found%%$'\n'*}
  [ -n "$REPLY" ]
}
# windows: how many visible windows the program has.
windows() {
  searched --all --onlyvisible --pid "$pid"
  local ids=($found)
  echo "${#ids[@]}"
}
# gone PATTERN: the window of that title has closed.
gone() {
  local title="$1"
  wait_until "$wait_s" eval '! has_window "$title"' || die "\"$title\" did not close; seen: $(seen)"
}
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
# (xfwm4 writes a second window id after the active one.)
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//'; }
# seen: the program's windows as the window manager has them, for a failure's message.
seen() {
  local w out=""
  search --all --pid "$pid" --name . || { echo "unknown: xdotool search failed"; return; }
  for w in $found; do
    [ -n "$(wm_state "$w")" ] || continue
    out+="\"$(xdotool getwindowname "$w")\" $(wm_state "$w")"
    xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q MODAL && out+=" modal"
    out+="; "
  done
  echo "${out:-none}; active $(active_window)"
}
