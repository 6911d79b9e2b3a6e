#!/usr/bin/env bash
# The soak: one headless game flies N races in a row through the automation protocol, as a script
# would, and its resident memory is read after every race. Nothing is drained in between: the game keeps
# only what it needs. The first 20 races warm up (every list the game keeps for scripts, such as the
# sound calls, fills to its limit); the growth compares the median of the 50 races after them with the
# median of the last 50 (a single reading moves by about a megabyte with the allocator). The first and
# the last reading and the highest are shown too.
#
#   bench/durability/soak.sh GAME [RACES] [MAX_GROWTH_PERCENT]
#       (default 100 races, at least 120; with a limit, fails when memory grew by more)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/race-driver.sh"
game=$1
races=${2:-100}
limit=${3:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status"; }  # kB
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

game_start "$game" "$dir" 1
pid=$GAME_PID
started=$(date +%s.%N)
menu_ready
atMenu=$(rss)
readings=()
for ((r = 1; r <= races; r++)); do
  fly_race || { echo "race $r did not finish; see $dir/game.log" >&2; exit 1; }
  readings+=("$(rss)")
done
seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }')
ask '{"do":"quit"}'
game_close
wait "$pid"

n=${#readings[@]}
first=${readings[0]} last=${readings[n - 1]}
peak=$(printf '%s\n' "${readings[@]}" | sort -n | tail -n 1)
if [ "$n" -lt 120 ]; then
  echo "soak: $races races in one process in $seconds s; resident memory at the menu $(mb "$atMenu")," \
    "after race 1 $(mb "$first"), after race $n $(mb "$last"), at most $(mb "$peak")"
  exit 0
fi
early=$(printf '%s\n' "${readings[@]:20:50}" | median)
late=$(printf '%s\n' "${readings[@]:n-50:50}" | median)
growth=$(awk -v a="$early" -v b="$late" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
echo "soak: $races races in one process in $seconds s; resident memory at the menu $(mb "$atMenu")," \
  "after race 1 $(mb "$first"), median of races 21-70 $(mb "$early"), median of the last 50 $(mb "$late")" \
  "($growth % growth), after the last $(mb "$last"), at most $(mb "$peak")"
if [ -n "$limit" ] && awk -v g="$growth" -v l="$limit" 'BEGIN { exit !(g >= l) }'; then
  echo "soak: memory grew by $growth %, the limit is $limit %" >&2
  exit 1
fi
