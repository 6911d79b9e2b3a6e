#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Automation.h"
#include "engine/app/FrameRate.h"

namespace engine {

class Engine;
class WebBackend;

// The frame loop of the page: the browser calls it once per display frame (requestAnimationFrame), so
// frames follow the wall clock and stop while the page is hidden; a menu left alone lets display frames
// go by to keep to its calm rate. The automation protocol is at hand for
// the page's tests (atlas_command); its input commands and waits run frames at the fixed step, as in a
// script-driven window on the desktop.
class BrowserLoop {
 public:
  // The one loop of the page, for the automation entry to reach; null until made.
  static BrowserLoop* instance;

  // `extend` may add the game's own automation commands.
  BrowserLoop(std::unique_ptr<Engine> engine, std::unique_ptr<WebBackend> backend, float fixedStep,
              const std::function<void(Automation&)>& extend = {});
  ~BrowserLoop();
  BrowserLoop(const BrowserLoop&) = delete;
  BrowserLoop& operator=(const BrowserLoop&) = delete;

  // Hands the frames to the browser; the page's script goes on at once, and this call never returns to
  // its caller.
  [[noreturn]] void run();
  // One line of the automation protocol; the answer stays valid until the next call.
  const std::string& command(const std::string& line);
  // Called after each frame's step, for the page's own bookkeeping.
  std::function<void()> onFrame;

 private:
  static void frame(void* self);

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<WebBackend> backend_;
  Automation automation_;
  FrameRate rate_;
  double fps_;
  uint64_t scenes_ = 0;
  std::string answer_;
  double last_ = 0.0;
  bool first_ = true;
};

}  // namespace engine
