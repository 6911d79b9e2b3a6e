// The bottom of the menu: the three spin buttons, the whoosh round the globe, the ticket that a spin
// fills in, and the globe's touch area that turns presses into the globe's drag.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiText.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/PointerRelay.h"
#include "game/menu/StatTrophy.h"
#include "game/presentation/ScreenPlacement.h"
#include "game/scenes/MainMenuMotions.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/SceneKit.h"

namespace atlas {
namespace {

using namespace kit;
namespace layout = menulayout;

// Builds the part of the menu where a spin starts and ends. Presses on an invisible area over the
// globe go to the menu as hold and leave, the buttons call Spin with a direction, and the ticket's
// play button calls GoToGame. What the menu has to show, hide or fill in later is handed over as
// pointers in b.w, while positions and texts are settled here. The canvas must exist before any of
// this runs.
constexpr glm::vec4 kGreen{0.20f, 0.74f, 0.42f, 1.0f};
constexpr glm::vec4 kRed{0.95f, 0.36f, 0.33f, 1.0f};
constexpr glm::vec4 kPurple{0.58f, 0.40f, 0.90f, 1.0f};
constexpr glm::vec4 kTicketStub{0.99f, 0.62f, 0.18f, 1.0f};

// The globe's touch area, which also carries the two anchors that keep the globe and the presented
// trophy under it.
void buildGlobeTouch(MenuBuild& b) {
  // Alpha 0 makes the area invisible, yet it remains the target for presses on the globe. It is
  // the first thing buildMenuSpin creates, so the buttons and the ticket made later lie above it.
  auto& touch = image(*b.canvas, "GlobeTouch", anchors::center, layout::kGlobeCentre,
                      {layout::kGlobeSize, layout::kGlobeSize}, {1, 1, 1, 0});
  auto& relay = touch.object().add<PointerRelay>();
  MainMenuManager* menu = &b.menu;
  relay.onDown = [menu] { menu->GlobeHold(); };
  relay.onUp = [menu] { menu->GlobeLeave(); };
  // Two separate StatTrophy components sit on this one object: the first follows b.globePin, the
  // second becomes the trophy's anchor. The pin is read here, so it has to be set before
  // buildMenuSpin is called.
  touch.object().add<StatTrophy>().follow(b.globePin);
  b.w.trophy.trophyAnchor = &touch.object().add<StatTrophy>();
}

// Half a ring of motion streaks round the globe: turned over for a spin to the other side.
void buildWhoosh(MenuBuild& b) {
  // The holder stays active because it carries the Animator; only its Streaks child is switched
  // off at the start.
  auto& holder = rect(*b.canvas, "SpinEffect", anchors::center, layout::kGlobeCentre, {10, 10});
  auto& streaks = rect(holder.object(), "Streaks", anchors::center, {0, 0}, {10, 10});
  for (int i = 0; i < 5; ++i) {
    auto& arm = rect(streaks.object(), "Arm" + std::to_string(i), anchors::center, {0, 0}, {10, 10});
    // The five arms stand at -60, -30, 0, 30 and 60 degrees. Each streak is pushed out along its
    // arm's own x axis, so turning the arm is enough to place the streak on the ring.
    arm.object().transform().setLocalEulerAngles({0.0f, 0.0f, -60.0f + 30.0f * static_cast<float>(i)});
    // The remainders make the ring uneven: odd arms reach 488 instead of 470, and the lengths go
    // 150, 132, 114, 150, 132.
    auto& streak = image(arm.object(), "Streak", anchors::center, {470.0f + 18.0f * (i % 2), 0},
                         {26, 150.0f - 18.0f * (i % 3)}, {1, 1, 1, 0.85f}, 13);
    // Without this the streaks would catch presses meant for the globe.
    streak.raycastTarget = false;
  }
  streaks.object().setActive(false);
  b.w.scene.spin = &holder.object().add<engine::Animator>(menumotions::whoosh());
}

// A spin button centred on `at`; its icon at the left (a wide button with a label) or in the middle.
engine::Object& spinButton(MenuBuild& b, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color,
                           int dir, const char* icon, bool iconLeft) {
  MainMenuManager* menu = &b.menu;
  // The corner radius is half the height, so a square size gives a circle and a wide one gets
  // round ends.
  auto& button = kit::button(
      *b.canvas, name, anchors::bottom, at, size, color, [menu, dir] { menu->Spin(dir); }, size.y * 0.5f);
  // With the pivot in the middle, `at` means the button's centre whatever its size, which lets
  // buttons of different sizes line up on one row.
  button.object().rectTransform()->pivot = {0.5f, 0.5f};
  const float side = size.y * 0.62f;
  if (iconLeft)
    picture(button.object(), "Icon", anchors::left, {size.y * 0.2f, 0}, {side, side},
            b.engine.resources().picture(icon));
  else
    picture(button.object(), "Icon", anchors::center, {0, 10}, {side, side}, b.engine.resources().picture(icon));
  return button.object();
}

// Green and purple spin in direction 1, red in direction -1. Red and purple share the place
// kSpinSide, so they are meant to be seen one at a time.
void buildSpinButtons(MenuBuild& b) {
  const glm::vec2 round{layout::kBottomRow, layout::kBottomRow};
  engine::Object& green =
      spinButton(b, "SpinGreen", layout::kSpinGreen, {520, layout::kBottomRow}, kGreen, 1, "Icons/globe", true);
  // The label is 170 narrower than the 520 wide button and moved 60 to the right. That leaves 145
  // free at the left for the icon and 25 at the right.
  localized(green, "Label", anchors::stretch, {60, 0}, {-170, -20}, UiText::spinButton,
            {.size = 84, .color = colors::white, .bold = true, .minSize = 48, .outline = 3});
  b.w.scene.green = &green;

  engine::Object& red = spinButton(b, "SpinRed", layout::kSpinSide, round, kRed, -1, "Icons/retry", false);
  auto& freeTag = image(red, "Tag", anchors::bottom, {0, -22}, {150, 56}, colors::panel, 28);
  // The tag hangs 22 below the button's edge and takes no touches itself, so a tap on the part
  // over the button still reaches the button.
  freeTag.raycastTarget = false;
  localized(freeTag.object(), "Label", anchors::stretch, {0, 0}, {-16, -6}, UiText::spinFree,
            {.size = 40, .color = kRed, .bold = true, .minSize = 26});
  red.add<engine::Animator>(menumotions::pulse(1.06f, 1.6f));
  b.w.scene.red = &red;

  engine::Object& purple = spinButton(b, "SpinPurple", layout::kSpinSide, round, kPurple, 1, "Icons/tv", false);
  // The hint stands between the button and the ticket's lower edge, inside the column.
  auto& hint = image(purple, "Hint", anchors::top, {-20, 88}, {300, 84}, colors::panel, 28);
  hint.raycastTarget = false;
  hint.shadowOffset = {0, -6};
  hint.shadowOpacity = 0.2f;
  localized(hint.object(), "Label", anchors::stretch, {0, 0}, {-24, -8}, UiText::spinAgainWithAd,
            {.size = 30, .color = kPurple, .bold = true, .minSize = 20});
  purple.add<engine::Animator>(menumotions::pulse(1.06f, 1.6f));
  // Purple starts hidden because red already stands in the same place.
  purple.setActive(false);
  b.w.scene.purple = &purple;
}

// The boarding pass: where the globe sends the player, who flies, and the play button on its stub.
void buildTicket(MenuBuild& b) {
  engine::Resources& res = b.engine.resources();
  // Both places have the same height, so the ticket moves only sideways. At 1400 the left edge of
  // the 980 wide ticket is 910 to the right of the canvas's middle.
  constexpr glm::vec2 kShown{0, 330}, kHidden{1400, 330};
  auto& ticket = rect(*b.canvas, "Ticket", anchors::bottom, kHidden, {980, 330});
  auto& body = image(ticket.object(), "Body", anchors::stretch, {0, 0}, {0, 0}, colors::panel, 36);
  body.shadowOffset = {0, -10};
  body.shadowOpacity = 0.28f;
  // The band takes the top 26 percent of the pass, about 86 of 330, and stops at 0.72 of the
  // width, where the stub begins.
  auto& band = image(body.object(), "Band", anchors::box({0, 0.74f}, {0.72f, 1}), {0, 0}, {0, 0}, colors::player, 36);
  band.raycastTarget = false;
  picture(band.object(), "Plane", anchors::left, {24, 0}, {64, 64}, res.picture("Icons/plane"));
  localized(band.object(), "Title", anchors::stretch, {50, 0}, {-140, 0}, UiText::ticketTitle,
            {.size = 44, .color = colors::white, .bold = true, .align = engine::Text::Align::Left, .minSize = 28});
  localized(body.object(), "Destination", anchors::topLeft, {36, -100}, {420, 50}, UiText::ticketDestination,
            {.size = 34, .color = colors::inkSoft, .align = engine::Text::Align::Left, .minSize = 24});
  auto& flagFrame = image(body.object(), "FlagFrame", anchors::topLeft, {36, -150}, {140, 96}, colors::panelSoft, 10);
  flagFrame.raycastTarget = false;
  // There is no flag yet: the frame stays empty until a picture is set through ticketFlag. The
  // name and the pilot below start as empty texts in the same way.
  b.w.scene.ticketFlag = &picture(flagFrame.object(), "Flag", anchors::stretch, {0, 0}, {-10, -10}, nullptr);
  localized(body.object(), "Passenger", anchors::bottomLeft, {36, 24}, {300, 40}, UiText::ticketPassenger,
            {.size = 30, .color = colors::inkSoft, .align = engine::Text::Align::Left, .minSize = 22});
  // Perforations between the pass and its stub.
  for (int i = 0; i < 7; ++i) {
    // The holes go up the line at 0.72 in steps of 46, from 26 to 302, which keeps them inside the
    // 330 high ticket.
    auto& dot = image(body.object(), "Hole" + std::to_string(i), anchors::box({0.72f, 0}, {0.72f, 0}),
                      {0, 26.0f + 46.0f * static_cast<float>(i)}, {14, 14}, colors::sky, 7);
    dot.raycastTarget = false;
  }
  auto& stub = image(body.object(), "Stub", anchors::box({0.72f, 0}, {1, 1}), {0, 0}, {0, 0}, kTicketStub, 36);
  stub.raycastTarget = false;
  picture(stub.object(), "Icon", anchors::top, {0, -30}, {110, 110}, res.picture("Icons/ticket"));

  b.w.scene.ticketName = &label(ticket.object(), "Name", anchors::topLeft, {206, -150}, {470, 120}, "",
                                {.size = 66, .bold = true, .align = engine::Text::Align::Left, .minSize = 34});
  b.w.scene.ticketPilot = &label(ticket.object(), "Pilot", anchors::bottomLeft, {210, 20}, {460, 48}, "",
                                 {.size = 36, .bold = true, .align = engine::Text::Align::Left, .minSize = 24});
  MainMenuManager* menu = &b.menu;
  // The stub is 0.28 of 980, about 274 wide, so the 220 button with its margin of 26 just fits on
  // it.
  auto& play = kit::button(
      ticket.object(), "Play", anchors::bottomRight, {-26, 26}, {220, 150}, kGreen, [menu] { menu->GoToGame(); }, 40);
  localized(play.object(), "Label", anchors::stretch, {0, 0}, {-20, -10}, UiText::ticketPlay,
            {.size = 64, .color = colors::white, .bold = true, .minSize = 36, .outline = 3});
  play.object().add<engine::Animator>(menumotions::pulse(1.05f, 1.2f));
  // These names are the ticket's four direct children. Name, Pilot and Play hang on the ticket and
  // not on Body, so the list has to follow if one is renamed or moved.
  b.w.scene.ticket = &ticket.object().add<engine::Animator>(
      menumotions::slideAway(kShown, kHidden, {"Body", "Name", "Pilot", "Play"}));
}

}  // namespace

// The order of the calls is also the drawing order on the canvas: the touch area at the bottom,
// then the whoosh, the prompt, the ticket and the buttons.
void buildMenuSpin(MenuBuild& b) {
  buildGlobeTouch(b);
  buildWhoosh(b);
  // Where the ticket will be, until there is one (it covers this).
  localized(*b.canvas, "SpinPrompt", anchors::bottom, {0, 430}, {900, 130}, UiText::spinTitle,
            {.size = 80, .color = colors::white, .bold = true, .minSize = 44, .outline = 7});
  buildTicket(b);
  buildSpinButtons(b);
}

}  // namespace atlas
