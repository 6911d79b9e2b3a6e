#!/usr/bin/env bash
# The soak: one headless game flies N races in a row through the automation protocol, as a script
# would, and its resident memory is read at the menu, after the first race, after a warm-up of 20 races
# (by then every list the game keeps for scripts, such as the sound calls, has filled to its limit) and
# after the last. Nothing is drained in between: the game keeps only what it needs. The growth is that
# from the warm-up to the last race.
#
#   bench/durability/soak.sh GAME [RACES] [MAX_GROWTH_PERCENT]
#       (default 100 races; with a limit, fails when memory grew by more)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/race-driver.sh"
game=$1
races=${2:-100}
limit=${3:-}
warmUp=$((races < 20 ? races : 20))
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status"; }  # kB
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

game_start "$game" "$dir" 1
pid=$GAME_PID
started=$(date +%s.%N)
menu_ready
atMenu=$(rss)
for ((r = 1; r <= races; r++)); do
  fly_race || { echo "race $r did not finish; see $dir/game.log" >&2; exit 1; }
  [ $r -eq 1 ] && afterFirst=$(rss)
  [ $r -eq $warmUp ] && afterWarmUp=$(rss)
done
atEnd=$(rss)
seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }')
ask '{"do":"quit"}'
game_close
wait "$pid"

growth=$(awk -v a="$afterWarmUp" -v b="$atEnd" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
echo "soak: $races races in one process in $seconds s; resident memory at the menu $(mb "$atMenu")," \
  "after race 1 $(mb "$afterFirst"), after race $warmUp $(mb "$afterWarmUp"), after race $races $(mb "$atEnd")" \
  "($growth % growth after race $warmUp)"
if [ -n "$limit" ] && awk -v g="$growth" -v l="$limit" 'BEGIN { exit !(g >= l) }'; then
  echo "soak: memory grew by $growth %, the limit is $limit %" >&2
  exit 1
fi
