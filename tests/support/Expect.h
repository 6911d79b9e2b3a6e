#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace testsupport {

// Every component of `a` within `eps` of `b`.
inline void expectNear(glm::vec3 a, glm::vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace testsupport
