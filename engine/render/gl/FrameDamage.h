#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ShaderValues.h"
#include "engine/render/gl/UiRenderer.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace engine::gl {

// What a frame draws, as far as its pixels go, for telling it apart from the frame before (FrameDamage).
struct FrameRecord {
  struct MaterialDrawn {
    const Material* material = nullptr;
    std::string shader;
    bool transparent = false;
    ShaderValues values;
    bool operator==(const MaterialDrawn&) const = default;
  };
  // A mesh drawn: what it shows and where it stands, and the screen pixels it may change, its outline
  // included.
  struct MeshDrawn {
    const MeshRenderer* renderer = nullptr;
    std::shared_ptr<const Mesh> mesh;  // held, so that no other mesh takes its place
    uint64_t version = 0;
    glm::mat4 model{1.0f};
    bool backdrop = false;
    std::vector<MaterialDrawn> materials;
    PixelRect pixels;
    bool operator==(const MeshDrawn&) const = default;
  };

  // What the whole picture hangs on.
  glm::ivec2 screen{0};
  // Changed places closer than this many pixels are drawn again as one rectangle.
  int gap = 0;
  glm::mat4 view{1.0f}, projection{1.0f};
  glm::vec4 background{0.0f};
  bool clears = false;
  const void* light = nullptr;
  glm::vec3 lightDirection{0.0f}, lightColor{0.0f}, ambient{0.0f};
  ShaderValues globals;
  uint64_t pipeline = 0;     // RenderPipeline::revision
  std::vector<bool> active;  // each of the pipeline's add-ons, on or off
  PixelRect covered;         // where the user interface hides the 3D view
  bool whole = false;        // something is drawn that is not told apart piece by piece (particles)

  std::vector<MeshDrawn> meshes;
  std::vector<UiRenderer::Quad> quads;
};

// The parts of the screen that a frame draws differently from the one before, so that a frame that
// changes little (a screen left alone, where a few small things move) is drawn again only there. A mesh
// or a rectangle of the user interface that is not the same as the one drawn in its place in the order
// of drawing changes where it was and where it is; anything the whole picture hangs on changes all of
// it. Changed places near each other are joined into one rectangle, and a few rectangles at most are
// given.
class FrameDamage {
 public:
  // The screen rectangles to draw again for `frame`: the whole screen when the frame before is not
  // known or differs in what the whole picture hangs on, none when nothing changed.
  std::vector<PixelRect> next(FrameRecord frame);
  // The frame before is not known (it was not kept, or another was drawn over it).
  void forget() { last_.reset(); }

 private:
  std::optional<FrameRecord> last_;
};

}  // namespace engine::gl
