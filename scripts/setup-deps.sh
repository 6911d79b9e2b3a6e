#!/usr/bin/env bash
# Installs the Debian 12 packages that Atlas Race needs to build, run and test.
# Quick when everything is already there: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libopenal-dev libsndfile1-dev
  libglm-dev libstb-dev nlohmann-json3-dev libsqlite3-dev libtomlplusplus-dev libcurl4-openssl-dev libfmt-dev
  libgl1-mesa-dri libegl-dev libgles-dev
  libcpp-httplib-dev libssl-dev openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev sqlite3 jq
  xvfb xauth xdotool fonts-noto-core
  librsvg2-bin imagemagick
)

missing=()
# The content generator (tools/content) runs on Node.js: Debian's when none is there already.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
