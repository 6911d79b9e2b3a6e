// The placement ladder, the rivals' bookkeeping and names, and the plates on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"
#include "game/race/Plane.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

namespace {
// The text is looked up anew on each call, so a test can compare the label before and after a
// placement change. The label must exist, as the result is dereferenced at once.
std::string placementLabel(atlas::GameManager& gm) {
  return gm.comps.playerPlacement->getInChildren<engine::Text>(true)->text;
}
}  // namespace

TEST(RaceStandings, CorrectAnswersClimbTheFixedLadder) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  EXPECT_EQ(placementLabel(gm), "9th");
  // Entry k - 1 is the place after k right answers. The start is 9th, so the first answer gains
  // two places and the second none (7, 7), and the tenth keeps the lead already won by the ninth.
  const int expected[] = {7, 7, 5, 5, 4, 4, 3, 2, 1, 1};
  for (int k = 1; k <= 10; ++k) {
    // Called to throw away what was played before this step, so that the count below covers this
    // one update.
    f.playedSounds();
    gm.correctCount = k;
    gm.UpdateRacePosition();
    EXPECT_EQ(gm.currentPlacement, expected[k - 1]) << k << " right answers";
    const auto sounds = f.playedSounds();
    // The first step has no earlier entry to compare with and is always a climb, 9 to 7. For k =
    // 2, 7 < 7 is false, so sound 40 must stay silent; for k = 3, 5 < 7 asks for it exactly once.
    const bool climbed = k == 1 || expected[k - 1] < expected[k - 2];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 40), climbed ? 1 : 0) << k;

    // The nine placements stay a permutation; rivals ahead and behind keep their order.
    std::vector<int> all{gm.comps.playerPlane->data.placement};
    for (auto* e : gm.comps.enemies) all.push_back(e->data.placement);
    std::vector<int> sorted = all;
    // Comparing the sorted copy with 1 to 9 catches a shared place and a gap alike.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(gm.comps.playerPlane->data.placement, gm.currentPlacement);
    // With the player 7th, rivals 0 to 5 hold places 1 to 6 and rivals 6 and 7 hold 8 and 9.
    for (size_t e = 1; e < gm.comps.enemies.size(); ++e)
      EXPECT_LT(gm.comps.enemies[e - 1]->data.placement, gm.comps.enemies[e]->data.placement);
    if (gm.currentPlacement >= 4) {
      EXPECT_EQ(placementLabel(gm), std::to_string(gm.currentPlacement) + "th");
    }
    f.seconds(3.1f);  // glides and plate moves end before the next change
  }
  EXPECT_EQ(placementLabel(gm), "4th") << "from third place on the label keeps its last text";
}

TEST(RaceStandings, TheFirstClimbGlidesTheRivalsToTheirNewAngles) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  const float spacing = gm.comps.enemies[0]->data.planeSpacing;
  auto angle = [](atlas::Plane* p) { return atlas::Plane::ReRange(p->object().transform().eulerAngles().x); };
  // A rival's angle is the player's place minus its own, times the spacing: 9 - 1 = 8 for the
  // leader now, 7 - 1 = 6 after the climb, and 7 - 9 = -2 for the last rival.
  EXPECT_NEAR(angle(gm.comps.enemies[0]), 8 * spacing, 1e-3);
  gm.correctCount = 1;
  gm.UpdateRacePosition();
  EXPECT_EQ(gm.comps.enemies[6]->data.placement, 8);
  EXPECT_EQ(gm.comps.enemies[7]->data.placement, 9);
  f.seconds(3.2f);
  // The glide follows the frame steps, so it lands within a frame's worth (a few percent) of its target.
  EXPECT_NEAR(angle(gm.comps.enemies[0]), 6 * spacing, 0.03 * 2 * spacing) << "the leader glides from 8 to 6 spacings";
  // The tolerance is 3% of the way travelled. This plane goes from 1 spacing to -2, hence the
  // factor 3, where the leader moves only 2.
  EXPECT_NEAR(angle(gm.comps.enemies[7]), -2 * spacing, 0.03 * 3 * spacing) << "the new ninth falls behind";
}

