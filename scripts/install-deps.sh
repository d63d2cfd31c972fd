#!/usr/bin/env bash
# Installs the Debian 12 packages the game builds and tests with. Safe to run again.
set -euo pipefail
pkgs=(build-essential cmake pkg-config git
      libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libbullet-dev libglm-dev
      nlohmann-json3-dev libimgui-dev libstb-dev libsqlite3-dev fonts-dejavu-core
      libgtest-dev libgmock-dev libbenchmark-dev xvfb imagemagick clang-format python3)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
