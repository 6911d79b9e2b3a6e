/*
 * Drives a running engine from text commands: a line is parsed as JSON, routed by its "do" key,
 * carried out and answered with one JSON line. Input commands queue events and then run a frame,
 * so their effect is already visible in the answer. Frames go through one loop that stops for good
 * once quitting is requested, whether by command or by the window closing. Bad requests are raised
 * as exceptions deep in the helpers and become error answers at the outermost level. Commands and
 * wait conditions can be registered by name from outside.
 */
#include "engine/app/Automation.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/app/Backend.h"
#include "engine/app/ProtocolFields.h"
#include "engine/app/ServiceCommands.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
using nlohmann::json;

namespace {

json colorJson(const glm::vec4& c) { return json::array({c.r, c.g, c.b, c.a}); }

// Lists parents before their children in one flat array. An object awaiting destruction is left
// out together with its whole subtree.
void describeTree(const Object& o, json& out) {
  if (o.destroyPending()) return;
  out.push_back(Automation::describe(o));
  for (size_t i = 0; i < o.childCount(); ++i) describeTree(*o.child(i), out);
}

std::string formatDate(const DateTime& t) {
  const auto c = t.civil();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

// The shift of "clock" in seconds, such that the clock stays within the dates it can tell.
double clockShift(const Clock& clock, const json& r) {
  const double first = static_cast<double>(DateTime::fromCivil({1, 1, 1, 0, 0, 0}).ticks);
  const double last = static_cast<double>(DateTime::fromCivil({9999, 12, 31, 23, 59, 59}).ticks);
  const double span = (last - first) / TimeSpan::kTicksPerSecond;
  // The full span is the widest shift that could ever fit, in either direction; the check below
  // then narrows it to what the current time allows.
  const double s = numberField(r, "shiftSeconds", -span, span);
  const double to = static_cast<double>(clock.now().ticks) + s * TimeSpan::kTicksPerSecond;
  // Written as a negated "inside" test so that a NaN would be refused too.
  if (!(to >= first && to <= last))
    throw BadRequest("\"shiftSeconds\" would move the clock out of the years 1 to 9999");
  return s;
}

}  // namespace

Automation::Automation(Engine& engine, Backend& backend, float step) : engine_(engine), backend_(backend), step_(step) {
  addServiceCommands(*this, engine);
}

// Registering a name again replaces the earlier handler. Built-in names cannot be overridden,
// because dispatch looks here last.
void Automation::addCommand(std::string name, Command command) { extra_[std::move(name)] = std::move(command); }

void Automation::addCondition(std::string name, Condition condition) {
  conditions_[std::move(name)] = std::move(condition);
}

json Automation::describe(const Object& o) {
  json d;
  d["path"] = o.path();
  d["active"] = o.activeInHierarchy();
  // An input field's own text takes precedence over a Text component on the same object.
  if (const auto* field = o.get<InputField>()) {
    d["text"] = field->text();
    d["interactable"] = field->interactable;
  } else if (const auto* t = o.get<Text>()) {
    d["text"] = t->text;
  }
  if (const auto* img = o.get<Image>()) {
    d["color"] = colorJson(img->color);
  } else if (const auto* g = o.get<Graphic>()) {
    d["color"] = colorJson(g->color);
  }
  // Comes last, so on an object with both a button and an input field the button's flag is the one
  // reported.
  if (const auto* b = o.get<Button>()) d["interactable"] = b->interactable;
  return d;
}

// Events are pumped before the step so that the step sees them, and the picture is presented after
// it. When the window closes, the frame under way is neither stepped nor presented, and later
// calls run nothing.
void Automation::runFrames(int n) {
  for (int i = 0; i < n && !quit_; ++i) {
    if (!backend_.pumpEvents(engine_)) {
      quit_ = true;
      break;
    }
    engine_.step(step_);
    backend_.present(engine_);
  }
}

bool Automation::runFramesUntilCondition(int n, const json& until) {
  const Condition* condition = nullptr;
  bool want = true;
  // Each registered name found in the request must be a boolean. If several are given, only the
  // last in the map's name order is waited on.
  for (const auto& [name, c] : conditions_) {
    if (!until.contains(name)) continue;
    if (!until[name].is_boolean()) throw BadRequest("\"until\": \"" + name + "\" must be true or false");
    condition = &c;
    want = until[name].get<bool>();
  }
  if (!condition) {
    std::string names;
    for (const auto& entry : conditions_) names += ", \"" + entry.first + "\"";
    throw BadRequest("\"until\" needs a \"path\"" + (names.empty() ? "" : " or one of" + names.substr(1)));
  }
  // Sampled before any frame runs, so something that disappears during the very first frame is
  // still recognised as gone.
  bool seen = (*condition)().has_value();
  for (int i = 0; i < n && !quit_; ++i) {
    runFrames(1);
    const std::optional<bool> now = (*condition)();
    // An empty optional never equals a bool, so waiting for false is not met merely because there
    // is nothing to ask about.
    if (now == want) return true;
    if (seen && !now) return false;  // what it asks about has gone
    seen = seen || now.has_value();
  }
  return false;
}

bool Automation::runFramesUntil(int n, const json& until) {
  if (!until.is_object()) throw BadRequest("\"until\" must be an object with a \"path\"");
  if (!until.contains("path")) return runFramesUntilCondition(n, until);
  const std::string path = pathField(until, "path");
  const char* keys[] = {"active", "interactable", "text"};
  const char* key = nullptr;
  // The last match wins: "text" is preferred over "interactable", and that over "active".
  for (const char* k : keys)
    if (until.contains(k)) key = k;
  if (!key) throw BadRequest("\"until\" needs \"active\", \"interactable\" or \"text\"");
  const json& want = until[key];
  Object* target = nullptr;
  std::weak_ptr<void> alive;
  bool seen = false, gone = false;
  // Tests the condition on a cached target, looking the path up again only when there is no target
  // or the cached one has been destroyed. A replacement object at the same path is therefore
  // picked up, while a path that was occupied and is now empty sets gone. A wanted value of the
  // wrong type counts as not met instead of raising an error.
  auto holds = [&] {
    if (!target || alive.expired()) {
      target = engine_.find(path);
      alive = target ? target->lifetime() : std::weak_ptr<void>();
      gone = seen && !target;  // it was there and its scene has ended
      seen = seen || target;
      if (!target) return false;
    }
    const std::string_view k = key;
    if (k == "active") return want.is_boolean() && target->activeInHierarchy() == want.get<bool>();
    if (k == "interactable") {
      if (!want.is_boolean()) return false;
      if (const auto* b = target->get<Button>()) return b->interactable == want.get<bool>();
      if (const auto* f = target->get<InputField>()) return f->interactable == want.get<bool>();
      return false;
    }
    if (!want.is_string()) return false;
    if (const auto* f = target->get<InputField>()) return f->text() == want.get_ref<const std::string&>();
    if (const auto* t = target->get<Text>()) return t->text == want.get_ref<const std::string&>();
    return false;
  };
  seen = engine_.find(path) != nullptr;
  // The condition is tested only after a frame, so n = 0 returns false even if it already holds.
  for (int i = 0; i < n && !quit_; ++i) {
    runFrames(1);
    if (holds()) return true;
    if (gone) return false;
  }
  return false;
}

Object& Automation::objectAt(const json& r) {
  const std::string path = pathField(r, "path");
  Object* o = engine_.find(path);
  if (!o) throw BadRequest("no object at \"" + path + "\"");
  return *o;
}

json Automation::state() {
  json objects = json::array();
  for (Object* r : engine_.roots()) describeTree(*r, objects);
  const Scene* s = engine_.scenes().active();
  return {{"ok", true}, {"scene", s ? s->name() : ""}, {"time", engine_.time().time()}, {"objects", objects}};
}

// Refuses the tap unless a real pointer at the object's centre would reach it, then sends press
// and release through the normal input queue. The checks run from the object's own state to its
// place on screen to what covers it, so the error names the first obstacle.
json Automation::tap(const json& r) {
  Object& o = objectAt(r);
  if (!o.activeInHierarchy()) throw BadRequest("\"" + o.path() + "\" is hidden");
  if (const auto* b = o.get<Button>(); b && (!b->interactable || !b->enabled()))
    throw BadRequest("\"" + o.path() + "\" is not interactable");
  if (const auto* f = o.get<InputField>(); f && !f->interactable)
    throw BadRequest("\"" + o.path() + "\" is not interactable");
  const RectTransform* rt = o.rectTransform();
  const Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!rt || !canvas) throw BadRequest("\"" + o.path() + "\" is not a user-interface object");
  glm::vec2 corners[4];
  rt->worldCorners(corners);
  // Corners 0 and 2 are diagonally opposite, so their mean is the centre even when the rectangle
  // is rotated.
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const glm::vec2 screen = canvas->canvasToScreen(centre);
  const glm::vec2 size(engine_.screenSize());
  // The upper edges are exclusive: on a screen 1280 wide, x = 1279.5 passes and x = 1280 is
  // refused.
  if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= size.x || screen.y >= size.y)
    throw BadRequest("the centre of \"" + o.path() + "\" is off the screen");
  Graphic* hit = engine_.events().raycast(screen);
  if (!hit) throw BadRequest("nothing touchable at the centre of \"" + o.path() + "\"");
  Object& hitObject = hit->object();
  // A hit on a descendant counts as hitting the object, for example a label inside a button.
  if (&hitObject != &o && !hitObject.isDescendantOf(o))
    throw BadRequest("\"" + o.path() + "\" is covered by \"" + hitObject.path() + "\"");
  // Both events are queued before the single frame, so the whole tap is delivered to one engine
  // step.
  engine_.input().queuePointer({PointerEvent::Phase::Down, screen});
  engine_.input().queuePointer({PointerEvent::Phase::Up, screen});
  runFrames(1);
  return {{"ok", true}, {"x", screen.x}, {"y", screen.y}};
}

