#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace animtest {

// A headless world with one scene: "Root", under it "Panel" (a rectangle with an image, hidden) and
// "Panel/Icon" (a rectangle with an image). Frames last 1/8 s unless said, so clip times stay exact.
struct AnimScene {
  testsupport::TestWorld world{testsupport::fixtures() / "anim"};
  engine::Object* root = nullptr;
  engine::Object* panel = nullptr;
  engine::Object* icon = nullptr;
  std::vector<std::string> entered;

  AnimScene() {
    world.scene("Anim", [&](engine::Scene& s) {
      root = &s.create("Root");
      panel = &root->createChild("Panel");
      panel->add<engine::RectTransform>();
      panel->add<engine::Image>();
      panel->setActive(false);
      icon = &panel->createChild("Icon");
      icon->add<engine::RectTransform>();
      icon->add<engine::Image>();
    });
    engine::Log::drain();
  }

  // An animator on Root that notes every state it enters.
  engine::Animator& animate(std::shared_ptr<const engine::AnimatorController> c, engine::Object* on = nullptr) {
    auto& a = (on ? on : root)->add<engine::Animator>(std::move(c));
    a.onStateEnter = [this](const std::string& s) { entered.push_back(s); };
    return a;
  }

  void step(float dt = 0.125f) { world.engine.step(dt); }
  void steps(int n, float dt = 0.125f) {
    for (int i = 0; i < n; ++i) step(dt);
  }
  size_t warnings(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& e : engine::Log::pending())
      if (e.level == engine::LogLevel::Warning && e.message.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

using Names = std::vector<std::string>;

}  // namespace animtest
