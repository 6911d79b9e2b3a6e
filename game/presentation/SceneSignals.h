#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

// The small signals scene controllers send to the objects a scene gives them; each tolerates a missing
// object, so a scene without some piece still runs.
namespace atlas {

// Fires an animation trigger.
inline void fire(engine::Animator* a, const char* trigger) {
  if (a) a->setTrigger(trigger);
}
// Shows or hides an object.
inline void show(engine::Object* o, bool on) {
  if (o) o->setActive(on);
}
// Fires a trigger on the loading curtain, the object tagged "Load" ("Enter" covers the screen, "Leave"
// uncovers it).
inline void fireCurtain(engine::Engine& e, const char* trigger) {
  if (engine::Object* load = e.findWithTag("Load")) fire(load->get<engine::Animator>(), trigger);
}

}  // namespace atlas
