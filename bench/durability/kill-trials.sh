#!/usr/bin/env bash
# The kill trial: the headless game flies races through the automation protocol and is killed with
# SIGKILL at a random moment (from its start to LATEST seconds later: starting up, in the menu,
# mid-race, while it saves a placement). Then its save must open, pass SQLite's integrity check and hold
# every placement the game acknowledged (showed in a "prefs" answer) before the kill. The race in flight
# at the kill may have saved its placement or not. Every trial starts from the save the last kill left behind, and the
# game must never set it aside.
#
#   bench/durability/kill-trials.sh GAME [TRIALS] [LATEST]
#       GAME: the atlasrace binary; 100 trials by default; the kill comes within LATEST seconds (1.5)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/race-driver.sh"
game=$1
trials=${2:-100}
latest=${3:-1.5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
trap '' PIPE  # a write to the killed game fails instead of ending this script

declare -A acked=()  # placement key -> the value the game acknowledged
checked=0 lost=0 races=0 failed=0
fail() {
  echo "trial $t: $*" >&2
  failed=$((failed + 1))
}

for ((t = 1; t <= trials; t++)); do
  game_start "$game" "$dir" "$t"
  pid=$GAME_PID
  disown "$pid"  # its end is told by the mark of the kill below, not by the shell
  rm -f "$dir/killed"
  delay=$(awk -v r="$RANDOM" -v l="$latest" 'BEGIN { printf "%.3f", r / 32767 * l }')
  (sleep "$delay" && kill -KILL "$pid" 2>/dev/null && touch "$dir/killed") &
  killer=$!
  flown=0
  while [ $flown -eq 0 ]; do
    set +e
    fly_race
    flown=$?
    set -e
    [ $flown -eq 0 ] && ask '{"do":"prefs"}' || break
    while IFS=$'\t' read -r key value; do acked[$key]=$value; done \
      < <(jq -r '.prefs | to_entries[] | select(.key | startswith("Placement")) | select(.value > 0) | "\(.key)\t\(.value)"' <<<"$ANSWER")
    RACE_COUNTRY=""
    races=$((races + 1))
  done
  inflight=${RACE_COUNTRY:+Placement$RACE_COUNTRY}
  [ $flown -eq 2 ] && fail "the race went wrong"
  wait "$killer" || true
  game_close
  [ -e "$dir/killed" ] || fail "the game ended by itself before the kill; see $dir/game.log"
  while [ -e "/proc/$pid" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do sleep 0.01; done

  if [ ! -e "$dir/save.db" ]; then
    # Killed before it made its save: fine while nothing was acknowledged.
    [ ${#acked[@]} -eq 0 ] || fail "the save has gone"
    continue
  fi
  [ "$(sqlite3 -readonly "$dir/save.db" 'PRAGMA integrity_check')" = ok ] || fail "the save fails the integrity check"
  declare -A stored=()
  while IFS='|' read -r key value; do stored[$key]=$value; done \
    < <(sqlite3 -readonly "$dir/save.db" "SELECT key, ival FROM prefs WHERE key LIKE 'Placement%'")
  for key in "${!acked[@]}"; do
    checked=$((checked + 1))
    [ "${stored[$key]:-none}" = "${acked[$key]}" ] && continue
    if [ "$key" = "$inflight" ] && [[ ${stored[$key]:-none} =~ ^[1-9]$ ]]; then
      acked[$key]=${stored[$key]}  # the race in flight saved its placement before the kill
      continue
    fi
    lost=$((lost + 1))
    fail "$key was acknowledged as ${acked[$key]}, the save holds ${stored[$key]:-nothing}"
  done
  unset stored
  if compgen -G "$dir/save.db.damaged-*" >/dev/null || grep -q "damaged" "$dir/game.log"; then
    fail "the game set the save aside"
  fi
done

echo "kill trials: $trials, races flown to the end: $races, acknowledged placements checked: $checked, lost: $lost"
[ $failed -eq 0 ]
