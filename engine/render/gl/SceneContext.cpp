#include "engine/render/gl/SceneContext.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <span>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RendererFeature.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/gl/FrameDamage.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/ShaderLibrary.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {
namespace {

struct Ids {
  int objectToWorld = ShaderProperty::id("_ObjectToWorld");
  int normalMatrix = ShaderProperty::id("_NormalMatrix");
  int mainTex = ShaderProperty::id("_MainTex");
  int mainTexSt = ShaderProperty::id("_MainTex_ST");
  int mainTexTexel = ShaderProperty::id("_MainTex_TexelSize");
  int color = ShaderProperty::id("_Color");
  int lightDirection = ShaderProperty::id("_LightDirection");
  int lightColor = ShaderProperty::id("_LightColor");
  int ambient = ShaderProperty::id("_Ambient");
  int depthTexture = ShaderProperty::id("_CameraDepthTexture");
  int normalsTexture = ShaderProperty::id("_CameraNormalsTexture");
  // The picture of a camera that is not the last one, drawn through a pass on its way to the target.
  int targetCopy = ShaderProperty::id("_CameraTargetCopy");
};

const Ids& ids() {
  static const Ids i;
  return i;
}

constexpr int kParticleFloats = 9;  // position, colour, uv

// Passes that read the scene around a pixel (the outlines) may look this far, as a share of the screen's
// height, into what the user interface covers: the 3D view is drawn that far in under it.
constexpr float kPassReach = 0.01f;

// The clip-space points' rectangle in normalized device coordinates (x0, y0, x1, y1) added to `bounds`;
// the whole screen when a point lies behind the eye.
void addToBounds(const glm::vec4& clip, glm::vec4& bounds) {
  if (clip.w <= 1e-3f) {
    bounds = glm::vec4(-1.0f, -1.0f, 1.0f, 1.0f);
    return;
  }
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  bounds = glm::vec4(glm::min(glm::vec2(bounds), ndc), glm::max(glm::vec2(bounds.z, bounds.w), ndc));
}

constexpr glm::vec4 kNoBounds(1e30f, 1e30f, -1e30f, -1e30f);

// The side of a tile of the scene's pixels that the opaque objects are noted in.
constexpr int kTile = 32;
// A mesh whose box covers at most this many tiles is noted by its box alone, not piece by piece.
constexpr int kFewTiles = 16;
// The scene's normals image keeps the depth in 16 bits of the far plane's distance (DepthNormals.glsl):
// the depth read back may be off by this share of the far plane's distance.
constexpr float kDepthStep = 2.0f / 65536.0f;

// The widest angle off the camera's axis, in radians, at which a ball's outline counts as in front.
constexpr float kInFront = 1.5f;

// The whole pixels a box of pixels (pixelsOf) touches, `margin` more all round.
PixelRect wholePixels(const glm::vec4& box, int margin) {
  return {glm::ivec2(glm::floor(glm::vec2(box))) - margin, glm::ivec2(glm::ceil(glm::vec2(box.z, box.w))) + margin};
}

}  // namespace

float SceneContext::PixelRays::largestCos(glm::vec2 lo, glm::vec2 hi, const glm::vec3& towards) const {
  // Where `towards` meets the screen, when it does within: there the angle is none.
  const glm::vec2 meets = glm::inverse(glm::mat2(glm::vec2(perPixelX), glm::vec2(perPixelY))) *
                          (glm::vec2(towards / -towards.z) - glm::vec2(corner));
  if (glm::all(glm::greaterThanEqual(meets, lo)) && glm::all(glm::lessThanEqual(meets, hi))) return 1.0f;
  // Elsewhere on a side. Along the rays a + t e the cosine (u + v t) / sqrt(w + 2 x t + y t^2) turns once,
  // at t = (u x - v w) / (v x - u y).
  const glm::vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  float best = -1.0f;
  for (int k = 0; k < 4; ++k) {
    const glm::vec3 a = at(corners[k]), e = at(corners[(k + 1) % 4]) - a;
    const float u = glm::dot(a, towards), v = glm::dot(e, towards);
    const float w = glm::dot(a, a), x = glm::dot(a, e), y = glm::dot(e, e);
    auto cosAt = [&](float t) { return (u + v * t) / std::sqrt(w + 2.0f * x * t + y * t * t); };
    best = std::max({best, cosAt(0.0f), cosAt(1.0f)});
    if (const float turn = v * x - u * y; turn != 0.0f)
      best = std::max(best, cosAt(std::clamp((u * x - v * w) / turn, 0.0f, 1.0f)));
  }
  return best;
}

namespace {

// The eight corners of the cube around a sphere added to `bounds` as `clip` sees them.
void addSphereToBounds(const glm::vec3& centre, float radius, const glm::mat4& clip, glm::vec4& bounds) {
  for (int k = 0; k < 8; ++k) {
    const glm::vec3 corner =
        centre + radius * glm::vec3(k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f);
    addToBounds(clip * glm::vec4(corner, 1.0f), bounds);
  }
}

}  // namespace

SceneContext::SceneContext(const Api& gl, Resources resources)
    : gl_(gl), res_(resources), particleMaterial_(std::make_unique<Material>("Particle")) {
  particleMaterial_->transparent = true;
  gl_.GenVertexArrays(1, &emptyVao_);
  gl_.GenVertexArrays(1, &particleVao_);
  gl_.GenBuffers(1, &particleVbo_);
  gl_.BindVertexArray(particleVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei stride = kParticleFloats * sizeof(float);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(7 * sizeof(float)));
  gl_.BindVertexArray(0);
}

SceneContext::~SceneContext() {
  gl_.DeleteVertexArrays(1, &emptyVao_);
  gl_.DeleteVertexArrays(1, &particleVao_);
  gl_.DeleteBuffers(1, &particleVbo_);
}

