# A desktop session of the test's own, sourced by the shell tests (own_home and own_bus for the
# tests on a real X display, quiet_home for the programs started offscreen). Whoever runs the
# test, their desktop (its home, settings, fonts, session bus, theme and scaling) has no say in
# what the test sees, and nothing the test starts writes to their home.
testkit_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# clean_environment ARG...: the script starts again with nothing of the caller's environment
# but PATH, TMPDIR and the test's own knobs (KQ_*), and ends with its parent: a killed ctest
# leaves no test running. Call it first, with the script's arguments.
# (exec keeps the process: the mark names it, so a mark inherited from a caller counts for
# nothing; every process the script starts carries it, which watch_over's watchdog looks for.)
clean_environment() {
  [ "${KQ_OWN_SESSION:-}" != "$$" ] || return 0
  local keep=("KQ_OWN_SESSION=$$" "PATH=$PATH" LANG=C.UTF-8) name
  [ -z "${TMPDIR:-}" ] || keep+=("TMPDIR=$TMPDIR")
  for name in $(compgen -e KQ_); do
    [ "$name" = KQ_OWN_SESSION ] || keep+=("$name=${!name}")
  done
  exec env -i "${keep[@]}" setpriv --pdeathsig TERM bash "$0" "$@"
}

# installed TOOL...: each program is in PATH, else the test ends (die of the caller's).
installed() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
  done
}

# fixed_looks: the fonts and the scaling the tests' checks rely on, whatever the desktop's, as
# the test main sets them (assets/looks/fixedlooks.h): the packaged fonts, no scaling of Qt's.
fixed_looks() {
  export FONTCONFIG_FILE="$testkit_dir/../../assets/looks/fonts.conf"
  unset FONTCONFIG_PATH FONTCONFIG_SYSROOT QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_SCALE_FACTOR_ROUNDING_POLICY \
    QT_USE_PHYSICAL_DPI QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
}

# quiet_home DIR: a home, settings and cache folder in DIR, fixed looks, and no sound server:
# the programs' sounds go nowhere, and none is started for them.
quiet_home() {
  export HOME="$1/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
  export PULSE_SERVER="unix:$1/no-sound"
  fixed_looks
}

# own_home DIR: a home, settings, cache and runtime folder in DIR for everything the test starts,
# with fixed looks and the settings the steps rely on written there for each window manager:
# focus on click, a click raises, no compositing, a fixed decoration and fixed fonts. kwin's
# decoration is Breeze, KDE's usual one; KQ_KWIN_DECORATION=plastik (kwin's own, which needs
# Plasma's QML modules, else kwin shows none) or none tries another.
own_home() {
  local dir="$1"
  session_dir="$dir"
  quiet_home "$dir"
  export XDG_DATA_HOME="$HOME/.local/share" XDG_STATE_HOME="$HOME/.local/state"
  export XDG_RUNTIME_DIR="$dir/run"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"

  # openbox: its packaged settings (click to focus, a click raises, the Clearlooks theme).
  mkdir -p "$XDG_CONFIG_HOME/openbox"
  cp /etc/xdg/openbox/rc.xml "$XDG_CONFIG_HOME/openbox/rc.xml" 2>/dev/null

  # metacity: GSettings from a key file in the home.
  export GSETTINGS_BACKEND=keyfile
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'EOF'
[org/gnome/desktop/wm/preferences]
focus-mode='click'
raise-on-click=true
focus-new-windows='smart'
theme='Adwaita'
titlebar-uses-system-font=false
titlebar-font='Liberation Sans Bold 10'

[org/gnome/desktop/interface]
font-name='Liberation Sans 10'
text-scaling-factor=1.0
EOF

  # xfwm4: its channel in xfconf, which the session bus starts with this home.
  mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
  cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="click_to_focus" type="bool" value="true"/>
    <property name="raise_on_click" type="bool" value="true"/>
    <property name="focus_new" type="bool" value="true"/>
    <property name="prevent_focus_stealing" type="bool" value="false"/>
    <property name="use_compositing" type="bool" value="false"/>
    <property name="theme" type="string" value="Default"/>
    <property name="title_font" type="string" value="Liberation Sans Bold 9"/>
  </property>
</channel>
EOF

  # kwin: kwinrc and the KDE fonts.
  local decoration
  case "${KQ_KWIN_DECORATION:-breeze}" in
  plastik) decoration=$'library=org.kde.kwin.aurorae\ntheme=kwin4_decoration_qml_plastik' ;;
  none) decoration='NoPlugin=true' ;;
  *) decoration=$'library=org.kde.breeze\ntheme=Breeze' ;;
  esac
  cat >"$XDG_CONFIG_HOME/kwinrc" <<EOF
