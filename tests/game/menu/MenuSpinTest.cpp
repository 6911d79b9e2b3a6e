// The globe: its drag, inertia and flick, the spin that draws a country onto the ticket, the third spin
// that costs a rewarded ad, and a spin with no life left.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/content/DataManager.h"
#include "game/presentation/ScreenPlacement.h"
#include "game/progress/PlayerData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;
using Kind = engine::AdService::Kind;

// Screen points of the headless screen (1080 x 1920): the globe's middle.
constexpr float kGlobeX = 540.0f, kGlobeY = 960.0f + 185.0f;

void pointer(MenuFixture& f, float x, float y, const char* phase) {
  f.ask({{"do", "pointer"}, {"x", x}, {"y", y}, {"phase", phase}});
}

// Where the point of the globe's surface that faced the camera at first is on the screen now.
glm::vec3 frontPoint(MenuFixture& f, const glm::vec3& localFront) {
  const engine::Object* globe = f.engine().find("GlobePin/Globe");
  const glm::vec3 world = globe->transform().localToWorld() * glm::vec4(localFront, 1.0f);
  return atlas::ScreenPlacement::mainCamera(f.engine())->worldToScreenPoint(world);
}

TEST(MenuSpin, ASlowDragTurnsTheGlobeWithTheFingerAndItCoastsToAStop) {
  MenuFixture f;
  const engine::Object* globe = f.engine().find("GlobePin/Globe");
  const glm::vec3 front = glm::vec3(globe->transform().worldToLocal() *
                                    glm::vec4(globe->transform().position() + glm::vec3(0, 0, -1.37f), 1.0f));
  const float startX = frontPoint(f, front).x;
  pointer(f, kGlobeX, kGlobeY, "down");
  EXPECT_TRUE(f.fields()["globeHeld"]);
  pointer(f, kGlobeX, kGlobeY, "move");
  EXPECT_EQ(f.fields()["spinSpeed"], 0.0f) << "the first frame of a press only notes the pointer";
  for (int i = 1; i <= 10; ++i) pointer(f, kGlobeX - 30.0f * static_cast<float>(i), kGlobeY, "move");
  const float speed = f.fields()["spinSpeed"];
  EXPECT_GT(speed, 0.0f) << "a drag to the left gives a positive speed";
  EXPECT_FALSE(f.fields()["spinning"]) << "30 pixels a frame is below the flick";
  EXPECT_LT(frontPoint(f, front).x, startX) << "and the globe's face moves left with the finger";
  pointer(f, kGlobeX - 300.0f, kGlobeY, "up");
  f.seconds(0.5f);
  EXPECT_LT(static_cast<float>(f.fields()["spinSpeed"]), speed * 0.5f) << "friction slows it";
  // A press on the globe released anywhere else ends the hold.
  pointer(f, kGlobeX, kGlobeY, "down");
  pointer(f, 20.0f, 20.0f, "up");
  EXPECT_FALSE(f.fields()["globeHeld"]);
}

TEST(MenuSpin, AFlickSpinsTheWayItWentAndAMoveOfExactlyTheLimitDoesNot) {
  struct Case {
    float dx;
    bool spins;
    float effectZ;
  } cases[] = {{-0.061f * 1080.0f, true, 180.0f}, {0.061f * 1080.0f, true, 0.0f}};
  for (const Case& c : cases) {
    MenuFixture f;
    pointer(f, kGlobeX, kGlobeY, "down");
    pointer(f, kGlobeX, kGlobeY, "move");
    pointer(f, kGlobeX + c.dx, kGlobeY, "move");
    EXPECT_EQ(f.fields()["spinning"], c.spins) << c.dx;
    EXPECT_NEAR(f.engine().find("Canvas/SpinEffect")->transform().localEulerAngles().z, c.effectZ, 0.01f) << c.dx;
    EXPECT_EQ(f.fields()["spinCount"], 1);
  }
  // The limit itself is not enough. (The settings hold 0.06 of the width; 0.06 x 1080 = 64.8 pixels.)
  MenuFixture f;
  pointer(f, kGlobeX, kGlobeY, "down");
  pointer(f, kGlobeX, kGlobeY, "move");
  pointer(f, kGlobeX - 64.0f, kGlobeY, "move");
  EXPECT_FALSE(f.fields()["spinning"]);
}

