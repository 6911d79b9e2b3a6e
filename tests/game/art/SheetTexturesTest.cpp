#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Picture.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "game/art/LiverySheet.h"
#include "game/art/Materials.h"
#include "game/art/OutfitSheet.h"

namespace art = atlas::art;

namespace {

struct SheetCase {
  const char* picture;
  art::UvRect pattern, solid;  // an area with a pattern, and one of a single colour
};

// The colour of the picture at (u, v), with v = 0 at its bottom row as the renderer reads it.
glm::ivec4 colourAt(const engine::Picture& p, glm::vec2 uv) {
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(p.width())), 0, p.width() - 1);
  const int y = std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(p.height())), 0, p.height() - 1);
  const uint8_t* px = &p.pixels()[(static_cast<size_t>(y) * p.width() + x) * 4];
  return {px[0], px[1], px[2], px[3]};
}

int difference(glm::ivec4 a, glm::ivec4 b) {
  const glm::ivec4 d = glm::abs(a - b);
  return d.r + d.g + d.b;
}

// Where a point of an area (in the area's own coordinates) is shown for design c.
glm::vec2 shown(art::UvRect area, glm::vec2 local, int c) {
  const art::UvRect r = art::sheet::inTopLeftCell(area);
  return glm::mix(r.min, r.max, local) + art::sheet::cellOffset(c);
}

}  // namespace

TEST(SheetTextures, EachSheetHoldsSixDifferentDesignsWithPatternsWhereTheModelsLook) {
  engine::Resources resources(ATLAS_SOURCE_DIR "/assets");
  for (const SheetCase& s : {SheetCase{art::livery::kPicture, art::livery::kPattern, art::livery::kTrim},
                             SheetCase{art::outfit::kPicture, art::outfit::kTop, art::outfit::kTrousers}}) {
    SCOPED_TRACE(s.picture);
    engine::Picture* p = resources.picture(s.picture);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width(), 512);
    ASSERT_EQ(p->height(), 512);
    std::vector<glm::ivec4> solids;
    for (int c = 0; c < art::sheet::kDesigns; ++c) {
      SCOPED_TRACE("design " + std::to_string(c));
      const glm::ivec4 solid = colourAt(*p, shown(s.solid, {0.5f, 0.5f}, c));
      EXPECT_EQ(solid.a, 255);
      for (const glm::ivec4& other : solids) EXPECT_GT(difference(solid, other), 60) << "two designs look alike";
      solids.push_back(solid);
      // The solid area is one colour up to its edges, where the filtering reads.
      for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)})
        EXPECT_LT(difference(colourAt(*p, shown(s.solid, corner, c)), solid), 12);
      // The pattern area shows at least two clearly different colours.
      int strongest = 0;
      const glm::ivec4 first = colourAt(*p, shown(s.pattern, {0.02f, 0.02f}, c));
      for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
          strongest = std::max(strongest, difference(first, colourAt(*p, shown(s.pattern, {i / 20.0f, j / 20.0f}, c))));
      EXPECT_GT(strongest, 120);
    }
  }
}

TEST(SheetTextures, PaintedModelsGetALitMaterialAndOneWithTheSheet) {
  engine::Resources resources(ATLAS_SOURCE_DIR "/assets");
  const auto materials = art::paintedMaterials(resources, art::livery::kPicture);
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->shader(), "Lit");
  EXPECT_EQ(materials[0]->mainTexture(), nullptr);
  EXPECT_EQ(materials[1]->shader(), "Lit");
  EXPECT_EQ(materials[1]->mainTexture(), resources.picture(art::livery::kPicture));
  // Each copy of a model shows its own design: the materials are not shared between calls.
  EXPECT_NE(art::paintedMaterials(resources, art::livery::kPicture)[1], materials[1]);
}

TEST(SheetTextures, AMissingSheetIsLoggedAndDrawsWhite) {
  engine::Resources resources(ATLAS_SOURCE_DIR "/assets");
  engine::Log::drain();
  const auto m = art::sheetMaterial(resources, "Textures/NoSuchSheet");
  EXPECT_EQ(m->mainTexture(), nullptr);
  EXPECT_TRUE(engine::Log::contains("Textures/NoSuchSheet"));
}
