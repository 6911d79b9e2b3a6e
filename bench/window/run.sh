#!/usr/bin/env bash
# Runs the window benchmarks under Xvfb with Mesa's software renderer and prints the figures that
# bench/window/README.md records.
#   bench/window/run.sh BUILD_DIR   (a Release build: cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release)
set -euo pipefail
bench="$(cd "$1" && pwd)/bench/atlas_bench_window"
seconds="${SECONDS_PER_RUN:-10}"
inner="$(mktemp)"
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<INNER
set -euo pipefail
export SDL_VIDEODRIVER=x11
for threads in "" 2; do
  for size in 540x960 1080x1920; do
    for outline in "" --no-outline; do
      echo "LP_NUM_THREADS=\${threads:-all} \$(env \${threads:+LP_NUM_THREADS=\$threads} "$bench" --size \$size --seconds $seconds \$outline)"
    done
  done
done
for threads in "" 2; do
  for size in 540x960 1080x1920; do
    echo "LP_NUM_THREADS=\${threads:-all} \$(env \${threads:+LP_NUM_THREADS=\$threads} "$bench" --size \$size --seconds $seconds --ab)"
  done
done
echo "memory after 60 s: \$("$bench" --size 540x960 --seconds 60)"
for i in 1 2 3 4 5; do
  launched=\$(date +%s%N)
  line=\$("$bench" --size 540x960 --seconds 0)
  first=\$(echo "\$line" | sed 's/.*first_frame_ns=\([0-9]*\).*/\1/')
  echo "cold start \$i: \$(( (first - launched) / 1000000 )) ms"
done
INNER
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$inner"
