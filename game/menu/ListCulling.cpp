#include "game/menu/ListCulling.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace atlas {

void ListCulling::lateUpdate() {
  const engine::RectTransform* view = object().rectTransform();
  if (!content || !view) return;
  const float height = view->size().y;
  const float top = content->anchoredPosition.y;  // how far the list has moved up
  engine::Object& list = content->object();
  for (size_t i = 0; i < list.childCount(); ++i) {
    engine::Object* row = list.child(i);
    const engine::RectTransform* r = row->rectTransform();
    if (!r) continue;
    // The row's top and bottom, measured down from the view's top.
    const float rowTop = -(top + r->anchoredPosition.y);
    const float rowBottom = rowTop + r->size().y;
    const bool inView = rowBottom > 0.0f && rowTop < height;
    if (row->activeSelf() != inView) row->setActive(inView);
  }
}

}  // namespace atlas
