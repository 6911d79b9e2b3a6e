/*
 * Links a component to its object's engine; apart from setEnabled and inspect, the methods here
 * need object_ to be set.
 */
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool on) {
  // Only a change from off to on is reported; a component without an object just stores the flag.
  if (on && !enabled_ && object_) engine().hierarchyChanged(true);
  enabled_ = on;
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) { return engine().routines().start(std::move(routine), object_); }

void Component::stopRoutine(RoutineId id) { engine().routines().stop(id); }

void Component::inspect(nlohmann::json& out) const { out = nlohmann::json::object(); }

}  // namespace engine
