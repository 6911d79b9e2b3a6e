#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test: unit and scenario tests, window tests (offscreen and under Xvfb), the content
# generator's tests and the content check, then every fuzz target for a few seconds (scripts/fuzz.sh);
# then builds the browser game and plays it in headless Chromium (tests/web).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DATLAS_SANITIZE=ON >/dev/null
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
./tools/content/test.sh
./build-test/app/atlasrace --check-content --quiet
# A few seconds of every fuzz target, so that a regression in a parser shows up in every run.
./scripts/fuzz.sh -t "${ATLAS_FUZZ_SECONDS:-4}"

echo "== the browser build, played in headless Chromium"
./scripts/web.sh --build-only
ATLAS_DESKTOP="$PWD/build-test/app/atlasrace" ATLAS_CAMPAIGN_SERVER="$PWD/build-test/tools/campaign-server/atlasrace-campaign-server" \
  timeout 900 node --test tests/web/
echo "All tests passed."
