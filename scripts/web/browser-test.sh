#!/usr/bin/env bash
# The browser test (CTest "web_browser"): builds the site with `make web`, then plays it in
# headless chromium through puppeteer-core (web/test/browser_test.js). Exits 77 (CTest's
# skip) with one line saying why when emscripten or chromium is not on this machine.
#   FARMTRUCK_WEB_SHOTS  folder for the screenshots (default: none saved)
#   CHROMIUM             the browser (default /usr/bin/chromium)
set -euo pipefail
cd "$(dirname "$0")/../.."
CACHE=${FARMTRUCK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/farmtruck-web}
export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
PUPPETEER_VERSION=24.10.0

missing=()
command -v emcc >/dev/null || missing+=("emscripten")
[ -x "$CHROMIUM" ] || missing+=("chromium")
command -v node >/dev/null || missing+=("nodejs")
if [ ${#missing[@]} -gt 0 ]; then
  echo "web_browser: SKIPPED, ${missing[*]// / and } not installed (apt-get install emscripten chromium npm)"
  exit 77
fi

# puppeteer-core drives the system's chromium; it downloads no browser of its own.
npm_dir=$CACHE/npm
if [ ! -f "$npm_dir/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$npm_dir"
  npm install --prefix "$npm_dir" --no-audit --no-fund --loglevel=error "puppeteer-core@$PUPPETEER_VERSION"
fi

./scripts/web/build-site.sh
NODE_PATH=$npm_dir/node_modules node web/test/browser_test.js "${BUILD_WEB:-build-web}/site" ${FARMTRUCK_WEB_SHOTS:+"$FARMTRUCK_WEB_SHOTS"}