json Automation::dispatch(const json& r) {
  if (!r.is_object()) throw BadRequest("a command is a JSON object");
  const std::string what = stringField(r, "do");

  if (what == "frames") {
    const int n = wholeNumberField(r, "n", 0, std::numeric_limits<int>::max());
    if (r.contains("until")) {
      const bool met = runFramesUntil(n, r["until"]);
      return {{"ok", true}, {"time", engine_.time().time()}, {"met", met}};
    }
    runFrames(n);
    return {{"ok", true}, {"time", engine_.time().time()}};
  }
  if (what == "wait") {
    // No more frames than an int counts.
    const double s = numberField(r, "seconds", 0, std::numeric_limits<int>::max() * static_cast<double>(step_));
    // Rounds up to whole frames, with a small allowance for the float step. With a step of 0.02,
    // stored slightly low, 0.1 seconds divides to 5.0000001; the allowance makes that 5 frames
    // instead of 6, while 0.05 seconds still rounds 2.5 up to 3.
    const int n = static_cast<int>(std::ceil(s / step_ - 1e-6));
    if (r.contains("until")) {
      const bool met = runFramesUntil(n, r["until"]);
      return {{"ok", true}, {"time", engine_.time().time()}, {"met", met}};
    }
    runFrames(n);
    return {{"ok", true}, {"time", engine_.time().time()}};
  }
  if (what == "state") return state();
  if (what == "find") {
    json d = describe(objectAt(r));
    d["ok"] = true;
    return d;
  }
  if (what == "inspect") {
    const std::string name = nameField(r, "component");
    Component* c = engine_.findInspectable(name);
    if (!c) throw BadRequest("no live component named \"" + name + "\"");
    json fields;
    c->inspect(fields);
    return {{"ok", true}, {"component", name}, {"path", c->object().path()}, {"fields", fields}};
  }
  if (what == "prefs") {
    json prefs = json::object();
    // The visitor stores each setting with its own type, so numbers stay numbers in the answer.
    for (const auto& e : engine_.prefs().all()) std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
    return {{"ok", true}, {"prefs", prefs}};
  }
  if (what == "tap") return tap(r);
  if (what == "pointer") {
    const std::string phase = stringField(r, "phase");
    PointerEvent::Phase p;
    if (phase == "down") {
      p = PointerEvent::Phase::Down;
    } else if (phase == "move") {
      p = PointerEvent::Phase::Move;
    } else if (phase == "up") {
      p = PointerEvent::Phase::Up;
    } else {
      throw BadRequest("\"phase\" must be down, move or up");
    }
    // Bounding by the float range keeps the narrowing casts finite. Unlike tap, points outside the
    // screen are accepted here.
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    const glm::vec2 at(static_cast<float>(numberField(r, "x", -kFloatMax, kFloatMax)),
                       static_cast<float>(numberField(r, "y", -kFloatMax, kFloatMax)));
    engine_.input().queuePointer({p, at});
    runFrames(1);
    return {{"ok", true}};
  }
  if (what == "key") {
    const std::string key = stringField(r, "key");
    if (key.empty()) throw BadRequest("\"key\" must name a key");
    // Press and release reach the same frame, so this command cannot hold a key down across
    // frames.
    engine_.input().queueKey(key, true);
    engine_.input().queueKey(key, false);
    runFrames(1);
    return {{"ok", true}};
  }
  if (what == "type") {
    Object& o = objectAt(r);
    auto* f = o.get<InputField>();
    if (!f) throw BadRequest("\"" + o.path() + "\" is not a text field");
    if (!o.activeInHierarchy()) throw BadRequest("\"" + o.path() + "\" is hidden");
    if (!f->interactable) throw BadRequest("\"" + o.path() + "\" is not interactable");
    // Focus has to come before the frame that delivers the queued text, so that this field is the
    // one receiving it.
    f->focus();
    engine_.input().queueText(stringField(r, "text"));
    runFrames(1);
    // Read after the frame, so the answer shows what the field actually holds, which may differ
    // from the text sent.
    return {{"ok", true}, {"text", f->text()}};
  }
  if (what == "clock") {
    // The shift is validated before the clock is touched, so a refused request leaves the time
    // unchanged.
    engine_.clock().shift(clockShift(engine_.clock(), r));
    return {{"ok", true}, {"now", formatDate(engine_.clock().now())}};
  }
  if (what == "log") {
    json lines = json::array();
    // Draining empties the log, so each entry is reported once.
    for (const auto& e : Log::drain()) lines.push_back({{"level", Log::levelName(e.level)}, {"message", e.message}});
    return {{"ok", true}, {"log", lines}};
  }
  if (what == "sounds") {
    json calls = json::array();
    for (const auto& c : engine_.audio().drainCalls())
      calls.push_back({{"time", c.time}, {"source", c.source}, {"op", c.op}, {"clip", c.clip}, {"value", c.value}});
    return {{"ok", true}, {"sounds", calls}};
  }
  if (what == "triggers") {
    json fired = json::array();
    // With a path the answer is a plain list of trigger names; without one, each entry also
    // carries the path of its object, since several animators are mixed together.
    if (r.contains("path")) {
      Object& o = objectAt(r);
      auto* a = o.get<Animator>();
      if (!a) throw BadRequest("\"" + o.path() + "\" has no animation controller");
      for (auto& t : a->drainFiredTriggers()) fired.push_back(t);
    } else {
      std::vector<Animator*> all;
      for (Object* root : engine_.roots()) root->collect(all, true);
      for (Animator* a : all)
        for (auto& t : a->drainFiredTriggers()) fired.push_back({{"path", a->object().path()}, {"trigger", t}});
    }
    return {{"ok", true}, {"triggers", fired}};
  }
  if (what == "screenshot") {
    std::string error;
    if (!backend_.screenshot(engine_, pathField(r, "file"), error)) throw std::runtime_error(error);
    return {{"ok", true}};
  }
  if (what == "quit") {
    // Only sets the flag: this request is still answered, and the caller learns of it through
    // quitRequested.
    quit_ = true;
    return {{"ok", true}};
  }
  // Handlers receive the whole request and read their own fields from it.
  if (auto it = extra_.find(what); it != extra_.end()) return it->second(r);
  throw BadRequest("unknown command \"" + what + "\"");
}

// Turns any standard exception from parsing or from a command into an "ok": false answer, so one
// bad line does not end the session.
std::string Automation::handle(const std::string& line) {
  json answer;
  try {
    const json request = json::parse(line);
    answer = dispatch(request);
    // Lets a registered handler return just its data. A null result becomes an object holding only
    // "ok": true.
    if (!answer.contains("ok")) answer["ok"] = true;
  } catch (const json::parse_error& e) {
    answer = {{"ok", false}, {"error", std::string("not a JSON line: ") + e.what()}};
  } catch (const std::exception& e) {
    answer = {{"ok", false}, {"error", e.what()}};
  }
  // The negative indent keeps the answer on one line. Invalid UTF-8, for instance in a log
  // message, is replaced; the default mode would throw here, outside the try block.
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine
