#pragma once
// Every one-shot sound effect of the game (mono), plus the clock-warning tick loop.

#include "Dsp.h"

namespace synth {

// Podium.
Mono podiumPlace();
Mono podiumFirst();
Mono podiumConsolation();
Mono applause();

// Flight.
Mono takeoffProp();
Mono takeoffJet();
Mono takeoffTwin();
Mono touchdown();
Mono failureSputter();
Mono climb();

// Questions, answers and jokers.
Mono countdownTick();
Mono revealCorrect();
Mono correctAnswer();
Mono jokerDenied();
Mono timeUp();
Mono clockWarning();
Mono wrongAnswer();
Mono jokerHalf();
Mono jokerSecondTry();
Mono jokerTimeRewind();
Mono answerPoof();

// Menus.
Mono buttonTap();
Mono panelOpen();
Mono panelClose();
Mono rewardTick();
Mono lifeGained();
Mono globeSpinTick();
Mono curtainWhoosh();
Mono globeSpinStart();
Mono countryDrawn();
Mono dailyPanel();
Mono dailyClaimed();
Mono trophyShine();
Mono characterLocked();
Mono characterChosen();
Mono purchaseSuccess();
Mono codeAccepted();
Mono codeRejected();
Mono tutorialPop();
Mono sparkle();

}  // namespace synth
