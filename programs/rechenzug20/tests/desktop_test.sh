#!/usr/bin/env bash
# Rechenzug20 from the stage on a real X desktop: Xvfb with a window manager (openbox) on a
# display of its own, driven by mouse and keys (xdotool) as a child and a teacher would.
#  - With the black background on, a click on the background, also while the print dialog is
#    open and after it closed, leaves the exercise (and the dialog) in front of it.
#  - The print list, which has no control box, asks the window manager for no window buttons.
#  - SIGTERM and SIGHUP end the program within a second inside a start-up box and inside a
#    modal dialog; the pupil's protocol gets its summary, and the launcher is started at most
#    once, where the unload's rule says so (started by a launcher, no supervised block).
#  - Return and space, pressed by a child at start and after a typed answer, end nothing and
#    count nothing, here and in a reading program (Lettertor1).
# Usage: desktop_test.sh STAGE LOCKHOLDER
set -u
stage="$1"; lockholder="$2"
tmp="$(mktemp -d)"
pids=()
xvfb=""
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done
  # The X server ends on SIGTERM and takes its lock and socket files with it.
  if [ -n "$xvfb" ]; then
    kill -TERM "$xvfb" 2>/dev/null
    ( sleep 5; kill -KILL "$xvfb" 2>/dev/null ) &
    wait "$xvfb" 2>/dev/null
    kill "$!" 2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
