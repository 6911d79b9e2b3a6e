#!/usr/bin/env bash
# Every window figure in one run, printed as one table (the README's figures table): the frame-time
# distribution of each scene of bench/window/BenchScenes.cpp at 540 x 960 and 1080 x 1920, with two
# software-renderer threads and with every core, each beside the floor measured right before it (a frame
# that only clears the window and shows it, same size and threads) and the outline pass's cost; then the
# processor time of the main menu standing still, memory, start-up, and the race headless.
#
#   bench/window/run.sh BUILD_DIR
#
# BUILD_DIR is a Release build (cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release, then
# cmake --build build-rel --target atlas_bench_window atlasrace atlas_bench_race). Runs under
# xvfb-run with Mesa's software renderer. SECONDS_PER_RUN (default 30) is the length of each scene's
# run, FLOOR_SECONDS (default 10) of each floor's.
set -euo pipefail
build="$(cd "$1" && pwd)"
export BENCH="$build/bench/atlas_bench_window" GAME="$build/app/atlasrace" RACE="$build/bench/atlas_bench_race"
export SECONDS_PER_RUN="${SECONDS_PER_RUN:-30}" FLOOR_SECONDS="${FLOOR_SECONDS:-10}"
inner="$(mktemp)"
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
export SDL_VIDEODRIVER=x11
field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p"; }
# The floor and the test scene are not rows of their own: every other scene is.
scenes=$("$BENCH" --list | grep -v -x -e floor -e test)
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| scene | size | threads | fps | median ms | p90 ms | p99 ms | frames > 16.7 ms | frames > 50 ms | 3D scale | floor fps | x floor | outline on / off |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for size in 540x960 1080x1920; do
  for threads in 2 all; do
    run() {
      if [ "$threads" = all ]; then
        "$BENCH" --size "$size" "$@" 2>/dev/null
      else
        LP_NUM_THREADS="$threads" "$BENCH" --size "$size" "$@" 2>/dev/null
      fi
    }
    for scene in $scenes; do
      floor=$(run --scene floor --seconds "$FLOOR_SECONDS")
      line=$(run --scene "$scene" --seconds "$SECONDS_PER_RUN")
      ab=$(run --scene "$scene" --seconds "$SECONDS_PER_RUN" --ab)
      fm=$(echo "$floor" | field median_ms)
      m=$(echo "$line" | field median_ms)
      echo "| $scene | ${size/x/ x } | $threads | $(echo "$line" | field fps) | $m | $(echo "$line" | field p90_ms) |" \
        "$(echo "$line" | field p99_ms) | $(echo "$line" | field over16_7) | $(echo "$line" | field over50) |" \
        "$(echo "$line" | field scale) |" \
        "$(echo "$floor" | field fps) | $(awk -v a="$m" -v b="$fm" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }') |" \
        "$(echo "$ab" | field outline_ratio) |"
    done
  done
done
echo
# The main menu left alone for 20 s after 5 s of start-up, in the game's own window (frame cap on):
# with every core, and pinned to two of them (the size of the smaller machines this game is built on).
still() {
  local data pid t0 t1
  data=$(mktemp -d)
  "$@" "$GAME" --scene MainMenu --data-dir "$data" --quiet >/dev/null 2>&1 &
  pid=$!
  sleep 5
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 20
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill -TERM "$pid"
  wait "$pid" || true
  rm -rf "$data"
  awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", (b - a) / hz / 20 }'
}
echo "still main menu, 20 s: $(still) cores; on two cores: $(still taskset -c 0,1) cores"
echo "peak memory after 60 s of the test scene: $("$BENCH" --scene test --size 540x960 --seconds 60 2>/dev/null | field peak_rss_mb) MB"
for i in 1 2 3 4 5; do
  launched=$(date +%s%N)
  first=$("$BENCH" --scene test --size 540x960 --seconds 0 2>/dev/null | field first_frame_ns)
  echo "cold start $i, launch to the first shown frame: $(( (first - launched) / 1000000 )) ms"
done
echo "headless race:"
"$RACE" --benchmark_min_time=1 2>/dev/null | grep -E "RaceFrameLogic|WholeRaceByScript"
INNER
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$inner"
