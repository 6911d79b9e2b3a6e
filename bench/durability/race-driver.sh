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

# tap PATH: taps the object as soon as it can be tapped (shown, interactable, not covered by a curtain).
tap() {
  local i
  for ((i = 0; i < 100; i++)); do
    ask "{\"do\":\"tap\",\"path\":\"$1\"}" || return 1
    [[ $ANSWER == *'"ok":true'* ]] && return 0
    ask '{"do":"frames","n":6}' || return 1
  done
  echo "$1 could not be tapped: $ANSWER" >&2
  return 2
}

# found PATH: whether the object is in the scene now; shown PATH: and shown.
found() {
  ask "{\"do\":\"find\",\"path\":\"$1\"}" && [[ $ANSWER == *'"ok":true'* ]]
}
shown() {
  found "$1" && [[ $ANSWER == *'"active":true'* ]]
}

# menu_ready: from wherever the game is (the start screen, the character screen of a new player, a race
# that has just ended, an ad after it), on to the main menu the way a player goes.
menu_ready() {
  local i
  for ((i = 0; i < 100; i++)); do
    if shown AdOverlay; then
      tap AdOverlay/Close || return  # once its countdown has run
    elif found MainMenu; then
      return 0
    elif found Canvas/Start; then
      tap Canvas/Start || return
      ask '{"do":"frames","n":600,"until":{"path":"Canvas/Start","active":false}}' || return 1
    elif found CharSelection; then
      tap Canvas/Select || return
      ask '{"do":"frames","n":600,"until":{"path":"Canvas/NamePanel/NameField","interactable":true}}' || return 1
      ask '{"do":"wait","seconds":3}' || return 1  # the panel slides in
      tap Canvas/NamePanel/Confirm || return
      ask '{"do":"frames","n":600,"until":{"path":"MainMenu","active":true}}' || return 1
    else
      ask '{"do":"frames","n":30}' || return 1
    fi
  done
  echo "the main menu never came" >&2
  return 2
}

# fly_race: from the menu, starts a race and answers every question at random the moment it is live,
# until the menu is back. RACE_COUNTRY is the race's country from the moment the race is asked for (so
# it names the race in flight when the game goes). Fails (1) when the game has gone, and (2) with a
# message when the game did not do what a player would see it do.
fly_race() {
  RACE_COUNTRY=""
  menu_ready || return
  tap Canvas/Play || return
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
