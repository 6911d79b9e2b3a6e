#pragma once

namespace engine {

class CommandBuffer;
struct RenderingData;
enum class PassInput;

// Where a camera's frame is carried out: the graphics device, or a recording of what would be done
// there (tests and headless runs).
class RenderContext {
 public:
  virtual ~RenderContext() = default;
  // The camera's images are made ready and cleared; `inputs` are the extra scene images its passes need.
  virtual void beginCamera(const RenderingData& data, PassInput inputs) = 0;
  virtual void drawOpaques(const RenderingData& data) = 0;
  virtual void drawTransparents(const RenderingData& data) = 0;
  virtual void endCamera(const RenderingData& data) = 0;
  // Carries out the recorded commands, in order.
  virtual void execute(const CommandBuffer& cmd) = 0;
};

}  // namespace engine
