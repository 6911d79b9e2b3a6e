#pragma once
#include "game/race/GameManager.h"

namespace engine {
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace atlas {

// The pieces of the race scene ("GameScreen"), each built into the scene, with the references the race
// controller needs written into `wiring`. GameScreenScene.cpp puts them together and hands the wiring
// to the controller; `gm` is the controller the buttons call.
struct RaceBuild {
  engine::Scene& scene;
  engine::Engine& engine;
  GameManager& gm;
  GameManager::Wiring& wiring;
};

// The race's user interface: country banner, countdown, standings, jokers, progress marks, the question
// panel with its query and answer boxes, the speed lines and the pause menu.
void buildRaceCanvas(RaceBuild& b);
// The turning world under the planes: the globe, its scenery and clouds, the nine planes in flight, the
// flight camera and light.
void buildFlight(RaceBuild& b);
// The airport: the runway with the planes that take off and land, the flag, the landing camera and light,
// and the intro's waiting bar.
void buildAirport(RaceBuild& b);
// The podium with its four slots of figures, the trophies, the podium camera and light, and the names.
void buildPodium(RaceBuild& b);

}  // namespace atlas
