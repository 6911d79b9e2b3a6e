// The statistics button and panel: a header with the first places and the postcards they earn, and the
// list of every country (a row template that the menu copies), dragged, coasting, pulled back inside its
// borders and culled to the rows in view.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/content/UiText.h"
#include "game/menu/ListCulling.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/PointerRelay.h"
#include "game/menu/SlidingUIList.h"
#include "game/menu/StatRestart.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/MainMenuMotions.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/SceneKit.h"

namespace atlas {
namespace {

using namespace kit;
namespace layout = menulayout;

// Builds the statistics panel, which waits off the left side of the screen, and the round button
// that toggles it. The list is made first and the header and footer after it, so that rows sliding
// past the list's edges disappear under them. No country row is made here: the menu gets a hidden
// template, the content to fill and the hidden postcards through b.w.scene. The row spacing is
// read from there too, so it must be set before this code runs.
constexpr float kHeader = 430.0f, kFooter = 140.0f;  // the footer covers a row sticking out below
constexpr int kPostcards = 16, kPostcardsPerRow = 8;
constexpr glm::vec4 kPostcardColours[4] = {
    {0.99f, 0.62f, 0.18f, 1.0f}, {0.20f, 0.74f, 0.42f, 1.0f}, {0.58f, 0.40f, 0.90f, 1.0f}, {0.18f, 0.52f, 0.96f, 1.0f}};
constexpr const char* kPostcardIcons[4] = {"Icons/plane", "Icons/globe", "Icons/star", "Icons/postcard"};

// The text is put together once, while the scene is being built, so DataManager and PlayerData
// have to exist by then for real numbers. If either is absent its count is 0, and a text index
// beyond the loaded list leaves the label empty.
std::string firstPlaces() {
  const DataManager* data = DataManager::instance;
  const PlayerData* player = PlayerData::instance;
  const std::string label =
      data && UiText::statsFirstPlaces < data->uiTexts.size() ? data->uiTexts[UiText::statsFirstPlaces] : std::string();
  const int done = player ? player->GetCompleted() : 0;
  const size_t total = data ? data->countries.size() : 0;
  return label + ": " + std::to_string(done) + " / " + std::to_string(total);
}

// Every slot shows a faint lock with the postcard lying hidden on top. Making the card active is
// enough to cover the lock, as the card fills the slot and is created after it.
void buildPostcards(engine::Object& header, MenuBuild& b) {
  engine::Resources& res = b.engine.resources();
  localized(header, "PostcardsTitle", anchors::topLeft, {40, -176}, {600, 56}, UiText::statsPostcards,
            {.size = 44, .bold = true, .align = engine::Text::Align::Left, .minSize = 28});
  auto& grid = rect(header, "Postcards", anchors::top, {0, -240}, {960, 190});
  for (int k = 0; k < kPostcards; ++k) {
    const int column = k % kPostcardsPerRow, row = k / kPostcardsPerRow;
    // Eight columns of 120 fill the grid's 960. Card 9, for example, is in column 1 of row 1, at x
    // 128 and y -104; the second row ends at 184, inside the 190 high grid.
    auto& slot = image(grid.object(), "Slot" + std::to_string(k), anchors::topLeft,
                       {8.0f + 120.0f * static_cast<float>(column), -8.0f - 96.0f * static_cast<float>(row)}, {108, 80},
                       colors::panelSoft, 14);
    slot.raycastTarget = false;
    auto& lock = picture(slot.object(), "Lock", anchors::center, {0, 0}, {40, 40}, res.picture("Icons/lock"));
    lock.color.a = 0.35f;
    // The card itself: a picture in the card's colour, a stamp in its corner.
    auto& card =
        image(slot.object(), "Postcard" + std::to_string(k), anchors::stretch, {0, 0}, {0, 0}, colors::white, 14);
    card.raycastTarget = false;
    card.shadowOffset = {0, -4};
    card.shadowOpacity = 0.25f;
    auto& scene = image(card.object(), "Scene", anchors::stretch, {-10, 0}, {-30, -14}, kPostcardColours[k % 4], 8);
    scene.raycastTarget = false;
    // The colour changes with every card and the icon after every four, so no two of the sixteen
    // look the same. Card 5 has colour 1 and icon 1, card 6 has colour 2 and icon 1.
    picture(scene.object(), "Icon", anchors::center, {0, 0}, {50, 50}, res.picture(kPostcardIcons[(k / 4) % 4]));
    auto& stamp = image(card.object(), "Stamp", anchors::topRight, {-5, -5}, {20, 24}, colors::warning, 3);
    stamp.raycastTarget = false;
    card.object().setActive(false);
    // Pushed in slot order, so entry k is postcard k.
    b.w.scene.postcards.push_back(&card.object());
  }
}

// One row, copied per country: child 0 the country (name and flag), child 1 the result (the placement
// label and the medals of places 1 to 3), child 2 the replay button.
engine::Object& rowTemplate(engine::Object& parent, MenuBuild& b, float height) {
  // The order in which Head, Result and Replay are created gives them their child numbers, so
  // anything new in the row belongs after them.
  engine::Resources& res = b.engine.resources();
  auto& row = image(parent, "StatRow", anchors::top, {0, 0}, {940, height}, colors::panelSoft, 30);
  auto& head = rect(row.object(), "Head", anchors::box({0, 0}, {0.62f, 1}), {0, 0}, {0, 0});
  // Head is about 583 wide. The shift of 90 and the cut of 190 start the name at 185, clear of the
  // flag, which ends at 134.
  label(head.object(), "Name", anchors::stretch, {90, 0}, {-190, -10}, "",
        {.size = 46, .bold = true, .align = engine::Text::Align::Left, .minSize = 28});
  auto& flag = image(head.object(), "Flag", anchors::left, {24, 0}, {110, 60}, colors::white, 8);
  flag.raycastTarget = false;
  flag.preserveAspect = true;
  // A greyed, half transparent lock stands in the flag's place until a copy of the row is given
  // something else.
  flag.picture = res.picture("Icons/lock");
  flag.color = {0.62f, 0.68f, 0.78f, 0.5f};
  auto& result = rect(row.object(), "Result", anchors::box({0.62f, 0}, {0.82f, 1}), {0, 0}, {0, 0});
  label(result.object(), "Place", anchors::stretch, {0, 0}, {0, 0}, "", {.size = 52, .bold = true, .minSize = 30});
  // Place is child 0 of Result, so medal p is also child p. All three start hidden.
  for (int p = 1; p <= 3; ++p)
    picture(result.object(), "Medal" + std::to_string(p), anchors::center, {0, 0}, {96, 96},
            res.picture("Icons/medal-" + std::to_string(p)))
        .object()
        .setActive(false);
  // The button only looks the part; its StatRestart takes the tap, so that every copy starts its own row.
  auto& replay = kit::button(row.object(), "Replay", anchors::right, {-22, 0}, {height - 30, height - 30},
                             colors::player, nullptr, (height - 30) * 0.5f);
  picture(replay.object(), "Icon", anchors::stretch, {0, 0}, {-44, -44}, res.picture("Icons/play"));
  replay.object().add<StatRestart>();
  replay.object().setActive(false);
  row.object().setActive(false);
  return row.object();
}

void buildList(engine::Object& body, MenuBuild& b) {
  // A row is 14 lower than the spacing and its replay button 30 lower than the row. The button has
  // about 169 at the right end, including its margin of 22, so a spacing above roughly 191 would
  // push it into the result column.
  const float spacing = b.w.scene.statSpacing;
  // The view is 570 shorter than the body and moved down by 145, half the difference between
  // header and footer. Its top edge therefore lies exactly 430 below the body's top and its bottom
  // edge 140 above the body's bottom.
  auto& view = image(body, "ListArea", anchors::stretch, {0, (kFooter - kHeader) * 0.5f}, {-40, -(kHeader + kFooter)},
                     {1, 1, 1, 0});
  auto& content = rect(view.object(), "Stats", anchors::top, {0, 0}, {960, spacing});
  b.w.scene.stats = &content;
  // The borders have no size: they only mark the view's top and bottom edges for the list's
  // correction.
  auto& top = rect(view.object(), "TopBorder", anchors::top, {0, 0}, {0, 0});
  auto& bottom = rect(view.object(), "BottomBorder", anchors::bottom, {0, 0}, {0, 0});
  auto& slide = view.object().add<SlidingUIList>();
  slide.type = SlidingUIList::SliderType::vertical;
  slide.objectToSlide = &content;
  slide.canvas = b.canvas->get<engine::Canvas>();
  slide.correct.autoCorrect = true;
  slide.correct.topBorder = &top;
  slide.correct.bottomBorder = &bottom;
  // The relay shares the view with SlidingUIList, so the menu also hears of each press that begins
  // a drag.
  auto& relay = view.object().add<PointerRelay>();
  MainMenuManager* menu = &b.menu;
  relay.onDown = [menu] { menu->DragStatPanel(); };
  view.object().add<ListCulling>().content = &content;
  // The template hangs on the body and not on the content, so it is never among the rows that are
  // moved and culled.
  b.w.scene.statPrefab = &rowTemplate(body, b, spacing - 14.0f);
}

void buildPanel(MenuBuild& b) {
  constexpr float kTop = 330.0f, kBottom = 290.0f;
  // The panel is 620 shorter than the canvas and sits 20 below its middle, which leaves 330 free
  // above it and 290 below. Hidden and shown differ only in x.
  constexpr glm::vec2 kShown{0, (kBottom - kTop) * 0.5f}, kHidden{-3200, (kBottom - kTop) * 0.5f};
  auto& panel = rect(*b.canvas, "StatPanel", {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}}, kHidden,
                     {layout::kColumn, -(kTop + kBottom)});
  auto& body = image(panel.object(), "Body", anchors::stretch, {0, 0}, {0, 0}, colors::panel, 48);
  body.shadowOffset = {0, -10};
  body.shadowOpacity = 0.3f;
  buildList(body.object(), b);
  // Drawn over the list, so that rows scrolled under them are hidden.
  auto& header = image(body.object(), "Header", anchors::top, {0, 0}, {layout::kColumn, kHeader}, colors::panel, 48);
  localized(header.object(), "Title", anchors::top, {0, -30}, {900, 90}, UiText::statsTitle,
            {.size = 72, .bold = true, .minSize = 40});
  picture(header.object(), "Medal", anchors::topLeft, {40, -118}, {56, 56},
          b.engine.resources().picture("Icons/medal-1"));
  label(header.object(), "FirstPlaces", anchors::topLeft, {110, -116}, {800, 60}, firstPlaces(),
        {.size = 44, .color = colors::inkSoft, .bold = true, .align = engine::Text::Align::Left, .minSize = 26});
  buildPostcards(header.object(), b);
  auto& footer = image(body.object(), "Footer", anchors::bottom, {0, 0}, {layout::kColumn, kFooter}, colors::panel, 48);
  footer.raycastTarget = false;
  localized(footer.object(), "PostcardHint", anchors::stretch, {0, 0}, {-80, -40}, UiText::statsPostcardHint,
            {.size = 36, .color = colors::inkSoft, .minSize = 24});

