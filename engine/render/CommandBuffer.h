#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class Material;

// One recorded instruction for the graphics device.
struct RenderCommand {
  enum class Op { BeginSample, EndSample, GetTemporary, ReleaseTemporary, SetGlobalTexture, Blit };
  Op op = Op::BeginSample;
  std::string name;  // the profiling scope of Begin/EndSample
  int nameId = -1;   // the temporary image of Get/ReleaseTemporary; the texture name of SetGlobalTexture
  ImageDesc desc;    // GetTemporary
  FilterMode filter = FilterMode::Point;
  RenderTarget source, destination;    // Blit; SetGlobalTexture: the image in source
  const Material* material = nullptr;  // Blit: null copies the image as it is
  int pass = 0;
  int nearObjects = -1;  // Blit: through the material only this many pixels around the objects; -1 everywhere
  // Blit near the objects: how much the depth must change, as a share of itself, across `nearObjects`
  // pixels to make an edge (0: depth makes none), for telling where a flat surface shows none.
  float nearDepthJump = 0.0f;
  // Blit near the objects: how far apart two unit normals `nearObjects` pixels apart must be to make an
  // edge (infinity: normals make none), for telling where a smoothly rounded surface shows none; 0: any
  // turn of the normals may make one.
  float nearNormalJump = 0.0f;
};

// Instructions recorded by a pass and carried out, in order, when submitted to a render context.
class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  void beginSample(std::string_view scope);
  void endSample(std::string_view scope);
  void getTemporary(int nameId, const ImageDesc& desc, FilterMode filter);
  void releaseTemporary(int nameId);
  // Later full-screen draws of the camera see `image` as the texture named by `nameId`.
  void setGlobalTexture(int nameId, RenderTarget image);
  // Draws `source` over the whole of `destination` through pass `pass` of `material` (the source is the
  // material's "_MainTex"); without a material the image is copied, scaled to fit.
  void blit(RenderTarget source, RenderTarget destination, const Material* material = nullptr, int pass = 0);
  // The same draw for a material that changes the picture only within `reach` pixels of where its depth
  // or normals jump (outlines, say), a jump of the depth counting from `depthJump` of itself across
  // `reach` pixels (0: only the normals count), a jump of the normals from `normalJump` between two unit
  // normals that far apart (infinity: only the depth counts): the device may copy the picture unchanged
  // where only the camera's background shows, or the inside of a flat or a round surface, instead of
  // running the material there.
  void blitNearObjects(RenderTarget source, RenderTarget destination, const Material* material, int reach,
                       float depthJump, float normalJump);

  const std::vector<RenderCommand>& commands() const { return commands_; }
  void clear() { commands_.clear(); }

 private:
  std::string name_;
  std::vector<RenderCommand> commands_;
};

// Opens a named profiling scope on a command buffer and closes it when it goes, also when the recording
// in between fails.
class ProfilingScope {
 public:
  ProfilingScope(CommandBuffer& cmd, std::string_view name) : cmd_(cmd), name_(name) { cmd_.beginSample(name_); }
  ~ProfilingScope() { cmd_.endSample(name_); }
  ProfilingScope(const ProfilingScope&) = delete;
  ProfilingScope& operator=(const ProfilingScope&) = delete;

 private:
  CommandBuffer& cmd_;
  std::string name_;
};

// Command buffers are reused from frame to frame instead of made anew.
class CommandBufferPool {
 public:
  CommandBuffer& get(std::string_view name);
  void release(CommandBuffer& cmd);
  size_t inUse() const { return all_.size() - free_.size(); }

 private:
  std::vector<std::unique_ptr<CommandBuffer>> all_;
  std::vector<CommandBuffer*> free_;
};

}  // namespace engine
