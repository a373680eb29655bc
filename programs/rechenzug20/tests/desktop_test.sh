#!/usr/bin/env bash
# Rechenzug20 from the stage on a real X desktop: Xvfb with one window manager (openbox,
# metacity, xfwm4 or kwin) on a display of its own, driven by mouse and keys (xdotool) and the
# desktop's requests (wmctrl, and a task bar's pick with the time of its click) as a child and a
# teacher would; the window manager is the test's argument. Under openbox:
#  - With the black background on, a click on the background, also while the print dialog is
#    open and after it closed, leaves the exercise (and the dialog) in front of it.
#  - The print list, which has no control box, asks the window manager for no window buttons.
#  - The print dialog and the print list, minimised by the window manager (openbox offers a
#    minimise box on every dialog and takes the dialog's owners with it), come back in front
#    and modal; once they end, the exercise is back and takes keys and clicks, here and in a
#    reading program (Lettertor1).
#  - SIGTERM, SIGHUP and SIGINT (Ctrl+C) end the program inside a start-up box and inside a
#    modal dialog; the pupil's protocol gets its summary, and no launcher is started ("Ende"
#    starts one). How fast is the benchmark's business: the test only bounds a hang.
#  - Return and space, pressed by a child at start and after a typed answer, end nothing and
#    count nothing, here and in Lettertor1.
#  - Under a file size limit (as a login script's ulimit -f sets it, the signal not ignored for
#    the program) the protocol can't be saved: a message box over the exercise, which minimised
#    by the window manager comes back in front; answered, the exercise takes keys and clicks,
#    and the protocol ends in a whole line.
#  - Under metacity, which minimises a dialog alone, a message box over the print list comes
#    back in front of the list, the print dialog and the exercise.
#  - Under openbox, metacity, xfwm4 and kwin, with a desktop's own window on the display:
#    "show desktop" while Rechenzug20's full-disk box, then the launcher's names form (modal, in
#    front of all, without a minimise box) is active beside the other two and Lettertor1. Every
#    program leaves its windows to the window manager while the desktop shows (xfwm4 ends its
#    view when a window comes back by itself, and then leaves the others minimised); when the
#    view ends, everything is back and the window that was active is active again, also when
#    the desktop's own window had the activation before and after the view. Another program
#    picked in the task bar during the view keeps the activation; the program picked in turn
#    comes back with its window active. The launcher, started with Ctrl+C ignored as a script's
#    background job, keeps ignoring it.
#  - Under kwin, which ends its view for a window picked meanwhile and then activates the window
#    active before the view, a program picked directly while the desktop shows (by wmctrl,
#    xdotool and a task bar's request with its time) ends active all the same, with the keys:
#    F6 reaches it, and a Return answers nothing in the program that had the activation.
# The window manager and the programs run with a home, settings, fonts and a session bus of the
# test's own (platform/testkit/ownsession.sh), and the test looks before it clicks or types.
# Each step is named: "ok: STEP (time)" when it passes, "FAIL [STEP]: what was seen" when not.
# Every wait ends as soon as what it waits for is there; its limit only bounds a failure, and
# is wide, as a loaded machine takes seconds where a quiet one takes tenths.
# Usage: desktop_test.sh WM STAGE LOCKHOLDER DESKTOPWINDOW TASKBARPICK POINTERWINDOW (WM: openbox,
# metacity, xfwm4 or kwin). kwin's decoration is Breeze; KQ_KWIN_DECORATION=plastik or none
# tries another.
set -u
testkit="$(dirname "${BASH_SOURCE[0]}")/../../../platform/testkit"
source "$testkit/waits.sh"
source "$testkit/ownsession.sh"
# The program's windows ($pid's), with die, $tmp and $wait_s of this test.
source "$testkit/windows.sh"
clean_environment "$@"
wm="$1"; stage="$2"; lockholder="$3"; desktopwindow="$4"; taskbarpick="$5"; pointerwindow="$6"
tmp="$(mktemp -d)"
pids=()
wm_group=""   # the process group of the window manager
bus_group=""  # the process group of the session bus and the services it started
start_s=60   # a program's first window
wait_s=30    # anything else
cleanup() {
  exec 2>/dev/null   # no job notices for the processes ended here
  trap '' INT HUP TERM
  for p in "${pids[@]}"; do kill -KILL "$p"; done
  [ -z "$wm_group" ] || kill -KILL -- "-$wm_group"
  [ -z "$bus_group" ] || kill -KILL -- "-$bus_group"
  end_display
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
# Ctrl+C, a hang-up and SIGTERM (also a killed ctest's: clean_environment) end the test at once,
# through cleanup: bash alone would go on when the command it waits for handled Ctrl+C itself.
trap 'exit 130' INT
trap 'exit 129' HUP
trap 'exit 143' TERM
# A failure found in a command substitution ends the script too (die).
trap 'exit 1' USR1
what="set-up"
step_ms=$(now_ms)
test_ms=$step_ms
# step NAME: the checks that follow belong to this step.
step() { what="$1"; step_ms=$(now_ms); }
pass() { echo "ok: $what ($(( $(now_ms) - step_ms )) ms)"; }
# The test's output, also for a failure found in a command substitution.
exec {report}>&1
die() {
  {
    echo "FAIL [$what]: $*"
    [ -f "$tmp/out.${pid:-}" ] && sed 's/^/  program: /' "$tmp/out.$pid" | grep -v XDG_RUNTIME
  } >&"$report"
  [ "$BASHPID" = "$$" ] || kill -USR1 "$$"
  exit 1
}
wm_tool=$wm
[ "$wm" != kwin ] || wm_tool=kwin_x11
installed Xvfb "$wm_tool" dbus-daemon prlimit xdotool xprop xwininfo wmctrl
[ -x "$pointerwindow" ] || die "no $pointerwindow (the build makes it)"
# A home, settings and fonts of the test's own, for the window manager and the programs alike;
# what the test starts ends with it, also when a time-out kills it.
own_home "$tmp"
watch_over

# ---- the desktop ----------------------------------------------------------------------------
own_display 1024x768x24 || die "Xvfb did not start: $(cat "$tmp/xvfb.log")"
# The session bus, with the display for the services it starts (kwin's shortcuts).
own_bus || die "no session bus: $(cat "$XDG_RUNTIME_DIR/bus.log")"
# wm_ready NAME: the window manager of that name runs (the root keeps the check window of one
# that ended, so its name is read).
wm_ready() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -qi "\"$1\""
}
# start_wm NAME ARG...: that window manager, in a process group of its own ($wm_group). It names
# itself $wm_name when that is set, else NAME.
start_wm() {
  NO_AT_BRIDGE=1 setsid "$@" >"$tmp/$1.log" 2>&1 &
  wm_group=$!
  own_group "$wm_group"
  wait_until "$wait_s" wm_ready "${wm_name:-$1}" || die "$1 did not start: $(cat "$tmp/$1.log")"
}
# The window manager with the test's settings: click to focus, a click raises.
case "$wm" in
openbox) start_wm openbox --sm-disable ;;
metacity) start_wm metacity --compositor=none ;;
# xfwm4 ends its view as soon as a window comes back by itself, and leaves the others minimised.
xfwm4) start_wm xfwm4 --compositor=off ;;
# kwin hides nothing for the view: it raises the desktop's own window over the others.
kwin) KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb wm_name=kwin start_wm kwin_x11 ;;
*) die "no such window manager: $wm" ;;
esac

