/*
 * Rewrites the localised labels found under a root object in one pass, passing over those whose
 * object carries no Text.
 */
#include "game/services/ServiceText.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedText.h"

namespace atlas {

void refreshLabels(engine::Object& root) {
  std::vector<LocalizedText*> labels;
  root.collect(labels, true);
  for (LocalizedText* l : labels)
    if (auto* t = l->object().get<engine::Text>()) t->text = serviceText(l->id);
}

}  // namespace atlas