  auto& anim = panel.object().add<engine::Animator>(menumotions::slideAway(kShown, kHidden, {"Body"}));
  MainMenuManager* menu = &b.menu;
  // The postcards are looked at each time the panel comes in.
  anim.onStateEnter = [menu](const std::string& state) {
    // The state is compared by its text, so it has to match the name that slideAway uses; other
    // states are ignored.
    if (state == "SlidingIn") menu->ManagePostcards();
  };
  b.w.scene.statPanel = &anim;
}

// One button serves for both ways, as it calls ToggleStatPanel. Its radius is half its side, which
// makes it a circle, and the centred pivot puts its middle on kStatButton.
void buildStatButton(MenuBuild& b) {
  MainMenuManager* menu = &b.menu;
  auto& button = kit::button(
      *b.canvas, "StatButton", anchors::bottom, layout::kStatButton, {layout::kBottomRow, layout::kBottomRow},
      colors::panel, [menu] { menu->ToggleStatPanel(); }, layout::kBottomRow * 0.5f);
  button.object().rectTransform()->pivot = {0.5f, 0.5f};
  picture(button.object(), "Icon", anchors::stretch, {0, 0}, {-56, -56}, b.engine.resources().picture("Icons/chart"));
  b.w.scene.statButton = &button;
}

}  // namespace

// The button comes after the panel, so it is drawn above it and can still be tapped where the two
// meet.
void buildMenuStats(MenuBuild& b) {
  buildPanel(b);
  buildStatButton(b);
}

}  // namespace atlas
