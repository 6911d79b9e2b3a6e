#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class Engine;
class Backend;

// The automation protocol: one JSON object per line in, exactly one JSON line out for each, with
// "ok": true, or "ok": false and an "error" that says what was wrong. The command is the key "do":
//   frames {n}, wait {seconds}                      advance time (input commands advance one frame);
//                                                   with "until" {path, and active, interactable or text}
//                                                   they stop early once that object is so ("met"),
//                                                   or once it has gone with its scene; "until" {name:
//                                                   true or false} waits on a condition of the game's
//                                                   own ("live"), likewise until what it asks about
//                                                   has gone
//   state, find {path}, inspect {component}, prefs  look at the scene, an object, a controller, the save
//   tap {path}, pointer {x, y, phase}, key {key}, type {path, text}   (tap: at the object's centre,
//                                                   which must be on the screen)
//   clock {shiftSeconds}                            move the local wall clock
//   log, sounds, triggers {path}                    what happened since the last such call
//   screenshot {file}, quit
//   ad, store, app                                  the ad network, the store and the app's background
//                                                   state (ServiceCommands.h)
// Object paths are names joined by "/" from a scene root; screen points are pixels from the bottom left.
class Automation {
 public:
  using Command = std::function<nlohmann::json(const nlohmann::json& request)>;

  Automation(Engine& engine, Backend& backend, float step);

  // Handles one line and returns the one answer line (without the line break).
  std::string handle(const std::string& line);
  bool quitRequested() const { return quit_; }
  // Adds a command of the game's own (ads, the store, ...). A handler throws
  // std::invalid_argument or std::runtime_error with the message for an "ok": false answer.
  void addCommand(std::string name, Command command);
  // A condition of the game's own for "until" (e.g. "live": a question is on screen and its countdown
  // runs): its value now, or nothing while what it asks about is not there.
  using Condition = std::function<std::optional<bool>()>;
  void addCondition(std::string name, Condition condition);
  // Runs n frames, presenting each in a window.
  void runFrames(int n);
  // Runs at most n frames, stopping after the first one at which the condition holds; true if it did.
  bool runFramesUntil(int n, const nlohmann::json& until);

  // The fields the state dump gives for one object.
  static nlohmann::json describe(const class Object& o);

 private:
  nlohmann::json dispatch(const nlohmann::json& request);
  bool runFramesUntilCondition(int n, const nlohmann::json& until);
  nlohmann::json tap(const nlohmann::json& request);
  nlohmann::json state();
  Object& objectAt(const nlohmann::json& request);

  Engine& engine_;
  Backend& backend_;
  float step_;
  bool quit_ = false;
  std::map<std::string, Command, std::less<>> extra_;
  std::map<std::string, Condition, std::less<>> conditions_;
};

}  // namespace engine
