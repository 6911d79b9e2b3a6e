#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a given time, starting from the real files it reads and from every input that once
# crashed it. Prints, per target, the executions per second, the coverage (edges, features) and the
# corpus size. Fails when a target crashes; the input is kept in build-fuzz/crashes/TARGET/.
#
#   scripts/fuzz.sh [-t SECONDS] [TARGET...]    default: 60 seconds each, every target
#
# What each run finds is kept in build-fuzz/corpus/TARGET/ and taken up by the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
while getopts "t:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    *) echo "usage: $0 [-t SECONDS] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DATLAS_FUZZ=ON \
    -DATLAS_WINDOW=OFF -DATLAS_TESTS=OFF -DATLAS_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target atlas_fuzz >/dev/null

targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < "$build/fuzz/targets.txt"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
printf '%-14s %10s %8s %8s %8s\n' target "exec/s" cov ft corpus
for t in "${targets[@]}"; do
  bin="$build/fuzz/fuzz_$t"
  [ -x "$bin" ] || { echo "no fuzz target '$t' (see fuzz/CMakeLists.txt)" >&2; exit 2; }
  corpus="$build/corpus/$t" seeds="$build/seeds/$t" crashes="$build/crashes/$t" log="$build/fuzz-$t.log"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds" "$crashes"
  n=0
  while IFS= read -r f; do
    [ -n "$f" ] || continue
    n=$((n + 1))
    cp "$f" "$seeds/$n-$(basename "$f")"
  done < "$build/fuzz/$t.seeds"

  # Every input that once crashed the target, once each, before anything new.
  regressions=(fuzz/regressions/"$t"/*)
  if [ -e "${regressions[0]}" ] && ! "$bin" "${regressions[@]}" >"$log" 2>&1; then
    echo "$t: an input that once crashed it crashes it again:" >&2
    tail -n 30 "$log" >&2
    status=1
    continue
  fi

  if ! "$bin" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -dict="fuzz/$t.dict" \
      -artifact_prefix="$crashes/" "$corpus" "$seeds" >"$log" 2>&1; then
    echo "$t: CRASH (the input is in $crashes/):" >&2
    tail -n 40 "$log" >&2
    status=1
    continue
  fi
  execs=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
  cov=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$done_line")
  ft=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<<"$done_line")
  corp=$(sed -E 's/.* corp: ([^ ]+).*/\1/' <<<"$done_line")
  printf '%-14s %10s %8s %8s %8s\n' "$t" "$execs" "$cov" "$ft" "$corp"
done
exit $status
