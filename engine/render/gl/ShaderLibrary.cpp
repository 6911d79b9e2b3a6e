/*
 * Turns shader files on disk into linked GL programs and keeps them for reuse. A request is looked
 * up by shader name, then by its string of defines; on a miss the fragment text is read first,
 * since it may name the vertex file to pair with it. Includes are then expanded, a header and the
 * defines are put in front, and both stages are compiled and linked. Failures are logged and come
 * back as null, so callers must check the pointer.
 */
#include "engine/render/gl/ShaderLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ShaderProperty.h"

namespace engine::gl {
namespace {

// Sets `file` only when the path is located, for use in later messages. The binary read keeps
// "\r\n" as it is on disk, which is why the searches below stop at '\r' as well as '\n'.
std::optional<std::string> readFile(const Resources& resources, const std::string& path, const char* extension,
                                    std::string& file) {
  auto located = resources.locate(path, {extension});
  if (!located) return std::nullopt;
  file = located->string();
  std::ifstream in(*located, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The name after "#pragma vertex", or empty.
std::string vertexStageOf(const std::string& fragment) {
  const std::string key = "#pragma vertex ";
  const size_t at = fragment.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  const size_t to = fragment.find_first_of(" \r\n", from);
  return fragment.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Replaces each "#pragma include NAME" line with the text of Shaders/NAME.glsl (once per name).
std::string expandIncludes(const Resources& resources, const std::string& source) {
  const std::string key = "#pragma include ";
  std::string out;
  size_t from = 0;
  while (true) {
    const size_t at = source.find(key, from);
    if (at == std::string::npos) break;
    const size_t nameStart = at + key.size();
    const size_t end = source.find_first_of("\r\n", nameStart);
    const std::string name = source.substr(nameStart, end == std::string::npos ? std::string::npos : end - nameStart);
    std::string file;
    out += source.substr(from, at - from);
    if (auto text = readFile(resources, "Shaders/" + name, ".glsl", file)) {
      out += *text;
    } else {
      // The directive is dropped and expansion goes on, so one pass reports each missing name.
      Log::error("A shader includes {}, which is not in Shaders", name);
    }
    // Resumes at the line end, not after it, so the break stays between the included text and the
    // next line. Included text is not searched again: an include inside it is left unexpanded.
    from = end == std::string::npos ? source.size() : end;
  }
  return out + source.substr(from);
}

}  // namespace

Program::~Program() { gl_.DeleteProgram(id_); }

// Caches -1 too, for a property the program does not use, so GL is asked once per property. The
// cache stays valid because the program is linked before this object is made.
GLint Program::location(int propertyId) {
  if (auto it = locations_.find(propertyId); it != locations_.end()) return it->second;
  const GLint loc = gl_.GetUniformLocation(id_, ShaderProperty::name(propertyId).c_str());
  locations_.emplace(propertyId, loc);
  return loc;
}

// The library keeps ownership of the result. Defines are compared as text, so "A B" and "B A" are
// built as two variants.
Program* ShaderLibrary::get(std::string_view name, const Resources& resources, std::string_view defines) {
  auto shader = programs_.find(name);
  if (shader == programs_.end()) shader = programs_.emplace(std::string(name), Variants{}).first;
  Variants& variants = shader->second;
  if (auto it = variants.find(defines); it != variants.end()) return it->second.get();
  // A failed build is kept as null, so it is reported once and not retried every frame.
  auto& slot = variants[std::string(defines)];
  slot = build(name, resources, defines);
  return slot.get();
}

GLuint ShaderLibrary::compile(GLenum stage, const std::string& source, const std::string& file,
                              const std::string& defines) {
  const std::string header = gl_.es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      "precision highp sampler2D;\n"
                                    : "#version 330 core\n";
  const std::string text = header + defines + "#line 1\n" + source;
  const char* src = text.c_str();
  const GLuint s = gl_.CreateShader(stage);
  gl_.ShaderSource(s, 1, &src, nullptr);
  gl_.CompileShader(s);
  GLint ok = 0;
  gl_.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl_.GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so the log prints as an empty string when GL reports no length.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    gl_.GetShaderInfoLog(s, length, nullptr, log.data());
    Log::error("The shader {} does not compile: {}", file, log.data());
    gl_.DeleteShader(s);
    return 0;
  }
  return s;
}

std::unique_ptr<Program> ShaderLibrary::build(std::string_view name, const Resources& resources,
                                              std::string_view defines) {
  std::string defineLines;
  // "A B" becomes "#define A 1" and "#define B 1", each on its own line. Repeated spaces give
  // empty pieces, which are skipped.
  for (size_t from = 0; from < defines.size();) {
    const size_t end = std::min(defines.find(' ', from), defines.size());
    if (end > from) defineLines.append("#define ").append(defines.substr(from, end - from)).append(" 1\n");
    from = end + 1;
  }
  const std::string base = "Shaders/" + std::string(name);
  std::string fragFile, vertFile;
  const auto frag = readFile(resources, base, ".frag", fragFile);
  if (!frag) {
    Log::error("There is no shader {} (looked for {}.frag under {})", name, base, resources.root().string());
    return nullptr;
  }
  // Looks at the fragment text before expansion, so a vertex name given inside an include is not
  // seen. Without one, the vertex file shares the shader's name.
  std::string vertexName = vertexStageOf(*frag);
  const auto vert = readFile(resources, vertexName.empty() ? base : "Shaders/" + vertexName, ".vert", vertFile);
  if (!vert) {
    Log::error("The shader {} has no vertex stage", name);
    return nullptr;
  }
  const GLuint vs = compile(GL_VERTEX_SHADER, expandIncludes(resources, *vert), vertFile, defineLines);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, expandIncludes(resources, *frag), fragFile, defineLines);
  // Both stages are compiled before this check, so errors in both are logged together; the one
  // that succeeded must still be deleted.
  if (!vs || !fs) {
    if (vs) gl_.DeleteShader(vs);
    if (fs) gl_.DeleteShader(fs);
    return nullptr;
  }
  const GLuint p = gl_.CreateProgram();
  gl_.AttachShader(p, vs);
  gl_.AttachShader(p, fs);
  gl_.LinkProgram(p);
  // Attached shaders are only flagged here; GL frees them when the program is deleted.
  gl_.DeleteShader(vs);
  gl_.DeleteShader(fs);
  GLint ok = 0;
  gl_.GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl_.GetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    gl_.GetProgramInfoLog(p, length, nullptr, log.data());
    Log::error("The shader {} does not link: {}", name, log.data());
    gl_.DeleteProgram(p);
    return nullptr;
  }
  return std::make_unique<Program>(gl_, p);
}

}  // namespace engine::gl
