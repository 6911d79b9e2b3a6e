#pragma once

// The animation triggers the game's controllers fire, by name. The scenes' animations (game/scenes/
// Motions.h) answer to the same strings.
namespace atlas::triggers {

// Show and hide: the loading curtain (covers / uncovers), the question panel, the flight camera (in
// close / pulled back), the placement label's and the player plate's bump.
inline constexpr const char* Enter = "Enter";
inline constexpr const char* Leave = "Leave";
// The countdown's warning starts; a plane on the runway takes off; a speed line flashes.
inline constexpr const char* Go = "Go";
// The countdown's warning ends.
inline constexpr const char* Reset = "Reset";
// The clock pops for a refill.
inline constexpr const char* Pop = "Pop";
// The player's plane comes down on the runway.
inline constexpr const char* Land = "Land";
// The player's plane after a right answer (a roll) and a miss (a wobble).
inline constexpr const char* Correct = "Correct";
inline constexpr const char* False = "False";
// Pops up and away: the second-try indicators, the trophy and its glow.
inline constexpr const char* In = "In";
inline constexpr const char* Out = "Out";
// The joker shine fades away (it starts with Enter).
inline constexpr const char* Exit = "Exit";
// The podium figures: first place, second and third, fourth.
inline constexpr const char* Win = "Win";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* Lose = "Lose";

}  // namespace atlas::triggers