void SceneContext::prepare(Engine& engine, Output output, PixelRect covered) {
  engine_ = &engine;
  pipeline_ = &engine.pipeline();
  renderers_.clear();
  particles_.clear();
  light_ = nullptr;
  lights_.clear();
  for (Object* root : engine.roots()) {
    if (root->destroyPending()) continue;
    root->collect(renderers_);
    root->collect(particles_);
    root->collect(lights_);
  }
  std::erase_if(renderers_, [](const MeshRenderer* r) { return !r->enabled() || !r->mesh; });
  std::erase_if(particles_, [](const ParticleEffect* p) { return !p->enabled(); });
  for (const Light* l : lights_)
    if (l->enabled()) {
      light_ = l;
      break;
    }
  output_ = output;
  covered_ = covered;
  shown_ = false;
  // The 3D view is left out a little inside what is covered, in the scene's own pixels.
  sceneCovered_ = throughCovered_ = {};
  if (!covered.empty()) {
    const float reach = std::max(4.0f, kPassReach * static_cast<float>(output.size.y));
    const glm::vec2 toScene = glm::vec2(res_.scene.size()) / glm::vec2(output.size);
    sceneCovered_.lo = glm::ivec2(glm::ceil((glm::vec2(covered.lo) + reach) * toScene));
    sceneCovered_.hi = glm::ivec2(glm::floor((glm::vec2(covered.hi) - reach) * toScene));
    // A smaller picture is read smoothly when stretched: it must hold a pixel or two into the covered part.
    throughCovered_.lo = glm::ivec2(glm::ceil(glm::vec2(covered.lo) * toScene)) + 2;
    throughCovered_.hi = glm::ivec2(glm::floor(glm::vec2(covered.hi) * toScene)) - 2;
  }
}

void SceneContext::record(const Camera& camera, int margin, FrameRecord& frame) const {
  frame.view = camera.worldToCameraMatrix();
  frame.projection = camera.projectionMatrix();
  frame.background = camera.backgroundColor;
  frame.clears = camera.clearColor;
  frame.light = light_;
  if (light_) {
    frame.lightDirection = light_->direction();
    frame.lightColor = light_->color * light_->intensity;
    frame.ambient = light_->ambient;
  }
  frame.globals = pipeline_->globals();
  frame.pipeline = pipeline_->revision();
  for (const auto& feature : pipeline_->features()) frame.active.push_back(feature->isActive);
  frame.covered = sceneCovered_;
  frame.whole = !particles_.empty();
  const glm::mat4 clip = frame.projection * frame.view;
  const glm::ivec2 size = res_.scene.size();
  for (const MeshRenderer* r : renderers_) {
    FrameRecord::MeshDrawn m;
    m.renderer = r;
    m.mesh = r->mesh;
    m.version = r->mesh->version();
    m.model = r->object().transform().localToWorld();
    m.backdrop = r->backdrop;
    for (size_t i = 0; i < r->mesh->subMeshCount(); ++i)
      if (const Material* mat = r->material(i))
        m.materials.push_back({mat, mat->shader(), mat->transparent, mat->values()});
    const glm::vec4 p = pixelsOf(r->mesh->bounds().center, r->mesh->bounds().extent, clip * m.model);
    if (p.x <= p.z) {
      const PixelRect r = wholePixels(p, margin);
      m.pixels = {glm::clamp(r.lo, glm::ivec2(0), size), glm::clamp(r.hi, glm::ivec2(0), size)};
    }
    frame.meshes.push_back(std::move(m));
  }
}

void SceneContext::nextCamera(bool first, bool last) {
  firstCamera_ = first;
  lastCamera_ = last;
  if (first) {
    framePasses_.clear();
    reachSoFar_ = 0;
  }
}

void SceneContext::beginCamera(const RenderingData& data, PassInput inputs) {
  inputs_ = inputs;
  onOutput_ = false;
  globalTextures_.clear();
  const glm::ivec2 size = res_.scene.size();
  tiles_ = (size + (kTile - 1)) / kTile;
  marks_.clear();
  flats_.clear();
  rounds_.clear();
  depthStep_ = kDepthStep * data.camera->farClipPlane;
  // The rays through three corners of the screen, each one unit deep: the near plane's points at (x, y)
  // in normalized device coordinates over their own distance in front.
  const glm::mat4 unproject = glm::inverse(data.projection);
  auto ray = [&](float x, float y) {
    const glm::vec4 p = unproject * glm::vec4(x, y, -1.0f, 1.0f);
    return glm::vec3(p) / -p.z;
  };
  rays_.corner = ray(-1.0f, -1.0f);
  rays_.perPixelX = (ray(1.0f, -1.0f) - rays_.corner) / static_cast<float>(size.x);
  rays_.perPixelY = (ray(-1.0f, 1.0f) - rays_.corner) / static_cast<float>(size.y);
  rays_.perspective = std::abs(data.projection[2][3]) >= 0.5f;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, res_.scene.sceneFbo());
  gl_.Viewport(0, 0, size.x, size.y);
  const GLenum both[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  gl_.DrawBuffers(2, both);
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_.DepthMask(GL_TRUE);
  inClips(kEverywhere, [&] {
    if (data.camera->clearColor) {
      gl_.ClearBufferfv(GL_COLOR, 0, glm::value_ptr(data.camera->backgroundColor));
    } else if (firstCamera_) {
      // Nothing was drawn before the first camera: it draws over black.
      const float black[4] = {0, 0, 0, 1};
      gl_.ClearBufferfv(GL_COLOR, 0, black);
    }
    // Where nothing is drawn the surface faces the camera: no normal edges against the sky.
    const glm::vec4 facing(0.5f, 0.5f, 1.0f, 1.0f);
    gl_.ClearBufferfv(GL_COLOR, 1, glm::value_ptr(facing));
    const float far = 1.0f;
    gl_.ClearBufferfv(GL_DEPTH, 0, &far);
  });
  if (!sceneCovered_.empty()) {
    // Under what the user interface covers the depth starts nearest: no object passes there.
    const float nearest = 0.0f;
    inClips(sceneCovered_, [&] { gl_.ClearBufferfv(GL_DEPTH, 0, &nearest); });
  }
  const GLenum colorOnly[2] = {GL_COLOR_ATTACHMENT0,
                               has(inputs, PassInput::Normal) ? GLenum(GL_COLOR_ATTACHMENT1) : GLenum(GL_NONE)};
  gl_.DrawBuffers(2, colorOnly);
}

