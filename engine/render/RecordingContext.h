#pragma once
#include <string>
#include <vector>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// A render context without a device: it writes down each step of the frame and keeps a copy of every
// submitted command, and tracks the temporary images as a device would (a release of an image that is
// not held, or an image still held at the end of a camera, is noted as an error).
class RecordingContext : public RenderContext {
 public:
  struct Step {
    std::string what;    // "beginCamera", "drawOpaques", "drawTransparents", "endCamera", "execute"
    std::string buffer;  // the command buffer's name, for "execute"
    std::vector<RenderCommand> commands;
    PassInput inputs = PassInput::None;
  };

  void beginCamera(const RenderingData& data, PassInput inputs) override;
  void drawOpaques(const RenderingData& data) override;
  void drawTransparents(const RenderingData& data) override;
  void endCamera(const RenderingData& data) override;
  void execute(const CommandBuffer& cmd) override;

  const std::vector<Step>& steps() const { return steps_; }
  // Every submitted command, in order.
  std::vector<RenderCommand> commands() const;
  const std::vector<std::string>& errors() const { return errors_; }
  size_t heldTemporaries() const { return held_.size(); }
  void clear();

 private:
  std::vector<Step> steps_;
  std::vector<int> held_;
  std::vector<std::string> errors_;
};

}  // namespace engine
