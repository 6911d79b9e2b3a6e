#!/usr/bin/env bash
# Builds the art preview and writes screenshots of every model of game/art on its turntable into
# OUT_DIR (default: /tmp/atlas-art-preview). Runs in SDL's offscreen driver unless SDL_VIDEODRIVER says
# otherwise, so it needs no display; pass --watch (with a display) to see the turntable in a window.
#
#   tools/art/preview.sh [OUT_DIR] [art-preview options...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${ART_TOOLS_BUILD:-${TMPDIR:-/tmp}/atlas-art-tools}"
out="${1:-${TMPDIR:-/tmp}/atlas-art-preview}"
shift || true

cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target art-preview >/dev/null
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" "$build/art-preview" --out "$out" "$@"