void SceneContext::bindCurrent() {
  if (onOutput_) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, output_.fbo);
    gl_.Viewport(0, 0, output_.size.x, output_.size.y);
  } else {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, res_.scene.sceneFbo());
    const glm::ivec2 size = res_.scene.size();
    gl_.Viewport(0, 0, size.x, size.y);
  }
}

void SceneContext::setLight(Program& program) {
  const glm::vec3 dir = light_ ? glm::normalize(light_->direction()) : glm::vec3(0.0f, -1.0f, 0.0f);
  const glm::vec3 color = light_ ? light_->color * light_->intensity : glm::vec3(0.0f);
  const glm::vec3 ambient = light_ ? light_->ambient : glm::vec3(1.0f);
  gl_.Uniform3f(program.location(ids().lightDirection), dir.x, dir.y, dir.z);
  gl_.Uniform3f(program.location(ids().lightColor), color.x, color.y, color.z);
  gl_.Uniform3f(program.location(ids().ambient), ambient.x, ambient.y, ambient.z);
}

void SceneContext::bindTexture(Program& program, int propertyId, GLuint texture, int& unit) {
  const GLint loc = program.location(propertyId);
  if (loc < 0) return;
  gl_.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  gl_.BindTexture(GL_TEXTURE_2D, texture);
  gl_.Uniform1i(loc, unit);
  ++unit;
}

void SceneContext::applyValues(Program& program, const ShaderValues& values, int& unit) {
  for (const auto& [id, value] : values.entries()) {
    const GLint loc = program.location(id);
    if (loc < 0) continue;
    if (const float* f = std::get_if<float>(&value)) {
      gl_.Uniform1f(loc, *f);
    } else if (const int* i = std::get_if<int>(&value)) {
      gl_.Uniform1i(loc, *i);
    } else if (const glm::vec4* v = std::get_if<glm::vec4>(&value)) {
      gl_.Uniform4f(loc, v->x, v->y, v->z, v->w);
    } else if (const glm::mat4* m = std::get_if<glm::mat4>(&value)) {
      gl_.UniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(*m));
    } else if (const Picture* const* p = std::get_if<const Picture*>(&value)) {
      bindTexture(program, id, res_.textures.get(*p), unit);
    }
  }
}

void SceneContext::useMaterial(Program& program, const Material* material, int& unit) {
  gl_.UseProgram(program.id());
  // Uniforms stay set on a program between draws: give every common one its default first.
  gl_.Uniform4f(program.location(ids().color), 1, 1, 1, 1);
  gl_.Uniform4f(program.location(ids().mainTexSt), 1, 1, 0, 0);
  applyValues(program, pipeline_->globals(), unit);
  if (!material || !material->mainTexture()) bindTexture(program, ids().mainTex, res_.textures.white(), unit);
  if (material) applyValues(program, material->values(), unit);
}

namespace {

// True when the sphere may touch the view: it lies on the inner side of (or across) every plane of the
// frustum of `clip` (projection times view), planes taken from its rows.
bool inView(const glm::mat4& clip, const glm::vec3& centre, float radius) {
  const glm::vec4 rows[4] = {{clip[0][0], clip[1][0], clip[2][0], clip[3][0]},
                             {clip[0][1], clip[1][1], clip[2][1], clip[3][1]},
                             {clip[0][2], clip[1][2], clip[2][2], clip[3][2]},
                             {clip[0][3], clip[1][3], clip[2][3], clip[3][3]}};
  const glm::vec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (const glm::vec4& p : planes) {
    const float len = glm::length(glm::vec3(p));
    if (len <= 0.0f) continue;
    if ((glm::dot(glm::vec3(p), centre) + p.w) / len < -radius) return false;
  }
  return true;
}

// Objects without a picture are drawn by their shader's UNTEXTURED variant, which skips reading the
// white texture that would stand in for it.
const char* variantOf(const Material& m) { return m.mainTexture() ? "" : "UNTEXTURED"; }

// The world-space sphere of a renderer's mesh.
std::pair<glm::vec3, float> worldSphere(const MeshRenderer& r, const glm::mat4& model) {
  const Mesh::Bounds& bounds = r.mesh->bounds();
  const float scale =
      std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  return {glm::vec3(model * glm::vec4(bounds.center, 1.0f)), bounds.radius * scale};
}

}  // namespace

void SceneContext::drawMesh(const MeshRenderer& r, bool transparent, const RenderingData& data) {
  const Mesh& mesh = *r.mesh;
  if (mesh.indices.empty()) return;
  const glm::mat4 model = r.object().transform().localToWorld();
  // What the camera cannot see is not drawn (the airport and the podium during the flight, say).
  const auto [centre, radius] = worldSphere(r, model);
  const glm::mat4 clip = data.projection * data.view;
  if (!inView(clip, centre, radius)) return;
  // Nor what lies wholly under the opaque user interface, where no depth passes.
  const glm::vec4 pixels = pixelsOf(mesh.bounds().center, mesh.bounds().extent, clip * model);
  if (underCover(pixels)) return;
  if (!transparent && !r.backdrop && pixels.x <= pixels.z) markNear(mesh, model, data, pixels);
  // Drawing within clips, only into those it reaches (its marks for the outlines stay all the same).
  PixelRect area = kEverywhere;
  if (!clips_.empty()) {
    if (pixels.x > pixels.z) return;
    area = wholePixels(pixels, 1);
  }
  const MeshCache::Buffers& b = res_.meshes.get(r.mesh);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  gl_.BindVertexArray(b.vao);
  for (size_t i = 0; i < mesh.subMeshCount(); ++i) {
    const Material* m = r.material(i);
    if (!m || m->transparent != transparent) continue;
    Program* program = res_.shaders.get(m->shader(), engine_->resources(), variantOf(*m));
    if (!program) continue;
    int unit = 0;
    useMaterial(*program, m, unit);
    setLight(*program);
    gl_.UniformMatrix4fv(program->location(ids().objectToWorld), 1, GL_FALSE, glm::value_ptr(model));
    gl_.UniformMatrix3fv(program->location(ids().normalMatrix), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Mesh::SubMesh sm = mesh.subMesh(i);
    inClips(area, [&] {
      gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(sm.first) * sizeof(uint32_t)));
    });
  }
}

