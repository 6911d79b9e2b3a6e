/*
 * Puts ChooseIdle on a figure with a small controller and watches the `Rnd` parameter of its
 * Animator. One trigger enters the listed state again and again, which must draw a new number each
 * time; the other enters an unlisted state, which must not.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/start/ChooseIdle.h"
#include "tests/support/TestWorld.h"

namespace {

// A controller with an idle that chooses and a state that does not.
std::shared_ptr<const engine::AnimatorController> idles() {
  return engine::AnimatorController::Builder("Idles")
      .trigger("Again")
      .trigger("Other")
      .intParameter("Rnd", 0)
      .state("Idle")
      .state("Other")
      .transition("*", "Idle")
      .on("Again")
      .transition("*", "Other")
      .on("Other")
      .build();
}

}  // namespace

TEST(ChooseIdle, EachEntryOfAChoosingStateDrawsOneToThree) {
  testsupport::TestWorld w;
  engine::Animator* anim = nullptr;
  std::vector<std::string> heard;
  w.scene("CharSelection", [&](engine::Scene& s) {
    engine::Object& figure = s.create("Figure");
    anim = &figure.add<engine::Animator>(idles());
    // Set before ChooseIdle is added, so the test notices if the component replaces a listener
    // instead of keeping it.
    anim->onStateEnter = [&heard](const std::string& state) { heard.push_back(state); };
    figure.add<atlas::ChooseIdle>().states = {"Idle"};
  });
  w.frames(1);
  EXPECT_EQ(heard, std::vector<std::string>({"Idle"})) << "an earlier listener still hears every state";
  std::set<int> drawn;
  // Sixty entries give each of the three values ample chance to turn up.
  for (int i = 0; i < 60; ++i) {
    const int rnd = anim->getInteger("Rnd");
    EXPECT_GE(rnd, 1);
    EXPECT_LE(rnd, 3);
    drawn.insert(rnd);
    anim->setTrigger("Again");
    w.frames(1);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
  // Entering a state that does not choose leaves the value alone.
  anim->setInteger("Rnd", 7);
  anim->setTrigger("Other");
  w.frames(1);
  EXPECT_EQ(anim->currentState(), "Other");
  EXPECT_EQ(anim->getInteger("Rnd"), 7);
}
