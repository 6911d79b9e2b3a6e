# Drives the headless game through the automation protocol from bash: start it on a save, ask it one
# command at a time, fly whole races from the menu. Sourced by kill-trials.sh and soak.sh.

# The device's clock runs ahead of the real one by CLOCK_SHIFT seconds: the player waits for lives (see
# a_life), and a game started again must not find its saved times in the future.
CLOCK_SHIFT=0

# game_start GAME DATA_DIR SEED: starts the game (a headless script on standard input) on the save in
# DATA_DIR, its log appended to DATA_DIR/game.log, with the device's clock. GAME_PID is its process.
game_start() {
  coproc GAME { exec "$1" --headless --script - --data-dir "$2" --seed "$3" --quiet 2>>"$2/game.log"; }
  exec {GAME_IN}>&"${GAME[1]}" {GAME_OUT}<&"${GAME[0]}"
  [ "$CLOCK_SHIFT" -eq 0 ] || ask "{\"do\":\"clock\",\"shiftSeconds\":$CLOCK_SHIFT}" || true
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

# tap PATH: taps the object as soon as it can be tapped: shown, interactable, and not covered. What
# covers it is dealt with the way a player would: a curtain passes by itself, a tutorial is tapped
# through at the centre of the screen, an ad is closed once its countdown has run, the store review is
# put off, the daily reward claimed. tap_shown PATH: the same for something that may go by itself (a
# popup closing as it is looked at): fine when it has gone.
tap() {
  local i
  for ((i = 0; i < 100; i++)); do
    ask "{\"do\":\"tap\",\"path\":\"$1\"}" || return 1
    [[ $ANSWER == *'"ok":true'* ]] && return 0
    [[ -n ${TAP_SHOWN:-} && ( $ANSWER == *'is hidden'* || $ANSWER == *'no object at'* ) ]] && return 0
    [ -z "${TAP_SHOWN:-}" ] && case $ANSWER in  # (not for the popups themselves: they are waited for)
      *'covered by \"TutorialCanvas'*)
        ask '{"do":"pointer","x":540,"y":960,"phase":"down"}' && ask '{"do":"pointer","x":540,"y":960,"phase":"up"}' ||
          return 1 ;;
      *'covered by \"AdOverlay'*) tap_shown AdOverlay/Close || return ;;
      *'covered by \"ReviewCanvas'*) tap_shown ReviewCanvas/ReviewDialog/Card/NotNow || return ;;
      *'covered by \"Popups'*) tap_shown Popups/DailyPanel/Claim || return ;;
    esac
    ask '{"do":"frames","n":6}' || return 1
  done
  echo "$1 could not be tapped: $ANSWER" >&2
  return 2
}
tap_shown() {
  TAP_SHOWN=1 tap "$1"
}

# found PATH: whether the object is in the scene now; shown PATH: and shown.
found() {
  ask "{\"do\":\"find\",\"path\":\"$1\"}" && [[ $ANSWER == *'"ok":true'* ]]
}
shown() {
  found "$1" && [[ $ANSWER == *'"active":true'* ]]
}

# menu_ready: from wherever the game is (the start screen, the character screen of a new player, a race
# that has just ended), on to the main menu the way a player goes, closing what comes up on the way: an
# ad (once its countdown has run), the store review (not now), the daily reward (claimed).
menu_ready() {
  local i
  for ((i = 0; i < 100; i++)); do
    if shown AdOverlay/Close; then
      tap_shown AdOverlay/Close || return
    elif shown ReviewCanvas/ReviewDialog/Card/NotNow; then
      tap_shown ReviewCanvas/ReviewDialog/Card/NotNow || return
    elif shown Popups/DailyPanel/Claim; then
      tap_shown Popups/DailyPanel/Claim || return
      ask '{"do":"wait","seconds":2}' || return 1
    elif found Canvas/SpinGreen; then
      return 0
    elif found Canvas/Start; then
      tap Canvas/Start || return
      ask '{"do":"frames","n":600,"until":{"path":"Canvas/Start","active":false}}' || return 1
    elif found CharSelection; then
      tap Canvas/Select || return
      ask '{"do":"frames","n":600,"until":{"path":"Canvas/NamePanel/NameField","interactable":true}}' || return 1
      ask '{"do":"wait","seconds":3}' || return 1  # the panel slides in
      tap Canvas/NamePanel/Confirm || return
      ask '{"do":"frames","n":600,"until":{"path":"Canvas/SpinGreen","active":true}}' || return 1
    else
      ask '{"do":"frames","n":30}' || return 1
    fi
  done
  echo "the main menu never came" >&2
  return 2
}

# a_life: makes sure the player has a life to race with. Lives come back when the menu is entered, one
# every half hour: without one, the player waits half an hour (the clock moves on) and goes to the
# character screen and back.
a_life() {
  local i
  for ((i = 0; i < 4; i++)); do
    ask '{"do":"inspect","component":"MainMenuManager"}' || return 1
    [ "$(jq -r '.fields.life' <<<"$ANSWER")" -gt 0 ] && return 0
    CLOCK_SHIFT=$((CLOCK_SHIFT + 1800))
    ask '{"do":"clock","shiftSeconds":1800}' || return 1
    tap Canvas/Buttons/Characters || return
    ask '{"do":"frames","n":600,"until":{"path":"CharSelection","active":true}}' || return 1
    menu_ready || return
  done
  echo "no life came back" >&2
  return 2
}

# fly_race: from wherever the game is, on to the menu, a spin of the globe and a race for the country it
# draws, every question answered at random the moment it is live, until the menu is back. RACE_COUNTRY
# is the race's country from the moment the race starts (so it names the race in flight when the game
# goes). Fails (1) when the game has gone, and (2) with a message when the game did not do what a player
# would see it do.
fly_race() {
  RACE_COUNTRY=""
  menu_ready || return
  a_life || return
  tap Canvas/SpinGreen || return
  ask '{"do":"frames","n":1200,"until":{"path":"Canvas/Ticket/Play","interactable":true}}' || return 1
  ask '{"do":"wait","seconds":1}' || return 1
  tap Canvas/Ticket/Play || return
  # An ad may come first.
  local i
  for ((i = 0; i < 50; i++)); do
    [ -n "$RACE_COUNTRY" ] && break
    if shown AdOverlay/Close; then
      tap_shown AdOverlay/Close || return
    elif ask '{"do":"inspect","component":"GameManager"}' && [[ $ANSWER == *'"ok":true'* ]]; then
      RACE_COUNTRY=$(jq -r '.fields.data.currentCountry' <<<"$ANSWER")
    else
      ask '{"do":"frames","n":30}' || return 1
    fi
  done
  [ -n "$RACE_COUNTRY" ] || { echo "the race never started" >&2; return 2; }
  local questions=0
  # Once the race is over its scene goes, and the wait for a live question with it.
  while ask '{"do":"frames","n":36000,"until":{"live":true}}'; do
    [[ $ANSWER == *'"met":true'* ]] || { menu_ready; return; }
    ask "{\"do\":\"tap\",\"path\":\"Canvas/Question/AnswerArea/AnswerSpace/Answer$((RANDOM % 4))\"}" || return 1
    ((++questions > 50)) && { echo "a race that never ends ($questions questions)" >&2; return 2; }
  done
  return 1
}
