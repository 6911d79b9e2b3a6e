/*
 * Each recording call appends one tagged command and draws nothing itself; fields its operation
 * does not set keep their defaults. The pool owns every buffer it creates and lends them by
 * reference. A buffer passes from get() to its user and back through release(), keeping its old
 * commands until the next get() empties it.
 */
#include "engine/render/CommandBuffer.h"

#include <algorithm>

namespace engine {

void CommandBuffer::beginSample(std::string_view scope) {
  RenderCommand c;
  c.op = RenderCommand::Op::BeginSample;
  c.name = scope;
  commands_.push_back(std::move(c));
}

void CommandBuffer::endSample(std::string_view scope) {
  RenderCommand c;
  c.op = RenderCommand::Op::EndSample;
  c.name = scope;
  commands_.push_back(std::move(c));
}

void CommandBuffer::getTemporary(int nameId, const ImageDesc& desc, FilterMode filter) {
  RenderCommand c;
  c.op = RenderCommand::Op::GetTemporary;
  c.nameId = nameId;
  c.desc = desc;
  c.filter = filter;
  commands_.push_back(std::move(c));
}

void CommandBuffer::releaseTemporary(int nameId) {
  RenderCommand c;
  c.op = RenderCommand::Op::ReleaseTemporary;
  c.nameId = nameId;
  commands_.push_back(std::move(c));
}

void CommandBuffer::setGlobalTexture(int nameId, RenderTarget image) {
  RenderCommand c;
  c.op = RenderCommand::Op::SetGlobalTexture;
  c.nameId = nameId;
  c.source = image;
  commands_.push_back(std::move(c));
}

void CommandBuffer::blit(RenderTarget source, RenderTarget destination, const Material* material, int pass) {
  RenderCommand c;
  c.op = RenderCommand::Op::Blit;
  c.source = source;
  c.destination = destination;
  c.material = material;
  c.pass = pass;
  commands_.push_back(std::move(c));
}

void CommandBuffer::blitNearObjects(RenderTarget source, RenderTarget destination, const Material* material, int reach,
                                    float depthJump, float normalJump) {
  blit(source, destination, material, 0);
  // In a command -1 means the material runs everywhere, so a negative reach is raised to 0 to keep
  // this a blit near the objects.
  commands_.back().nearObjects = std::max(reach, 0);
  commands_.back().nearDepthJump = std::max(depthJump, 0.0f);
  commands_.back().nearNormalJump = std::max(normalJump, 0.0f);
}

CommandBuffer& CommandBufferPool::get(std::string_view name) {
  // A new buffer also goes through the free list, so both cases continue alike. Its address stays
  // fixed while all_ grows, because the vector holds only pointers.
  if (free_.empty()) {
    all_.push_back(std::make_unique<CommandBuffer>());
    free_.push_back(all_.back().get());
  }
  CommandBuffer* cmd = free_.back();
  free_.pop_back();
  cmd->clear();
  cmd->setName(std::string(name));
  return *cmd;
}

void CommandBufferPool::release(CommandBuffer& cmd) {
  // A buffer listed twice would be handed to two users at once, and inUse() would count too low.
  if (std::find(free_.begin(), free_.end(), &cmd) == free_.end()) free_.push_back(&cmd);
}

}  // namespace engine
