# Drives the headless game through the automation protocol from bash: start it on a save, ask it one
# command at a time, fly whole races from the menu. Sourced by kill-trials.sh and soak.sh.

# game_start GAME DATA_DIR SEED: starts the game (a headless script on standard input) on the save in
# DATA_DIR, its log appended to DATA_DIR/game.log. GAME_PID is its process.
game_start() {
  coproc GAME { exec "$1" --headless --script - --data-dir "$2" --seed "$3" --quiet 2>>"$2/game.log"; }
  exec {GAME_IN}>&"${GAME[1]}" {GAME_OUT}<&"${GAME[0]}"
}

# game_close: closes our ends of the game's pipes (the game then ends, if it has not).
game_close() {
  exec {GAME_IN}>&- {GAME_OUT}<&-
}

# ask JSON: sends one command; ANSWER is the game's answer line. Fails when the game has gone.
ask() {
  printf '%s\n' "$1" >&"$GAME_IN" 2>/dev/null || return 1
  IFS= read -r -t 60 ANSWER <&"$GAME_OUT" || return 1
}

# menu_ready: runs until the menu's Play button is shown and uncovered.
menu_ready() {
  ask '{"do":"frames","n":36000,"until":{"path":"Canvas/Play","active":true}}' || return 1
  ask '{"do":"frames","n":600,"until":{"path":"Curtain/Cover","active":false}}'
}

# fly_race: from the menu, starts a race and answers every question at random the moment it is live,
# until the menu is back. RACE_COUNTRY is the race's country from the moment the race is asked for (so
# it names the race in flight when the game goes). Fails (1) when the game has gone, and (2) with a
# message when the game did not do what a player would see it do.
fly_race() {
  RACE_COUNTRY=""
  menu_ready || return 1
  ask '{"do":"tap","path":"Canvas/Play"}' || return 1
  [[ $ANSWER == *'"ok":true'* ]] || { echo "the menu's Play button did not take the tap: $ANSWER" >&2; return 2; }
  ask '{"do":"inspect","component":"RaceLauncher"}' || return 1
  RACE_COUNTRY=$(jq -r '.fields.country' <<<"$ANSWER")
  local questions=0
  # Once the race is over its scene goes, and the wait for a live question with it.
  while ask '{"do":"frames","n":36000,"until":{"live":true}}'; do
    [[ $ANSWER == *'"met":true'* ]] || { menu_ready; return; }
    ask "{\"do\":\"tap\",\"path\":\"Canvas/Question/AnswerArea/AnswerSpace/Answer$((RANDOM % 4))\"}" || return 1
    ((++questions > 50)) && { echo "a race that never ends ($questions questions)" >&2; return 2; }
  done
  return 1
}
