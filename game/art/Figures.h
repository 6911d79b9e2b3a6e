#pragma once
#include <array>
#include <memory>
#include <string_view>

namespace engine {
class Mesh;
}

namespace atlas::art {

// The six characters, by index: short keys for code and tests (the names players see are texts of the
// user interface). Each has its own silhouette, so a podium reads at a glance.
inline constexpr std::array<std::string_view, 6> kCharacterKeys = {
    "aviator",   // leather flying cap with goggles and a white scarf
    "ponytail",  // ginger hair in a high ponytail
    "cowboy",    // wide-brimmed hat
    "scholar",   // round glasses under a big curly crown of hair
    "sporty",    // baseball cap, peak forward
    "buns",      // black hair in two buns on top
};

// The figure of character `index` (0 to 5), about 1.5 high, standing on y = 0 and facing -z.
// Sub-mesh 0: skin, face, shoes and the character's own hair or hat in vertex colours. Sub-mesh 1:
// the clothes, textured from the outfit sheet with coordinates in its top-left cell (OutfitSheet.h):
// the materials come from paintedMaterials(resources, outfit::kPicture). An index out of range gives
// character 0.
std::shared_ptr<engine::Mesh> figure(int index);

}  // namespace atlas::art