void SceneContext::drawOpaques(const RenderingData& data) {
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
  gl_.Enable(GL_CULL_FACE);
  gl_.CullFace(GL_BACK);
  // The world is left-handed (x right, y up, z forward) and the view mirrors it into OpenGL's camera
  // space, so faces that turn counter-clockwise towards their normal reach the screen clockwise.
  gl_.FrontFace(GL_CW);
  // Backdrops last: the depth test passes over what the world in front of them hides.
  for (const MeshRenderer* r : renderers_)
    if (!r->backdrop) drawMesh(*r, false, data);
  for (const MeshRenderer* r : renderers_)
    if (r->backdrop) drawMesh(*r, false, data);
  gl_.BindVertexArray(0);
}

bool SceneContext::gatherParticles(ParticleEffect& p, const RenderingData& data, glm::vec4& bounds) {
  // Only effects the camera can see are simulated.
  const glm::vec3 screen = data.camera->worldToScreenPoint(p.object().transform().position());
  const glm::vec2 size(res_.scene.size());
  const float margin = 0.5f * std::max(size.x, size.y);
  if (screen.z <= 0.0f || screen.x < -margin || screen.y < -margin || screen.x > size.x + margin ||
      screen.y > size.y + margin)
    return false;
  p.simulate(engine_->time().time());
  if (p.particles().empty()) return false;
  const Transform& cam = data.camera->object().transform();
  const glm::vec3 right = cam.right(), up = cam.up();
  const glm::mat4 clip = data.projection * data.view;
  const GLint first = static_cast<GLint>(particleVertices_.size() / kParticleFloats);
  for (const ParticleEffect::Particle& q : p.particles()) {
    const float t = q.lifetime > 0.0f ? q.age / q.lifetime : 1.0f;
    const float half = 0.5f * glm::mix(p.startSize, p.endSize, t);
    const glm::vec4 c = glm::mix(p.startColor, p.endColor, t);
    const glm::vec3 corners[4] = {q.position + (-right - up) * half, q.position + (right - up) * half,
                                  q.position + (right + up) * half, q.position + (-right + up) * half};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec3& corner : corners) addToBounds(clip * glm::vec4(corner, 1.0f), bounds);
    for (int k : {0, 1, 2, 0, 2, 3})
      particleVertices_.insert(particleVertices_.end(),
                               {corners[k].x, corners[k].y, corners[k].z, c.r, c.g, c.b, c.a, uvs[k].x, uvs[k].y});
  }
  const Material* m = p.material ? p.material.get() : particleMaterial_.get();
  const GLint last = static_cast<GLint>(particleVertices_.size() / kParticleFloats);
  particleBatches_.push_back({m, first, last - first});
  return true;
}

void SceneContext::copyDepthFor(const RenderingData& data) {
  // The screen rectangle of every see-through thing this camera draws.
  glm::vec4 bounds = kNoBounds;
  const glm::mat4 clip = data.projection * data.view;
  for (const auto& [distance, r] : sorted_) {
    const auto [centre, radius] = worldSphere(*r, r->object().transform().localToWorld());
    addSphereToBounds(centre, radius, clip, bounds);
  }
  for (const ParticleBatch& b : particleBatches_)
    for (GLint v = b.first; v < b.first + b.count; ++v) {
      const float* f = &particleVertices_[static_cast<size_t>(v) * kParticleFloats];
      addToBounds(clip * glm::vec4(f[0], f[1], f[2], 1.0f), bounds);
    }
  if (bounds.x > bounds.z || bounds.y > bounds.w) return;
  const glm::vec2 size(output_.size);
  const glm::ivec2 lo = glm::max(glm::ivec2(glm::floor((glm::vec2(bounds) * 0.5f + 0.5f) * size)) - 1, glm::ivec2(0));
  const glm::ivec2 hi =
      glm::min(glm::ivec2(glm::ceil((glm::vec2(bounds.z, bounds.w) * 0.5f + 0.5f) * size)) + 1, output_.size);
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  Program* program = res_.shaders.get("DepthCopy", engine_->resources());
  if (!program) return;
  // The scene's depth is copied onto the output where they are, so they hide behind the solid world as
  // they did in the scene's own images.
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_ALWAYS);
  gl_.DepthMask(GL_TRUE);
  gl_.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  gl_.Disable(GL_BLEND);
  gl_.UseProgram(program->id());
  int unit = 0;
  bindTexture(*program, ids().depthTexture, res_.scene.depth(), unit);
  gl_.BindVertexArray(emptyVao_);
  inClips({lo, hi}, [&] { gl_.DrawArrays(GL_TRIANGLES, 0, 3); });
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_.DepthFunc(GL_LEQUAL);
}

void SceneContext::drawTransparents(const RenderingData& data) {
  // Far to near, so that nearer glass covers farther glass.
  sorted_.clear();
  const glm::vec3 eye = data.camera->object().transform().position();
  for (const MeshRenderer* r : renderers_) {
    bool any = false;
    for (size_t i = 0; i < r->mesh->subMeshCount(); ++i)
      if (const Material* m = r->material(i); m && m->transparent) any = true;
    if (any) sorted_.emplace_back(glm::distance(eye, r->object().transform().position()), r);
  }
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  particleVertices_.clear();
  particleBatches_.clear();
  glm::vec4 unused = kNoBounds;
  for (ParticleEffect* p : particles_) gatherParticles(*p, data, unused);
  if (onOutput_) copyDepthFor(data);

  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const auto& [distance, r] : sorted_) drawMesh(*r, true, data);
  gl_.Disable(GL_CULL_FACE);
  if (!particleBatches_.empty()) {
    gl_.BindVertexArray(particleVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                   particleVertices_.data(), GL_STREAM_DRAW);
    for (const ParticleBatch& b : particleBatches_) {
      Program* program = res_.shaders.get(b.material->shader(), engine_->resources(), variantOf(*b.material));
      if (!program) continue;
      int unit = 0;
      useMaterial(*program, b.material, unit);
      gl_.BindVertexArray(particleVao_);
      gl_.DrawArrays(GL_TRIANGLES, b.first, b.count);
    }
  }
  gl_.BindVertexArray(0);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
}

void SceneContext::present() {
  const glm::ivec2 s = res_.scene.size();
  drawFullScreen({res_.scene.color(), res_.scene.colorFbo(), s.x, s.y},
                 {0, output_.fbo, output_.size.x, output_.size.y}, nullptr, covered_, Near{});
  shown_ = true;
}

void SceneContext::endCamera(const RenderingData&) {
  if (lastCamera_ && !onOutput_) present();
  if (lastCamera_) {
    passesChanged_ = framePasses_ != lastPasses_;
    lastPasses_ = std::move(framePasses_);
    passReach_ = reachSoFar_;
  }
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
}

SceneContext::Target SceneContext::resolve(const RenderTarget& t) {
  if (t.kind == RenderTarget::Kind::CameraColor) {
    const glm::ivec2 s = res_.scene.size();
    return {res_.scene.color(), res_.scene.colorFbo(), s.x, s.y};
  }
  if (t.kind == RenderTarget::Kind::Temporary)
    if (const Image* img = res_.temporaries.find(t.nameId)) return {img->color, img->fbo, img->width, img->height};
  return {};
}

glm::vec4 SceneContext::pixelsOf(const glm::vec3& center, const glm::vec3& extent,
                                 const glm::mat4& objectToClip) const {
  // The box's corners, and where its edges pass through the near plane: what lies before it is not
  // drawn, and a box wholly before it covers no pixel.
  glm::vec4 corners[8];
  for (int k = 0; k < 8; ++k) {
    const glm::vec3 corner =
        center + extent * glm::vec3(k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f);
    corners[k] = objectToClip * glm::vec4(corner, 1.0f);
  }
  auto beyondNear = [](const glm::vec4& c) { return c.z + c.w; };
  glm::vec4 bounds = kNoBounds;
  for (int k = 0; k < 8; ++k) {
    const float here = beyondNear(corners[k]);
    if (here >= 0.0f) addToBounds(corners[k], bounds);
    for (int axis = 1; axis < 8; axis <<= 1) {
      if (k & axis) continue;
      const float there = beyondNear(corners[k | axis]);
      if ((here >= 0.0f) != (there >= 0.0f))
        addToBounds(glm::mix(corners[k], corners[k | axis], here / (here - there)), bounds);
    }
  }
  // Nothing of it on screen.
  if (bounds.x > bounds.z || bounds.y > bounds.w || bounds.x > 1.0f || bounds.y > 1.0f || bounds.z < -1.0f ||
      bounds.w < -1.0f)
    return kNoBounds;
  // In the scene's pixels, within the screen.
  const glm::vec2 size(res_.scene.size());
  return (glm::clamp(bounds, -1.0f, 1.0f) * 0.5f + 0.5f) * glm::vec4(size, size);
}

bool SceneContext::underCover(const glm::vec4& pixels) const {
  if (sceneCovered_.empty() || pixels.x > pixels.z || pixels.y > pixels.w) return false;
  return glm::all(glm::greaterThanEqual(glm::vec2(pixels), glm::vec2(sceneCovered_.lo))) &&
         glm::all(glm::lessThanEqual(glm::vec2(pixels.z, pixels.w), glm::vec2(sceneCovered_.hi)));
}

SceneContext::Tiles SceneContext::tilesOf(const glm::vec4& pixels, float grow) const {
  const glm::ivec2 lo =
      glm::clamp(glm::ivec2(glm::floor((glm::vec2(pixels) - grow) / float(kTile))), glm::ivec2(0), tiles_ - 1);
  const glm::ivec2 hi = glm::clamp(glm::ivec2(glm::floor((glm::vec2(pixels.z, pixels.w) + grow) / float(kTile))),
                                   glm::ivec2(0), tiles_ - 1);
  return {lo, hi};
}

void SceneContext::mark(const Tiles& t) {
  for (int y = t.lo.y; y <= t.hi.y; ++y)
    std::fill_n(near_.begin() + y * tiles_.x + t.lo.x, t.hi.x - t.lo.x + 1, uint8_t{1});
}

void SceneContext::markNear(const Mesh& mesh, const glm::mat4& model, const RenderingData& data,
                            const glm::vec4& whole) {
  const glm::mat4 objectToClip = data.projection * data.view * model;
  const glm::vec2 tiles = (glm::vec2(whole.z, whole.w) - glm::vec2(whole)) / float(kTile) + 1.0f;
  if (tiles.x * tiles.y <= kFewTiles) {
    marks_.push_back(whole);
    return;
  }
  // Large on screen (the land with its hills round the horizon, say): piece by piece.
  const MeshParts& parts = mesh.parts();
  for (const MeshParts::Box& b : parts.boxes)
    if (const glm::vec4 p = pixelsOf(b.center, b.extent, objectToClip); p.x <= p.z) marks_.push_back(p);
  const glm::mat4 modelView = data.view * model;
  markRounds(parts, modelView, objectToClip);
  if (parts.flats.empty()) return;
  const glm::mat3 normalToView = glm::transpose(glm::inverse(glm::mat3(modelView)));
  for (const MeshParts::Flat& f : parts.flats) {
    const glm::vec4 pixels = pixelsOf(f.box.center, f.box.extent, objectToClip);
    if (pixels.x > pixels.z) continue;
    // The plane in the camera's space: dot(normal, x) = distance.
    const glm::vec3 normal = glm::normalize(normalToView * f.normal);
    const float distance = glm::dot(normal, glm::vec3(modelView * glm::vec4(f.normal * f.offset, 1.0f)));
    // Through a camera without perspective, or one in the plane, its depth may change anyhow: all of it.
    if (!rays_.perspective || std::abs(distance) < 1e-4f) {
      marks_.push_back(pixels);
      continue;
    }
    // Along a ray one unit deep the plane is met at depth distance / dot(normal, ray): 1 / depth is
    // linear across the screen.
    flats_.push_back({glm::vec3(glm::dot(normal, rays_.perPixelX), glm::dot(normal, rays_.perPixelY),
                                glm::dot(normal, rays_.corner)) /
                          distance,
                      pixels});
  }
}

void SceneContext::markSteepFlats(int reach, float depthJump) {
  // Inside a flat region the normal is the same everywhere, so only its depth may make an edge: where
  // two of the outline's samples `reach` pixels apart differ in depth by `depthJump` of the nearer one.
  // Between pixels p and q of the plane (1 / depth u, linear) the depth changes by |u(p) - u(q)| / (u(p)
  // u(q)), at most 2 reach |grad u| u(hi) / u(lo)^2 over the nearest sample for both diagonals, and
  // its 16 bits add up to less than 1.5 depthStep over it. Half the jump asked for is noted, to be safe.
  if (depthJump <= 0.0f) return;
  const float r = static_cast<float>(reach);
  for (const FlatSeen& f : flats_) {
    const float slope = glm::length(glm::vec2(f.inverseDepth));
    const Tiles tiles = tilesOf(f.pixels, r + 1.0f);
    for (int y = tiles.lo.y; y <= tiles.hi.y; ++y)
      for (int x = tiles.lo.x; x <= tiles.hi.x; ++x) {
        uint8_t& tile = near_[static_cast<size_t>(y * tiles_.x + x)];
        if (tile) continue;
        // 1 / depth over the tile and what its pixels' samples reach beyond it.
        float lo = 1e30f, hi = -1e30f;
        for (int k = 0; k < 4; ++k) {
          const glm::vec2 p(static_cast<float>((x + (k & 1)) * kTile) + (k & 1 ? r : -r),
                            static_cast<float>((y + (k >> 1)) * kTile) + (k >> 1 ? r : -r));
          const float u = glm::dot(f.inverseDepth, glm::vec3(p, 1.0f));
          lo = std::min(lo, u);
          hi = std::max(hi, u);
        }
        if (hi <= 0.0f) continue;  // beyond the plane's horizon: none of it there
        const bool steep = lo <= 0.0f || 2.0f * r * slope * hi / (lo * lo) + 1.5f * depthStep_ * hi >= 0.5f * depthJump;
        if (steep) tile = 1;
      }
  }
}

void SceneContext::markRounds(const MeshParts& parts, const glm::mat4& modelView, const glm::mat4& objectToClip) {
  if (parts.rounds.empty()) return;
  // A sphere stays one through a camera with perspective and a mesh scaled alike along every axis.
  const glm::mat3 linear(modelView);
  const float scale = glm::length(linear[0]);
  bool alike = rays_.perspective && scale > 0.0f;
  for (int i = 1; i < 3; ++i) alike = alike && std::abs(glm::length(linear[i]) - scale) <= 1e-4f * scale;
  for (int i = 0; i < 3; ++i)
    alike = alike && std::abs(glm::dot(linear[i], linear[(i + 1) % 3])) <= 1e-4f * scale * scale;
  for (const MeshParts::Round& round : parts.rounds) {
    const glm::vec4 pixels = pixelsOf(round.box.center, round.box.extent, objectToClip);
    if (pixels.x > pixels.z) continue;
    const glm::vec3 center(modelView * glm::vec4(round.center, 1.0f));
    const float radius = round.radius * scale, distance = glm::length(center);
    // Seen from outside, and wholly in front of the camera: the rays that meet it make a cone there.
    const bool seen = alike && distance > 1.001f * radius &&
                      std::acos(-center.z / distance) + std::asin(radius / distance) < kInFront;
    if (seen)
      rounds_.push_back({center, radius, round.inner * scale, round.facetCos, pixels});
    else
      marks_.push_back(pixels);
  }
}

void SceneContext::markRoundRims(int reach, float depthJump, float normalJump) {
  // A ray meeting a ball's surface at angle t to its normal: stepping it by one pixel (at most `pixel`
  // radians) changes the depth there by at most pixel / cos t of itself, and turns the normal by at most
  // pixel distance / (inner cos t), a facet of the mesh being tilted by up to acos facetCos more than its
  // corners' normals. Across the 2 reach pixels that the outline's samples span, half of either jump is
  // allowed, to be safe, with the 16 bits of depth (as for flat regions): that bounds t. A ray passing
  // the centre within inner sin t meets the mesh no more obliquely, so the tiles whose rays all do show
  // no edge of the ball; nor do the tiles whose rays all pass it.
  const float r = static_cast<float>(reach);
  const float pixel = std::max(glm::length(rays_.perPixelX), glm::length(rays_.perPixelY));
  auto square = [](float v) { return v * v; };
  for (const RoundSeen& s : rounds_) {
    const float distance = glm::length(s.center);
    float least = normalJump > 0.0f ? 4.0f * r * pixel * distance / (s.inner * normalJump) : 2.0f;
    if (depthJump > 0.0f) {
      const float nearest = -s.center.z - s.radius;
      const float room = nearest > 0.0f ? 0.5f * depthJump - 1.5f * depthStep_ / nearest : 0.0f;
      least = std::max(least, room > 0.0f ? 2.0f * r * pixel / room : 2.0f);
    }
    const float widest = least < 1.0f ? std::acos(least) - std::acos(s.facetCos) : 0.0f;
    const float safeCos = widest > 0.0f ? std::sqrt(1.0f - square(s.inner * std::sin(widest) / distance)) : 2.0f;
    const float outerCos = std::sqrt(1.0f - square(s.radius / distance));
    const glm::vec3 towards = s.center / distance;
    auto cosOf = [&](glm::vec2 p) {
      const glm::vec3 ray = rays_.at(p);
      return glm::dot(ray, towards) / glm::length(ray);
    };
    const Tiles tiles = tilesOf(s.pixels, r + 1.0f);
    for (int y = tiles.lo.y; y <= tiles.hi.y; ++y)
      for (int x = tiles.lo.x; x <= tiles.hi.x; ++x) {
        uint8_t& tile = near_[static_cast<size_t>(y * tiles_.x + x)];
        if (tile) continue;
        // The tile's pixels and what their samples reach beyond it.
        const glm::vec2 lo = glm::vec2(x, y) * static_cast<float>(kTile) - (r + 1.0f);
        const glm::vec2 hi = glm::vec2(x + 1, y + 1) * static_cast<float>(kTile) + (r + 1.0f);
        // Within the cone of safe rays, whose section of the screen is convex, when its corners are.
        if (cosOf(lo) >= safeCos && cosOf(hi) >= safeCos && cosOf({lo.x, hi.y}) >= safeCos &&
            cosOf({hi.x, lo.y}) >= safeCos)
          continue;
        if (rays_.largestCos(lo, hi, towards) < outerCos) continue;
        tile = 1;
      }
  }
}

