#!/usr/bin/env bash
# Installs what is missing, builds the browser game into build-web/ and serves the page on 127.0.0.1.
#
#   scripts/web.sh [PORT]          build, then serve on PORT (default 8080; 0 picks a free port)
#   scripts/web.sh PORT --services FILE
#                                  the same, the page given FILE as its services file (campaign codes)
#   scripts/web.sh --build-only    build only
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh

# The npm packages pinned in package-lock.json: the SQLite amalgamation and the test driver. Their
# install scripts are never run.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
fi

# Emscripten's optimiser runs on Node.js and looks for its modules in Debian's folder.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build build-web

if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi
exec node build-web/serve.mjs "${1:-8080}" "${@:2}"
