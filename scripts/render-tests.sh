#!/usr/bin/env bash
# The window tests (tests/window: the render test scene, text layout, sound and input of the window
# backend) in SDL's offscreen driver (no X server), the same tests in a real X window under Xvfb, and a
# click sent by xdotool that must reach the test scene's button.
#
#   scripts/render-tests.sh [BUILD_DIR]               everything (default build dir: build-test)
#   scripts/render-tests.sh --xvfb-only BUILD_DIR     the Xvfb part only (ctest runs the offscreen part)
#
# AddressSanitizer stays on; its leak report is off here because Mesa's software renderer and the X
# libraries keep allocations until exit in libraries already unloaded, which cannot be told apart. Our
# own code's leaks are checked by the headless tests, which run the same engine with leak checks on.
set -euo pipefail
cd "$(dirname "$0")/.."

xvfb_only=0
if [ "${1:-}" = "--xvfb-only" ]; then
  xvfb_only=1
  shift
fi
build="$(cd "${1:-build-test}" && pwd)"
tests="$build/tests/window/atlas_window_tests"
scene="$build/tests/window/atlas_render_scene"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

if [ "$xvfb_only" = 0 ]; then
  echo "== window tests, offscreen driver"
  SDL_VIDEODRIVER=offscreen "$tests"
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cat >"$out/in-xvfb.sh" <<'INNER'
set -euo pipefail
tests="$1" scene="$2" out="$3"
export SDL_VIDEODRIVER=x11
echo "== window tests, X window under Xvfb"
"$tests"
echo "== a click with xdotool on the test scene's button"
"$scene" --out "$out" --timeout 60 >"$out/scene.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  grep -q "ready:" "$out/scene.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "ready:" "$out/scene.log"; then
  echo "the test scene never became ready:"; cat "$out/scene.log"; exit 1
fi
read -r x y < <(sed -n 's/.*pixels from the top-left: \([0-9]*\) \([0-9]*\)).*/\1 \2/p' "$out/scene.log")
window="$(xdotool search --sync --onlyvisible --name "Atlas Race" | head -n 1)"
xdotool mousemove --window "$window" "$x" "$y" click 1
if ! wait "$pid"; then
  echo "the click did not reach the button:"; cat "$out/scene.log"; exit 1
fi
grep -q 'tapped: the label reads "Dokundun!' "$out/scene.log"
test -s "$out/tapped.png"
echo "the click at $x,$y reached the button"
INNER
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$out/in-xvfb.sh" "$tests" "$scene" "$out"
echo "Window tests passed."
