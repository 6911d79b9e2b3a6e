#pragma once
#include "engine/app/Backend.h"

namespace engine {

// No window, no sound, no events of its own: input comes from scripts. Frames advance at a fixed step.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(glm::ivec2 screen = {1080, 1920}) : screen_(screen) {}
  glm::ivec2 screenSize() const override { return screen_; }
  bool pumpEvents(Engine&) override { return true; }
  void present(Engine&) override {}
  bool screenshot(Engine&, const std::string&, std::string& error) override {
    error = "screenshots need a window: run without --headless";
    return false;
  }
  bool windowed() const override { return false; }

 private:
  glm::ivec2 screen_;
};

}  // namespace engine
