#!/usr/bin/env bash
# `make web`: the game for the browser in $BUILD_WEB/site (default build-web/site): our page,
# farmtruck.js, farmtruck.wasm and the packed assets in farmtruck.data. The WebAssembly
# libraries come from build-libs.sh (built once into its cache folder).
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_WEB=${BUILD_WEB:-build-web}
JOBS=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
prefix=$(JOBS=$JOBS ./scripts/web/build-libs.sh | tail -n1)
emcmake cmake -S . -B "$BUILD_WEB" -DCMAKE_BUILD_TYPE=Release -DFARMTRUCK_WEB_PREFIX="$prefix" \
  ${WEB_CMAKE_FLAGS:-} >/dev/null
cmake --build "$BUILD_WEB" -j "$JOBS" --target farmtruck
site=$BUILD_WEB/site
wasm=$(stat -c %s "$site/farmtruck.wasm")
total=$(du -sb "$site" | cut -f1)
awk -v s="$site" -v w="$wasm" -v t="$total" \
  'BEGIN { printf "web: %s (farmtruck.wasm %.1f MB, site %.1f MB)\n", s, w / 1048576, t / 1048576 }'
