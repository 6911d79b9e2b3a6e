#!/usr/bin/env bash
# Installs what is missing, builds Atlas Race and starts it in a window. Extra arguments go to the game
# (for example --fullscreen, or --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DATLAS_TESTS=OFF -DATLAS_BENCH=OFF >/dev/null
cmake --build build
exec ./build/app/atlasrace "$@"
