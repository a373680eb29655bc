#!/usr/bin/env bash
# Sets up, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# The tests run in a fresh home of their own, with nothing of the user's desktop session: they
# see what a new user's machine shows, and leave the user's home as it was. (The tests on a real
# X display start their own.)
test_home="$(mktemp -d)"
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home/home" XDG_RUNTIME_DIR="$test_home/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME DBUS_SESSION_BUS_ADDRESS \
  DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_FONT_DPI
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "${KQ_JOBS:-$(nproc)}" "$@"
