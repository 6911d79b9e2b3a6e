#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Settings;

// How large the 3D picture is drawn, as a share of the screen's width and height: fixed by the
// settings, or chosen as the game runs so that frames keep to a target rate. The user interface is
// always drawn at the screen's own resolution; a smaller 3D picture is stretched smoothly to the screen.
class RenderScale {
 public:
  struct Config {
    float scale = 1.0f;      // the share; the largest one when automatic
    bool automatic = false;  // lower the share while frames are too slow, raise it again when there is room
    float minimum = 0.5f;    // the smallest share when automatic
    float targetFps = 60.0f;

    // From the designer settings: render.scale, render.autoScale, render.minScale, render.targetFps.
    static Config fromSettings(const Settings& settings);
  };

  // The share moves in steps of this much.
  static constexpr float kStep = 0.05f;
  // Frames are judged in groups of this many.
  static constexpr int kWindow = 15;

  RenderScale();
  explicit RenderScale(Config config);
  const Config& config() const { return config_; }
  float current() const { return current_; }
  // The 3D picture's size in pixels for a screen of `screen` pixels.
  glm::ivec2 sceneSize(glm::ivec2 screen) const;
  // After each drawn frame: the seconds its drawing took.
  void frameDrawn(double seconds);

 private:
  Config config_;
  float current_ = 1.0f;
  double sum_ = 0.0;
  int frames_ = 0;
  int roomyWindows_ = 0;   // groups in a row with room to spare
  bool settling_ = false;  // the group after a change is not judged: the new images are still being made
};

}  // namespace engine
