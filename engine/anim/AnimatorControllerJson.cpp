// Reading animation files into controllers. The file is turned into Builder calls in the order it is
// written, so the builder's checks name the same fields as the file ("transitions[2].to").
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Carries a fault from any depth of the readers up to fromJson, which catches it and hands the
// message on as its error text.
struct BadField {
  std::string message;
};

// Marked noreturn so that readers with a result, such as readEase and readCompare, can end in a
// call to it without a return statement.
[[noreturn]] void fail(const std::string& where, std::string_view what) {
  throw BadField{fmt::format("{}: {}", where, what)};
}

// An empty `where` is the top level and adds no dot: "" and "initial" give "initial", while
// "states[2]" and "clip" give "states[2].clip".
std::string join(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Also proves that the value is an object, so readers call it before they look up any field. A key
// "lop" in the third state fails as "states[2].lop", followed by the list of known fields.
void onlyFields(const json& j, const std::string& where, std::initializer_list<std::string_view> known) {
  if (!j.is_object()) fail(where.empty() ? "(top)" : where, "must be an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || it.key() == k;
    if (!ok) {
      std::string list;
      for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      fail(join(where, it.key()), fmt::format("is not a known field here (known: {})", list));
    }
  }
}

// Answers a pointer into `obj`, or null when the field is absent. A field written as JSON null
// counts as present, so the type checks of the readers refuse it instead of taking the default.
const json* find(const json& obj, std::string_view key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

// `required` asks only that the field is there; an empty text passes. An optional field that is
// absent gives the same empty text, so callers treat the two alike.
std::string text(const json& obj, const std::string& where, std::string_view key, bool required) {
  const json* v = find(obj, key);
  if (!v) {
    if (required) fail(join(where, key), "is missing (a text)");
    return {};
  }
  if (!v->is_string()) fail(join(where, key), "must be a text");
  return v->get<std::string>();
}

float number(const json& v, const std::string& where) {
  if (!v.is_number()) fail(where, "must be a number");
  const double d = v.get<double>();
  // Checked as a double before the conversion, because a value beyond the float range, such as
  // 1e39, has no defined result as a float. The negated form also refuses NaN, which fails every
  // comparison.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
    fail(where, fmt::format("must be a number from {} to {}", -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::max()));
  return static_cast<float>(d);
}

// Keeps an absent field apart from a written 0, which matters for exitTime: 0 is a real exit time,
// absent means none.
std::optional<float> optionalNumber(const json& obj, const std::string& where, std::string_view key) {
  const json* v = find(obj, key);
  if (!v) return std::nullopt;
  return number(*v, join(where, key));
}

bool flag(const json& obj, const std::string& where, std::string_view key) {
  const json* v = find(obj, key);
  if (!v) return false;
  if (!v->is_boolean()) fail(join(where, key), "must be true or false");
  return v->get<bool>();
}

// Answers a reference, so an absent field needs an array that outlives the call; the static empty
// one serves all callers, whose loops then run zero times.
const json& list(const json& obj, const std::string& where, std::string_view key) {
  static const json empty = json::array();
  const json* v = find(obj, key);
  if (!v) return empty;
  if (!v->is_array()) fail(join(where, key), "must be a list");
  return *v;
}

// Gives the position of a list entry, counted from 0: "states[2].clip", "tracks" and 0 give
// "states[2].clip.tracks[0]".
std::string at(const std::string& where, std::string_view key, size_t i) {
  return fmt::format("{}[{}]", join(where, key), i);
}

// The fallback makes a chain: a key without an ease takes its track's, and a track without one
// takes Linear. An unknown name is an error and does not fall back.
Ease readEase(const json& obj, const std::string& where, Ease fallback) {
  const json* v = find(obj, "ease");
  if (!v) return fallback;
  const std::string w = join(where, "ease");
  if (!v->is_string()) fail(w, "must be a text");
  if (auto e = easeFromName(v->get<std::string>())) return *e;
  fail(w, fmt::format("unknown ease '{}' (linear, step, inQuad, outQuad, inOutQuad, outCubic, inOutCubic, outBack, "
                      "outElastic, outBounce)",
                      v->get<std::string>()));
}

// A number or a bool fills only the x component and leaves `count` at the default of Keyframe; a
// list sets `count` to its length, so [0, 2000] gives 2. An empty list or one with more than 4
// entries is refused.
Keyframe readKey(const json& k, const std::string& where, Ease trackEase) {
  onlyFields(k, where, {"t", "v", "ease"});
  Keyframe key;
  const json* t = find(k, "t");
  if (!t) fail(join(where, "t"), "is missing (the key's time in seconds)");
  key.time = number(*t, join(where, "t"));
  const json* v = find(k, "v");
  const std::string vw = join(where, "v");
  if (!v) fail(vw, "is missing (the key's value)");
  if (v->is_boolean()) {
    key.value.x = v->get<bool>() ? 1.0f : 0.0f;
  } else if (v->is_number()) {
    key.value.x = v->get<float>();
  } else if (v->is_array() && !v->empty() && v->size() <= 4) {
    key.count = static_cast<int>(v->size());
    for (size_t i = 0; i < v->size(); ++i)
      key.value[static_cast<int>(i)] = number((*v)[i], fmt::format("{}[{}]", vw, i));
  } else {
    fail(vw, "must be a number, true or false, or a list of 1 to 4 numbers");
  }
  key.ease = readEase(k, where, trackEase);
  return key;
}

// Serves both the named clips and those written inside a state; `where` holds the difference,
// "clips.cover" or "states[0].clip", so that messages point to the right place.
AnimationClip readClip(const json& j, const std::string& where) {
  onlyFields(j, where, {"length", "tracks"});
  AnimationClip clip;
  if (auto len = optionalNumber(j, where, "length")) clip.setLength(*len);
  const json& tracks = list(j, where, "tracks");
  for (size_t i = 0; i < tracks.size(); ++i) {
    const json& t = tracks[i];
    const std::string w = at(where, "tracks", i);
    onlyFields(t, w, {"path", "property", "name", "ease", "keys"});
    const std::string path = text(t, w, "path", false);
    const std::string propName = text(t, w, "property", true);
    const auto prop = propertyFromName(propName);
    if (!prop)
      fail(join(w, "property"), fmt::format("unknown property '{}' (position, anchoredPosition, size, scale, rotation, "
                                            "active, color, alpha, fillAmount, value)",
                                            propName));
    // The last argument makes the name compulsory for a "value" track alone; the check below
    // refuses a non-empty name on the other properties.
    const std::string name = text(t, w, "name", *prop == AnimProperty::Value);
    if (!name.empty() && *prop != AnimProperty::Value)
      fail(join(w, "name"), "only a \"value\" track names a component value");
    const Ease trackEase = readEase(t, w, Ease::Linear);
    AnimationTrack& track = *prop == AnimProperty::Value ? clip.value(path, name) : clip.track(path, *prop);
    const json& keys = list(t, w, "keys");
    for (size_t k = 0; k < keys.size(); ++k) track.key(readKey(keys[k], at(w, "keys", k), trackEase));
  }
  // problem() already starts with the field inside the clip, so the path is put in front with a
  // dot and thrown directly; fail() would add a colon. Checking here also catches faults in a
  // named clip that no state uses.
  if (std::string p = clip.problem(); !p.empty()) throw BadField{join(where, p)};
  return clip;
}

// A missing or empty op means equality, so {"parameter": "Rnd", "value": 2} holds when Rnd is 2.
AnimCompare readCompare(const json& c, const std::string& where) {
  const std::string op = text(c, where, "op", false);
  if (op.empty() || op == "==") return AnimCompare::Equal;
  if (op == "!=") return AnimCompare::NotEqual;
  if (op == ">") return AnimCompare::Greater;
  if (op == "<") return AnimCompare::Less;
  if (op == ">=") return AnimCompare::GreaterOrEqual;
  if (op == "<=") return AnimCompare::LessOrEqual;
  fail(join(where, "op"), fmt::format("unknown comparison '{}' (==, !=, >, <, >=, <=)", op));
}

// Checks each default against the declared type before the builder turns it into a float, after
// which the difference would be lost. So 1 is refused for a bool and 2.0 for an int.
void readParameters(const json& root, AnimatorController::Builder& b) {
  const json& params = list(root, "", "parameters");
  for (size_t i = 0; i < params.size(); ++i) {
    const json& p = params[i];
    const std::string w = at("", "parameters", i);
    onlyFields(p, w, {"name", "type", "default"});
    const std::string name = text(p, w, "name", true);
    const std::string type = text(p, w, "type", true);
    const json* def = find(p, "default");
    const std::string dw = join(w, "default");
    if (type == "trigger") {
      if (def) fail(dw, "a trigger has no default");
      b.trigger(name);
    } else if (type == "bool") {
      if (def && !def->is_boolean()) fail(dw, "must be true or false");
      b.boolParameter(name, def && def->get<bool>());
    } else if (type == "int") {
      if (def && !def->is_number_integer()) fail(dw, "must be a whole number");
      // A double holds every int exactly, so the limits compare correctly, and 3000000000 is
      // refused here before get<int>() could narrow it.
      if (def && (def->get<double>() < std::numeric_limits<int>::min() ||
                  def->get<double>() > std::numeric_limits<int>::max()))
        fail(dw, fmt::format("must be a whole number from {} to {}", std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max()));
      b.intParameter(name, def ? def->get<int>() : 0);
    } else if (type == "float") {
      b.floatParameter(name, def ? number(*def, dw) : 0.0f);
    } else {
      fail(join(w, "type"), fmt::format("unknown type '{}' (trigger, bool, int, float)", type));
    }
  }
}

// Reads the named clips first, since states look them up. Each state that names a clip gets its
// own copy, so two states sharing "cover" count its tracks twice in the built controller.
void readStates(const json& root, AnimatorController::Builder& b) {
  std::map<std::string, AnimationClip, std::less<>> clips;
  if (const json* named = find(root, "clips")) {
    if (!named->is_object()) fail("clips", "must be an object of clips by name");
    for (auto it = named->begin(); it != named->end(); ++it)
      clips.emplace(it.key(), readClip(it.value(), "clips." + it.key()));
  }
  const json* states = find(root, "states");
  // Only a missing or mistyped list is reported here; an empty one passes and is refused by
  // build().
  if (!states) fail("states", "is missing (a list of states)");
  if (!states->is_array()) fail("states", "must be a list");
  for (size_t i = 0; i < states->size(); ++i) {
    const json& s = (*states)[i];
    const std::string w = at("", "states", i);
    onlyFields(s, w, {"name", "clip", "loop", "speed", "speedParameter"});
    const std::string name = text(s, w, "name", true);
    const json* clip = find(s, "clip");
    if (!clip) {
      b.state(name);
    } else if (clip->is_string()) {
      auto it = clips.find(clip->get<std::string>());
      if (it == clips.end())
        fail(join(w, "clip"), fmt::format("there is no clip named '{}' in clips", clip->get<std::string>()));
      b.state(name, it->second);
    } else {
      b.state(name, readClip(*clip, join(w, "clip")));
    }
    // These shape the state added last, so they must follow b.state(). They run for each state,
    // with false, 1 and no parameter standing for absent fields.
    b.loop(flag(s, w, "loop"));
    b.speed(optionalNumber(s, w, "speed").value_or(1.0f), text(s, w, "speedParameter", false));
  }
}

// Each entry makes exactly one transition() call, in file order, so the index in a message from
// build() is also the index in the file. State and parameter names are not looked up here; build()
// does that.
void readTransitions(const json& root, AnimatorController::Builder& b) {
  const json& transitions = list(root, "", "transitions");
  for (size_t i = 0; i < transitions.size(); ++i) {
    const json& t = transitions[i];
    const std::string w = at("", "transitions", i);
    onlyFields(t, w, {"from", "to", "trigger", "conditions", "exitTime"});
    // Must come before on(), exitTime() and when(), which would otherwise change the previous
    // entry's transition.
    b.transition(text(t, w, "from", true), text(t, w, "to", true));
    if (std::string trigger = text(t, w, "trigger", false); !trigger.empty()) b.on(std::move(trigger));
    if (auto exit = optionalNumber(t, w, "exitTime")) b.exitTime(*exit);
    const json& conditions = list(t, w, "conditions");
    for (size_t k = 0; k < conditions.size(); ++k) {
      const json& c = conditions[k];
      const std::string cw = at(w, "conditions", k);
      onlyFields(c, cw, {"parameter", "op", "value"});
      std::string parameter = text(c, cw, "parameter", true);
      const AnimCompare op = readCompare(c, cw);
      const json* v = find(c, "value");
      if (!v) fail(join(cw, "value"), "is missing (a number, or true or false)");
      // Bools become 1 and 0, the same form in which the builder keeps bool defaults, so `true`
      // compares as 1.
      const float value = v->is_boolean() ? (v->get<bool>() ? 1.0f : 0.0f) : number(*v, join(cw, "value"));
      b.when(std::move(parameter), op, value);
    }
  }
}

}  // namespace

// Two kinds of fault end up in `error`: those found while reading, which arrive as exceptions, and
// those found by build(), which writes the text itself. The order of the fields in the file does
// not matter, since each reader looks up its own part by name.
std::shared_ptr<const AnimatorController> AnimatorController::fromJson(const json& data, std::string& error) {
  try {
    onlyFields(data, "", {"name", "parameters", "initial", "clips", "states", "transitions"});
    Builder b(text(data, "", "name", false));
    readParameters(data, b);
    readStates(data, b);
    if (std::string initial = text(data, "", "initial", false); !initial.empty()) b.initial(std::move(initial));
    readTransitions(data, b);
    return b.build(error);
  } catch (const BadField& e) {
    error = e.message;
  } catch (const json::exception& e) {
    error = e.what();
  }
  return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(Resources& resources, std::string_view path) {
  auto data = resources.json(path);
  if (!data) {
    Log::error("The animation file {}.json is missing or unreadable", path);
    return nullptr;
  }
  // Puts the path in as the name when the file gives none, so that later messages can identify the
  // controller. The object test matters because writing a key would turn a JSON null into an
  // object and throw on a list; such data goes on unchanged, and fromJson reports it.
  if (!data->contains("name") && data->is_object()) (*data)["name"] = std::string(path);
  std::string error;
  auto c = fromJson(*data, error);
  if (!c) Log::error("The animation file {}.json is wrong: {}", path, error);
  return c;
}

}  // namespace engine
