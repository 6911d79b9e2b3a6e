/*
 * Puts scenery items on a circle about the x axis of a world centre and checks where they land,
 * how they turn and how often they return to their start angle. Init sets an item going, after
 * which the frames turn it and re-place it, while ResetPos draws a new place at once without a
 * frame passing. The items are tied together by the static lastX, the x offset of an earlier draw
 * from which the next one keeps its distance. Draws are random, so the tests repeat them and check
 * ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/presentation/RotateAround.h"
#include "tests/support/TestWorld.h"

using atlas::ClutterType;
using atlas::RotateAround;
using atlas::RotateType;
using testsupport::TestWorld;

namespace {

// Steps of 1/64 s add up without round-off, so re-placement frames are exact.
constexpr float kDt = 1.0f / 64.0f;
// Away from zero on every axis, so an offset mistaken for a world position shows up.
const glm::vec3 kOrigin{5.0f, -2.0f, 1.0f};

// A race world: the centre of the turning world and the scenery items, each set up by `setup`.
struct Scenery {
  TestWorld w;
  engine::Object* origin = nullptr;
  std::vector<RotateAround*> items;

  // `setup` runs last for each item and so overrides the values given here. It is a plain function
  // pointer: a lambda passed for it can't capture anything.
  explicit Scenery(int count, void (*setup)(RotateAround&) = nullptr) {
    RotateAround::lastX = 0.0f;  // it lives for the whole run: each test starts from a fresh one
    w.scene("GameScreen", [&](engine::Scene& s) {
      origin = &s.create("World");
      origin->transform().setPosition(kOrigin);
      for (int i = 0; i < count; ++i) {
        auto& item = s.create("Item" + std::to_string(i)).add<RotateAround>();
        item.origin = origin;
        item.rotateSpeed = 10.0f;
        item.startRot = 30.0f;
        item.wait = 1.0f;
        item.distance = 20.0f;
        item.xLimits = {-10.0f, 10.0f};
        item.xExclusion = {-3.0f, 3.0f};
        if (setup) setup(item);
        items.push_back(&item);
      }
    });
  }
  void frames(int n) { w.frames(n, kDt); }
  // Measured from the constant and not from the origin object, so a test that moves the origin has
  // to read world positions instead.
  glm::vec3 offset(const RotateAround& item) const { return item.object().transform().position() - kOrigin; }
  float x(const RotateAround& item) const { return offset(item).x; }
  // The item's angle on its circle, in the same sense as startRot (0: on the +z side, growing towards -y).
  float angle(const RotateAround& item) const {
    // At 30 degrees and distance 20 the offset is y = -10 and z = 17.32, and atan2(10, 17.32)
    // gives the 30 back.
    const glm::vec3 o = offset(item);
    return glm::degrees(std::atan2(-o.y, o.z));
  }
};

// Tight enough to tell angles of neighbouring frames apart: at 10 degrees per second an item turns
// 0.156 degrees in a frame.
bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// The frames (counted from Init) in which the item was put back at its start angle.
std::vector<int> placements(Scenery& s, RotateAround& item, int frames) {
  // Relies on a placement frame ending exactly at startRot, with no turn added in that frame.
  std::vector<int> out;
  for (int f = 1; f <= frames; ++f) {
    s.frames(1);
    if (near(s.angle(item), item.startRot)) out.push_back(f);
  }
  return out;
}

}  // namespace

TEST(RotateAround, IsStillUntilInit) {
  Scenery s(1);
  RotateAround& item = *s.items[0];
  item.object().transform().setPosition({1.0f, 2.0f, 3.0f});
  s.frames(30);
  EXPECT_EQ(item.object().transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(RotateAround, InitStartsTheItemAsIfItHadBeenTurningForATenthOfASecondPerOffset) {
  struct Case {
    int offset;
    float startAngle;    // startRot 30 + 0.1 s per offset at 10 degrees per second
    int firstPlacement;  // the first frame that begins at least wait - 0.1 * offset seconds after Init
  };
  // wait = 1.0078125: 64.5 frames of 1/64 s, so no placement falls on a frame boundary.
  const Case cases[] = {{0, 30.0f, 66}, {3, 33.0f, 47}};
  // Frame f begins (f - 1) / 64 s after Init. With offset 0, f - 1 must reach 64.5, which gives
  // frame 66. Offset 3 takes off 0.3 s, or 19.2 frames, so f - 1 must reach 45.3, which gives
  // frame 47.
  for (const Case& c : cases) {
    Scenery s(1, [](RotateAround& r) { r.wait = 1.0078125f; });
    RotateAround& item = *s.items[0];
    item.Init(c.offset);
    EXPECT_NEAR(s.angle(item), c.startAngle, 1e-3f) << "offset " << c.offset;
    // Only y and z make up the circle; x is drawn separately.
    EXPECT_NEAR(glm::length(glm::vec2(s.offset(item).y, s.offset(item).z)), item.distance, 1e-3f);
    EXPECT_FLOAT_EQ(item.startRot, 30.0f) << "the designer's start angle is kept for later placements";
    const std::vector<int> at = placements(s, item, 200);
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at[0], c.firstPlacement) << "offset " << c.offset;
    // The wait counts afresh from the frame of each placement. If the half frame were carried
    // over, the second placement for offset 0 would come at frame 130, a gap of 64.
    EXPECT_EQ(at[1] - at[0], 65) << "then every wait seconds, rounded up to whole frames";
  }
}

TEST(RotateAround, TurnsAboutTheOriginTowardsMinusYAtItsSpeedTimesAcc) {
  // A wait far longer than the test keeps a placement from disturbing the angle.
  Scenery s(1, [](RotateAround& r) { r.wait = 100.0f; });
  RotateAround& item = *s.items[0];
  item.Init(0);
  const float x0 = s.x(item);
  // Half a second at 10 degrees per second turns the item by 5 degrees, from 30 to 35. With acc 2
  // the next half second adds 10 more.
  s.frames(32);
  EXPECT_NEAR(s.angle(item), 35.0f, 1e-3f);
  item.acc = 2.0f;
  s.frames(32);
  EXPECT_NEAR(s.angle(item), 45.0f, 1e-3f);
  EXPECT_FLOAT_EQ(s.x(item), x0) << "the turn is about the x axis";
  EXPECT_NEAR(item.object().transform().eulerAngles().x, 45.0f, 1e-2f) << "the item turns with its circle";
}

TEST(RotateAround, WithAccTwoItIsReplacedTwiceAsOften) {
  // wait is 63.5 frames at acc 1 and 31.75 at acc 2: placements come every 64 and every 32 frames.
  auto gaps = [](float acc) {
    Scenery s(1, [](RotateAround& r) { r.wait = 0.9921875f; });
    s.items[0]->acc = acc;
    s.items[0]->Init(0);
    const std::vector<int> at = placements(s, *s.items[0], 400);
    std::vector<int> out;
    // Only the gaps are compared, as the first placement is timed from Init and comes a frame
    // later than a gap is long.
    for (size_t i = 1; i < at.size(); ++i) out.push_back(at[i] - at[i - 1]);
    return out;
  };
  const std::vector<int> normal = gaps(1.0f), fast = gaps(2.0f);
  ASSERT_GE(normal.size(), 4u);
  ASSERT_GE(fast.size(), 2 * normal.size());
  for (int g : normal) EXPECT_EQ(g, 64);
  for (int g : fast) EXPECT_EQ(g, 32);
}

TEST(RotateAround, FreeRangeKeepsBuildingsOneToTwoApartAndNatureAtLeastTwo) {
  struct Case {
    ClutterType before, after;
    // 1e9 stands for no upper limit.
    float minGap, maxGap;
  };
  const Case cases[] = {
      {ClutterType::Building, ClutterType::Building, 1.0f, 2.0f},
      {ClutterType::Building, ClutterType::Nature, 2.0f, 1e9f},
      {ClutterType::Nature, ClutterType::Nature, 2.0f, 1e9f},
  };
  for (const Case& c : cases) {
    Scenery s(2);
    s.items[0]->type = c.before;
    s.items[1]->type = c.after;
    for (int i = 0; i < 200; ++i) {
      // The order matters: item 0 leaves its x in lastX and item 1 then draws against it, so the
      // gap measured follows the rule of item 1's type.
      s.items[0]->ResetPos();
      s.items[1]->ResetPos();
      const float gap = std::fabs(s.x(*s.items[1]) - s.x(*s.items[0]));
      ASSERT_GE(gap, c.minGap) << "draw " << i;
      ASSERT_LE(gap, c.maxGap) << "draw " << i;
      ASSERT_GE(s.x(*s.items[1]), -10.0f);
      ASSERT_LE(s.x(*s.items[1]), 10.0f);
      EXPECT_NEAR(RotateAround::lastX, s.x(*s.items[1]), 1e-5f);
    }
  }
}

TEST(RotateAround, OnlyAnExclusiveRangeCloudMovesLastX) {
  Scenery s(2, [](RotateAround& r) { r.type = ClutterType::Cloud; });
  s.items[1]->rotateType = RotateType::ExclusiveRange;
  // Outside the limits of -10 to 10, so no draw could produce this value by chance.
  RotateAround::lastX = 55.0f;
  for (int i = 0; i < 20; ++i) s.items[0]->ResetPos();
  EXPECT_FLOAT_EQ(RotateAround::lastX, 55.0f);
  s.items[1]->ResetPos();
  EXPECT_NEAR(RotateAround::lastX, s.x(*s.items[1]), 1e-5f);
  // The spacing is tested on a second draw, since the first one started from 55 and was far enough
  // away in any case.
  const float before = RotateAround::lastX;
  s.items[1]->ResetPos();
  EXPECT_GE(std::fabs(s.x(*s.items[1]) - before), 2.0f) << "clouds keep the spacing in this range too";
}

TEST(RotateAround, ACloudsJitterMovesItUpOrDownOnly) {
  Scenery s(1, [](RotateAround& r) {
    r.type = ClutterType::Cloud;
    r.startRot = 60.0f;
  });
  RotateAround& item = *s.items[0];
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 100; ++i) {
    item.ResetPos();
    const glm::vec3 o = s.offset(item);
    // The cosine of 60 degrees is 0.5, so z stays at 10 while y varies.
    ASSERT_NEAR(o.z, std::cos(glm::radians(60.0f)) * 20.0f, 1e-3f) << "the depth always uses the plain radius";
    // Works back from y to the radius that was used for the height, which may differ from the
    // distance of 20 by up to 3.
    const float r = -o.y / std::sin(glm::radians(60.0f));
    ASSERT_GE(r, 17.0f - 1e-3f);
    ASSERT_LE(r, 23.0f + 1e-3f);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  // A jitter that is missing or goes one way only would fail one of these two.
  EXPECT_LT(lowest, 19.0f);
  EXPECT_GT(highest, 21.0f);
}

TEST(RotateAround, ExclusiveRangeNeverLandsInsideTheFreeBandAndUsesBothSides) {
  for (ClutterType type : {ClutterType::Building, ClutterType::Nature, ClutterType::Cloud}) {
    Scenery s(1);
    RotateAround& item = *s.items[0];
    item.type = type;
    item.rotateType = RotateType::ExclusiveRange;
    int upper = 0;
    // Starts at the 0 set by the constructor, so the very first draw is held to the spacing as
    // well.
    float previous = RotateAround::lastX;
    for (int i = 0; i < 400; ++i) {
      item.ResetPos();
      const float x = s.x(item);
      ASSERT_FALSE(x > -3.0f && x < 3.0f) << x;
      ASSERT_GE(x, -10.0f);
      ASSERT_LE(x, 10.0f);
      ASSERT_GE(std::fabs(x - previous), 2.0f);
      previous = x;
      upper += x >= 3.0f;
    }
    // About half of the 400 draws should fall on each side. The limits are wide, so chance alone
    // doesn't fail the test.
    EXPECT_GT(upper, 100);
    EXPECT_LT(upper, 300);
  }
}

TEST(RotateAround, AtStartAngleZeroTheItemSitsStraightOutOnZUnturned) {
  Scenery s(1, [](RotateAround& r) { r.startRot = 0.0f; });
  RotateAround& item = *s.items[0];
  // Turned on every axis beforehand, so the zero angles below show that a placement sets the
  // rotation and doesn't add to it.
  item.object().transform().setEulerAngles({10.0f, 20.0f, 30.0f});
  item.ResetPos();
  const glm::vec3 p = item.object().transform().position();
  EXPECT_NEAR(p.y, kOrigin.y, 1e-4f);
  EXPECT_NEAR(p.z, kOrigin.z + 20.0f, 1e-4f);
  // lastX is relative to the origin and not a world position.
  EXPECT_FLOAT_EQ(p.x, kOrigin.x + RotateAround::lastX);
  EXPECT_EQ(item.object().transform().eulerAngles(), glm::vec3(0.0f));
}

TEST(RotateAround, AStaticItemKeepsItsWorldXAndLeavesLastXAlone) {
  Scenery s(1, [](RotateAround& r) { r.rotateType = RotateType::Static; });
  RotateAround& item = *s.items[0];
  // With the origin's x at 0, the item's world x and its offset from the centre are the same
  // number.
  s.origin->transform().setPosition({0.0f, -2.0f, 1.0f});
  item.object().transform().setPosition({3.5f, 0.0f, 0.0f});
  RotateAround::lastX = -7.0f;
  item.Init(2);
  for (int i = 0; i < 3; ++i) {
    // The wait of 1 s is 64 frames, so each round of 70 takes in at least one placement.
    s.frames(70);
    EXPECT_FLOAT_EQ(item.object().transform().position().x, 3.5f);
  }
  EXPECT_FLOAT_EQ(RotateAround::lastX, -7.0f);
}

TEST(RotateAround, ASettingWithNoRoomCannotHangAndIsReportedOnce) {
  struct Case {
    const char* what;
    ClutterType type;
    RotateType rotateType;
    glm::vec2 limits, exclusion;
  };
  // Starting from a lastX of 0, no x between 0 and 0.5 is 1 away, and none between -1 and 1 is 2
  // away. In the last case the excluded band is as wide as the limits.
  const Case cases[] = {
      {"a building with no x 1 to 2 away", ClutterType::Building, RotateType::FreeRange, {0.0f, 0.5f}, {0.0f, 0.0f}},
      {"a tree with no x 2 away", ClutterType::Nature, RotateType::FreeRange, {-1.0f, 1.0f}, {0.0f, 0.0f}},
      {"a free band that fills the range",
       ClutterType::Cloud,
       RotateType::ExclusiveRange,
       {-1.0f, 1.0f},
       {-1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    Scenery s(1);
    RotateAround& item = *s.items[0];
    item.type = c.type;
    item.rotateType = c.rotateType;
    item.xLimits = c.limits;
    item.xExclusion = c.exclusion;
    RotateAround::lastX = 0.0f;
    engine::Log::drain();
    item.Init(0);
    item.ResetPos();
    s.frames(200);  // re-placed three more times
    int warnings = 0;
    for (const auto& e : engine::Log::drain())
      warnings += e.level == engine::LogLevel::Warning && e.message.find("Item0") != std::string::npos;
    // Init, ResetPos and the three timed placements all fail to find room, yet the item warns just
    // once.
    EXPECT_EQ(warnings, 1) << c.what;
    EXPECT_GE(s.x(item), c.limits.x) << c.what << ": the last draw is taken";
    EXPECT_LE(s.x(item), c.limits.y) << c.what;
    // The x taken in the end is still recorded, so later draws are spaced from where the item
    // really is.
    EXPECT_NEAR(RotateAround::lastX, s.x(item), 1e-5f) << c.what;
  }
}

TEST(RotateAround, TheGameSettingsDescribeEveryKindOfScenery) {
  const std::pair<const char*, ClutterType> kinds[] = {
      {"scenery.building", ClutterType::Building},
      {"scenery.nature", ClutterType::Nature},
      {"scenery.cloud", ClutterType::Cloud},
  };
  for (const auto& [table, type] : kinds) {
    // An item left alone is a Building, so starting from Nature shows that the building type was
    // really read from the settings.
    Scenery s(1, [](RotateAround& r) { r.type = ClutterType::Nature; });
    engine::Log::drain();
    RotateAround& item = *s.items[0];
    item.applySettings(s.w.engine.settings(), table);
    EXPECT_TRUE(engine::Log::drain().empty()) << table << " lacks a setting";
    EXPECT_EQ(item.type, type) << table;
    EXPECT_GT(item.wait, 0.0f) << table;
    EXPECT_LT(item.xLimits.x, item.xLimits.y) << table;
    EXPECT_FLOAT_EQ(item.rotateSpeed, s.w.engine.settings().getFloat(std::string(table) + ".rotateSpeed")) << table;
    // The designer's ranges leave room for the spacing rules: no warning over many placements.
    for (int i = 0; i < 300; ++i) item.ResetPos();
    EXPECT_FALSE(engine::Log::contains("found no x offset")) << table;
  }
}

TEST(RotateAround, AnUnknownKindInTheSettingsIsReportedAndTheKindKept) {
  testsupport::TempDir dir;
  {
    // Closed before the settings are loaded, so that the whole text is on disk by then.
    std::FILE* f = std::fopen((dir / "settings.toml").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // One bad value, two good ones and the rest missing: the bad one must not keep the good ones
    // from being applied.
    std::fputs("[scenery.odd]\ntype = \"Mountain\"\nrotateType = \"Static\"\nwait = 2.5\n", f);
    std::fclose(f);
  }
  engine::Settings settings(dir / "settings.toml");
  Scenery s(1);
  RotateAround& item = *s.items[0];
  engine::Log::drain();
  item.applySettings(settings, "scenery.odd");
  EXPECT_TRUE(engine::Log::contains("'scenery.odd.type' has the unknown value 'Mountain'"));
  EXPECT_EQ(item.type, ClutterType::Building);
  EXPECT_EQ(item.rotateType, RotateType::Static);
  EXPECT_FLOAT_EQ(item.wait, 2.5f);
  EXPECT_FLOAT_EQ(item.distance, 20.0f) << "a missing value keeps what the item had";
}

TEST(RotateAround, AZeroReplacementTimeIsReportedAndCannotHoldTheFrame) {
  Scenery s(1, [](RotateAround& r) { r.wait = 0.0f; });
  RotateAround& item = *s.items[0];
  engine::Log::drain();
  item.Init(0);
  EXPECT_TRUE(engine::Log::contains("'Item0' has a re-placement time of 0"));
  // With no wait a placement is due again at once, so an attempt to catch up on all that are due
  // would never end. One per frame leaves the item at its start angle in every frame.
  EXPECT_EQ(placements(s, item, 5), (std::vector<int>{1, 2, 3, 4, 5})) << "put back once a frame";
}
