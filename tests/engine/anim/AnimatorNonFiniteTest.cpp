// Times that are not finite numbers, from a speed parameter gone wrong or a bad setting, never reach
// past a track's keys.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "tests/engine/anim/AnimScene.h"

using animtest::AnimScene;
using engine::AnimationClip;
using engine::AnimationTrack;
using engine::AnimatorController;
using engine::AnimProperty;

namespace {
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

TEST(AnimatorNonFinite, ATrackSampledAtATimeThatIsNotFiniteGivesAnEndKey) {
  AnimationTrack t("", AnimProperty::Alpha);
  t.key(0.5f, 0.2f).key(1.0f, 0.4f).key(2.0f, 0.8f);
  struct Case {
    float time, value;
  };
  // The keys lie at 0.5, 1 and 2 s with the values 0.2, 0.4 and 0.8. NaN of either sign gives the
  // first key, and each infinity gives the key at its own end; 1.5 is an ordinary time, halfway
  // between 0.4 and 0.8.
  const Case cases[] = {{kNan, 0.2f}, {-kNan, 0.2f}, {-kInf, 0.2f}, {kInf, 0.8f}, {1.5f, 0.6f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(t.sample(c.time).x, c.value) << c.time;
}

TEST(AnimatorNonFinite, ASpeedThatIsNotFiniteHoldsTheClipUntilTheSpeedIsANumberAgain) {
  AnimScene s;
  AnimationClip spin;
  spin.track("Panel/Icon", AnimProperty::Alpha).key(0, 0).key(1, 1);
  auto& a = s.animate(AnimatorController::Builder("Spin")
                          .floatParameter("rotMult", 1)
                          .state("Turning", spin)
                          .loop(true)
                          .speed(1, "rotMult")
                          .build());
  auto alpha = [&] { return s.icon->get<engine::Image>()->color.a; };
  s.steps(3);  // 0.375 s into the clip
  // The fade is linear from 0 to 1 over a second, so this is 0.375.
  const float before = alpha();
  // Twelve frames pass over the three bad speeds, and none may move the clip: a single NaN added
  // to its time would stay in every later sum.
  for (float bad : {kNan, kInf, -kInf}) {
    a.setFloat("rotMult", bad);
    s.steps(4);
    EXPECT_FLOAT_EQ(alpha(), before) << bad;
  }
  EXPECT_EQ(s.warnings("the state 'Turning' has the speed"), 1u) << "said once, not every frame";
  a.setFloat("rotMult", 1);
  // One frame takes alpha from 0.375 to 0.5; the held frames are not made up for.
  s.step();
  EXPECT_FLOAT_EQ(alpha(), before + 0.125f) << "the clip goes on from where it held";
}
