#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace atlas {

// Keeps the rivals' name tags from covering one another. Each frame, once the tags have followed their
// planes, the tags are taken from the nearest plane to the farthest: a tag that would overlap one
// already shown, or slip under a piece of the race's user interface, fades out, and fades back in once
// it is clear. So planes that fly close together show one name, the nearest one's. Add it after the
// tags' followers, so that it sees where they are.
class RivalTags : public engine::ComponentT<RivalTags> {
 public:
  struct Tag {
    engine::RectTransform* rect = nullptr;  // the tag, placed over its plane
    engine::Object* visual = nullptr;       // shown while the plane is in view
    engine::Image* plate = nullptr;         // plate and label fade together
    engine::Text* label = nullptr;
    engine::Object* plane = nullptr;
  };
  std::vector<Tag> tags;
  // What the tags keep clear of while shown: the plates, buttons and panels drawn over the flight.
  std::vector<engine::RectTransform*> covers;
  engine::Camera* camera = nullptr;
  float fadeSeconds = 0.2f;  // designer setting: a full fade in or out
  float margin = 6.0f;       // designer setting: the least room between two shown tags, canvas units

  // How far tag i is faded in: 0 hidden to 1 fully shown.
  float shown(size_t i) const { return i < fade_.size() ? fade_[i] : 0.0f; }

  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;
  void lateUpdate() override;

 private:
  struct Box {
    glm::vec2 min, max;
  };
  // A rectangle on the screen, in pixels (its canvas's units times `scale`), grown by `grow` pixels.
  static Box boxOf(const engine::RectTransform& r, float scale, float grow);

  std::vector<float> fade_, plateAlpha_, labelAlpha_, depth_;
  std::vector<size_t> order_;
  std::vector<const engine::Canvas*> coverCanvases_;
  const engine::Canvas* canvas_ = nullptr;  // the tags' own
  std::vector<Box> kept_;
};

}  // namespace atlas
