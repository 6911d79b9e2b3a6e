/*
 * Checks the two "tutorial done" flags as they pass between scenes through the preferences. Each
 * visit() builds a new manager that reads its flags from the store, and the setters write back to
 * it, so a later visit sees what an earlier one completed. The static instance pointer follows the
 * most recently created manager and is cleared when its scene goes.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "game/progress/TutorialManager.h"
#include "tests/support/TestWorld.h"

namespace atlas {
namespace {

class TutorialManagerTest : public ::testing::Test {
 protected:
  // A visit to a scene that carries the flags.
  TutorialManager& visit() {
    TutorialManager* t = nullptr;
    world.scene("Menu" + std::to_string(++visits_),
                [&](engine::Scene& s) { t = &s.create("Tutorials").add<TutorialManager>(); });
    return *t;
  }
  engine::Prefs& prefs() { return world.engine.prefs(); }
  testsupport::TestWorld world;

 private:
  int visits_ = 0;
};

TEST_F(TutorialManagerTest, AnEmptyStoreMeansNoTutorialDone) {
  TutorialManager& t = visit();
  EXPECT_FALSE(t.GetSpin());
  EXPECT_FALSE(t.GetReturn());
  // The default of -9 tells a missing key from a stored 0: loading itself must have written the
  // zero.
  EXPECT_EQ(prefs().getInt("SpinTutorial", -9), 0);
  EXPECT_EQ(prefs().getInt("ReturninTutorial", -9), 0);
}

TEST_F(TutorialManagerTest, StoredFlagsCountOnlyAbove0) {
  prefs().setInt("SpinTutorial", 1);
  TutorialManager& t = visit();
  EXPECT_TRUE(t.spinDone);
  EXPECT_FALSE(t.returnDone);
  EXPECT_EQ(prefs().getInt("ReturninTutorial", -9), 0);

  // A negative value counts as not done, but since the key exists loading leaves it at -1 rather
  // than replacing it with 0.
  prefs().setInt("SpinTutorial", -1);
  TutorialManager& again = visit();
  EXPECT_FALSE(again.spinDone);
  EXPECT_EQ(prefs().getInt("SpinTutorial"), -1);
}

TEST_F(TutorialManagerTest, ACompletedTutorialStaysDoneOnTheNextVisit) {
  // The first manager is used only for this call. What the next one knows can come only from the
  // store.
  visit().SetSpinDone();
  TutorialManager& next = visit();
  EXPECT_TRUE(next.GetSpin());
  EXPECT_FALSE(next.GetReturn());
  next.SetReturnDone();
  EXPECT_EQ(prefs().getInt("ReturninTutorial"), 1);
  EXPECT_TRUE(visit().GetReturn());
}

TEST_F(TutorialManagerTest, ResetBringsBothTutorialsBack) {
  TutorialManager& t = visit();
  t.SetSpinDone();
  t.SetReturnDone();
  t.ResetTutorials();
  EXPECT_FALSE(t.spinDone);
  EXPECT_FALSE(t.returnDone);
  EXPECT_EQ(prefs().getInt("SpinTutorial"), 0);
  EXPECT_EQ(prefs().getInt("ReturninTutorial"), 0);
  EXPECT_FALSE(visit().GetSpin());
}

TEST_F(TutorialManagerTest, TheLastOneCreatedIsTheInstanceWhileItsSceneLives) {
  TutorialManager& first = visit();
  EXPECT_EQ(TutorialManager::instance, &first);
  TutorialManager* a = nullptr;
  TutorialManager* b = nullptr;
  world.scene("Both", [&](engine::Scene& s) {
    a = &s.create("A").add<TutorialManager>();
    b = &s.create("B").add<TutorialManager>();
  });
  EXPECT_EQ(TutorialManager::instance, b);
  // Entering a scene without a manager ends the previous one, and the pointer must not keep naming
  // a destroyed object.
  world.scene("Empty", [](engine::Scene&) {});
  EXPECT_EQ(TutorialManager::instance, nullptr);
  (void)a;
}

}  // namespace
}  // namespace atlas
