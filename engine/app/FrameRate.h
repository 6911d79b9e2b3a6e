#pragma once

namespace engine {

class Settings;

// How many frames a second the loop draws next. Normally the full rate: the display's, or the settings'
// cap where the display does not pace the presents. A scene that only drifts while nobody touches it (a
// menu: a turning globe, passing clouds) may ask to be drawn calmly: once it has been on screen and
// without input for a while, frames come at the calm rate, so a menu left alone does not keep the
// processor busy; the first touch, key or new scene brings the full rate back.
class FrameRate {
 public:
  struct Config {
    double full = 60.0;
    double calm = 30.0;  // never above the full rate
    double calmAfterSeconds = 5.0;
  };

  explicit FrameRate(const Config& config);
  // The rate of the game's settings ("render.calmFps", "render.calmAfterSeconds") beside `full`.
  static Config fromSettings(const Settings& settings, double full);

  // After a frame of `seconds`: whether it had input, whether its scene asks to be drawn calmly, and
  // whether a new scene came in. Answers the rate for the next frame.
  double next(double seconds, bool input, bool calmScene, bool sceneChanged);
  bool calm() const { return calm_; }

 private:
  Config config_;
  double quietSeconds_ = 0.0;
  bool calm_ = false;
};

}  // namespace engine