[Windows]
FocusPolicy=ClickToFocus
ClickRaise=true

[Compositing]
Enabled=false

[org.kde.kdecoration2]
$decoration
EOF
  cat >"$XDG_CONFIG_HOME/kdeglobals" <<'EOF'
[General]
font=Liberation Sans,10,-1,5,50,0,0,0,0,0

[WM]
activeFont=Liberation Sans,10,-1,5,75,0,0,0,0,0
EOF
}

# own_bus: a session bus for the window manager and the programs, in a process group of its own
# (with the services it starts) in $bus_group; a caller ends it with kill -KILL -- -$bus_group.
# Its socket is in the abstract namespace, as a socket's path in a long temp folder would not
# fit; the bus lets in only this user.
own_bus() {
  local address="$XDG_RUNTIME_DIR/bus.address" name
  name="kq-test-bus-$(od -An -N8 -tx8 /dev/urandom | tr -d ' ')"
  setsid dbus-daemon --session --nofork --address="unix:abstract=$name" \
    --print-address=1 >"$address" 2>"$XDG_RUNTIME_DIR/bus.log" &
  bus_group=$!
  own_group "$bus_group"
  wait_until 30 eval 'test -s "$address" || ! running "$bus_group"' && test -s "$address" || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
}

# own_display SCREEN: an X server for what the test starts, on a display it picks itself (Xvfb
# -displayfd), with the screen SCREEN (WxHxDEPTH), in DISPLAY; its pid in $xvfb, its output in
# xvfb.log of the session's folder, and its number in "display" there, for watch_over's
# watchdog. False when it does not come up.
own_display() {
  local fd
  exec {fd}>"$session_dir/display"
  # No reset when the last client leaves: a server that resets refuses connections meanwhile.
  Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp -noreset >"$session_dir/xvfb.log" 2>&1 &
  xvfb=$!
  exec {fd}>&-
  wait_until 30 test -s "$session_dir/display" || return 1
  export DISPLAY=":$(head -n1 "$session_dir/display")"
}
# end_display: own_display's server ends, if it runs; on SIGTERM it takes its lock and socket
# with it. (No sleeper in the background: it would hold the output open, and the caller waits
# for it.)
end_display() {
  [ -n "${xvfb:-}" ] || return 0
  kill -TERM "$xvfb" 2>/dev/null
  wait_until 5 eval '! running "$xvfb"' || kill -KILL "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}

# own_group PGID: a process group of the session's, which watch_over ends.
own_group() { echo "$1" >>"$session_dir/groups"; }

# watch_over [DIR]: however the script ends (a time-out or a kill ends it with SIGKILL, and no
# trap runs), what it started ends with it, also the services the bus started, which leave the
# script's process tree, and its folder (DIR, else the session's) goes: the test kit's watchdog
# ends every process that carries the script's mark (KQ_OWN_SESSION), and the session's process
# groups. Call it before the script starts anything.
watch_over() {
  local dir="${1:-$session_dir}"
  [ "${KQ_OWN_SESSION:-}" = "$$" ] || export KQ_OWN_SESSION=$$
  env -u KQ_OWN_SESSION setsid -f bash "$testkit_dir/watchdog.sh" "$$" "$dir" "KQ_OWN_SESSION=$$" \
    </dev/null >/dev/null 2>&1
}