void SceneContext::buildRects(Near near) {
  // The tiles within the reach of what was noted (a pixel more for rounding).
  near_.assign(static_cast<size_t>(tiles_.x) * static_cast<size_t>(tiles_.y), 0);
  for (const glm::vec4& m : marks_) mark(tilesOf(m, static_cast<float>(near.reach + 1)));
  markSteepFlats(near.reach, near.depthJump);
  markRoundRims(near.reach, near.depthJump, near.normalJump);
  // Runs of like tiles row by row, a run just under one of the same columns and kind joining it.
  nearRects_.clear();
  farRects_.clear();
  size_t rowStart[2] = {0, 0};  // the rectangles that reach the row before, of either kind
  for (int y = 0; y < tiles_.y; ++y) {
    const size_t rowEnd[2] = {nearRects_.size(), farRects_.size()};
    for (int x = 0; x < tiles_.x;) {
      const uint8_t kind = near_[static_cast<size_t>(y * tiles_.x + x)];
      int end = x + 1;
      while (end < tiles_.x && near_[static_cast<size_t>(y * tiles_.x + end)] == kind) ++end;
      std::vector<Tiles>& rects = kind ? nearRects_ : farRects_;
      const int k = kind ? 0 : 1;
      auto above = std::find_if(rects.begin() + static_cast<std::ptrdiff_t>(rowStart[k]),
                                rects.begin() + static_cast<std::ptrdiff_t>(rowEnd[k]),
                                [&](const Tiles& t) { return t.lo.x == x && t.hi.x == end - 1 && t.hi.y == y - 1; });
      if (above != rects.begin() + static_cast<std::ptrdiff_t>(rowEnd[k]))
        above->hi.y = y;
      else
        rects.push_back({{x, y}, {end - 1, y}});
      x = end;
    }
    // Rectangles that did not reach this row are done: those that did go after them.
    for (int k = 0; k < 2; ++k) {
      std::vector<Tiles>& rects = k == 0 ? nearRects_ : farRects_;
      const auto first = rects.begin() + static_cast<std::ptrdiff_t>(rowStart[k]);
      rowStart[k] = static_cast<size_t>(std::partition(first, rects.end(), [y](const Tiles& t) { return t.hi.y < y; }) -
                                        rects.begin());
    }
  }
}

Program* SceneContext::bindFullScreen(const Target& source, const Material* material, const char* defines) {
  Program* program = material ? res_.shaders.get(material->shader(), engine_->resources(), defines)
                              : res_.shaders.get("Blit", engine_->resources(), defines);
  if (!program) return nullptr;
  int unit = 0;
  useMaterial(*program, material, unit);
  bindTexture(*program, ids().mainTex, source.texture, unit);
  gl_.Uniform4f(program->location(ids().mainTexTexel), 1.0f / static_cast<float>(source.width),
                1.0f / static_cast<float>(source.height), static_cast<float>(source.width),
                static_cast<float>(source.height));
  bindTexture(*program, ids().depthTexture, res_.scene.depth(), unit);
  bindTexture(*program, ids().normalsTexture, res_.scene.normals(), unit);
  for (const auto& [nameId, image] : globalTextures_)
    if (const Target t = resolve(image); t.texture) bindTexture(*program, nameId, t.texture, unit);
  return program;
}

void SceneContext::drawFullScreen(const Target& source, const Target& destination, const Material* material,
                                  const PixelRect& skip, Near near) {
  // A draw that changes the picture's size reads it smoothly; one at the same size reads whole pixels.
  const bool scaled = source.width != destination.width || source.height != destination.height;
  const bool spans = material && near.reach >= 0;
  if (spans) buildRects(near);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, destination.fbo);
  gl_.Viewport(0, 0, destination.width, destination.height);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_BLEND);
  gl_.Disable(GL_CULL_FACE);
  // Around what is skipped: below, above, left and right of it; or everywhere.
  const PixelRect& c = skip;
  const glm::ivec2 s(destination.width, destination.height);
  const PixelRect around[4] = {
      {{0, 0}, {s.x, c.lo.y}}, {{0, c.hi.y}, s}, {{0, c.lo.y}, {c.lo.x, c.hi.y}}, {{c.hi.x, c.lo.y}, {s.x, c.hi.y}}};
  const PixelRect everywhere{{0, 0}, s};
  const std::span<const PixelRect> regions =
      skip.empty() ? std::span<const PixelRect>(&everywhere, 1) : std::span<const PixelRect>(around);
  gl_.BindVertexArray(emptyVao_);
  const char* defines = scaled ? "SCALED" : "";
  auto drawIn = [&](const PixelRect& r) { inClips(r, [&] { gl_.DrawArrays(GL_TRIANGLES, 0, 3); }); };
  if (!spans) {
    if (bindFullScreen(source, material, defines))
      for (const PixelRect& r : regions)
        if (!r.empty()) drawIn(skip.empty() ? kEverywhere : r);
  } else {
    // The material near the objects, a plain copy away from them: the whole image's triangle cut to each
    // rectangle of tiles. Cut by the scissor, whole blocks of pixels are drawn once each, where two
    // triangles of a rectangle would share their diagonal's pixels.
    const glm::vec2 toDestination = glm::vec2(s) / glm::vec2(res_.scene.size());
    auto toPixels = [&](glm::ivec2 tile) {
      return glm::min(glm::ivec2(glm::round(glm::vec2(tile * kTile) * toDestination)), s);
    };
    auto inRects = [&](const std::vector<Tiles>& rects) {
      for (const Tiles& t : rects) {
        const PixelRect tiles{toPixels(t.lo), toPixels(t.hi + 1)};
        for (const PixelRect& r : regions)
          if (const PixelRect part = tiles.within(r); !part.empty()) drawIn(part);
      }
    };
    if (!nearRects_.empty() && bindFullScreen(source, material, defines)) inRects(nearRects_);
    if (!farRects_.empty() && bindFullScreen(source, nullptr, defines)) inRects(farRects_);
  }
  gl_.BindVertexArray(0);
}

