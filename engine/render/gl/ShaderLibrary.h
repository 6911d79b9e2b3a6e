#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {
class Resources;
}

namespace engine::gl {

// A linked shader program and the locations of its uniforms, looked up by shader property id.
class Program {
 public:
  Program(const Api& gl, GLuint id) : gl_(gl), id_(id) {}
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  GLuint id() const { return id_; }
  // -1 when the program has no such uniform.
  GLint location(int propertyId);

 private:
  const Api& gl_;
  GLuint id_;
  std::unordered_map<int, GLint> locations_;
};

// The shaders in the asset folder's "Shaders": "<name>.frag", with "<name>.vert" or the vertex stage
// that the fragment file names in a "#pragma vertex OTHER" line; "#pragma include NAME" brings in
// "NAME.glsl". Both are written once for OpenGL 3.3 core and OpenGL ES 3.0; the version header is put
// in front here. A variant of a shader is the same files built with some names defined ("#ifdef NAME"),
// so that a draw runs only the code it needs: a software renderer runs every branch of a shader.
class ShaderLibrary {
 public:
  explicit ShaderLibrary(const Api& gl) : gl_(gl) {}

  // The program for `name`, built on first use; null (logged once) when it cannot be built. `defines`:
  // names separated by spaces, each defined to 1 in both stages.
  Program* get(std::string_view name, const Resources& resources, std::string_view defines = {});

 private:
  std::unique_ptr<Program> build(std::string_view name, const Resources& resources, std::string_view defines);
  GLuint compile(GLenum stage, const std::string& source, const std::string& file, const std::string& defines);

  const Api& gl_;
  // By name, then by the defines of the variant.
  using Variants = std::map<std::string, std::unique_ptr<Program>, std::less<>>;
  std::map<std::string, Variants, std::less<>> programs_;
};

}  // namespace engine::gl