# ---- a copy of the stage with a recording launcher --------------------------------------------
# copy_folder FOLDER PROGRAM...: the stage's folder with its files and only these programs.
copy_folder() {
  local from="$stage/$1" to="$tmp/stage/$1" p
  shift
  mkdir -p "$to"
  find "$from" -maxdepth 1 -type f ! -perm -u+x -exec cp -p -t "$to" {} +
  for p in "$@"; do cp -p "$from/$p" "$to/"; done
}
mkdir -p "$tmp/stage" "$tmp/pupils" "$tmp/tmp"
copy_folder Ruvor Rechenzug20
copy_folder Lese Lettertor1 Zeilenturm1
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$tmp/starts" >"$tmp/stage/leitstand_g"
chmod +x "$tmp/stage/leitstand_g"
exe="$tmp/stage/Ruvor/Rechenzug20"
family="$tmp/data/KQ Software/Komplettbox/Zahlgarten"
protocol="$tmp/pupils/Protokoll_2/Anna.txt"
pupil=("/p=\"$tmp/pupils\"" '/n="Anna"')
pass

# fresh [OptFarbtiefe OptHGrund OptHGrund2 OptTVis OptVollbild OptProto OptFehlerWeiter
#        OptProtSave]: a new data folder with this option file (none without values), no
# protocol, no launcher started.
fresh() {
  rm -rf "$tmp/data" "$tmp/pupils/Protokoll_2" "$tmp/starts"
  mkdir -p "$family"
  [ $# -eq 0 ] || printf '%s\r\n' "$@" >"$family/options.ini"
}
# start ARG...: the program $exe in the background; its pid in $pid, its exit code later in
# rc.PID, what it prints in out.PID.
# With $fsize set, no file of the program grows past that many bytes, as on a full disk; the
# program meets the limit's signal as it comes (a shell's trap would hide it from the program).
# Ctrl+C reaches it as in a terminal (a script's background job would ignore it), unless
# $int_ignored is set: then it starts with Ctrl+C ignored, as such a job.
start() {
  rm -f "$tmp/pid"
  local run=("$exe") signals=(--default-signal=INT,XFSZ)
  [ -z "${fsize:-}" ] || run=(prlimit "--fsize=$fsize" -- "$exe")
  [ -z "${int_ignored:-}" ] || signals=(--ignore-signal=INT --default-signal=XFSZ)
  ( env "${signals[@]}" XDG_DATA_HOME="$tmp/data" TMPDIR="$tmp/tmp" QT_QPA_PLATFORM=xcb "${run[@]}" "$@" >"$tmp/out" 2>&1 &
    echo $! >"$tmp/pid"; wait $!; echo $? >"$tmp/rc.$!" ) &
  pids+=($!)
  wait_until "$wait_s" test -s "$tmp/pid" || die "not started"
  pid=$(cat "$tmp/pid")
  # What it prints, for a failure's message (the file is there once the program has opened it).
  wait_until "$wait_s" test -e "$tmp/out" && mv "$tmp/out" "$tmp/out.$pid"
  pids+=("$pid")
}
# await_window NAME-PATTERN: the window shows within the start limit; its id in $REPLY.
await_window() { wait_until "$start_s" has_window "$1" || die "no window \"$1\"; seen: $(seen)"; }
# named WINDOW...: each window is given by its id: a helper given none ends the test at once,
# rather than wait on no window.
named() {
  local w
  for w; do [ -n "$w" ] || die "no window given to ${FUNCNAME[1]}"; done
}
hex() { printf '0x%x' "$1"; }
# windows_in STATE WINDOW...: the window manager has each window in that state.
windows_in() {
  local state="$1" w
  shift
  named "$@"
  for w; do [ "$(wm_state "$w")" = "$state" ] || return 1; done
}
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'; }
# in_front STACKING A B: in that stacking order, window A is above window B.
in_front() {
  local a b w i=0 pos_a=-1 pos_b=-1
  named "$2" "$3"
  a=$(hex "$2"); b=$(hex "$3")
  for w in $1; do
    [ "$w" = "$a" ] && pos_a=$i
    [ "$w" = "$b" ] && pos_b=$i
    i=$((i + 1))
  done
  [ "$pos_a" -ge 0 ] && [ "$pos_b" -ge 0 ] && [ "$pos_a" -gt "$pos_b" ]
}
active() { named "$1"; [ "$(active_window)" = "$(hex "$1")" ]; }
user_time() { named "$1"; xprop -id "$1" _NET_WM_USER_TIME 2>/dev/null | sed 's/.*= //'; }
# The test looks before it acts: a click goes out only where the window meant is the one under
# the pointer, a key only once the window meant has the activation and the keyboard.
# described WINDOW: the window's title and program, for a failure's message.
described() {
  echo "\"$(xdotool getwindowname "$1" 2>/dev/null)\" (window $1, pid $(xdotool getwindowpid "$1" 2>/dev/null))"
}
# under_pointer: the window under the pointer (the client window, not its frame).
under_pointer() { "$pointerwindow"; }
# pointer_on WINDOW X Y: the pointer at X,Y of the window, and the window is the one under it.
pointer_on() { xdotool mousemove --window "$1" "$2" "$3" && [ "$(under_pointer)" = "$1" ]; }
# click WINDOW X Y: a left click at X,Y of the window's client area.
click() {
  [ -n "$1" ] || die "no window to click"
  wait_until "$wait_s" pointer_on "$@" ||
    die "the click at $2,$3 of $(described "$1") would land on $(described "$(under_pointer)"); seen: $(seen)"
  xdotool click 1
}
# has_keys WINDOW: the window is active and has the keyboard's focus.
has_keys() { active "$1" && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# keys WINDOW KEY...: the keys, pressed for that window.
keys() {
  local w="$1"
  shift
  [ -n "$w" ] || die "no window for the keys $*"
  wait_until "$wait_s" has_keys "$w" ||
    die "$(described "$w") never had the keyboard for $*; the focus is on $(described "$(xdotool getwindowfocus 2>/dev/null)"); seen: $(seen)"
  xdotool key "$@"
}
# click_background: a click at the top left corner, delivered to the background.
click_background() {
  local before
  before=$(user_time "$bg")
  click "$bg" 4 4
  wait_until "$wait_s" eval '[ "$(user_time "$bg")" != "$before" ]' ||
    die "the click never reached the background"
}
# front_order WINDOW...: each window in front of the next one, the first one active.
front_order() {
  local order
  active "$1" || return 1
  order=$(stacking)
  while [ $# -ge 2 ]; do in_front "$order" "$1" "$2" || return 1; shift; done
}
# expect_front WINDOW...: front_order holds, and still a moment later: a click may pass the
# activation on more than once before it settles.
expect_front() {
  local end=$(( $(now_ms) + wait_s * 1000 ))
  named "$@"
  until front_order "$@" && sleep 0.3 && front_order "$@"; do
    [ "$(now_ms)" -lt "$end" ] ||
      die "not in front in this order: $*; stacking $(stacking); seen: $(seen)"
    sleep 0.05
  done
}
# position WINDOW: where the window is on the screen.
position() { named "$1"; xdotool getwindowgeometry "$1" | sed -n 's/.*Position: //p'; }
# height [WINDOW]: the height of the window (the main form's).
height() {
  named "${1:-$main}"
  xdotool getwindowgeometry "${1:-$main}" | sed -n 's/.*Geometry: [0-9]*x//p'
}
# f6 GROWS|SHRINKS: F6 shows or hides the teacher menu, and the main form grows or shrinks.
f6() {
  local h
  h=$(height)
  keys "$main" F6
  if [ "$1" = GROWS ]; then
    wait_until "$wait_s" eval '[ "$(height)" -gt "$h" ]' ||
      die "F6 did not show the teacher menu; seen: $(seen)"
  else
    wait_until "$wait_s" eval '[ "$(height)" -lt "$h" ]' ||
      die "F6 did not hide the teacher menu; seen: $(seen)"
  fi
}
task_lines() {
  local n
  n=$(grep -c '^Die Aufgabe' "$protocol" 2>/dev/null)
  echo "${n:-0}"
}
# next_task N: the next-task button, then the protocol holds N tasks (each counted wrong).
next_task() {
  local main="$1" n="$2" menu="$3"
  click_next "$main" "$menu"
  wait_until "$wait_s" eval '[ "$(task_lines)" -eq "$n" ]' || die "task $n not counted"
}
# click_next MAIN [MENU]: the next-task button, at 7800,5280 twips, 1575 x 855, below the menu
# bar (MENU pixels high) when it shows.
click_next() { click "$1" 572 $((380 + ${2:-0})); }
# click_ende MAIN: "Ende", at 7800,4560 twips, 1575 x 615.
click_ende() { click "$1" 572 324; }
# open_print_dialog MAIN: teacher menu "Lehrermenü", item "Drucken"; the dialog in $dialog.
open_print_dialog() {
  local before
  before=$(windows)
  click "$1" 25 8
  wait_until "$wait_s" eval '[ "$(windows)" -gt "$before" ]' || die "the teacher menu did not open"
  keys "$1" Down Down Return
  wait_until "$wait_s" has_window '^Drucken$' || die "no print dialog; seen: $(seen)"
  dialog=$REPLY
}
# minimise WINDOW: the window manager iconifies it, as its minimise box does; returns once the
# window manager has changed the window's state, which it does only to iconify a shown window
# (the window may be back before the state is read: a busy machine may print "Normal" twice).
# A request the window manager did not act on within two seconds is sent again.
state_changed() { [ "$(grep -c "window state" "$spy")" -ge 2 ]; }
minimise() {
  local spy="$tmp/spy" spy_pid end=$(( $(now_ms) + wait_s * 1000 ))
  named "$1"
  xprop -spy -id "$1" WM_STATE >"$spy" 2>&1 &
  spy_pid=$!
  pids+=("$spy_pid")
  wait_until "$wait_s" grep -q 'window state' "$spy" || die "no window state to watch: $(cat "$spy")"
  until xdotool windowminimize "$1" && wait_until 2 state_changed; do
    [ "$(now_ms)" -lt "$end" ] ||
      die "the window manager did not minimise \"$(xdotool getwindowname "$1")\"; seen: $(seen)"
  done
  kill "$spy_pid" 2>/dev/null
}
# back_in_front WINDOW...: none of them stays minimised, the first one is modal and the
# windows are in front of each other in this order.
back_in_front() {
  wait_until "$wait_s" windows_in Normal "$@" || die "a window stays minimised; seen: $(seen)"
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
    die "\"$(xdotool getwindowname "$1")\" is no longer modal; seen: $(seen)"
  expect_front "$@"
}
# digit_judged KEY: a typed digit is judged, the protocol holds one task more.
digit_judged() {
  local n
  n=$(task_lines)
  keys "$main" "$1"
  wait_until "$wait_s" eval '[ "$(task_lines)" -eq $((n + 1)) ]' ||
    die "the typed $1 was not judged (protocol: $n tasks); seen: $(seen)"
}
has_summary() {
  grep -q "$1" <(iconv -f WINDOWS-1252 -t UTF-8 "$protocol") ||
    die "no summary \"$1\" in the protocol: $(iconv -f WINDOWS-1252 -t UTF-8 "$protocol" | tail -n3)"
}
launcher_running() { grep -qs "$tmp/stage/leitstand_g" /proc/[0-9]*/cmdline; }
# ended_cleanly STARTS: the program $pid ($exe) has ended with code 0 and has started the
# launcher with the lines of STARTS (one a line; "" for none).
ended_cleanly() {
  wait_until "$wait_s" eval '! running "$pid"' || die "still running; seen: $(seen)"
  wait_until "$wait_s" test -s "$tmp/rc.$pid" || die "no exit code"
  [ "$(cat "$tmp/rc.$pid")" = 0 ] || die "exit code $(cat "$tmp/rc.$pid")"
  # Every launcher started has been started before the end: once they are gone, their lines are in.
  wait_until "$wait_s" eval '! launcher_running' || die "a launcher is still running"
  local got=""
  [ -f "$tmp/starts" ] && got=$(cat "$tmp/starts")
  [ "$got" = "$1" ] || die "launcher started with [$got], expected [$1]"
}
# end_by SIGNAL: the program ends cleanly and, ended from outside, starts no launcher; the time
# it took is reported, and bounded only as a hang.
end_by() {
  local t0 elapsed
  t0=$(now_ms)
  kill -"$1" "$pid"
  wait_until "$wait_s" eval '! running "$pid"' || die "still running $wait_s s after $1; seen: $(seen)"
  elapsed=$(( $(now_ms) - t0 ))
  ended_cleanly ''
  what+=" ($1 ended it in ${elapsed} ms)"
}

# motif WINDOW: the window's _MOTIF_WM_HINTS as "flags functions decorations".
motif() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ',' |
    { read -r f fn d _ && echo "$((f)) $((fn)) $((d))"; }
}
# asks_for_buttons WINDOW: the minimise, maximise and close functions the window leaves to the
# window manager ("min max close"); no functions named leaves it them all.
asks_for_buttons() {
  local flags functions decorations names=()
  named "$1"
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
# open_print_list: "Ausgewählte Aufgaben" (its place on the print dialog) opens the list of
# tasks to print; the list in $list.
open_print_list() {
  click "$dialog" 196 192
  wait_until "$wait_s" has_window '^Druckliste$' ||
    die "\"Ausgewählte Aufgaben\" opened no print list; seen: $(seen)"
  list=$REPLY
}

# box_over_list_answered BOX: Return answers the box over the print list, and the list ends with
# it; Escape ends the print dialog; the exercise is in front and F6 hides its teacher menu.
box_over_list_answered() {
  keys "$1" Return
  gone '^Druckliste$'
  expect_front "$dialog" "$main"
  keys "$dialog" Escape
  gone '^Drucken$'
  expect_front "$main"
  f6 SHRINKS
}

box() { has_window '^Der KQ Rechenzug 20$'; }

# A protocol file another program holds with writes denied, until its stdin closes.
hold_protocol() {
  mkdir -p "$tmp/pupils/Protokoll_2"
  printf 'alt\r\n' >"$protocol"
  rm -f "$tmp/hold" "$tmp/holder.out"
  mkfifo "$tmp/hold"
  "$lockholder" "$protocol" input lockwrite <"$tmp/hold" >"$tmp/holder.out" &
  pids+=($!)
  exec {holdfd}>"$tmp/hold"
  wait_until "$wait_s" grep -q ready "$tmp/holder.out" || die "the protocol could not be held"
}
release_protocol() { exec {holdfd}>&-; }

# keys_handled: F6 shows the teacher menu and hides it again: once the window has grown and
# shrunk, the program has handled every key sent before.
keys_handled() { f6 GROWS; f6 SHRINKS; }
# press_keys KEY...: each key in the active program window; the program still runs afterwards
# and the protocol holds no task line more than before.
press_keys() {
  local lines key
  wait_until "$wait_s" active "$main" || die "the window is not active; seen: $(seen)"
  keys_handled
  lines=$(task_lines)
  for key in "$@"; do
    keys "$main" "$key"
    keys_handled
    running "$pid" || die "the key $key ended the program"
    [ "$(task_lines)" -eq "$lines" ] || die "the key $key counted a task"
  done
}
# print_dialog_minimised: F6 and "Drucken" open the print dialog; minimised by the window
# manager, it comes back with the exercise, modal and in front of it.
print_dialog_minimised() {
  f6 GROWS
  open_print_dialog "$main"
  minimise "$dialog"
  back_in_front "$dialog" "$main"
}

# full_disk_box: Rechenzug20 for the pupil on a disk that an earlier protocol fills but for a few
# lines: next tasks until the protocol can't be saved and its box shows. The exercise in $main,
# the box in $boxwin.
full_disk_box() {
  local n lines
  mkdir -p "$tmp/pupils/Protokoll_2"
  for n in $(seq 100); do printf 'Die Aufgabe "%s + 1" war von früher.\r\n' "$n"; done >"$protocol"
  exe="$tmp/stage/Ruvor/Rechenzug20"
  fsize=$(( $(stat -c %s "$protocol") + 400 ))
  start Q "${pupil[@]}"
  fsize=""
  await_window 'Rechenzug 20 - Addition'; main=$REPLY
  # Beside other programs, the child picks the exercise in the task bar first: the newest window
  # need not be in front.
  wmctrl -i -a "$main"
  for n in $(seq 12); do
    lines=$(task_lines)
    click_next "$main"
    wait_until "$wait_s" eval 'box || [ "$(task_lines)" -gt "$lines" ]' ||
      die "the next task neither counted nor showed a box; seen: $(seen)"
    box && break
  done
  box || die "no box for a protocol that can't be saved; seen: $(seen)"
  boxwin=$REPLY
}

# reading_options: the reading programs' options with the pupil's protocol on.
reading_options() {
  mkdir -p "$tmp/data/KQ Software/Komplettbox/Wortgarten"
  printf '%s\r\n' 2 -1 0 0 0 0 0 -1 0 -1 >"$tmp/data/KQ Software/Komplettbox/Wortgarten/options.ini"
}

# The steps under openbox, which offers a minimise box on every dialog and takes the
# dialog's owners with it.
openbox_steps() {
  # ---- the black background, clicked ------------------------------------------------------------
  step "background: a click on it leaves the exercise in front and active"
  fresh 2 -1 0 0 0 0 -1 -1
  start Q "${pupil[@]}"
  await_window '^Hintergrund$'; bg=$REPLY
  await_window 'Rechenzug 20 - Addition'; main=$REPLY
  expect_front "$main" "$bg"
  click_background
  expect_front "$main" "$bg"
  # The keys reach the exercise again: F6 shows the teacher menu and the window grows.
  h=$(height)
  f6 GROWS
  menu=$(( $(height) - h ))
  pass

  step "background: the print dialog and the exercise stay in front of it"
  next_task "$main" 1 "$menu"
  next_task "$main" 2 "$menu"
  open_print_dialog "$main"
  expect_front "$dialog" "$main" "$bg"
  click_background
  expect_front "$dialog" "$main" "$bg"
  keys "$dialog" Escape
  gone '^Drucken$'
  expect_front "$main" "$bg"
  click_background
  expect_front "$main" "$bg"
  pass

  step "background: the print dialog minimised by the window manager comes back, modal, in front"
  open_print_dialog "$main"
  minimise "$dialog"
  back_in_front "$dialog" "$main" "$bg"
  pass

  step "background: Escape ends the print dialog, and F6 reaches the exercise"
  keys "$dialog" Escape
  gone '^Drucken$'
  expect_front "$main" "$bg"
  f6 SHRINKS
  f6 GROWS
  pass

  step "SIGHUP in the print list over the print dialog"
  open_print_dialog "$main"
  open_print_list
  end_by HUP
  has_summary 'Von 2 Aufgaben wurden 0 richtig gelöst.'
  pass

  # ---- the results form -------------------------------------------------------------------------
  step "SIGTERM in the results form"
  fresh 2 0 0 0 0 -1 -1 -1
  start Q "${pupil[@]}"
  await_window 'Rechenzug 20 - Addition'; main=$REPLY
  for n in 1 2 3 4 5 6 7 8 9 10; do next_task "$main" "$n" 0; done
  wait_until "$wait_s" has_window '^Protokoll$' || die "no results form after 10 tasks; seen: $(seen)"
  end_by TERM
  has_summary 'Von 10 Aufgaben wurden 0 richtig gelöst.'
  pass

  # ---- start-up boxes ---------------------------------------------------------------------------

  step "SIGTERM in the box of a damaged picture"
  fresh 2 0 0 0 0 0 0 0
  cp "$stage/Ruvor/bus.b2h" "$tmp/bus.b2h"
  rm "$tmp/stage/Ruvor/bus.b2h"
  echo "kein Bild" >"$tmp/stage/Ruvor/bus.b2h"
  start Q
  wait_until "$start_s" box || die "no box; seen: $(seen)"
  end_by TERM
  cp "$tmp/bus.b2h" "$tmp/stage/Ruvor/bus.b2h"
  pass

  step "SIGHUP in the box of an option file that is a folder"
  fresh
  mkdir -p "$family/options.ini"
  start
  wait_until "$start_s" box || die "no box; seen: $(seen)"
  end_by HUP
  pass

  step "SIGHUP in the box of a refused protocol file"
  fresh 2 0 0 0 0 0 0 -1
  hold_protocol
  start Q "${pupil[@]}"
  wait_until "$start_s" box || die "no box; seen: $(seen)"
  end_by HUP
  release_protocol
  pass

  step "SIGTERM in the box of a refused protocol file, supervised block"
  fresh 2 0 0 0 0 0 0 -1
  hold_protocol
  start Q "${pupil[@]}" 05A
  wait_until "$start_s" box || die "no box; seen: $(seen)"
  end_by TERM
  release_protocol
  pass

  # ---- keys a child presses; the print dialog and the print list minimised -----------------------
  step "Rechenzug20: Return and space at start end nothing and count nothing"
  # Going on after a wrong answer allowed: the next-task button always gives a new task.
  fresh 2 0 0 0 0 0 -1 -1
  start Q "${pupil[@]}"
  await_window 'Rechenzug 20 - Addition'; main=$REPLY
  press_keys Return space Return
  pass

  step "Rechenzug20: the print dialog minimised by the window manager comes back with the exercise"
  print_dialog_minimised
  pass

  step "Rechenzug20: \"Abbrechen\" ends the print dialog, then F6 and a digit reach the exercise"
  # "Abbrechen" at 2040,3480 twips, 1575 x 375.
  click "$dialog" 188 244
  gone '^Drucken$'
  expect_front "$main"
  f6 SHRINKS
  digit_judged 7
  pass

  step "Rechenzug20: Return and space after a typed answer end nothing and count nothing"
  press_keys Return space
  pass

  step "print list: asks for no window buttons, the print dialog for its control box"
  f6 GROWS
  open_print_dialog "$main"
  open_print_list
  got=$(asks_for_buttons "$list")
  [ -z "$got" ] || die "the print list asks for window buttons: $got ($(motif "$list"))"
  got=$(asks_for_buttons "$dialog")
  [ "$got" = "close menu" ] ||
    die "the print dialog asks for [$got], expected its control box alone (close menu)"
  pass

  step "print list: minimised by the window manager, it comes back, modal, in front of the dialog"
  minimise "$list"
  back_in_front "$list" "$dialog" "$main"
  pass

  step "print list: OK with nothing chosen, its box, Escape on the dialog, and F6 reaches the exercise"
  keys "$list" Return
  wait_until "$wait_s" has_window '^Der KQ Rechenzug 20$' ||
    die "no box for a list with nothing chosen; seen: $(seen)"
  box_over_list_answered "$REPLY"
  pass

  step "Rechenzug20: a next task answered, then \"Ende\" ends the program with the protocol's summary"
  # The next-task button, then a digit judged: two tasks and more make a block with a summary.
  click_next "$main"
  keys_handled
  digit_judged 7
  tasks=$(task_lines)
  click_ende "$main"
  ended_cleanly '3 /n="Anna"'
  has_summary "Von $tasks Aufgaben wurden [0-9]* richtig gelöst."
  pass

  step "a box over the exercise: the protocol can't be saved on a full disk"
  fresh 2 0 0 0 0 0 -1 -1
  full_disk_box
  expect_front "$boxwin" "$main"
  pass

  step "the box minimised by the window manager comes back, modal, in front of the exercise"
  minimise "$boxwin"
  back_in_front "$boxwin" "$main"
  pass

  step "the box answered, the exercise takes keys and clicks, and \"Ende\" ends it"
  keys "$boxwin" Return
  gone '^Der KQ Rechenzug 20$'
  expect_front "$main"
  f6 GROWS
  f6 SHRINKS
  lines=$(task_lines)
  click_next "$main"
  keys_handled
  box && die "a second box for the protocol"
  [ "$(task_lines)" -eq "$lines" ] || die "the protocol was written after it went off"
  click_ende "$main"
  ended_cleanly '3 /n="Anna"'
  # Cut back to whole lines, the protocol can take the next block.
  tail -c2 "$protocol" | cmp -s - <(printf '\r\n') ||
    die "the protocol ends in a torn line: $(tail -c60 "$protocol" | od -c | tail -n4)"
  pass

  step "Lettertor1: Return, space and a letter end nothing and count nothing"
  rm -rf "$tmp/data" "$tmp/pupils/Protokoll_2" "$tmp/starts"
  reading_options
  exe="$tmp/stage/Lese/Lettertor1"
  start Q "${pupil[@]}"
  await_window 'KQ Lettertor 1'; main=$REPLY
  press_keys Return space Return a Return
  pass

  step "Lettertor1: the print dialog minimised by the window manager comes back with the exercise"
  print_dialog_minimised
  pass

  step "Lettertor1: Escape ends the print dialog, and F6 reaches the exercise"
  keys "$dialog" Escape
  gone '^Drucken$'
  expect_front "$main"
  f6 SHRINKS
  pass

  step "Lettertor1: SIGTERM ends the program"
  end_by TERM
  pass
}


# ---- "show desktop" ------------------------------------------------------------------------------
showing_desktop() { xprop -root _NET_SHOWING_DESKTOP | grep -q '= 1$'; }
# map_state WINDOW: how the window is mapped; nothing without an id (xwininfo would wait for a
# click on a window).
map_state() { [ -z "$1" ] || xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p'; }
# off_screen WINDOW... / viewable WINDOW...: each window is off the screen (minimised, in a frame
# the window manager has unmapped, as openbox does for "show desktop", or behind the desktop's own
# window, which kwin raises over the others) / on it.
off_screen() {
  local w order
  named "$@"
  order=$(stacking)
  for w; do
    [ "$(map_state "$w")" != IsViewable ] || in_front "$order" "$desk" "$w" || return 1
  done
}
viewable() { local w; named "$@"; for w; do [ "$(map_state "$w")" = IsViewable ] || return 1; done; }
# desktop_scene: the desktop's own window (its icons, which some window managers activate for
# the view), Lettertor1, the stage's launcher asking for the pupil's name in its names form
# (modal, in front of all, no minimise box), and Rechenzug20 with the box of a protocol that
# can't be saved on a full disk, active. The launcher is started as a script's background job,
# with Ctrl+C ignored, and keeps ignoring it.
desktop_scene() {
  "$desktopwindow" >"$tmp/desk.out" 2>&1 &
  desk_pid=$!
  pids+=($desk_pid)
  wait_until "$wait_s" grep -q ready "$tmp/desk.out" || die "no desktop window: $(cat "$tmp/desk.out")"
  desk=$(sed -n 's/^ready //p' "$tmp/desk.out")
  fresh 2 0 0 0 0 0 -1 -1
  reading_options
  exe="$tmp/stage/Lese/Lettertor1"
  start Q
  await_window 'KQ Lettertor 1'; other=$REPLY; other_pid=$pid
  # Before the names form, which would cover the exercise's buttons.
  full_disk_box
  rz_pid=$pid
  exe="$stage/leitstand_g"
  int_ignored=1 start
  await_window '^KQ Zahlgarten$'; names=$REPLY; launcher_pid=$pid
  kill -INT "$pid"
  sleep 0.5
  running "$pid" || die "Ctrl+C ended the launcher, which a script started with Ctrl+C ignored"
  # The child goes back to the exercise's box.
  wmctrl -i -a "$boxwin"
  expect_front "$boxwin" "$main"
}
scene() {
  echo "Lettertor1 $(map_state "$other"), names form $(map_state "$names"), exercise $(map_state "$main"), box $(map_state "$boxwin"); active $(active_window); stacking $(stacking)"
}
# pick WINDOW: the window picked in the task bar. kwin itself gives the activation back to the
# window that had it before the view when a window is activated while the desktop shows (also
# between two programs not of the suite), so there the view ends first, as a task bar may do
# (kwin_direct_picks picks while it shows).
pick() {
  named "$1"
  [ "$wm" = kwin ] && wmctrl -k off
  wmctrl -i -a "$1"
}
# direct_pick HOW WINDOW: the window picked while the desktop shows, as HOW asks for it: wmctrl
# (an older tool's request), xdotool (a pager's, without a time) or taskbar (a pager's with the
# time of the click, as a desktop's own task bar sends it).
direct_pick() {
  named "$2"
  case "$1" in
  wmctrl) wmctrl -i -a "$2" ;;
  xdotool) xdotool windowactivate "$2" ;;
  taskbar) "$taskbarpick" "$2" >/dev/null ;;
  esac
}
# kwin_direct_picks NAME WINDOW [BEHIND]: under kwin, WINDOW (called NAME) active in front of
# BEHIND, Lettertor1 picked directly while the desktop shows, in each way: kwin ends the view
# and gives the activation back to NAME, whose program passes it on. Lettertor1 ends active, F6
# reaches it and a Return pressed for it answers nothing behind it; NAME's program picked in
# turn comes back with NAME active.
kwin_direct_picks() {
  local name="$1" how
  shift
  for how in wmctrl xdotool taskbar; do
    step "kwin, $name active: Lettertor1 picked by $how while the desktop shows ends active, with the keys"
    wmctrl -k on
    wait_until "$wait_s" eval 'showing_desktop && off_screen "${hides[@]}"' ||
      die "\"show desktop\" did not start; $(scene)"
    direct_pick "$how" "$other"
    wait_until "$wait_s" eval '! showing_desktop && active "$other"' ||
      die "Lettertor1, picked, is not active; $(scene)"
    sleep 2
    active "$other" || die "the activation went from the program picked; $(scene)"
    ! viewable "$names" || in_front "$(stacking)" "$other" "$names" ||
      die "the names form stays over the program picked; $(scene)"
    keys_go_to_lettertor "$1"
    pass

    step "kwin, $name active: its program picked in turn after Lettertor1 picked by $how comes back with $name active"
    pick "$1"
    expect_front "$@"
    pass
  done
}
# word_list_question: Zeilenturm1 beside the others, its teacher's question whether to delete the
# word list active ("Ja" empties the list and opens the word-list editor); Lettertor1 picked
# directly while the desktop shows, as kwin_direct_picks does: the list stays as it was, byte
# for byte. Zeilenturm1 ends on SIGTERM.
word_list_question() {
  local list="$tmp/data/KQ Software/Komplettbox/Wortgarten/wortlst.kq1" zt ztq
  step "kwin: Zeilenturm1's question whether to delete the word list active beside the others"
  exe="$tmp/stage/Lese/Zeilenturm1"
  start Q
  await_window '^KQ Zeilenturm 1 ;'; zt=$REPLY
  cp "$list" "$tmp/wordlist"
  # The names form, in front of all, may cover the menu bar (how far depends on the title bars):
  # the teacher moves Zeilenturm1 to the top of the screen first.
  local at
  at=$(position "$zt")
  xdotool windowmove "$zt" 0 0
  wait_until "$wait_s" eval '[ "$(position "$zt")" != "$at" ]' || die "Zeilenturm1 did not move; seen: $(seen)"
  # The menu "Wortliste", its item "Wortliste neu erstellen".
  click "$zt" 75 8
  wait_until "$wait_s" eval '[ "$(windows)" -gt 1 ]' || die "the menu \"Wortliste\" did not open; seen: $(seen)"
  keys "$zt" Down Down Return
  await_window '^KQ Zeilenturm 1$'; ztq=$REPLY
  expect_front "$ztq" "$zt"
  hides+=("$zt" "$ztq")
  pass
  kwin_direct_picks "Zeilenturm1's question" "$ztq" "$zt"
  step "kwin: Zeilenturm1's word list is whole, and Zeilenturm1 ends"
  cmp -s "$list" "$tmp/wordlist" || die "the word list changed: $(od -c "$list" | head -n3)"
  kill -TERM "$pid"
  wait_until "$wait_s" eval '! running "$pid"' || die "Zeilenturm1 is still running"
  pass
}
# keys_go_to_lettertor WINDOW: F6 shows Lettertor1's teacher menu and hides it again, and a
# Return pressed between leaves WINDOW open (a box or the names form would take it as "Ja"
# or "Weiter").
keys_go_to_lettertor() {
  local main="$other" pid="$other_pid"
  named "$1"
  f6 GROWS
  keys "$main" Return
  f6 SHRINKS
  sleep 0.5
  # (Still there: the names form is minimised after the pick, in the task bar.)
  [ -n "$(map_state "$1")" ] || die "the Return went to \"$(xdotool getwindowname "$1" 2>/dev/null)\"; $(scene)"
  [ ! -e "$tmp/wordlist" ] || cmp -s "$tmp/wordlist" "$tmp/data/KQ Software/Komplettbox/Wortgarten/wortlst.kq1" ||
    die "the Return changed Zeilenturm1's word list"
}
# desktop_view WM: under that window manager, with desktop_scene's programs, first Rechenzug20's
# box active, then the launcher's names form. "Show desktop" on, as a panel's button asks for
# it: every window goes off the screen for as long as the view lasts (a program's answer to the
# view comes at once, so a moment shows it); off: every window is back, and the window that was
# active is active again. Another program picked while the desktop shows keeps the activation
# and stays in front of Rechenzug20; the program picked in turn comes back with its window
# active. The programs end on SIGTERM.
desktop_view() {
  wm="$1"
  step "$wm: Rechenzug20's box active beside the launcher's names form and Lettertor1"
  desktop_scene
  # kwin keeps a window in front of all (the names form) in front of the desktop's own window.
  hides=("$other" "$main" "$boxwin")
  [ "$wm" = kwin ] || hides+=("$names")
  pass
  desktop_view_with "Rechenzug20's box" "$boxwin" "$main"
  [ "$wm" != kwin ] || kwin_direct_picks "Rechenzug20's box" "$boxwin" "$main"
  [ "$wm" != openbox ] || desktop_first
  step "$wm: the names form takes the activation"
  wmctrl -i -a "$names"
  expect_front "$names"
  pass
  desktop_view_with "the names form" "$names"
  [ "$wm" != kwin ] || kwin_direct_picks "the names form" "$names"
  [ "$wm" != kwin ] || word_list_question

  step "$wm: the programs end"
  exe="$tmp/stage/Ruvor/Rechenzug20"; pid=$rz_pid
  end_by TERM
  exe="$stage/leitstand_g"; pid=$launcher_pid
  end_by TERM
  kill -TERM "$other_pid" "$desk_pid"
  wait_until "$wait_s" eval '! running "$other_pid"' || die "Lettertor1 is still running"
  pass
}
# desktop_first: as metacity does, the window manager activates the desktop's own window before
# it says that the view started, and leaves it active after the view (here the test sets the
# view's hint itself, long enough for a busy program to see it, and openbox hides nothing): the
# desktop's window counts as nobody's, so the box is active again when the view ends.
desktop_first() {
  step "$wm: the desktop's own window active before the view and after it: the box is active again"
  wmctrl -i -a "$desk"
  wait_until "$wait_s" active "$desk" || die "the desktop's window did not take the activation; $(scene)"
  xprop -root -f _NET_SHOWING_DESKTOP 32c -set _NET_SHOWING_DESKTOP 1
  sleep 2
  xprop -root -f _NET_SHOWING_DESKTOP 32c -set _NET_SHOWING_DESKTOP 0
  expect_front "$boxwin" "$main"
  pass
}
# desktop_view_with NAME WINDOW [BEHIND]: desktop_view's views, WINDOW (called NAME) active in
# front of the window BEHIND it.
desktop_view_with() {
  local name="$1"
  shift
  local front=("$@")
  step "$wm, $name active: \"show desktop\" takes every window off the screen while it lasts"
  wmctrl -k on
  wait_until "$wait_s" eval 'showing_desktop && off_screen "${hides[@]}"' ||
    die "\"show desktop\" did not start, or ended at once; $(scene)"
  sleep 0.5
  showing_desktop && off_screen "${hides[@]}" ||
    die "a window came back while the desktop shows; $(scene)"
  pass

  step "$wm, $name active: the view ends, every window is back, and $name is active again"
  wmctrl -k off
  wait_until "$wait_s" eval '! showing_desktop && viewable "$other" "$names" "$main" "$boxwin"' ||
    die "a window stays off the screen after the view; $(scene)"
  expect_front "$@"
  pass

  if [ "$wm" = kwin ]; then
    step "kwin, $name active: another program picked as the view ends (the view off, then the pick) keeps the activation"
  else
    step "$wm, $name active: another program picked while the desktop shows keeps the activation"
  fi
  wmctrl -k on
  wait_until "$wait_s" eval 'showing_desktop && off_screen "${hides[@]}"' ||
    die "\"show desktop\" did not start again; $(scene)"
  pick "$other"
  wait_until "$wait_s" eval 'viewable "$other" && active "$other"' ||
    die "Lettertor1, picked, is not active; $(scene)"
  sleep 4
  active "$other" || die "the activation went from the program picked; $(scene)"
  ! viewable "$boxwin" || in_front "$(stacking)" "$other" "$boxwin" ||
    die "the box is in front of the program picked; $(scene)"
  # The names form, in front of all, comes back with its program, not over the one picked
  # (metacity shows again a window it can't minimise; under kwin the view ended before the pick).
  [ "$wm" = kwin ] || ! viewable "$names" ||
    die "the names form came back over the program picked; $(scene)"
  pass

  step "$wm, $name active: its program picked in turn comes back with $name active"
  pick "$1"
  wait_until "$wait_s" eval '! showing_desktop && viewable "${front[@]}"' ||
    die "$name, picked, did not come back; $(scene)"
  expect_front "$@"
  pass
}

# The steps under metacity, which minimises a dialog alone and leaves its owners on the screen.
metacity_steps() {
  step "metacity: a box over the print list, minimised alone, comes back in front of them all"
  exe="$tmp/stage/Ruvor/Rechenzug20"
  fresh 2 0 0 0 0 0 -1 -1
  start Q "${pupil[@]}"
  await_window 'Rechenzug 20 - Addition'; main=$REPLY
  f6 GROWS
  open_print_dialog "$main"
  open_print_list
  keys "$list" Return
  wait_until "$wait_s" box || die "no box for a list with nothing chosen; seen: $(seen)"
  boxwin=$REPLY
  expect_front "$boxwin" "$list" "$dialog" "$main"
  minimise "$boxwin"
  back_in_front "$boxwin" "$list" "$dialog" "$main"
  pass

  step "metacity: the box answered, the exercise takes the keys, and Ctrl+C ends it with the summary"
  box_over_list_answered "$boxwin"
  digit_judged 7
  click_next "$main"
  keys_handled
  digit_judged 7
  tasks=$(task_lines)
  end_by INT
  has_summary "Von $tasks Aufgaben wurden [0-9]* richtig gelöst."
  pass
}

case "$wm" in
openbox)
  openbox_steps
  desktop_view openbox
  ;;
metacity)
  metacity_steps
  desktop_view metacity
  ;;
xfwm4)
  desktop_view xfwm4
  ;;
kwin)
  desktop_view kwin
  ;;
esac

echo "all steps passed in $(( ($(now_ms) - test_ms) / 1000 )) s"
