/*
 * Turns each call of a frame into an entry in a list of steps, and checks the submitted commands
 * as they arrive. The list of held image ids lasts from one execute() to the next, so an image
 * taken in one command buffer may be released in a later one. endCamera() settles that list, so it
 * has to come after the last buffer of the camera.
 */
#include "engine/render/RecordingContext.h"

#include <algorithm>

#include "engine/render/ShaderProperty.h"

namespace engine {

void RecordingContext::beginCamera(const RenderingData&, PassInput inputs) {
  steps_.push_back({"beginCamera", {}, {}, inputs});
}

void RecordingContext::drawOpaques(const RenderingData&) { steps_.push_back({"drawOpaques", {}, {}, {}}); }

void RecordingContext::drawTransparents(const RenderingData&) { steps_.push_back({"drawTransparents", {}, {}, {}}); }

void RecordingContext::endCamera(const RenderingData&) {
  steps_.push_back({"endCamera", {}, {}, {}});
  for (int id : held_) errors_.push_back("temporary image " + ShaderProperty::name(id) + " was never released");
  // Emptied once reported, so that a leftover of this camera is not reported again at the end of
  // the next.
  held_.clear();
}

void RecordingContext::execute(const CommandBuffer& cmd) {
  steps_.push_back({"execute", cmd.name(), cmd.commands(), {}});
  for (const RenderCommand& c : cmd.commands()) {
    if (c.op == RenderCommand::Op::GetTemporary) {
      held_.push_back(c.nameId);
    } else if (c.op == RenderCommand::Op::ReleaseTemporary) {
      auto it = std::find(held_.begin(), held_.end(), c.nameId);
      if (it == held_.end()) {
        errors_.push_back("temporary image " + ShaderProperty::name(c.nameId) + " released but not held");
      } else {
        // One release removes one entry, so an id taken twice must be released twice; after a
        // single release endCamera() still reports it.
        held_.erase(it);
      }
    } else if (c.op == RenderCommand::Op::Blit && c.source == c.destination) {
      errors_.push_back("a draw reads and writes the same image");
    }
  }
}

std::vector<RenderCommand> RecordingContext::commands() const {
  std::vector<RenderCommand> out;
  for (const Step& s : steps_) out.insert(out.end(), s.commands.begin(), s.commands.end());
  return out;
}

void RecordingContext::clear() {
  steps_.clear();
  held_.clear();
  errors_.clear();
}

}  // namespace engine
