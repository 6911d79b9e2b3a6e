// The menu's popups, on a canvas of their own over the menu: the reward animation (backdrop, bursts and
// the icons that fly into the counters), the daily panel, the captions of the trophy presentation, and
// the block that keeps taps away while a race is being entered.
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

// The index is the joker id, the same one that picks the counter an icon flies to, the list it is
// stored in and the column of a day's rewards, so these orders must change together.
constexpr const char* kJokerIcons[3] = {"Icons/second-try", "Icons/half", "Icons/stopwatch"};
// Only the colour matters here: shade() sets the alpha to zero and the animators fade it.
constexpr glm::vec4 kShade{0.05f, 0.08f, 0.18f, 1.0f};
// The captions of the trophy and the reward stand over the globe's top, clear of the bars.
constexpr glm::vec2 kCaption = menulayout::kGlobeCentre + glm::vec2(0.0f, menulayout::kGlobeSize * 0.5f - 60.0f);
constexpr glm::vec4 kGreen{0.20f, 0.74f, 0.42f, 1.0f};
constexpr glm::vec4 kSparkColours[3] = {
    {1.0f, 0.84f, 0.26f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.55f, 0.36f, 0.96f, 1.0f}};

// Starts fully transparent, so nothing flashes before the first fade. The name must match the one
// given to the animator that drives it.
engine::Image& shade(engine::Object& parent, const std::string& name) {
  auto& dim = image(parent, name, anchors::stretch, {0, 0}, {0, 0}, kShade);
  dim.color.a = 0.0f;
  return dim;
}

// A flying icon: its holder hangs from the top's middle, where the counters are measured from.
engine::Animator& flyer(engine::Object& layer, const std::string& name, engine::Picture* icon, glm::vec4 disc,
                        glm::vec2 to, float bigScale, const std::string& leave) {
  // The animator sits on this holder and moves the child called "Icon", so the holder stays still
  // and the flight's two ends share one origin.
  auto& holder = rect(layer, name, anchors::top, {0, 0}, {10, 10});
  auto& face = image(holder.object(), "Icon", anchors::center, layout::kRewardCentre, {150, 150}, disc, 75);
  // The icon crosses the menu while it flies and must not take touches on the way.
  face.raycastTarget = false;
  face.shadowOffset = {0, -8};
  face.shadowOpacity = 0.3f;
  // The negative size insets the picture by 22 units on each side, leaving 106 of the disc's 150.
  picture(face.object(), "Picture", anchors::stretch, {0, 0}, {-44, -44}, icon);
  face.object().setActive(false);
  return holder.object().add<engine::Animator>(menumotions::flyer(layout::kRewardCentre, to, bigScale, leave));
}

// Builds the backdrop first, then the bursts and last the flying icons, so that each is drawn over
// the one before.
void buildReward(MenuBuild& b) {
  engine::Resources& res = b.engine.resources();
  auto& layer = rect(*b.popups, "Reward", anchors::stretch, {0, 0}, {0, 0});
  auto& bg = rect(layer.object(), "RewardBg", anchors::stretch, {0, 0}, {0, 0});
  auto& dim = shade(bg.object(), "Shade");
  // The title is a child of the shade, so switching the shade on or off takes the title with it.
  localized(dim.object(), "Title", anchors::center, kCaption, {1000, 140}, UiText::menuRewardTitle,
            {.size = 92, .color = colors::trophy, .bold = true, .minSize = 50, .outline = 8});
  dim.object().setActive(false);
  b.w.jokerBg = &bg.object().add<engine::Animator>(menumotions::fade("Shade", 0.55f, "In", "Out"));

  // The first burst throws twelve stars out to 420 units, the second ten small coloured discs out
  // to 300.
  for (int k = 0; k < 2; ++k) {
    const int sparks = k == 0 ? 12 : 10;
    auto& burst = rect(layer.object(), "Burst" + std::to_string(k), anchors::top, layout::kRewardCentre, {10, 10});
    for (int i = 0; i < sparks; ++i) {
      // The names count up from Spark0 without gaps because the burst's animation finds its sparks
      // by them; the loop and menumotions::burst must use the same number.
      auto& spark = k == 0 ? picture(burst.object(), "Spark" + std::to_string(i), anchors::center, {0, 0}, {64, 64},
                                     res.picture("Icons/star"))
                           : image(burst.object(), "Spark" + std::to_string(i), anchors::center, {0, 0}, {30, 30},
                                   kSparkColours[i % 3], 15);
      spark.raycastTarget = false;
      spark.object().setActive(false);
    }
    b.w.poppers.push_back(&burst.object().add<engine::Animator>(menumotions::burst(sparks, k == 0 ? 420.0f : 300.0f)));
  }

  // Listed by joker id: 0 fills twicePrefabs, 1 halfPrefabs and 2 timePrefabs.
  std::vector<engine::Animator*>* kinds[3] = {&b.w.twicePrefabs, &b.w.halfPrefabs, &b.w.timePrefabs};
  // Each joker gets three icons bound for the same counter. The first pops up at 1.7 times its
  // size, the other two at their plain size.
  for (int id = 0; id < 3; ++id)
    for (int i = 0; i < 3; ++i)
      kinds[id]->push_back(&flyer(layer.object(), "Joker" + std::to_string(id) + "Fly" + std::to_string(i),
                                  res.picture(kJokerIcons[id]), colors::white, layout::kJokerCounter[id],
                                  i == 0 ? 1.7f : 1.0f, "Leave"));
  // Unlike the jokers, each life icon has a target and a trigger of its own: LifeFly1 flies to the
  // second heart on "Leave1".
  for (int i = 0; i < 3; ++i)
    b.w.lifePrefabs.push_back(&flyer(layer.object(), "LifeFly" + std::to_string(i), res.picture("Icons/heart"),
                                     colors::panel, layout::kLifeIcon[i], 1.7f, "Leave" + std::to_string(i)));
}

