/*
 * Looks up a material's values by name, giving the caller's fallback, or null for a texture, when
 * there is none. A texture's scale and offset share one stored vector, so each setter reads the
 * whole vector through st() and writes it back with only its own half changed.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

std::string stName(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

float Material::getFloat(std::string_view name, float fallback) const {
  return values_.get<float>(name).value_or(fallback);
}

int Material::getInt(std::string_view name, int fallback) const { return values_.get<int>(name).value_or(fallback); }

glm::vec4 Material::getColor(std::string_view name, glm::vec4 fallback) const {
  return values_.get<glm::vec4>(name).value_or(fallback);
}

const Picture* Material::getTexture(std::string_view name) const {
  return values_.get<const Picture*>(name).value_or(nullptr);
}

glm::vec4 Material::st(std::string_view texture) const {
  // Until something is set, a texture has scale 1 and offset 0, which leaves its coordinates
  // unchanged.
  return values_.get<glm::vec4>(stName(texture)).value_or(glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
}

void Material::setTextureOffset(std::string_view texture, glm::vec2 offset) {
  const glm::vec4 v = st(texture);
  // With scale (2, 2) stored, an offset of (0.5, 0) gives (2, 2, 0.5, 0).
  values_.set(stName(texture), glm::vec4(v.x, v.y, offset));
}

void Material::setTextureScale(std::string_view texture, glm::vec2 scale) {
  const glm::vec4 v = st(texture);
  values_.set(stName(texture), glm::vec4(scale, v.z, v.w));
}

glm::vec2 Material::textureOffset(std::string_view texture) const { return glm::vec2(st(texture).z, st(texture).w); }

glm::vec2 Material::textureScale(std::string_view texture) const { return glm::vec2(st(texture)); }

}  // namespace engine
