#!/usr/bin/env bash
# Runs a command as a developer's desktop session would: Qt scaled to twice the size, fonts at
# 192 dpi, and a user's fonts.conf with other fonts for Arial and sans-serif, and no smoothing.
# The tests bring their own fonts and scaling: they must see what they see anywhere else.
# Usage: as_desktop_user.sh COMMAND [ARG...]
set -u
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$home/.config/fontconfig"
cat >"$home/.config/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Serif</string></edit>
  </match>
  <alias binding="strong">
    <family>sans-serif</family>
    <prefer><family>DejaVu Serif</family></prefer>
  </alias>
  <match target="pattern"><edit name="dpi" mode="assign"><double>192</double></edit></match>
  <match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>
</fontconfig>
EOF
unset XDG_CONFIG_HOME XDG_CACHE_HOME FONTCONFIG_FILE
HOME="$home" QT_SCALE_FACTOR=2 QT_FONT_DPI=192 "$@"
