#pragma once
#include <vector>

namespace engine {

class RenderPass;

// The passes that features have queued for the camera being drawn.
class CameraRenderer {
 public:
  void enqueuePass(RenderPass& pass) { passes_.push_back(&pass); }
  const std::vector<RenderPass*>& passes() const { return passes_; }
  void clear() { passes_.clear(); }

 private:
  std::vector<RenderPass*> passes_;
};

}  // namespace engine
