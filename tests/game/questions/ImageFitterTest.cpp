/*
 * Checks that a picture is resized to fit inside a target or to cover it without changing its
 * proportions. Each case builds a canvas with a target and a picture, calls Fit() and compares the
 * resulting size.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/questions/ImageFitter.h"
#include "tests/support/TestWorld.h"

namespace atlas {
namespace {

struct FitCase {
  glm::vec2 own, target;
  bool shrink;
  glm::vec2 expected;
};

TEST(ImageFitter, FitsOrCoversKeepingProportionsAndRoundsHalvesToEven) {
  // Fitting takes the smaller of the two ratios and covering the larger. For 400x200 against
  // 100x100 these are 0.25 and 0.5, giving 100x50 and 200x100.
  const FitCase cases[] = {
      {{400, 200}, {100, 100}, true, {100, 50}},
      {{400, 200}, {100, 100}, false, {200, 100}},
      {{5, 7}, {2.5f, 3.5f}, true, {2, 4}},  // 2.5 becomes 2, 3.5 becomes 4
      {{100, 300}, {50, 50}, false, {50, 150}},
  };
  testsupport::TestWorld world;
  for (const FitCase& c : cases) {
    engine::Scene& s = world.scene("Fit", [](engine::Scene&) {});
    engine::Object& canvas = s.create("Canvas");
    canvas.add<engine::RectTransform>();
    canvas.add<engine::Canvas>();
    engine::Object& target = canvas.createChild("Target");
    // The target's size is set on its rectangle, while the fitter is given the image on the same
    // object.
    target.add<engine::RectTransform>().sizeDelta = c.target;
    engine::Object& picture = canvas.createChild("Picture");
    picture.add<engine::RectTransform>().sizeDelta = c.own;
    auto& fitter = picture.add<ImageFitter>();
    fitter.scaleTo = &target.add<engine::Image>();
    fitter.shrink = c.shrink;
    fitter.Fit();
    EXPECT_EQ(picture.rectTransform()->size(), c.expected)
        << c.own.x << "x" << c.own.y << (c.shrink ? " fit" : " cover");
  }
}

}  // namespace
}  // namespace atlas
