// The one-purpose scene components: a trigger fired by a scene element, and the splash's way on.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "game/presentation/SceneInteractable.h"
#include "game/presentation/Splash.h"
#include "tests/support/TestWorld.h"

// Wires a trigger source to an animator in another object and follows the trigger to a state
// change. A second component, with neither animator nor trigger set, covers the unset case: its
// call must end in a log line.
TEST(SceneInteractable, FiresItsTriggerOnItsAnimation) {
  testsupport::TestWorld w;
  atlas::SceneInteractable* interact = nullptr;
  atlas::SceneInteractable* unset = nullptr;
  engine::Animator* lid = nullptr;
  w.scene("Menu", [&](engine::Scene& s) {
    lid = &s.create("Lid").add<engine::Animator>(engine::AnimatorController::Builder("Lid")
                                                     .trigger("Open")
                                                     .state("Shut")
                                                     .state("Up")
                                                     .transition("Shut", "Up")
                                                     .on("Open")
                                                     .build());
    interact = &s.create("Handle").add<atlas::SceneInteractable>();
    interact->toPlay = lid;
    interact->trigger = "Open";
    unset = &s.create("Loose").add<atlas::SceneInteractable>();
  });
  w.frames(1);
  interact->doInteract();
  // The animator needs an update to take the transition from Shut to Up, so the state is read a
  // frame after the call.
  w.frames(1);
  EXPECT_EQ(lid->currentState(), "Up");
  EXPECT_EQ(lid->drainFiredTriggers(), std::vector<std::string>({"Open"}));
  // Emptying the log first ties the message to the call on the unset component.
  engine::Log::drain();
  unset->doInteract();
  EXPECT_TRUE(engine::Log::contains("'Loose' has no animation to play"));
}

// Build index 1 is the default way on, and a load already asked for must win over it.
TEST(Splash, NextSceneLoadsBuildIndexOneUnlessAnotherSceneWasAskedFor) {
  testsupport::TestWorld w;
  w.engine.scenes().add("Start", 1, [](engine::Scene& s) { s.create("StartScreen"); });
  w.engine.scenes().add("Race", 2, [](engine::Scene& s) { s.create("RaceScreen"); });
  atlas::Splash* splash = nullptr;
  w.scene("Splash", [&](engine::Scene& s) { splash = &s.create("Card").add<atlas::Splash>(); });
  splash->NextScene();
  w.frames(1);
  EXPECT_EQ(w.engine.scenes().active()->name(), "Start");

  // The first card went with its scene, so the pointer has to be set again from a new one.
  w.scene("Splash", [&](engine::Scene& s) { splash = &s.create("Card").add<atlas::Splash>(); });
  // The order matters: Race is requested first, and NextScene in the same frame must not replace
  // it with Start.
  w.engine.scenes().load("Race");
  splash->NextScene();
  w.frames(1);
  EXPECT_EQ(w.engine.scenes().active()->name(), "Race");
}