void SceneContext::blit(const RenderCommand& c) {
  framePasses_.push_back({c.material, c.material ? c.material->values() : ShaderValues{}, c.source, c.destination,
                          c.pass, c.nearObjects, c.nearDepthJump, c.nearNormalJump});
  if (c.source.kind == RenderTarget::Kind::CameraTarget ||
      (c.destination.kind == RenderTarget::Kind::CameraColor && onOutput_)) {
    if (!warnedTarget_)
      Log::error("A full-screen draw reads the camera's target, or draws into its colour after its target: skipped");
    warnedTarget_ = true;
    return;
  }
  const Target src = resolve(c.source);
  if (!src.fbo) {
    Log::error("A full-screen draw names an image that does not exist");
    return;
  }
  if (c.destination.kind == RenderTarget::Kind::CameraTarget) {
    const Target output{0, output_.fbo, output_.size.x, output_.size.y};
    const glm::ivec2 s = res_.scene.size();
    const bool scaled = s != output_.size;
    if (lastCamera_ && (!scaled || !c.material)) {
      // The picture goes straight onto the output: no copy of it is left to make.
      // Run near the objects a material reads that far round each pixel; run everywhere, or stretched
      // onto an output of another size, it may read anywhere.
      if (scaled || (c.material && c.nearObjects < 0))
        reachSoFar_ = -1;
      else if (c.material && reachSoFar_ >= 0)
        reachSoFar_ = std::max(reachSoFar_, c.nearObjects);
      drawFullScreen(src, output, c.material, covered_, {c.nearObjects, c.nearDepthJump, c.nearNormalJump});
      onOutput_ = true;
      shown_ = true;
      return;
    }
    if (!lastCamera_ && !c.material && c.source.kind == RenderTarget::Kind::CameraColor) return;
    reachSoFar_ = -1;
    // Through the material at the picture's own size first: for a camera drawn under later ones, whose
    // picture stays in the scene's colour for them, or for a smaller picture, stretched to the output
    // afterwards.
    ImageDesc desc;
    desc.width = s.x;
    desc.height = s.y;
    desc.depthBits = 0;
    res_.temporaries.acquire(ids().targetCopy, desc, FilterMode::Bilinear);
    Image* copy = res_.temporaries.find(ids().targetCopy);
    const Target through{copy->color, copy->fbo, copy->width, copy->height};
    drawFullScreen(src, through, c.material, lastCamera_ ? throughCovered_ : PixelRect{},
                   {c.nearObjects, c.nearDepthJump, c.nearNormalJump});
    if (lastCamera_) {
      drawFullScreen(through, output, nullptr, covered_, Near{});
      onOutput_ = true;
      shown_ = true;
    } else {
      res_.scene.swapColor(*copy);
    }
    res_.temporaries.release(ids().targetCopy);
    return;
  }
  reachSoFar_ = -1;
  const Target dst = resolve(c.destination);
  if (!dst.fbo) {
    Log::error("A full-screen draw names an image that does not exist");
    return;
  }
  if (src.fbo == dst.fbo) {
    if (!warnedFeedback_) Log::error("A full-screen draw reads and writes the same image: skipped");
    warnedFeedback_ = true;
    return;
  }
  if (!c.material) {
    // A temporary image of the scene's own size copied onto the camera's colour: swap the two instead.
    if (c.destination.kind == RenderTarget::Kind::CameraColor && c.source.kind == RenderTarget::Kind::Temporary &&
        src.width == dst.width && src.height == dst.height) {
      res_.scene.swapColor(*res_.temporaries.find(c.source.nameId));
      return;
    }
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, src.fbo);
    if (src.width == dst.width && src.height == dst.height) {
      // A plain copy: the cheapest way on software renderers, where it is a memory copy.
      gl_.BindTexture(GL_TEXTURE_2D, dst.texture);
      gl_.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, src.width, src.height);
    } else {
      gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, dst.fbo);
      gl_.BlitFramebuffer(0, 0, src.width, src.height, 0, 0, dst.width, dst.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    return;
  }
  if (c.pass != 0) Log::warning("The shader {} has one pass; pass {} was asked for", c.material->shader(), c.pass);
  drawFullScreen(src, dst, c.material, {}, {c.nearObjects, c.nearDepthJump, c.nearNormalJump});
}

void SceneContext::execute(const CommandBuffer& cmd) {
  using clock = std::chrono::steady_clock;
  for (const RenderCommand& c : cmd.commands()) {
    switch (c.op) {
      case RenderCommand::Op::BeginSample:
        scopeStart_[c.name] = clock::now();
        break;
      case RenderCommand::Op::EndSample:
        if (auto it = scopeStart_.find(c.name); it != scopeStart_.end())
          scopeMillis_[c.name] = std::chrono::duration<double, std::milli>(clock::now() - it->second).count();
        break;
      case RenderCommand::Op::GetTemporary:
        res_.temporaries.acquire(c.nameId, c.desc, c.filter);
        break;
      case RenderCommand::Op::ReleaseTemporary:
        res_.temporaries.release(c.nameId);
        break;
      case RenderCommand::Op::SetGlobalTexture:
        std::erase_if(globalTextures_, [&](const auto& t) { return t.first == c.nameId; });
        globalTextures_.emplace_back(c.nameId, c.source);
        break;
      case RenderCommand::Op::Blit:
        blit(c);
        break;
    }
  }
  // Later draws of the camera go back to its own images, or onto the output once its picture is there.
  bindCurrent();
}

}  // namespace engine::gl
