// Animation files: read into a controller, its tracks sampled at any time, and the controller run for a
// few frames on a small object tree with every trigger and parameter set.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

std::shared_ptr<const engine::AnimatorController> current;  // the controller the scene is built with

// "Root", "Root/Panel" (a rectangle with an image), "Root/Panel/Icon" (with a text), the animator on Root.
void build(engine::Scene& scene) {
  engine::Object& root = scene.create("Root");
  engine::Object& panel = root.createChild("Panel");
  panel.add<engine::RectTransform>();
  panel.add<engine::Image>();
  engine::Object& icon = panel.createChild("Icon");
  icon.add<engine::RectTransform>();
  icon.add<engine::Text>();
  root.add<engine::Animator>(current);
}

engine::Engine& world() {
  static engine::Engine* e = [] {
    engine::EngineConfig c;
    c.assetRoot = ATLAS_SOURCE_DIR "/assets";
    auto* engine = new engine::Engine(std::move(c));
    engine->scenes().add("Anim", 0, build);
    return engine;
  }();
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  std::string error;
  current = engine::AnimatorController::fromJson(json, error);
  if (!current) return 0;
  constexpr float kTimes[] = {
      0.0f, 0.3f, 1e30f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  for (const auto& state : current->states())
    if (state.clip)
      for (const auto& track : state.clip->tracks())
        for (float t : kTimes) track.sample(t);

  engine::Engine& e = world();
  e.scenes().loadNow("Anim");
  auto* animator = e.find("Root")->get<engine::Animator>();
  for (int frame = 0; frame < 4; ++frame) {
    for (const auto& p : current->parameters()) {
      switch (p.type) {
        case engine::AnimParamType::Trigger:
          if (frame % 2 == 0) animator->setTrigger(p.name);
          break;
        case engine::AnimParamType::Bool:
          animator->setBool(p.name, frame % 2 == 1);
          break;
        case engine::AnimParamType::Int:
          animator->setInteger(p.name, frame - 1);
          break;
        case engine::AnimParamType::Float:
          animator->setFloat(p.name, kTimes[frame]);
          break;
      }
    }
    e.step(0.25f);
  }
  current.reset();
  engine::Log::drain();
  return 0;
}
