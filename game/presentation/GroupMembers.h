#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace atlas {

// The members of a user-interface group: every component of type T on the group's own object and on
// its active descendants at every depth, in hierarchy order. Left out are those on the group's own
// object when `includeSelf` is false, those on an object listed in `exclusions` (that object alone, not
// its descendants), and, when Inner is given, the whole branch under any descendant that carries its
// own Inner (a nested group of the same kind looks after its branch). Walks without allocating.
template <class T, class Inner = void, class F>
void forEachGroupMember(engine::Object& group, bool includeSelf, const std::vector<engine::Object*>& exclusions,
                        F&& f) {
  struct Walk {
    engine::Object& group;
    bool includeSelf;
    const std::vector<engine::Object*>& exclusions;
    F& f;
    void visit(engine::Object& o) {
      if (o.destroyPending()) return;
      const bool self = &o == &group;
      if (!self && !o.activeSelf()) return;
      if constexpr (!std::is_void_v<Inner>) {
        if (!self && o.get<Inner>()) return;
      }
      bool excluded = self && !includeSelf;
      for (const engine::Object* x : exclusions) excluded = excluded || x == &o;
      if (!excluded)
        for (const auto& c : o.components())
          if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
      for (size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i));
    }
  };
  Walk{group, includeSelf, exclusions, f}.visit(group);
}

}  // namespace atlas
