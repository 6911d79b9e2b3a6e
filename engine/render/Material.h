#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/render/ShaderValues.h"

namespace engine {

class Picture;

// How a surface is drawn: a shader from assets/Shaders by name ("Lit", "Unlit", "Outline", ...) and
// the values it reads. A texture's offset and scale are kept as "<texture>_ST" (scale in x, y; offset
// in z, w), the form the shaders read. Several renderers may share one material: a change shows on all.
class Material {
 public:
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  const std::string& shader() const { return shader_; }
  // Drawn after the opaque objects, blended, without writing depth.
  bool transparent = false;

  void setFloat(std::string_view name, float v) { values_.set(name, v); }
  void setInt(std::string_view name, int v) { values_.set(name, v); }
  void setColor(std::string_view name, const glm::vec4& c) { values_.set(name, c); }
  void setVector(std::string_view name, const glm::vec4& v) { values_.set(name, v); }
  void setMatrix(std::string_view name, const glm::mat4& m) { values_.set(name, m); }
  void setTexture(std::string_view name, const Picture* p) { values_.set(name, p); }
  float getFloat(std::string_view name, float fallback = 0.0f) const;
  int getInt(std::string_view name, int fallback = 0) const;
  glm::vec4 getColor(std::string_view name, glm::vec4 fallback = glm::vec4(1.0f)) const;
  const Picture* getTexture(std::string_view name) const;

  void setTextureOffset(std::string_view texture, glm::vec2 offset);
  void setTextureScale(std::string_view texture, glm::vec2 scale);
  glm::vec2 textureOffset(std::string_view texture) const;
  glm::vec2 textureScale(std::string_view texture) const;

  // "_MainTex", the texture most shaders draw with, and "_Color", the tint.
  const Picture* mainTexture() const { return getTexture("_MainTex"); }
  void setMainTexture(const Picture* p) { setTexture("_MainTex", p); }
  glm::vec2 mainTextureOffset() const { return textureOffset("_MainTex"); }
  void setMainTextureOffset(glm::vec2 offset) { setTextureOffset("_MainTex", offset); }
  glm::vec4 color() const { return getColor("_Color"); }
  void setColor(const glm::vec4& c) { setColor("_Color", c); }

  const ShaderValues& values() const { return values_; }

 private:
  glm::vec4 st(std::string_view texture) const;
  std::string shader_;
  ShaderValues values_;
};

}  // namespace engine
