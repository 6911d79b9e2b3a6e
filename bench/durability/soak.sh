#!/usr/bin/env bash
# The soak: one headless game flies N races in a row through the automation protocol, as a script
# would, and its resident memory is read after the first race (everything loaded once) and after the
# last. Nothing is drained in between: the game keeps only what it needs.
#
#   bench/durability/soak.sh GAME [RACES] [MAX_GROWTH_PERCENT]
#       (default 100 races; with a limit, fails when memory grew by more)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/race-driver.sh"
game=$1
races=${2:-100}
limit=${3:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status"; }  # kB

game_start "$game" "$dir" 1
pid=$GAME_PID
started=$(date +%s.%N)
menu_ready
atStart=$(rss)
fly_race
afterFirst=$(rss)
for ((r = 2; r <= races; r++)); do
  fly_race || { echo "race $r did not finish; see $dir/game.log" >&2; exit 1; }
done
atEnd=$(rss)
seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }')
ask '{"do":"quit"}'
game_close
wait "$pid"

growth=$(awk -v a="$afterFirst" -v b="$atEnd" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
echo "soak: $races races in one process in $seconds s; resident memory at the menu $((atStart / 1024)) MB," \
  "after the first race $((afterFirst / 1024)) MB, after the last $((atEnd / 1024)) MB ($growth % growth)"
if [ -n "$limit" ] && awk -v g="$growth" -v l="$limit" 'BEGIN { exit !(g >= l) }'; then
  echo "soak: memory grew by $growth %, the limit is $limit %" >&2
  exit 1
fi