// A day of the streak: the glow that marks today (drawn behind), the face with its rewards, and the
// tick of a day already claimed.
void dayCell(engine::Object& card, MenuBuild& b, int day, glm::vec2 at) {
  engine::Resources& res = b.engine.resources();
  // Days count from 0 in the code and from 1 in the names, so day 6 is "Day7", the name buildDaily
  // looks up for the gold face.
  auto& cell = rect(card, "Day" + std::to_string(day + 1), anchors::top, at, {220, 300});
  auto& today = image(cell.object(), "Today", anchors::stretch, {0, 0}, {22, 22}, colors::trophy, 40);
  today.raycastTarget = false;
  today.object().setActive(false);
  // Filled in the order the cells are built, so the index is the day from 0.
  b.w.scene.dailySymbols.push_back(&today.object());
  auto& face = image(cell.object(), "Face", anchors::stretch, {0, 0}, {0, 0}, colors::panelSoft, 30);
  face.raycastTarget = false;
  // Relies on the seven day labels having consecutive text ids, starting at dailyDay1.
  localized(face.object(), "Label", anchors::top, {0, -14}, {200, 56}, UiText::dailyDay1 + day,
            {.size = 40, .bold = true, .minSize = 26});
  // Needs dailyRewards to hold all seven days already; buildMainMenu fills it before any part is
  // built.
  const std::array<int, 3>& reward = b.w.dailyRewards[static_cast<size_t>(day)];
  // The kinds are counted before anything is drawn because a single reward is laid out
  // differently: large and centred with its amount below, instead of in rows with the amount
  // beside it.
  int kinds = 0;
  for (int amount : reward) kinds += amount > 0 ? 1 : 0;
  int shown = 0;
  for (int id = 0; id < 3; ++id) {
    if (reward[static_cast<size_t>(id)] <= 0) continue;
    // Rows are 62 apart and follow the rewards drawn, not the joker id. With jokers 0 and 2 given,
    // they stand at -98 and -160, with no gap for joker 1.
    const float y = kinds == 1 ? -150.0f : -98.0f - 62.0f * static_cast<float>(shown);
    const float size = kinds == 1 ? 120.0f : 64.0f;
    jokerDisc(face.object(), "Joker" + std::to_string(id), anchors::top, {kinds == 1 ? 0.0f : -30.0f, y}, size,
              res.picture(kJokerIcons[id]))
        .object()
        .rectTransform()
        ->pivot = {0.5f, 0.5f};
    // Centred on its pivot like the disc, so in the row layout the same y lines the two up.
    label(face.object(), "Amount" + std::to_string(id), anchors::top,
          {kinds == 1 ? 0.0f : 50.0f, kinds == 1 ? -250.0f : y}, {90, 60},
          "×" + std::to_string(reward[static_cast<size_t>(id)]), {.size = 40, .bold = true, .minSize = 24})
        .object()
        .rectTransform()
        ->pivot = {0.5f, 0.5f};
    ++shown;
  }
  auto& tick = picture(cell.object(), "Tick", anchors::bottomRight, {22, -22}, {76, 76}, res.picture("Icons/check"));
  tick.object().setActive(false);
  // The list takes the first six days only, while dailySymbols takes all seven; in both the index
  // is the day from 0.
  if (day < 6) b.w.scene.dailyTicks.push_back(&tick.object());
}

