#pragma once
#include <chrono>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/RenderTargets.h"
#include "engine/render/gl/UiRenderer.h"

namespace engine {
class Camera;
class Engine;
class Light;
class Material;
class MeshRenderer;
class ParticleEffect;
class RenderPipeline;
struct RenderCommand;
}  // namespace engine

namespace engine::gl {

struct FrameRecord;
class MeshCache;
class Program;
class ShaderLibrary;
class TextureCache;

// Carries out a camera's frame on the graphics device: draws the engine's mesh renderers and particle
// effects into the scene images and runs the passes' commands (temporary images, full-screen draws),
// and puts the last camera's picture onto the frame's output.
//
// What the user interface covers of the output (an opaque panel, say) is left out: the 3D view is not
// drawn there (its depth is set nearest first, so nothing passes there) and the picture is not put
// there.
class SceneContext : public RenderContext {
 public:
  struct Resources {
    ShaderLibrary& shaders;
    TextureCache& textures;
    MeshCache& meshes;
    SceneImages& scene;
    TemporaryImages& temporaries;
  };

  SceneContext(const Api& gl, Resources resources);
  ~SceneContext() override;
  SceneContext(const SceneContext&) = delete;
  SceneContext& operator=(const SceneContext&) = delete;

  // Gathers what the engine shows this frame (its active mesh renderers, particle effects and light),
  // where the frame ends up and what of it the user interface covers.
  void prepare(Engine& engine, Output output, PixelRect covered);
  // Before each camera: whether it is the frame's first and its last (the one whose picture is shown).
  void nextCamera(bool first, bool last);
  // True once a camera's picture is on the output.
  bool pictureShown() const { return shown_; }

  void beginCamera(const RenderingData& data, PassInput inputs) override;
  void drawOpaques(const RenderingData& data) override;
  void drawTransparents(const RenderingData& data) override;
  void endCamera(const RenderingData& data) override;
  void execute(const CommandBuffer& cmd) override;

  // Draws from now on only inside `clips` (output pixels; none: everywhere). The scene's images keep
  // what was drawn before outside them, so this is for a frame at the output's own size.
  void setClips(std::vector<PixelRect> clips) { clips_ = std::move(clips); }
  // `draw` within the clips (gl::inClips).
  template <class Draw>
  void inClips(const PixelRect& area, Draw&& draw) const {
    gl::inClips(gl_, clips_, area, std::forward<Draw>(draw));
  }
  // What this frame draws, for telling it from the one before: the camera's view, the light, and each
  // mesh with the pixels it may change (`margin` more all round).
  void record(const Camera& camera, int margin, FrameRecord& frame) const;
  // How far, in pixels, the last frame's full-screen draws read around a pixel: -1 when one of them
  // read or wrote whole images (a smaller copy, another camera's, a material run everywhere), which a
  // clip cannot cut.
  int passReach() const { return passReach_; }
  // Whether the last frame's full-screen draws differ from those of the frame before it.
  bool passesChanged() const { return passesChanged_; }

  // Milliseconds of processor time spent in each named profiling scope during its last run.
  const std::map<std::string, double, std::less<>>& scopes() const { return scopeMillis_; }

