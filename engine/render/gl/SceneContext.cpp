#include "engine/render/gl/SceneContext.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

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
#include "engine/render/RenderingData.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/RenderTargets.h"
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
};

const Ids& ids() {
  static const Ids i;
  return i;
}

constexpr int kParticleFloats = 9;  // position, colour, uv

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

void SceneContext::prepare(Engine& engine) {
  engine_ = &engine;
  pipeline_ = &engine.pipeline();
  renderers_.clear();
  particles_.clear();
  light_ = nullptr;
  std::vector<Light*> lights;
  for (Object* root : engine.roots()) {
    if (root->destroyPending()) continue;
    root->collect(renderers_);
    root->collect(particles_);
    root->collect(lights);
  }
  std::erase_if(renderers_, [](const MeshRenderer* r) { return !r->enabled() || !r->mesh; });
  std::erase_if(particles_, [](const ParticleEffect* p) { return !p->enabled(); });
  for (const Light* l : lights)
    if (l->enabled()) {
      light_ = l;
      break;
    }
}

void SceneContext::beginCamera(const RenderingData& data, PassInput inputs) {
  inputs_ = inputs;
  const glm::ivec2 size = res_.frame.size();
  gl_.BindFramebuffer(GL_FRAMEBUFFER, res_.frame.sceneFbo());
  gl_.Viewport(0, 0, size.x, size.y);
  const GLenum both[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  gl_.DrawBuffers(2, both);
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_.DepthMask(GL_TRUE);
  if (data.camera->clearColor) gl_.ClearBufferfv(GL_COLOR, 0, glm::value_ptr(data.camera->backgroundColor));
  // Where nothing is drawn the surface faces the camera: no normal edges against the sky.
  const glm::vec4 facing(0.5f, 0.5f, 1.0f, 1.0f);
  gl_.ClearBufferfv(GL_COLOR, 1, glm::value_ptr(facing));
  const float far = 1.0f;
  gl_.ClearBufferfv(GL_DEPTH, 0, &far);
  const GLenum colorOnly[2] = {GL_COLOR_ATTACHMENT0,
                               has(inputs, PassInput::Normal) ? GLenum(GL_COLOR_ATTACHMENT1) : GLenum(GL_NONE)};
  gl_.DrawBuffers(2, colorOnly);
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

}  // namespace

void SceneContext::drawMesh(const MeshRenderer& r, bool transparent, const RenderingData& data) {
  const Mesh& mesh = *r.mesh;
  if (mesh.indices.empty()) return;
  const glm::mat4 model = r.object().transform().localToWorld();
  // What the camera cannot see is not drawn (the airport and the podium during the flight, say).
  const Mesh::Bounds& bounds = mesh.bounds();
  const float scale =
      std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  if (!inView(data.projection * data.view, glm::vec3(model * glm::vec4(bounds.center, 1.0f)), bounds.radius * scale))
    return;
  const MeshCache::Buffers& b = res_.meshes.get(r.mesh);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  gl_.BindVertexArray(b.vao);
  for (size_t i = 0; i < mesh.subMeshCount(); ++i) {
    const Material* m = r.material(i);
    if (!m || m->transparent != transparent) continue;
    Program* program = res_.shaders.get(m->shader(), engine_->resources());
    if (!program) continue;
    int unit = 0;
    useMaterial(*program, m, unit);
    setLight(*program);
    gl_.UniformMatrix4fv(program->location(ids().objectToWorld), 1, GL_FALSE, glm::value_ptr(model));
    gl_.UniformMatrix3fv(program->location(ids().normalMatrix), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Mesh::SubMesh sm = mesh.subMesh(i);
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<size_t>(sm.first) * sizeof(uint32_t)));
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
  for (const MeshRenderer* r : renderers_) drawMesh(*r, false, data);
  gl_.BindVertexArray(0);
}

void SceneContext::drawParticles(ParticleEffect& p, const RenderingData& data) {
  // Only effects the camera can see are simulated.
  const glm::vec3 screen = data.camera->worldToScreenPoint(p.object().transform().position());
  const glm::vec2 size(res_.frame.size());
  const float margin = 0.5f * std::max(size.x, size.y);
  if (screen.z <= 0.0f || screen.x < -margin || screen.y < -margin || screen.x > size.x + margin ||
      screen.y > size.y + margin)
    return;
  p.simulate(engine_->time().time());
  if (p.particles().empty()) return;
  const Transform& cam = data.camera->object().transform();
  const glm::vec3 right = cam.right(), up = cam.up();
  particleVertices_.clear();
  for (const ParticleEffect::Particle& q : p.particles()) {
    const float t = q.lifetime > 0.0f ? q.age / q.lifetime : 1.0f;
    const float half = 0.5f * glm::mix(p.startSize, p.endSize, t);
    const glm::vec4 c = glm::mix(p.startColor, p.endColor, t);
    const glm::vec3 corners[4] = {q.position + (-right - up) * half, q.position + (right - up) * half,
                                  q.position + (right + up) * half, q.position + (-right + up) * half};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k : {0, 1, 2, 0, 2, 3})
      particleVertices_.insert(particleVertices_.end(),
                               {corners[k].x, corners[k].y, corners[k].z, c.r, c.g, c.b, c.a, uvs[k].x, uvs[k].y});
  }
  const Material* m = p.material ? p.material.get() : particleMaterial_.get();
  Program* program = res_.shaders.get(m->shader(), engine_->resources());
  if (!program) return;
  int unit = 0;
  useMaterial(*program, m, unit);
  gl_.BindVertexArray(particleVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
  gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / kParticleFloats));
}

void SceneContext::drawTransparents(const RenderingData& data) {
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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
  for (const auto& [distance, r] : sorted_) drawMesh(*r, true, data);
  gl_.Disable(GL_CULL_FACE);
  for (ParticleEffect* p : particles_) drawParticles(*p, data);
  gl_.BindVertexArray(0);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
}

void SceneContext::endCamera(const RenderingData&) {
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
}

SceneContext::Target SceneContext::resolve(const RenderTarget& t) const {
  if (t.kind == RenderTarget::Kind::CameraColor) {
    const glm::ivec2 s = res_.frame.size();
    return {res_.frame.color(), res_.frame.colorFbo(), s.x, s.y};
  }
  if (t.kind == RenderTarget::Kind::Temporary)
    if (const Image* img = res_.temporaries.find(t.nameId)) return {img->color, img->fbo, img->width, img->height};
  return {};
}

void SceneContext::blit(const RenderCommand& c) {
  const Target src = resolve(c.source), dst = resolve(c.destination);
  if (!src.fbo || !dst.fbo) {
    Log::error("A full-screen draw names an image that does not exist");
    return;
  }
  if (src.fbo == dst.fbo) {
    if (!warnedFeedback_) Log::error("A full-screen draw reads and writes the same image: skipped");
    warnedFeedback_ = true;
    return;
  }
  if (!c.material) {
    // A temporary image of the frame's own size copied onto the camera's colour: swap the two instead.
    if (c.destination.kind == RenderTarget::Kind::CameraColor && c.source.kind == RenderTarget::Kind::Temporary &&
        src.width == dst.width && src.height == dst.height) {
      res_.frame.swapColor(*res_.temporaries.find(c.source.nameId));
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
  Program* program = res_.shaders.get(c.material->shader(), engine_->resources());
  if (!program) return;
  if (c.pass != 0) Log::warning("The shader {} has one pass; pass {} was asked for", c.material->shader(), c.pass);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, dst.fbo);
  gl_.Viewport(0, 0, dst.width, dst.height);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_BLEND);
  gl_.Disable(GL_CULL_FACE);
  int unit = 0;
  useMaterial(*program, c.material, unit);
  bindTexture(*program, ids().mainTex, src.texture, unit);
  gl_.Uniform4f(program->location(ids().mainTexTexel), 1.0f / static_cast<float>(src.width),
                1.0f / static_cast<float>(src.height), static_cast<float>(src.width), static_cast<float>(src.height));
  bindTexture(*program, ids().depthTexture, res_.frame.depth(), unit);
  bindTexture(*program, ids().normalsTexture, res_.frame.normals(), unit);
  gl_.BindVertexArray(emptyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  gl_.BindVertexArray(0);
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
      case RenderCommand::Op::Blit:
        blit(c);
        break;
    }
  }
  // Later draws of the camera go back to its own images.
  gl_.BindFramebuffer(GL_FRAMEBUFFER, res_.frame.sceneFbo());
  const glm::ivec2 size = res_.frame.size();
  gl_.Viewport(0, 0, size.x, size.y);
}

}  // namespace engine::gl
