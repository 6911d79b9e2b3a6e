/*
 * Checks that resource paths stay inside the asset root and that pictures are shared. Paths are
 * first judged as plain text, then texts are read from a temporary root that holds a link leading
 * out, and pictures come from the fixtures folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "tests/support/TestWorld.h"

using engine::Resources;
using testsupport::TempDir;

TEST(Resources, PathsFromContentCannotLeaveTheAssetFolder) {
  // Backslashes and drive letters are refused on every platform, and so are empty parts and a
  // closing slash.
  const char* refused[] = {"../secret", "/etc/passwd", "Data/../../x", "Data\\EN Data", "C:x",
                           "",          "a//b",        "./Data",       "Data/",         "~/x"};
  for (const char* p : refused) EXPECT_FALSE(Resources::isSafeRelative(p)) << p;
  for (const char* p : {"Data/EN Data", "Flags/fr", "Data/Bot Names", "a.b/c"})
    EXPECT_TRUE(Resources::isSafeRelative(p)) << p;

  TempDir outside, root;
  std::ofstream(outside / "secret.txt") << "keep out";
  std::filesystem::create_directories(root / "Data");
  std::ofstream(root / "Data/EN Data.txt") << "header%1;a;b;France";
  // The text "Link/secret" looks harmless, so only following the link to its real place can show
  // that it leads out.
  std::filesystem::create_symlink(outside.path(), root / "Link");

  Resources r(root.path());
  engine::Log::drain();
  EXPECT_EQ(r.text("Data/EN Data"), "header%1;a;b;France");
  EXPECT_FALSE(r.text("../" + outside.path().filename().string() + "/secret"));
  EXPECT_FALSE(r.text("Link/secret")) << "a link inside must not lead out";
  EXPECT_TRUE(engine::Log::contains("Refused the resource path"));
  EXPECT_FALSE(r.text("Data/Missing"));
}

TEST(Resources, TheSamePathGivesTheSamePicture) {
  Resources r(testsupport::fixtures() / "engine");
  engine::Picture* a = r.picture("Flags/fr");
  ASSERT_NE(a, nullptr);
  // The same pointer, not an equal copy, so users of one path share one picture.
  EXPECT_EQ(a, r.picture("Flags/fr"));
  EXPECT_EQ(a->width(), 2);
  ASSERT_EQ(a->pixels().size(), 8u);
  EXPECT_EQ(a->pixels()[0], 255);
  EXPECT_EQ(r.picture("Flags/xx"), nullptr);
}
