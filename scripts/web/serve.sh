#!/usr/bin/env bash
# `make web-serve`: serves the built site on this machine only.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${BUILD_WEB:-build-web}/site
port=${PORT:-8080}
[ -f "$site/index.html" ] || { echo "web-serve: no site in $site; run make web first" >&2; exit 1; }
echo "Farm Truck in the browser: http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
