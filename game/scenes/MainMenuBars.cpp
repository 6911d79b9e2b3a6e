// The bars at the top of the menu: the three joker counters with their free timers, the row of round
// buttons with the character button, the player's name, and the lives with the ad life.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiText.h"
#include "game/menu/MainMenuManager.h"
#include "game/scenes/MainMenuMotions.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/Motions.h"
#include "game/scenes/SceneKit.h"

namespace atlas {
namespace {

using namespace kit;
namespace layout = menulayout;

constexpr glm::vec4 kHeart{0.93f, 0.25f, 0.33f, 1.0f};
constexpr const char* kJokerIcons[3] = {"Icons/second-try", "Icons/half", "Icons/stopwatch"};

engine::Image& panel(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                     float radius) {
  auto& p = image(parent, name, a, pos, size, colors::panel, radius);
  p.shadowOffset = {0, -8};
  p.shadowOpacity = 0.22f;
  p.raycastTarget = false;
  return p;
}

// One joker: its icon in a disc, the ring of its free timer round the disc, and its count on a badge
// that pops when the count goes up. The bar's top-left corner is the column's, 30 below the top.
void jokerCounter(engine::Object& bar, MenuBuild& b, int id) {
  engine::Resources& res = b.engine.resources();
  const glm::vec2 at = layout::kJokerCounter[id] + glm::vec2(layout::kColumn * 0.5f, 30.0f);
  auto& holder = rect(bar, "Joker" + std::to_string(id), anchors::topLeft, at, {134, 134});
  holder.pivot = {0.5f, 0.5f};
  auto& timer = rect(holder.object(), "Timer", anchors::stretch, {0, 0}, {0, 0});
  auto& track = image(timer.object(), "Track", anchors::stretch, {0, 0}, {0, 0}, colors::panelSoft, 67);
  track.raycastTarget = false;
  auto& ring = image(timer.object(), "Ring", anchors::stretch, {0, 0}, {0, 0}, colors::timer, 67);
  ring.raycastTarget = false;
  ring.fillMethod = engine::Image::Fill::Radial;
  ring.fillAmount = 1.0f;
  b.w.timeParents.push_back(&timer.object());
  b.w.timeFills.push_back(&ring);
  jokerDisc(holder.object(), "Disc", anchors::center, {0, 0}, 112, res.picture(kJokerIcons[id]));
  auto& badge = image(holder.object(), "Badge", anchors::bottomRight, {40, -12}, {76, 64}, colors::panel, 32);
  badge.raycastTarget = false;
  badge.shadowOffset = {0, -4};
  badge.shadowOpacity = 0.25f;
  badge.object().add<engine::Animator>(motions::bump("Pop", 1.45f));
  b.w.jokerCounts.push_back(&label(badge.object(), "JokerCount" + std::to_string(id), anchors::stretch, {0, 0},
                                   {-8, -4}, "0", {.size = 46, .bold = true, .minSize = 26}));
}

void buildTopBar(MenuBuild& b) {
  auto& top = rect(*b.canvas, "TopBar", anchors::top, {0, -30}, {layout::kColumn, 150});
  b.w.scene.topBar = &top.object();
  auto& jokers = panel(top.object(), "Jokers", anchors::topLeft, {0, 0}, {600, 150}, 75);
  for (int id = 0; id < 3; ++id) jokerCounter(jokers.object(), b, id);
}

// The button to the character screen stands at the right end of the top row; the shop's and the
// campaign code's buttons join it on its left (MainMenuServices.cpp).
void buildButtons(MenuBuild& b) {
  auto& row = rect(*b.canvas, "Buttons", anchors::top, {layout::kButtonRow.x, -30}, {400, 150});
  b.buttonRow = &row.object();
  MainMenuManager* menu = &b.menu;
  constexpr float size = layout::kTopButton;
  auto& characters = kit::button(
      row.object(), "Characters", anchors::center, {layout::kCharacters.x - layout::kButtonRow.x, 0}, {size, size},
      colors::panel, [menu] { menu->GoToSelect(); }, size * 0.5f);
  picture(characters.object(), "Icon", anchors::stretch, {0, 0}, {-size * 0.3f, -size * 0.3f},
          b.engine.resources().picture("Icons/user"));
}

void buildNameTag(MenuBuild& b) {
  auto& tag = panel(*b.canvas, "NameTag", anchors::top, {-255, -200}, {500, 110}, 55);
  picture(tag.object(), "Plane", anchors::left, {20, 0}, {74, 74}, b.engine.resources().picture("Icons/plane"));
  b.w.scene.playerName = &label(tag.object(), "PlayerName", anchors::stretch, {40, 0}, {-130, -16}, "",
                                {.size = 52, .bold = true, .align = engine::Text::Align::Left, .minSize = 30});
}

void buildLifeBar(MenuBuild& b) {
  engine::Resources& res = b.engine.resources();
  auto& bar = panel(*b.canvas, "LifeBar", anchors::top, {255, -200}, {500, 110}, 55);
  b.w.scene.lifeBar = &bar.object();
  // The holder shakes when no life is left, with a word why.
  auto& hearts = rect(bar.object(), "Hearts", anchors::left, {20, 0}, {320, 110});
  for (int i = 0; i < 3; ++i) {
    auto& slot =
        rect(hearts.object(), "Slot" + std::to_string(i), anchors::left, {105.0f * static_cast<float>(i), 0}, {96, 96});
    auto& empty = picture(slot.object(), "Empty", anchors::stretch, {0, 0}, {-10, -10}, res.picture("Icons/heart"));
    empty.color = {0.55f, 0.6f, 0.7f, 0.35f};
    auto& life = picture(slot.object(), "Life" + std::to_string(i), anchors::stretch, {0, 0}, {0, 0},
                         res.picture("Icons/heart"));
    life.object().setActive(false);
    b.w.scene.lives.push_back(&life.object().add<engine::Animator>(menumotions::lifeIcon()));
  }
  auto& bubble = image(hearts.object(), "NoLives", anchors::bottom, {0, -80}, {420, 84}, kHeart, 42);
  bubble.raycastTarget = false;
  localized(bubble.object(), "Label", anchors::stretch, {0, 0}, {-24, -8}, UiText::menuNoLivesLeft,
            {.size = 40, .color = colors::white, .bold = true, .minSize = 26});
  bubble.object().setActive(false);
  hearts.object().add<engine::Animator>(menumotions::shake("Go", "NoLives"));

  // A life for watching an ad; marked "full" and unresponsive while the lives are full.
  MainMenuManager* menu = &b.menu;
  auto& ad = kit::button(
      bar.object(), "AdLife", anchors::right, {-14, 0}, {136, 90}, colors::joker, [menu] { menu->ShowAd(); }, 45);
  // Its first child is the "full" tag, hung over its top edge.
  auto& full = image(ad.object(), "Full", anchors::top, {0, 34}, {124, 50}, colors::panelSoft, 25);
  full.raycastTarget = false;
  full.shadowOffset = {0, -3};
  full.shadowOpacity = 0.2f;
  localized(full.object(), "Label", anchors::stretch, {0, 0}, {-12, -6}, UiText::menuLivesFull,
            {.size = 34, .color = colors::inkSoft, .bold = true, .minSize = 22});
  full.object().setActive(false);
  picture(ad.object(), "Tv", anchors::left, {12, 0}, {64, 64}, res.picture("Icons/tv"));
  picture(ad.object(), "Heart", anchors::right, {-12, 0}, {52, 52}, res.picture("Icons/heart"));
  b.w.scene.adLifeButton = &ad.object().add<engine::Animator>(menumotions::shake("Go"));
  b.w.lifePurchases.push_back(&ad);
}

}  // namespace

void buildMenuBars(MenuBuild& b) {
  buildTopBar(b);
  buildButtons(b);
  buildNameTag(b);
  buildLifeBar(b);
}

}  // namespace atlas
