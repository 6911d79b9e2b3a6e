#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine {

class Engine;
class AudioBackend;

// What the frame loop runs on: a window with a screen, speakers, mouse, keyboard and touch, or nothing
// at all (headless). The same engine and scenes run on either.
class Backend {
 public:
  virtual ~Backend() = default;

  // The screen size in pixels when the engine is made.
  virtual glm::ivec2 screenSize() const = 0;
  // The sound output for the engine; null means the silent backend.
  virtual std::unique_ptr<AudioBackend> createAudio() { return nullptr; }
  // Takes the window's events since the last call and queues them into the engine's input (pointer,
  // keys, text, resizes). False once the player has closed the window.
  virtual bool pumpEvents(Engine& engine) = 0;
  // Draws the engine's current frame and shows it.
  virtual void present(Engine& engine) = 0;
  // Writes a PNG of the last presented frame; false with a reason when it cannot.
  virtual bool screenshot(Engine& engine, const std::string& file, std::string& error) = 0;
  // True for a real window (frames then follow the wall clock unless a script drives them).
  virtual bool windowed() const = 0;
  // Frames a second that the display shows when it paces the presents itself (vsync); 0 when it does
  // not or cannot say, and the frame loop keeps to its own rate.
  virtual int displayRate() const { return 0; }
  // Tells the window (if any) that the engine is ready, e.g. for a test driver waiting on the log.
  virtual void ready() {}
  // The frames follow the wall clock from now on (someone plays; no script drives them): the window
  // may change how it draws to keep to its frame rate (the render scale's autoScale). Scripted runs
  // and tests never call it, so their pictures do not depend on the machine's speed.
  virtual void playing() {}
  // After each frame of the play loop: whether frames now come at the calm rate (a screen left alone
  // that only drifts). The window may then draw only what changes from one frame to the next.
  virtual void drawCalmly(bool) {}
};

}  // namespace engine