 private:
  struct Target {
    GLuint texture = 0, fbo = 0;
    int width = 0, height = 0;
  };
  struct ParticleBatch {
    const Material* material;
    GLint first;
    GLsizei count;
  };
  Target resolve(const RenderTarget& t);
  void blit(const RenderCommand& c);
  // Where a draw near the objects runs its material (RenderCommand::nearObjects, nearDepthJump and
  // nearNormalJump).
  struct Near {
    int reach = -1;  // -1: everywhere
    float depthJump = 0.0f;
    float normalJump = 0.0f;
  };
  // Through `material` (null: a plain copy), leaving out the destination's pixels in `skip`; with a
  // reach of 0 or more, through the material only that many scene pixels around the objects' edges and
  // copied elsewhere.
  void drawFullScreen(const Target& source, const Target& destination, const Material* material, const PixelRect& skip,
                      Near near);
  // The program of `material` (null: the plain copy) with the source and the scene's images bound.
  Program* bindFullScreen(const Target& source, const Material* material, const char* defines);
  // A rectangle of tiles, both corners included.
  struct Tiles {
    glm::ivec2 lo{0}, hi{-1};
  };
  // A flat region of a mesh seen by the camera: 1 / depth of its plane at a scene pixel p is
  // dot(inverseDepth, (p, 1)), and it lies within `pixels`.
  struct FlatSeen {
    glm::vec3 inverseDepth;
    glm::vec4 pixels;
  };
  // A round region of a mesh seen by the camera (MeshParts::Round), in the camera's space, within
  // `pixels`.
  struct RoundSeen {
    glm::vec3 center;
    float radius, inner, facetCos;
    glm::vec4 pixels;
  };
  // The camera's ray through a scene pixel p, one unit deep: corner + p.x perPixelX + p.y perPixelY.
  struct PixelRays {
    glm::vec3 corner{0.0f, 0.0f, -1.0f}, perPixelX{0.0f}, perPixelY{0.0f};
    bool perspective = false;
    glm::vec3 at(glm::vec2 p) const { return corner + p.x * perPixelX + p.y * perPixelY; }
    // The largest cosine of the angle between `towards` (of unit length, in front of the camera) and the
    // rays through the pixels in [lo, hi].
    float largestCos(glm::vec2 lo, glm::vec2 hi, const glm::vec3& towards) const;
  };
  // The scene's pixels (x0, y0, x1, y1) that a box in an object's space may cover; x0 > x1 for none.
  glm::vec4 pixelsOf(const glm::vec3& center, const glm::vec3& extent, const glm::mat4& objectToClip) const;
  // True when the scene's pixels (x0, y0, x1, y1) lie wholly in what the user interface covers, where
  // the depth starts nearest.
  bool underCover(const glm::vec4& pixels) const;
  // The tiles that the pixels reach, grown by `grow` pixels.
  Tiles tilesOf(const glm::vec4& pixels, float grow) const;
  void mark(const Tiles& t);
  // Notes where an opaque mesh may show edges: its box, or its pieces' (MeshParts) when it is large on
  // screen; the inside of its flat regions only where their depth jumps too much (markSteepFlats), of
  // its round regions only round their outlines (markRoundRims). `whole` is its box in pixels
  // (pixelsOf), on screen.
  void markNear(const Mesh& mesh, const glm::mat4& model, const RenderingData& data, const glm::vec4& whole);
  // Notes the tiles of the flat regions seen where their depth may jump by `depthJump` across `reach`
  // pixels.
  void markSteepFlats(int reach, float depthJump);
  // Notes the round regions of a mesh's parts that the camera sees whole as rounds_, and the others'
  // boxes as marks.
  void markRounds(const MeshParts& parts, const glm::mat4& modelView, const glm::mat4& objectToClip);
  // Notes the tiles of the round regions seen where their depth or normals may jump by `depthJump` or
  // `normalJump` across `reach` pixels: round their outlines.
  void markRoundRims(int reach, float depthJump, float normalJump);
  // The tiles within `near.reach` of what was noted, in rectangles near the objects and away from them.
  void buildRects(Near near);
  void present();
  void bindCurrent();
  void copyDepthFor(const RenderingData& data);
  bool gatherParticles(ParticleEffect& p, const RenderingData& data, glm::vec4& bounds);
  void drawMesh(const MeshRenderer& r, bool transparent, const RenderingData& data);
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
  std::vector<Light*> lights_;
  std::vector<std::pair<float, const MeshRenderer*>> sorted_;
  std::vector<float> particleVertices_;
  std::vector<ParticleBatch> particleBatches_;
  std::vector<std::pair<int, RenderTarget>> globalTextures_;
  const Light* light_ = nullptr;
  PassInput inputs_ = PassInput::None;
  Output output_;
  PixelRect covered_;         // output pixels the picture need not reach
  PixelRect sceneCovered_;    // scene pixels the 3D view need not reach
  PixelRect throughCovered_;  // scene pixels a smaller picture drawn through a pass need not reach
  bool firstCamera_ = true, lastCamera_ = true;
  std::vector<PixelRect> clips_;
  // A full-screen draw of the frame's passes.
  struct PassDrawn {
    const Material* material;
    ShaderValues values;
    RenderTarget source, destination;
    int pass, nearObjects;
    float nearDepthJump, nearNormalJump;
    bool operator==(const PassDrawn&) const = default;
  };
  std::vector<PassDrawn> framePasses_, lastPasses_;
  bool passesChanged_ = false;
  int passReach_ = 0, reachSoFar_ = 0;
  bool onOutput_ = false;  // the camera's picture is on the output and its later objects go there
  bool shown_ = false;
  // Where the opaque objects drawn may show edges, in the scene's pixels; and the tiles of the scene's
  // pixels within the pass's reach of them, one byte each, row by row.
  std::vector<glm::vec4> marks_;
  glm::ivec2 tiles_{0};
  std::vector<uint8_t> near_;
  std::vector<FlatSeen> flats_;
  std::vector<RoundSeen> rounds_;
  PixelRays rays_;          // the camera's
  float depthStep_ = 0.0f;  // the finest step of depth in the scene's normals image
  // Rectangles of tiles near the objects and away from them.
  std::vector<Tiles> nearRects_, farRects_;
  GLuint emptyVao_ = 0, particleVao_ = 0, particleVbo_ = 0;
  std::unique_ptr<Material> particleMaterial_;
  std::map<std::string, std::chrono::steady_clock::time_point, std::less<>> scopeStart_;
  std::map<std::string, double, std::less<>> scopeMillis_;
  bool warnedFeedback_ = false, warnedTarget_ = false;
};

}  // namespace engine::gl