TEST(MenuSpin, ASpinDrawsACountryOntoTheTicketAndTheThirdNeedsAnAd) {
  MenuFixture f;
  ASSERT_EQ(f.tap(MenuFixture::kSpinGreen)["ok"], true);
  EXPECT_EQ(f.tap(MenuFixture::kSpinRed)["ok"], true) << "a spin button does nothing while a spin runs";
  EXPECT_EQ(f.fields()["spinCount"], 1);
  f.seconds(1.1f);
  EXPECT_FALSE(f.shown(MenuFixture::kPlay));
  f.seconds(0.4f);
  EXPECT_TRUE(f.shown(MenuFixture::kPlay)) << "the ticket comes as the globe slows";
  const int first = atlas::DataManager::instance->country;
  EXPECT_EQ(f.text("Canvas/Ticket/Name"), atlas::DataManager::instance->countries[static_cast<size_t>(first)].name);
  f.seconds(0.8f);
  EXPECT_FALSE(f.fields()["spinning"]);
  EXPECT_EQ(f.tap(MenuFixture::kSpinGreen)["ok"], false) << "the first spin's button is spent";

  ASSERT_EQ(f.tap(MenuFixture::kSpinRed)["ok"], true);
  f.seconds(3.5f);
  EXPECT_FALSE(f.shown(MenuFixture::kSpinRed));
  EXPECT_TRUE(f.shown(MenuFixture::kSpinPurple));

  // The third: no ad ready, no spin, and the globe is free again.
  ASSERT_EQ(f.tap(MenuFixture::kSpinPurple)["ok"], true);
  EXPECT_FALSE(f.fields()["spinning"]);
  EXPECT_EQ(f.fields()["spinCount"], 2);
  EXPECT_EQ(f.engine().find(MenuFixture::kSpinGreen)->get<engine::Button>()->interactable, true);

  // An ad closed before its reward: no spin either, and the menu is usable again.
  f.readyRewarded(0);
  ASSERT_EQ(f.tap(MenuFixture::kSpinPurple)["ok"], true);
  EXPECT_TRUE(f.fields()["waitingAd"]);
  f.seconds(2.0f);
  EXPECT_EQ(f.fields()["spinCount"], 3) << "waiting for the reward";
  f.ads().close(Kind::Rewarded, MenuFixture::rewardedUnit(0));
  f.frames(2);
  EXPECT_FALSE(f.fields()["spinning"]);
  EXPECT_FALSE(f.fields()["waitingAd"]);
  EXPECT_EQ(f.fields()["spinCount"], 2);
  EXPECT_TRUE(f.fields()["free"]);
  // While the spin's ad shows, the life's ad is asked for too: each reward pays only its own request.
  atlas::PlayerData::instance->SetLives(1);
  f.readyRewarded(0);
  ASSERT_EQ(f.tap(MenuFixture::kSpinPurple)["ok"], true);
  f.readyRewarded(1);
  f.menu().ShowAd();
  f.ads().watch(MenuFixture::rewardedUnit(1));
  f.frames(2);
  EXPECT_EQ(f.pref("life"), 2);
  EXPECT_TRUE(f.fields()["waitingAd"]) << "the life's reward releases no spin";
  f.ads().close(Kind::Rewarded, MenuFixture::rewardedUnit(0));
  f.frames(2);
  EXPECT_FALSE(f.fields()["spinning"]);
  EXPECT_EQ(f.fields()["spinCount"], 2);
  atlas::PlayerData::instance->SetLives(3);
  f.seconds(2.0f);

  // Watched: the spin goes on, the old ticket leaves, and purple goes.
  f.readyRewarded(0);
  ASSERT_EQ(f.tap(MenuFixture::kSpinPurple)["ok"], true);
  f.ads().watch(MenuFixture::rewardedUnit(0));
  f.frames(2);
  EXPECT_TRUE(f.fields()["spinning"]);
  EXPECT_FALSE(f.fields()["waitingAd"]);
  f.seconds(3.5f);
  EXPECT_FALSE(f.shown(MenuFixture::kSpinPurple));
  EXPECT_EQ(atlas::PlayerData::instance->GetLives(), 3) << "the spin's reward is no life";
  // The fourth asks for no ad: a flick is enough.
  const size_t shows = f.ads().shows.size();
  pointer(f, kGlobeX, kGlobeY, "down");
  pointer(f, kGlobeX, kGlobeY, "move");
  pointer(f, kGlobeX - 200.0f, kGlobeY, "move");
  pointer(f, kGlobeX - 200.0f, kGlobeY, "up");
  EXPECT_TRUE(f.fields()["spinning"]);
  EXPECT_EQ(f.ads().shows.size(), shows);
}

TEST(MenuSpin, WithNoLifeTheGlobeWhirlsButDrawsNothing) {
  MenuFixture f;
  atlas::PlayerData::instance->SetLives(0);
  f.enter();
  f.seconds(0.5f);
  atlas::DataManager::instance->country = 9;
  ASSERT_EQ(f.tap(MenuFixture::kSpinGreen)["ok"], true);
  f.seconds(3.0f);
  EXPECT_FALSE(f.shown(MenuFixture::kPlay));
  EXPECT_EQ(atlas::DataManager::instance->country, 9);
  EXPECT_EQ(f.fields()["spinCount"], 0) << "the next spin counts as the first";
  EXPECT_EQ(f.triggers("Canvas/LifeBar/Hearts"), (std::vector<std::string>{"Go"}));
  EXPECT_EQ(f.triggers(MenuFixture::kAdLife), (std::vector<std::string>{"Go"}));
}

TEST(MenuSpin, APressHeldThroughASpinStartsNoSpinOfItsOwn) {
  MenuFixture f;
  pointer(f, kGlobeX, kGlobeY, "down");
  pointer(f, kGlobeX, kGlobeY, "move");
  pointer(f, kGlobeX - 200.0f, kGlobeY, "move");
  ASSERT_TRUE(f.fields()["spinning"]);
  // The finger stays down and wanders during the spin, and rests far from where the flick left it.
  float x = kGlobeX;
  for (int i = 0; f.fields()["spinning"] && i < 400; ++i) {
    x = kGlobeX + 300.0f * static_cast<float>(i % 2);
    pointer(f, x, kGlobeY, "move");
  }
  ASSERT_FALSE(f.fields()["spinning"]);
  pointer(f, x, kGlobeY, "move");
  pointer(f, x, kGlobeY, "move");
  EXPECT_FALSE(f.fields()["spinning"]) << "the first free frame only notes where the finger is";
  EXPECT_EQ(f.fields()["spinCount"], 1);
  // With the statistics panel in, a drag does nothing at all.
  pointer(f, kGlobeX, kGlobeY, "up");
  f.menu().ToggleStatPanel();
  const float before = f.fields()["spinSpeed"];
  pointer(f, kGlobeX, kGlobeY, "down");
  pointer(f, kGlobeX - 40.0f, kGlobeY, "move");
  pointer(f, kGlobeX - 400.0f, kGlobeY, "move");
  EXPECT_FALSE(f.fields()["spinning"]);
  EXPECT_EQ(f.fields()["spinSpeed"], before);
}

}  // namespace
