#!/usr/bin/env bash
# Repaints assets/Textures/Liveries.png and assets/Textures/Outfits.png from tools/art/textures and the
# layout headers in game/art. Needs cmake, ninja, g++ and libstb-dev (scripts/setup-deps.sh installs them).
# Deterministic: the same sources give the same pictures.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${ART_TOOLS_BUILD:-${TMPDIR:-/tmp}/atlas-art-textures}"

cmake -S "$here" -B "$build" -G Ninja -DART_PREVIEW=OFF >/dev/null
cmake --build "$build" --target art-textures >/dev/null
"$build/art-textures" "$root/assets/Textures"