// The shade, the card and the claim button are direct children of the root, since the root's
// animator finds them by name. Renaming one here means renaming it in the popPanel call too.
void buildDaily(MenuBuild& b) {
  engine::Resources& res = b.engine.resources();
  auto& root = rect(*b.popups, "DailyPanel", anchors::stretch, {0, 0}, {0, 0});
  auto& dim = shade(root.object(), "Dim");
  (void)dim;
  auto& card = image(root.object(), "Card", anchors::center, {0, 40}, {1000, 1120}, colors::panel, 56);
  card.shadowOffset = {0, -12};
  card.shadowOpacity = 0.3f;
  picture(card.object(), "Gift", anchors::top, {0, 70}, {170, 170}, res.picture("Icons/gift"));
  localized(card.object(), "Title", anchors::top, {0, -100}, {900, 100}, UiText::dailyTitle,
            {.size = 76, .bold = true, .minSize = 40});
  localized(card.object(), "Hint", anchors::top, {0, -196}, {900, 56}, UiText::dailyKeepStreak,
            {.size = 38, .color = colors::inkSoft, .minSize = 24});
  // Four cells go in the upper row, at x -360, -120, 120 and 360, and three in the lower, at -240,
  // 0 and 240. Cells of 220 by 300 leave gaps of 20 across and 30 down.
  for (int day = 0; day < 7; ++day) {
    const bool first = day < 4;
    const int column = first ? day : day - 4;
    const float x =
        first ? -360.0f + 240.0f * static_cast<float>(column) : -240.0f + 240.0f * static_cast<float>(column);
    dayCell(card.object(), b, day, {x, first ? -280.0f : -610.0f});
  }
  // The seventh day's reward is the streak's prize: its face in gold.
  if (engine::Object* face = card.object().find("Day7/Face"))
    face->get<engine::Image>()->color = {1.0f, 0.93f, 0.7f, 1.0f};
  // The button's callback keeps the menu's pointer rather than b, which is a local of
  // buildMainMenu and gone by the time of a tap.
  MainMenuManager* menu = &b.menu;
  auto& claim = kit::button(
      root.object(), "Claim", anchors::center, {0, -410}, {520, 160}, kGreen, [menu] { menu->GiveDaily(); }, 80);
  // The pulse changes the button's scale, so a pivot in the middle lets it grow evenly instead of
  // away from one edge.
  claim.object().rectTransform()->pivot = {0.5f, 0.5f};
  localized(claim.object(), "Label", anchors::stretch, {0, 0}, {-30, -20}, UiText::dailyClaim,
            {.size = 72, .color = colors::white, .bold = true, .minSize = 40, .outline = 3});
  claim.object().add<engine::Animator>(menumotions::pulse(1.05f, 1.2f));
  b.w.scene.dailyPanel = &root.object().add<engine::Animator>(menumotions::popPanel("Dim", {"Card", "Claim"}));
}

// A caption that pops in over the globe's lower edge and pops away again.
engine::Object& caption(MenuBuild& b, const std::string& name, int text, glm::vec2 at, float size) {
  // The box, the smallest text size and the outline all follow from the size: 110 gives a box 165
  // high, text no smaller than 55 and an outline of 9.9.
  auto& holder = rect(*b.popups, name, anchors::center, at, {1040, size * 1.5f});
  localized(holder.object(), "Text", anchors::stretch, {0, 0}, {0, 0}, text,
            {.size = size, .color = colors::trophy, .bold = true, .minSize = size * 0.5f, .outline = size * 0.09f});
  // The animator sits on the holder and pops the child "Text", leaving the holder's own place and
  // scale alone.
  holder.object().add<engine::Animator>(motions::pop("Text", "In", "Out"));
  return holder.object();
}

void buildCaptions(MenuBuild& b) {
  // First place comes first, and both captions share one spot at y 535. The life-back line stands
  // 120 below, at 415.
  b.w.trophy.placementTexts = {&caption(b, "TrophyCaption1", UiText::trophyFirst, kCaption, 110.0f),
                               &caption(b, "TrophyCaption2", UiText::trophySecond, kCaption, 110.0f)};
  b.w.trophy.lifeBack = &caption(b, "LifeBack", UiText::trophyLifeBack, kCaption - glm::vec2(0.0f, 120.0f), 64.0f);
}

}  // namespace

// Needs b.popups and must run before the wiring is moved into the menu, as everything here is
// recorded in b.w. The block is made last so that it lies over the captions, the daily panel and
// the reward layer.
void buildMenuPopups(MenuBuild& b) {
  buildCaptions(b);
  buildDaily(b);
  buildReward(b);
  // Fully transparent, yet it still takes touches because its raycastTarget is left on, unlike the
  // decorations above. It stays off until it is needed, or it would cover the whole menu.
  auto& block = image(*b.popups, "Block", anchors::stretch, {0, 0}, {0, 0}, {0, 0, 0, 0});
  block.object().setActive(false);
  b.w.scene.block = &block.object();
}

}  // namespace atlas
