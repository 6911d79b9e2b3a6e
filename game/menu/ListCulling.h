#pragma once
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace atlas {

// Shows only the rows of a long list that lie in its view, so a list of every country costs the few
// rows on the screen. The rows are the children of `content`, each hanging from its top; `content`
// hangs from the top of the view, which is this component's own rectangle. Rows partly in view stay
// shown (the panel's opaque header and footer, drawn over the list, hide what sticks out).
class ListCulling : public engine::ComponentT<ListCulling> {
 public:
  engine::RectTransform* content = nullptr;  // scene setting

 protected:
  void lateUpdate() override;
};

}  // namespace atlas
