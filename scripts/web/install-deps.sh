#!/usr/bin/env bash
# What the browser build and its test need beyond scripts/install-deps.sh: emscripten,
# Debian's chromium, and npm (for puppeteer-core). Safe to run again; a tool already on the
# machine, from wherever, is kept.
set -euo pipefail
pkgs=()
command -v emcc >/dev/null || pkgs+=(emscripten)
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || pkgs+=(chromium)
command -v npm >/dev/null || pkgs+=(npm)
command -v tclsh >/dev/null || pkgs+=(tcl)
command -v dpkg-source >/dev/null || pkgs+=(dpkg-dev)
if [ ${#pkgs[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${pkgs[@]}"
fi
