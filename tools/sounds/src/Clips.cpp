/*
 * Builds the table that ties each sound id to a name, a default volume, a loop flag, a channel
 * count and a function that renders it. Two helpers fill in what effects and music have in common.
 * Building the table renders nothing: each entry holds a callable, and samples are computed when a
 * caller invokes it.
 */
#include "Clips.h"

#include "Effects.h"
#include "Music.h"

namespace synth {
namespace {

// Fixes loop to false and channels to 1, and wraps the renderer so that its single buffer comes
// back as a Clip.
SoundEntry effect(int id, const char* name, double volume, Mono (*render)()) {
    return {id, name, volume, false, 1, [render] { return monoClip(render()); }};
}

// Fixes loop to true and channels to 2. The renderer already returns a Clip, so it is stored
// unwrapped; nothing here compares its buffers with the stated 2.
SoundEntry music(int id, const char* name, double volume, Clip (*render)()) { return {id, name, volume, true, 2, render}; }

}  // namespace

// Position must equal id, so a new sound goes at the end with the next number. Entry 21 is written
// out because it is mono yet loops, which neither helper offers.
const std::vector<SoundEntry>& soundList() {
    // Music sits under the effects; frequent small sounds (taps, ticks) are kept lower than the
    // moments that matter (answers, podium).
    static const std::vector<SoundEntry> list = {
        effect(0, "podium_place", 0.85, podiumPlace),
        effect(1, "podium_first", 0.9, podiumFirst),
        effect(2, "podium_consolation", 0.8, podiumConsolation),
        effect(3, "applause", 0.75, applause),
        effect(4, "button_tap", 0.6, buttonTap),
        effect(5, "panel_open", 0.6, panelOpen),
        effect(6, "panel_close", 0.6, panelClose),
        effect(7, "reward_tick", 0.65, rewardTick),
        effect(8, "life_gained", 0.8, lifeGained),
        effect(9, "globe_spin_tick", 0.6, globeSpinTick),
        effect(10, "takeoff_prop", 0.75, takeoffProp),
        effect(11, "takeoff_jet", 0.7, takeoffJet),
        effect(12, "takeoff_twin", 0.75, takeoffTwin),
        effect(13, "curtain_whoosh", 0.65, curtainWhoosh),
        music(14, "music_race", 0.4, raceMusic),
        effect(15, "touchdown", 0.8, touchdown),
        effect(16, "reveal_correct", 0.7, revealCorrect),
        effect(17, "countdown_tick", 0.65, countdownTick),
        effect(18, "answer_correct", 0.85, correctAnswer),
        effect(19, "joker_denied", 0.6, jokerDenied),
        effect(20, "time_up", 0.8, timeUp),
        {21, "clock_warning", 0.85, true, 1, [] { return monoClip(clockWarning()); }},
        effect(22, "answer_wrong", 0.7, wrongAnswer),
        effect(23, "globe_spin_start", 0.7, globeSpinStart),
        effect(24, "country_drawn", 0.8, countryDrawn),
        effect(25, "daily_panel", 0.75, dailyPanel),
        effect(26, "daily_claimed", 0.85, dailyClaimed),
        effect(27, "trophy_shine", 0.8, trophyShine),
        effect(28, "character_locked", 0.7, characterLocked),
        effect(29, "character_chosen", 0.8, characterChosen),
        effect(30, "purchase_success", 0.85, purchaseSuccess),
        effect(31, "code_accepted", 0.8, codeAccepted),
        effect(32, "code_rejected", 0.6, codeRejected),
        music(33, "music_menu", 0.45, menuMusic),
        effect(34, "tutorial_pop", 0.7, tutorialPop),
        effect(35, "sparkle", 0.7, sparkle),
        effect(36, "joker_half", 0.85, jokerHalf),
        effect(37, "joker_second_try", 0.85, jokerSecondTry),
        effect(38, "joker_time_rewind", 0.8, jokerTimeRewind),
        effect(39, "failure_sputter", 0.8, failureSputter),
        effect(40, "climb", 0.75, climb),
        effect(41, "answer_poof", 0.8, answerPoof),
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return list;
}

}  // namespace synth
