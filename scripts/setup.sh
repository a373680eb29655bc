#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the tests need.
# Quick when everything is there already; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev qt6-svg-dev libpng-dev zlib1g-dev qt6-multimedia-dev qt6-image-formats-plugins libgl-dev
  libgtest-dev googletest
  fonts-liberation2 fonts-noto-color-emoji
  espeak-ng sox
  poppler-utils xvfb xauth
  openbox metacity xfwm4 kwin-x11 kwin-style-breeze dbus xdotool x11-utils wmctrl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