TEST(RaceStandings, FromThirdPlaceThePlayersPlateSwapsRowsUpward) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  // Plates 0 to 2 belong to rivals and 3 to the player. The pointers follow the plates themselves,
  // while the entries of `names` change places.
  engine::RectTransform* own = gm.comps.names[3];
  engine::RectTransform* third = gm.comps.names[2];
  gm.PlayerPlacementChange(4);
  f.seconds(3.1f);
  // Copied once the plates are at rest, as the base for the distances below.
  const glm::vec2 ownAt = own->anchoredPosition, thirdAt = third->anchoredPosition;
  const float ownScale = own->object().transform().localScale().x;
  gm.PlayerPlacementChange(3);
  f.seconds(1.2f);
  EXPECT_EQ(gm.comps.names[2], own) << "the player's plate takes the third row";
  EXPECT_EQ(gm.comps.names[3], third);
  EXPECT_NEAR(own->anchoredPosition.y, ownAt.y + 150.0f, 1.0f);
  EXPECT_NEAR(third->anchoredPosition.y, thirdAt.y - 150.0f, 1.0f);
  EXPECT_NEAR(own->object().transform().localScale().x, ownScale + 0.1f, 0.01f);
  EXPECT_NEAR(third->object().transform().localScale().x, 1.0f - 0.1f, 0.01f);
  // Each step up swaps with the row directly above, so the plate passes from entry 2 to 1 to 0,
  // with time for each move to end.
  gm.PlayerPlacementChange(2);
  f.seconds(1.2f);
  gm.PlayerPlacementChange(1);
  f.seconds(1.2f);
  EXPECT_EQ(gm.comps.names[0], own);
}

TEST(RaceStandings, TheEightRivalsHaveEightDifferentNamesOnTheirTagsAndPlates) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    RaceFixture f(4, seed);
    auto& gm = f.gm();
    const std::set<std::string> distinct(gm.botNames.begin(), gm.botNames.end());
    EXPECT_EQ(distinct.size(), 8u) << "no rival name twice";
    for (const std::string& name : gm.botNames)
      EXPECT_NE(
          std::find(atlas::DataManager::instance->botNames.begin(), atlas::DataManager::instance->botNames.end(), name),
          atlas::DataManager::instance->botNames.end())
          << name << " comes from the rival list";
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(gm.comps.enemyNames[k]->text, gm.botNames[k]);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(gm.comps.names[i]->object().getInChildren<engine::Text>(true)->text, gm.botNames[i]);
  }
}

TEST(RaceStandings, ThePlaceLabelAndThePlayersNameFollowTheLanguage) {
  struct Case {
    atlas::LocalLanguage lang;
    std::string saved;
    std::string shown;
    std::vector<std::string> places;  // the label at 9th, 7th, 5th and 4th place
  };
  const Case cases[] = {
      {atlas::LocalLanguage::EN, "", "Anonymous", {"9th", "7th", "5th", "4th"}},
      {atlas::LocalLanguage::TR, "", "Anonim", {"9.", "7.", "5.", "4."}},
      {atlas::LocalLanguage::TR, "  ", "Anonim", {"9.", "7.", "5.", "4."}},
      {atlas::LocalLanguage::EN, "Deniz", "Deniz", {"9th", "7th", "5th", "4th"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    RaceFixture f(4, 7, false, [&](atlas::DataManager& dm) {
      dm.lang = c.lang;
      dm.ReadFile();
      // An empty name skips the save altogether, while two blanks are saved and must still count
      // as no name.
      if (!c.saved.empty()) atlas::PlayerData::instance->SetCharacter(1, c.saved);
    });
    auto& gm = f.gm();
    EXPECT_EQ(gm.comps.names[3]->object().getInChildren<engine::Text>(true)->text, c.shown) << "the player's plate";
    std::vector<std::string> labels{placementLabel(gm)};
    for (int place : {7, 5, 4}) {
      gm.PlayerPlacementChange(place);
      labels.push_back(placementLabel(gm));
    }
    EXPECT_EQ(labels, c.places);
    // The podium is filled directly, without running the race to its end; from 7th place the
    // player's name belongs in entry 3.
    gm.currentPlacement = 7;
    gm.SetPodiumChars();
    EXPECT_EQ(gm.podium.names[3]->text, c.shown) << "the player's podium name";
  }
}
