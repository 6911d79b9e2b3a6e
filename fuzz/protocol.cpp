// The automation protocol: every line of the input handled as a command, on a small scene with a
// button, a text field, a hidden and a covered widget and an animation. Each input starts on a fresh
// scene and clock and may run at most a few hundred frames, so that a long wait ends quickly.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kFramesPerInput = 300;

// The headless backend, ending the run (as a closed window does) after a number of frames.
struct LimitedBackend : engine::HeadlessBackend {
  int framesLeft = 0;
  bool pumpEvents(engine::Engine&) override { return framesLeft-- > 0; }
};

engine::Object& widget(engine::Object& parent, const char* name, glm::vec2 pos) {
  auto& o = parent.createChild(name);
  auto& r = o.add<engine::RectTransform>();
  r.anchorMin = r.anchorMax = {0, 0};
  r.anchoredPosition = pos;
  r.sizeDelta = {300, 150};
  o.add<engine::Image>();
  return o;
}

void build(engine::Scene& s) {
  auto& canvas = s.create("Canvas");
  canvas.add<engine::RectTransform>();
  canvas.add<engine::Canvas>();
  auto& play = widget(canvas, "Play", {300, 300});
  auto& label = play.createChild("Label");
  label.add<engine::RectTransform>();
  auto& text = label.add<engine::Text>();
  text.text = "Play";
  play.add<engine::Button>().onClick = [&text] { text.text += "!"; };
  auto& name = widget(canvas, "Name", {300, 700});
  auto& field = name.add<engine::InputField>();
  field.characterLimit = 12;
  auto& fieldText = name.createChild("Text");
  fieldText.add<engine::RectTransform>();
  field.textComponent = &fieldText.add<engine::Text>();
  widget(canvas, "Hidden", {800, 300}).setActive(false);
  widget(canvas, "Covered", {300, 1100}).add<engine::Button>();
  widget(canvas, "Lid", {300, 1100});
  engine::AnimationClip pop;
  pop.track("", engine::AnimProperty::Scale).key(0, 1).key(0.5f, 2);
  widget(canvas, "Popup", {700, 1500})
      .add<engine::Animator>(engine::AnimatorController::Builder("Popup")
                                 .trigger("Pop")
                                 .state("Still")
                                 .state("Popping", pop)
                                 .transition("*", "Popping")
                                 .on("Pop")
                                 .build());
}

struct World {
  engine::Engine engine{[] {
    engine::EngineConfig c;
    c.assetRoot = ATLAS_SOURCE_DIR "/assets";
    return c;
  }()};
  LimitedBackend backend;
  World() { engine.scenes().add("Menu", 0, build); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World* w = new World();  // one engine for the whole run
  w->engine.scenes().loadNow("Menu");
  w->engine.clock().resetShift();
  w->backend.framesLeft = kFramesPerInput;
  engine::Automation automation(w->engine, w->backend, 1.0f / 60.0f);
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty() && !automation.quitRequested()) {
    const size_t end = input.find('\n');
    automation.handle(std::string(input.substr(0, end)));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  engine::Log::drain();
  w->engine.audio().drainCalls();
  return 0;
}
