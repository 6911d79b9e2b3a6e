#pragma once
#include <chrono>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/gl/GlApi.h"

namespace engine {
class Engine;
class Light;
class Material;
class MeshRenderer;
class ParticleEffect;
class RenderPipeline;
class ShaderValues;
struct RenderCommand;
}  // namespace engine

namespace engine::gl {

class FrameTarget;
class MeshCache;
class Program;
class ShaderLibrary;
class TemporaryImages;
class TextureCache;
struct Image;

// Carries out a camera's frame on the graphics device: draws the engine's mesh renderers and particle
// effects into the frame target and runs the passes' commands (temporary images, full-screen draws).
class SceneContext : public RenderContext {
 public:
  struct Resources {
    ShaderLibrary& shaders;
    TextureCache& textures;
    MeshCache& meshes;
    FrameTarget& frame;
    TemporaryImages& temporaries;
  };

  SceneContext(const Api& gl, Resources resources);
  ~SceneContext() override;
  SceneContext(const SceneContext&) = delete;
  SceneContext& operator=(const SceneContext&) = delete;

  // Gathers what the engine shows this frame: its active mesh renderers, particle effects and light.
  void prepare(Engine& engine);

  void beginCamera(const RenderingData& data, PassInput inputs) override;
  void drawOpaques(const RenderingData& data) override;
  void drawTransparents(const RenderingData& data) override;
  void endCamera(const RenderingData& data) override;
  void execute(const CommandBuffer& cmd) override;

  // Milliseconds of processor time spent in each named profiling scope during its last run.
  const std::map<std::string, double, std::less<>>& scopes() const { return scopeMillis_; }

 private:
  struct Target {
    GLuint texture = 0, fbo = 0;
    int width = 0, height = 0;
  };
  Target resolve(const RenderTarget& t) const;
  void blit(const RenderCommand& c);
  void drawMesh(const MeshRenderer& r, bool transparent, const RenderingData& data);
  void drawParticles(ParticleEffect& p, const RenderingData& data);
  void useMaterial(Program& program, const Material* material, int& unit);
  void applyValues(Program& program, const ShaderValues& values, int& unit);
  void bindTexture(Program& program, int propertyId, GLuint texture, int& unit);
  void setLight(Program& program);

  const Api& gl_;
  Resources res_;
  Engine* engine_ = nullptr;
  const RenderPipeline* pipeline_ = nullptr;
  std::vector<MeshRenderer*> renderers_;
  std::vector<ParticleEffect*> particles_;
  std::vector<std::pair<float, const MeshRenderer*>> sorted_;
  std::vector<float> particleVertices_;
  const Light* light_ = nullptr;
  PassInput inputs_ = PassInput::None;
  GLuint emptyVao_ = 0, particleVao_ = 0, particleVbo_ = 0;
  std::unique_ptr<Material> particleMaterial_;
  std::map<std::string, std::chrono::steady_clock::time_point, std::less<>> scopeStart_;
  std::map<std::string, double, std::less<>> scopeMillis_;
  bool warnedFeedback_ = false;
};

}  // namespace engine::gl
