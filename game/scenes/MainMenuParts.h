#pragma once
#include <glm/glm.hpp>

#include "game/menu/MainMenuManager.h"

namespace engine {
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace atlas {

class ScreenPlacement;

// The pieces of the main menu scene ("MainMenu"), each built into the scene and wired into the menu
// controller's wiring. MainMenuScene.cpp puts them together and hands the wiring over.
struct MenuBuild {
  engine::Scene& scene;
  engine::Engine& engine;
  MainMenuManager& menu;
  MainMenuManager::Wiring& w;
  engine::Object* canvas = nullptr;     // the menu's main user interface
  engine::Object* popups = nullptr;     // the canvas over it: reward animation, daily panel, captions
  engine::Object* buttonRow = nullptr;  // the round buttons at the right of the top row
  ScreenPlacement* globePin = nullptr;  // what keeps the globe under its place on the screen
};

// Where things sit on the menu's canvas (1080 x 1920 reference units). The interface is one column down
// the middle of the screen: the bars hang from the top, the spin controls stand on the bottom, and the
// globe floats in between; on a taller or wider screen the extra room goes round them.
namespace menulayout {
inline constexpr float kColumn = 1020.0f;  // width of the bars and panels
// From the top's middle (y down negative).
inline constexpr glm::vec2 kJokerCounter[3] = {{-415.0f, -105.0f}, {-225.0f, -105.0f}, {-35.0f, -105.0f}};  // discs
// The round buttons of the top row, right to left: the character screen, the shop, the campaign code,
// in a row (400 x 150) whose middle is kButtonRow.
inline constexpr float kTopButton = 124.0f;
inline constexpr glm::vec2 kCharacters{438.0f, -105.0f};
inline constexpr glm::vec2 kShop{302.0f, -105.0f};
inline constexpr glm::vec2 kCode{166.0f, -105.0f};
inline constexpr glm::vec2 kButtonRow{310.0f, -105.0f};
inline constexpr glm::vec2 kLifeIcon[3] = {{73.0f, -255.0f}, {178.0f, -255.0f}, {283.0f, -255.0f}};
inline constexpr glm::vec2 kHearts{185.0f, -255.0f};
// Where the reward icons pop up before they fly: over the globe, seen from the top's middle.
inline constexpr glm::vec2 kRewardCentre{0.0f, -760.0f};
// From the middle of the screen.
inline constexpr glm::vec2 kGlobeCentre{0.0f, 185.0f};
inline constexpr float kGlobeSize = 820.0f;
// From the bottom's middle.
inline constexpr glm::vec2 kSpinGreen{0.0f, 150.0f};
inline constexpr glm::vec2 kSpinSide{380.0f, 150.0f};
inline constexpr glm::vec2 kStatButton{-380.0f, 150.0f};
inline constexpr float kBottomRow = 170.0f;  // height of the spin and statistics buttons
}  // namespace menulayout

// The 3D world: the camera (fitted to the screen's shape), the sun, the sky, the globe pinned under its
// place on the screen with its clouds and a plane flying round it, and the trophies of the presentation.
void buildMenuWorld(MenuBuild& b);
// The top: the joker counters with their free timers, the row of round buttons with the character
// button; the player's name and the life bar with the ad life.
void buildMenuBars(MenuBuild& b);
// The bottom: the spin buttons, the spin's whoosh, the ticket with its play button, and the globe's
// touch area.
void buildMenuSpin(MenuBuild& b);
// The statistics button and panel: the postcards and the list of every country, dragged and culled.
void buildMenuStats(MenuBuild& b);
// The popups: the reward animation, the daily panel, the trophy captions and the block.
void buildMenuPopups(MenuBuild& b);
// The shop and the campaign-code panel, opened from the top row's buttons left of the character
// button; the shop's life products join the menu's life buttons.
void buildMenuServices(MenuBuild& b);
// The tutorial overlay with its hand, speech bubble and the three places it points at.
void buildMenuTutorial(MenuBuild& b);
// The desktop store review dialog; returns it as the review service the menu uses.
engine::ReviewService& buildReviewDialog(MenuBuild& b);

}  // namespace atlas
