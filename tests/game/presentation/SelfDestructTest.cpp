/*
 * Checks that a component can remove its own object with everything below it, while parents,
 * siblings and the template it was copied from stay. Die only marks the object; the removal shows
 * after the next frame, so each test calls it, runs one frame and then looks the paths up again.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/presentation/SelfDestruct.h"
#include "tests/support/TestWorld.h"

TEST(SelfDestruct, DieRemovesItsObjectAndChildrenAtTheEndOfTheFrame) {
  testsupport::TestWorld w;
  w.scene("GameScreen", [](engine::Scene& s) {
    engine::Object& area = s.create("AnswerArea");
    engine::Object& poof = area.createChild("Poof");
    poof.createChild("Smoke");
    poof.add<atlas::SelfDestruct>();
  });
  engine::Object* poof = w.engine.find("AnswerArea/Poof");
  ASSERT_NE(poof, nullptr);
  poof->get<atlas::SelfDestruct>()->Die();
  EXPECT_EQ(w.engine.find("AnswerArea/Poof"), poof) << "still there for the rest of the frame";
  w.frames(1);
  EXPECT_EQ(w.engine.find("AnswerArea/Poof"), nullptr);
  // Smoke has no component of its own and goes only because its parent does.
  EXPECT_EQ(w.engine.find("AnswerArea/Poof/Smoke"), nullptr);
  EXPECT_NE(w.engine.find("AnswerArea"), nullptr) << "the parent stays";
}

TEST(SelfDestruct, EachCopyOfATemplateRemovesOnlyItself) {
  testsupport::TestWorld w;
  w.scene("GameScreen", [](engine::Scene& s) { s.create("PoofTemplate").add<atlas::SelfDestruct>(); });
  engine::Object& original = *w.engine.find("PoofTemplate");
  engine::Object& area = w.engine.scenes().active()->create("AnswerArea");
  engine::Object& first = w.engine.instantiate(original, &area);
  w.engine.instantiate(original, &area);
  first.get<atlas::SelfDestruct>()->Die();
  w.frames(1);
  // Two copies were made under the area and one died, so exactly one child is left.
  EXPECT_EQ(area.childCount(), 1u);
  EXPECT_NE(w.engine.find("PoofTemplate"), nullptr);
}
