/*
 * Checks how a material keeps its named values and defaults, and that shader property names map to
 * fixed ids and back.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"

TEST(Material, NamedValuesAndTextureOffsets) {
  engine::Material m("Lit");
  EXPECT_EQ(m.shader(), "Lit");
  EXPECT_EQ(m.color(), glm::vec4(1.0f));
  EXPECT_EQ(m.textureScale("_MainTex"), glm::vec2(1.0f));
  m.setMainTextureOffset({0.25f, 0.5f});
  m.setTextureScale("_MainTex", {2.0f, 3.0f});
  EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.25f, 0.5f));
  // Kept as the shaders read it: scale then offset.
  EXPECT_EQ(m.values().get<glm::vec4>("_MainTex_ST"), glm::vec4(2.0f, 3.0f, 0.25f, 0.5f));
  m.setFloat("_Gloss", 0.5f);
  m.setInt("_Gloss", 3);  // a name holds one value, of the last kind set
  EXPECT_EQ(m.getInt("_Gloss"), 3);
  EXPECT_EQ(m.getFloat("_Gloss", -1.0f), -1.0f);
  // One entry is _MainTex_ST, shared by offset and scale; the other is _Gloss, where the int
  // replaced the float.
  EXPECT_EQ(m.values().entries().size(), 2u);
}

TEST(ShaderProperty, OneIdPerNameForTheWholeRun) {
  const int a = engine::ShaderProperty::id("_TemporaryBuffer");
  EXPECT_EQ(engine::ShaderProperty::id("_TemporaryBuffer"), a);
  EXPECT_NE(engine::ShaderProperty::id("_TemporaryBuffer2"), a);
  EXPECT_EQ(engine::ShaderProperty::name(a), "_TemporaryBuffer");
  // A number that was never given out as an id yields an empty name instead of an error.
  EXPECT_EQ(engine::ShaderProperty::name(-5), "");
}
