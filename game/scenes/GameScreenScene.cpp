// The race scene, "GameScreen": the race controller and its question, the user interface, the flight,
// the airport and the podium.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/presentation/RatioToFOV.h"
#include "game/presentation/SoundCaller.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"
#include "game/scenes/GameScreenParts.h"
#include "game/scenes/Scenes.h"

namespace atlas {

void buildGameScreen(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  engine::Object& controller = scene.create("GameManager");
  controller.add<SoundCaller>();
  auto& gm = controller.add<GameManager>();
  auto& question = scene.create("Question").add<Question>();
  question.applySettings(e.settings());
  GameManager::Wiring wiring;
  wiring.comps.currentQuestion = &question;

  RaceBuild b{scene, e, gm, wiring};
  buildRaceCanvas(b);
  buildFlight(b);
  buildAirport(b);
  buildPodium(b);
  // Every camera of the race keeps the width of its view on screens taller than 9:16.
  for (const char* camera : {"FlightCamera", "AirportCamera", "PodiumCamera"})
    if (engine::Object* o = scene.findRoot(camera)) RatioToFOV::keepWidth(*o, e.settings());
  gm.wire(std::move(wiring));
}

}  // namespace atlas
