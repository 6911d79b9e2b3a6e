#!/usr/bin/env bash
# The first screens' figures under Xvfb with Mesa's software renderer: the cold start (launch to the start
# screen's first drawn frame, five runs from an empty save) and the character screen's frame rate at
# 540 x 960, with all of the renderer's threads and with LP_NUM_THREADS=2.
#   bench/start/run.sh BUILD_DIR   (a Release build with the window: cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release)
set -euo pipefail
bench="$(cd "$1" && pwd)/bench/atlas_bench_start"
seconds="${SECONDS_PER_RUN:-10}"
inner="$(mktemp)"
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<INNER
set -euo pipefail
export SDL_VIDEODRIVER=x11
for i in 1 2 3 4 5; do
  launched=\$(date +%s%N)
  line=\$("$bench" --cold --size 540x960)
  first=\$(echo "\$line" | sed 's/.*start_screen_first_frame_ns=\([0-9]*\).*/\1/')
  echo "cold start \$i: first frame of the start screen \$(( (first - launched) / 1000000 )) ms"
done
for threads in "" 2; do
  echo "LP_NUM_THREADS=\${threads:-all} \$(env \${threads:+LP_NUM_THREADS=\$threads} "$bench" --scene CharSelection --size 540x960 --seconds $seconds)"
done
INNER
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$inner"
