#include "engine/web/BrowserLoop.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/io/Input.h"
#include "engine/web/WebBackend.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* atlas_command(const char* line) {
  static const char* kNoGame = R"({"ok":false,"error":"the game is not running"})";
  if (!engine::BrowserLoop::instance || !line) return kNoGame;
  return engine::BrowserLoop::instance->command(line).c_str();
}

namespace engine {
namespace {

// The browser paces the frames itself: the full rate is every frame it offers.
constexpr double kDisplayRate = 1000.0;
// A display frame comes a little early or late: one within this of its turn is taken.
constexpr double kSlackMs = 2.0;

}  // namespace

BrowserLoop* BrowserLoop::instance = nullptr;

BrowserLoop::BrowserLoop(std::unique_ptr<Engine> engine, std::unique_ptr<WebBackend> backend, float fixedStep,
                         const std::function<void(Automation&)>& extend)
    : engine_(std::move(engine)),
      backend_(std::move(backend)),
      automation_(*engine_, *backend_, fixedStep),
      rate_(FrameRate::fromSettings(engine_->settings(), kDisplayRate)),
      fps_(kDisplayRate) {
  if (extend) extend(automation_);
  instance = this;
}

BrowserLoop::~BrowserLoop() {
  if (instance == this) instance = nullptr;
}

void BrowserLoop::run() {
  last_ = emscripten_get_now();
  emscripten_set_main_loop_arg(frame, this, 0, true);
  std::abort();  // not reached: the browser now owns the loop
}

const std::string& BrowserLoop::command(const std::string& line) {
  answer_ = automation_.handle(line);
  return answer_;
}

void BrowserLoop::frame(void* self) {
  auto& loop = *static_cast<BrowserLoop*>(self);
  const double now = emscripten_get_now();
  if (now - loop.last_ < 1000.0 / loop.fps_ - kSlackMs) return;
  // A hidden page gets no frames: coming back must not turn the pause into one giant step.
  const float dt = std::clamp(static_cast<float>((now - loop.last_) / 1000.0), 0.0f, 0.1f);
  loop.last_ = now;
  loop.backend_->pumpEvents(*loop.engine_);
  loop.engine_->step(dt);
  if (loop.onFrame) loop.onFrame();
  loop.backend_->present(*loop.engine_);
  const Scene* scene = loop.engine_->scenes().active();
  const uint64_t scenes = loop.engine_->scenes().switches();
  loop.fps_ = loop.rate_.next(dt, loop.engine_->input().anyThisFrame(), scene && scene->calm(), scenes != loop.scenes_);
  loop.backend_->drawCalmly(loop.rate_.calm());
  loop.scenes_ = scenes;
  if (loop.first_) {
    loop.first_ = false;
    loop.backend_->ready();
  }
}

}  // namespace engine