die() { echo "FAIL: $*"; [ -f "$tmp/out" ] && sed 's/^/  program: /' "$tmp/out" | grep -v XDG_RUNTIME; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../../../platform/testkit/waits.sh"
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
done

# ---- the desktop ----------------------------------------------------------------------------
exec {displayfd}>"$tmp/display"
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
exec {displayfd}>&-
wait_until 10 test -s "$tmp/display" || die "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$(head -n1 "$tmp/display")"
# The window manager with its packaged settings: click to focus, a click raises.
XDG_CONFIG_HOME="$tmp/config" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 10 wm_ready || die "openbox did not start: $(cat "$tmp/openbox.log")"

# ---- a copy of the stage with a recording launcher --------------------------------------------
mkdir -p "$tmp/stage" "$tmp/pupils" "$tmp/tmp"
cp -r "$stage/Ruvor" "$stage/Lese" "$tmp/stage/"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$tmp/starts" >"$tmp/stage/leitstand_g"
chmod +x "$tmp/stage/leitstand_g"
exe="$tmp/stage/Ruvor/Rechenzug20"
family="$tmp/data/KQ Software/Komplettbox/Zahlgarten"
protocol="$tmp/pupils/Protokoll_2/Anna.txt"
pupil=("/p=\"$tmp/pupils\"" '/n="Anna"')

# fresh [OptFarbtiefe OptHGrund OptHGrund2 OptTVis OptVollbild OptProto OptFehlerWeiter
#        OptProtSave]: a new data folder with this option file (none without values), no
# protocol, no launcher started.
fresh() {
  rm -rf "$tmp/data" "$tmp/pupils/Protokoll_2" "$tmp/starts"
  mkdir -p "$family"
  [ $# -eq 0 ] || printf '%s\r\n' "$@" >"$family/options.ini"
}
# start ARG...: Rechenzug20 in the background; its pid in $pid, its exit code later in rc.
start() {
  rm -f "$tmp/pid" "$tmp/rc"
  ( env XDG_DATA_HOME="$tmp/data" TMPDIR="$tmp/tmp" QT_QPA_PLATFORM=xcb "$exe" "$@" >"$tmp/out" 2>&1 &
    echo $! >"$tmp/pid"; wait $!; echo $? >"$tmp/rc" ) &
  pids+=($!)
  wait_until 10 test -s "$tmp/pid" || die "not started"
  pid=$(cat "$tmp/pid")
  pids+=("$pid")
}
# window NAME-PATTERN: the first visible window of the program whose title matches.
window() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(window "$1")" ]; }
hex() { printf '0x%x' "$1"; }
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'; }
# in_front A B: window A is stacked above window B.
in_front() {
  local a b i=0 pos_a=-1 pos_b=-1
  a=$(hex "$1"); b=$(hex "$2")
  for w in $(stacking); do
    [ "$w" = "$a" ] && pos_a=$i
    [ "$w" = "$b" ] && pos_b=$i
    i=$((i + 1))
  done
  [ "$pos_a" -ge 0 ] && [ "$pos_b" -ge 0 ] && [ "$pos_a" -gt "$pos_b" ]
}
active() { [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(hex "$1")" ]; }
user_time() { xprop -id "$1" _NET_WM_USER_TIME 2>/dev/null | sed 's/.*= //'; }
# click_background: a click at the top left corner, delivered to the background.
click_background() {
  local before
  before=$(user_time "$bg")
  xdotool mousemove 4 4 click 1
  wait_until 5 eval '[ "$(user_time "$bg")" != "$before" ]' || die "the click never reached the background"
}
# front_order WINDOW...: each window in front of the next one, the first one active.
front_order() {
  active "$1" || return 1
  while [ $# -ge 2 ]; do in_front "$1" "$2" || return 1; shift; done
}
# expect_front WINDOW...: front_order holds, and still a moment later: a click may pass the
# activation on more than once before it settles.
expect_front() {
  local end=$(( $(now_ms) + 3000 ))
  until front_order "$@" && sleep 0.3 && front_order "$@"; do
    if [ "$(now_ms)" -ge "$end" ]; then
      xprop -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST_STACKING
      die "$what: not in front in this order: $*"
    fi
    sleep 0.05
  done
}
task_lines() {
  local n
  n=$(grep -c '^Die Aufgabe' "$protocol" 2>/dev/null)
  echo "${n:-0}"
}
# next_task N: the next-task button, then the protocol holds N tasks (each counted wrong).
next_task() {
  local main="$1" n="$2" menu="$3"
  # The button at 7800,5280 twips, 1575 x 855, below the menu bar when it shows.
  xdotool mousemove --window "$main" 572 $((380 + menu)) click 1
  wait_until 5 eval '[ "$(task_lines)" -eq "$n" ]' || die "$what: task $n not counted"
}
# open_print_dialog MAIN: teacher menu "Lehrermenü", item "Drucken".
windows() { xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
open_print_dialog() {
  local before
  before=$(windows)
  xdotool mousemove --window "$1" 25 8 click 1
  wait_until 5 eval '[ "$(windows)" -gt "$before" ]' || die "$what: the teacher menu did not open"
  xdotool key Down Down Return
  wait_until 5 has_window '^Drucken$' || die "$what: no print dialog"
}
launcher_running() { grep -qs "$tmp/stage/leitstand_g" /proc/[0-9]*/cmdline; }
# end_by SIGNAL STARTS: the program ends within a second with code 0 and has started the
# launcher with the lines of STARTS (one a line; "" for none).
end_by() {
  local t0 elapsed
  # Timed in the shell itself: a busy machine must not add the start of a clock process.
  t0=${EPOCHREALTIME/[.,]/}
  kill -"$1" "$pid"
  while running "$pid"; do
    elapsed=$(( (${EPOCHREALTIME/[.,]/} - t0) / 1000 ))
    [ "$elapsed" -lt 3000 ] || die "$what: still running 3 s after $1"
    sleep 0.01
  done
  elapsed=$(( (${EPOCHREALTIME/[.,]/} - t0) / 1000 ))
  [ "$elapsed" -le 1000 ] || die "$what: $1 took $elapsed ms to end the program"
  wait_until 3 test -s "$tmp/rc" || die "$what: no exit code"
  [ "$(cat "$tmp/rc")" = 0 ] || die "$what: exit code $(cat "$tmp/rc") after $1"
  # Every launcher started has been started before the end: once they are gone, their lines are in.
  wait_until 5 eval '! launcher_running' || die "$what: a launcher is still running"
  local got=""
  [ -f "$tmp/starts" ] && got=$(cat "$tmp/starts")
  [ "$got" = "$2" ] || die "$what: launcher started with [$got], expected [$2]"
  echo "ok: $what ($1, ${elapsed} ms)"
}

# ---- the black background, clicked ------------------------------------------------------------
what="background"
fresh 2 -1 0 0 0 0 -1 -1
start Q "${pupil[@]}"
wait_until 10 has_window '^Hintergrund$' || die "no background"
wait_until 10 has_window 'Rechenzug 20 - Addition' || die "no main form"
bg=$(window '^Hintergrund$')
main=$(window 'Rechenzug 20 - Addition')
expect_front "$main" "$bg"
click_background
expect_front "$main" "$bg"
# The keys reach the exercise again: F6 shows the teacher menu and the window grows.
height() { xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p'; }
h=$(height)
xdotool key F6
wait_until 3 eval '[ "$(height)" -gt "$h" ]' || die "F6 after the click did not reach the exercise"
menu=$(( $(height) - h ))
echo "ok: a click on the background leaves the exercise in front and active"

what="print dialog"
next_task "$main" 1 "$menu"
next_task "$main" 2 "$menu"
open_print_dialog "$main"
dialog=$(window '^Drucken$')
expect_front "$dialog" "$main" "$bg"
click_background
expect_front "$dialog" "$main" "$bg"
xdotool key Escape
wait_until 5 eval '! has_window "^Drucken$"' || die "the print dialog did not close"
expect_front "$main" "$bg"
click_background
expect_front "$main" "$bg"
echo "ok: the print dialog and the exercise stay in front of the background"

what="SIGHUP in the print dialog"
open_print_dialog "$main"
end_by HUP '3 /n="Anna"'
grep -q 'Von 2 Aufgaben wurden 0 richtig gelöst.' <(iconv -f WINDOWS-1252 -t UTF-8 "$protocol") ||
  die "$what: no summary in the protocol"

# ---- the print list ---------------------------------------------------------------------------
# motif WINDOW: the window's _MOTIF_WM_HINTS as "flags functions decorations".
motif() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ',' |
    { read -r f fn d _ && echo "$((f)) $((fn)) $((d))"; }
}
# asks_for_buttons WINDOW: the minimise, maximise and close functions the window leaves to the
# window manager ("min max close"); no functions named leaves it them all.
asks_for_buttons() {
  local flags functions decorations names=()
  read -r flags functions decorations <<<"$(motif "$1")"
  [ -n "$flags" ] || { echo "min max close"; return; }
  (( flags & 1 )) || functions=1
  (( functions & 1 || functions & 8 )) && names+=(min)
  (( functions & 1 || functions & 16 )) && names+=(max)
  (( functions & 1 || functions & 32 )) && names+=(close)
  # Decorations named: a system menu or a box drawn counts as asked for too.
  if (( flags & 2 )); then
    (( decorations & 1 || decorations & 16 )) && names+=(menu)
    (( decorations & 1 || decorations & 32 )) && names+=(min-box)
    (( decorations & 1 || decorations & 64 )) && names+=(max-box)
  fi
  echo "${names[*]}"
}

what="print list"
fresh 2 0 0 0 0 0 0 0
start Q
wait_until 10 has_window 'Rechenzug 20 - Addition' || die "no main form"
main=$(window 'Rechenzug 20 - Addition')
h=$(height)
xdotool key --window "$main" F6
wait_until 3 eval '[ "$(height)" -gt "$h" ]' || die "$what: F6 did not show the teacher menu"
open_print_dialog "$main"
dialog=$(window '^Drucken$')
# "Ausgewählte Aufgaben" (its place on the dialog) opens the list of tasks to print.
xdotool mousemove --window "$dialog" 196 192 click 1
wait_until 5 has_window '^Druckliste$' || die "$what: \"Ausgewählte Aufgaben\" opened no print list"
list=$(window '^Druckliste$')
got=$(asks_for_buttons "$list")
[ -z "$got" ] || die "$what: the print list asks for window buttons: $got ($(motif "$list"))"
got=$(asks_for_buttons "$dialog")
[ "$got" = "close menu" ] ||
  die "$what: the print dialog asks for [$got], expected its control box alone (close menu)"
echo "ok: the print list asks for no window buttons, the print dialog for its control box"
end_by TERM '3'

# ---- the results form -------------------------------------------------------------------------
what="SIGTERM in the results form"
fresh 2 0 0 0 0 -1 -1 -1
start Q "${pupil[@]}"
wait_until 10 has_window 'Rechenzug 20 - Addition' || die "no main form"
main=$(window 'Rechenzug 20 - Addition')
for n in 1 2 3 4 5 6 7 8 9 10; do next_task "$main" "$n" 0; done
wait_until 5 has_window '^Protokoll$' || die "$what: no results form after 10 tasks"
end_by TERM '3 /n="Anna"'
grep -q 'Von 10 Aufgaben wurden 0 richtig gelöst.' <(iconv -f WINDOWS-1252 -t UTF-8 "$protocol") ||
  die "$what: no summary in the protocol"

# ---- start-up boxes ---------------------------------------------------------------------------
box() { has_window '^Der KQ Rechenzug 20$'; }

what="SIGTERM in the box of a damaged picture"
fresh 2 0 0 0 0 0 0 0
cp "$stage/Ruvor/bus.b2h" "$tmp/bus.b2h"
rm "$tmp/stage/Ruvor/bus.b2h"
echo "kein Bild" >"$tmp/stage/Ruvor/bus.b2h"
start Q
wait_until 10 box || die "$what: no box"
end_by TERM '3'
cp "$tmp/bus.b2h" "$tmp/stage/Ruvor/bus.b2h"

what="SIGHUP in the box of an option file that is a folder"
fresh
mkdir -p "$family/options.ini"
start
wait_until 10 box || die "$what: no box"
end_by HUP ''

# A protocol file another program holds with writes denied, until its stdin closes.
hold_protocol() {
  mkdir -p "$tmp/pupils/Protokoll_2"
  printf 'alt\r\n' >"$protocol"
  rm -f "$tmp/hold" "$tmp/holder.out"
  mkfifo "$tmp/hold"
  "$lockholder" "$protocol" input lockwrite <"$tmp/hold" >"$tmp/holder.out" &
  pids+=($!)
  exec {holdfd}>"$tmp/hold"
  wait_until 10 grep -q ready "$tmp/holder.out" || die "$what: the protocol could not be held"
}
release_protocol() { exec {holdfd}>&-; }

what="SIGHUP in the box of a refused protocol file"
fresh 2 0 0 0 0 0 0 -1
hold_protocol
start Q "${pupil[@]}"
wait_until 10 box || die "$what: no box"
end_by HUP '3'
release_protocol

what="SIGTERM in the box of a refused protocol file, supervised block"
fresh 2 0 0 0 0 0 0 -1
hold_protocol
start Q "${pupil[@]}" 05A
wait_until 10 box || die "$what: no box"
end_by TERM ''
release_protocol

# ---- keys a child presses ----------------------------------------------------------------------
# press_keys TITLE KEY...: in the active program window, each key about a second apart; the
# program still runs afterwards and the protocol holds no task line more than before.
press_keys() {
  local title="$1" w lines
  shift
  wait_until 10 has_window "$title" || die "$what: no main form"
  w=$(window "$title")
  wait_until 5 active "$w" || die "$what: the window is not active"
  sleep 1
  lines=$(task_lines)
  for key in "$@"; do
    xdotool key "$key"
    sleep 1
    running "$pid" || die "$what: the key $key ended the program"
    [ "$(task_lines)" -eq "$lines" ] || die "$what: the key $key counted a task"
    lines=$(task_lines)
  done
  echo "ok: $what"
}

what="Return and space in Rechenzug20"
fresh 2 0 0 0 0 0 0 -1
start Q "${pupil[@]}"
press_keys 'Rechenzug 20 - Addition' Return space Return
# A typed digit is judged by the program itself: only the keys after it must count nothing.
xdotool key 7
sleep 1
press_keys 'Rechenzug 20 - Addition' Return space
end_by TERM '3 /n="Anna"'

what="Return and space in Lettertor1"
rm -rf "$tmp/data" "$tmp/pupils/Protokoll_2" "$tmp/starts"
# The reading options with the pupil's protocol on.
mkdir -p "$tmp/data/KQ Software/Komplettbox/Wortgarten"
printf '%s\r\n' 2 -1 0 0 0 0 0 -1 0 -1 >"$tmp/data/KQ Software/Komplettbox/Wortgarten/options.ini"
exe="$tmp/stage/Lese/Lettertor1"
start Q "${pupil[@]}"
press_keys 'KQ Lettertor 1' Return space Return a Return
end_by TERM '1 /n="Anna"'
exe="$tmp/stage/Ruvor/Rechenzug20"

echo "the background stays behind, signals end the program in every box and dialog, and Return and space end nothing"
