// The race's user interface, in a canvas of its own reference size (1620 x 2880, the phone's 1080 x 1920
// at 1.5), so the answer grid's presets leave room for two columns of flags.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiText.h"
#include "game/presentation/DestroyAtState.h"
#include "game/presentation/ResultMark.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SelfDestruct.h"
#include "game/presentation/SoundCaller.h"
#include "game/questions/Question.h"
#include "game/questions/QuestionFormatter.h"
#include "game/race/GameManager.h"
#include "game/race/JokerLook.h"
#include "game/race/RaceKeys.h"
#include "game/race/RacePause.h"
#include "game/race/SpeedEffect.h"
#include "game/scenes/GameScreenParts.h"
#include "game/scenes/Motions.h"
#include "game/scenes/SceneKit.h"

namespace atlas {
namespace {

using namespace kit;

constexpr glm::vec2 kReference{1620.0f, 2880.0f};
// The joker buttons one under the other, this far apart.
constexpr float kJokerPitch = 235.0f;
// An answer's mark: a disc this wide, its centre this far in from the box's top-right corner; the
// label keeps clear of it on the right (and a little from the left edge).
constexpr float kMarkDisc = 116.0f;
constexpr float kMarkInset = 40.0f;
constexpr float kLabelInsetLeft = 44.0f;
constexpr float kLabelInsetRight = kMarkInset + kMarkDisc * 0.5f + 40.0f;

// The tick and cross that go with the right and wrong colours of `watched`: white line icons tinted
// `tickColor` and `crossColor`, on `watched` itself or, with `disc`, on that disc, which shows with
// them. The mark's own component sits on `owner`, an object that stays shown while its answer is.
void addResultMark(engine::Image& watched, engine::Object& owner, engine::Resources& res, float size,
                   glm::vec4 tickColor, glm::vec4 crossColor, engine::Object* disc = nullptr) {
  auto& mark = owner.add<ResultMark>();
  mark.image = &watched;
  engine::Object& holder = disc ? *disc : watched.object();
  auto& tick = picture(holder, "Tick", anchors::center, {0, 0}, {size, size}, res.picture("Icons/mark-right"));
  auto& cross = picture(holder, "Cross", anchors::center, {0, 0}, {size, size}, res.picture("Icons/mark-wrong"));
  tick.color = tickColor;
  cross.color = crossColor;
  mark.tick = &tick.object();
  mark.cross = &cross.object();
  mark.disc = disc;
  for (engine::Object* part : {mark.tick, mark.cross, disc}) show(part, false);
}

void buildBanner(engine::Object& canvas, RaceBuild& b) {
  auto& banner = image(canvas, "CountryBanner", anchors::top, {0, -40}, {1000, 150}, colors::panel, 75);
  banner.shadowOffset = {0, -8};
  banner.shadowOpacity = 0.25f;
  b.wiring.comps.countryName = &label(banner.object(), "CountryName", anchors::stretch, {0, 0}, {-60, -20}, "",
                                      {.size = 80, .bold = true, .minSize = 48});
}

void buildTimer(engine::Object& canvas, RaceBuild& b) {
  auto& root = rect(canvas, "Timer", anchors::topRight, {-40, -40}, {260, 260});
  auto& disc = image(root.object(), "Disc", anchors::stretch, {0, 0}, {0, 0}, colors::timer, 130);
  disc.shadowOffset = {0, -8};
  disc.shadowOpacity = 0.3f;
  disc.raycastTarget = false;
  b.wiring.timer.timeText =
      &label(root.object(), "TimeText", anchors::stretch, {0, 0}, {0, 0}, "", {.size = 130, .bold = true});
  auto& anim = root.object().add<engine::Animator>(motions::timer("Disc", colors::timer, colors::warning));
  b.wiring.comps.timeAnim = &anim;
  // The ticking of the last seconds belongs to the clock's own look: it starts with the warning; the race
  // stops it wherever the warning ends.
  auto& ticking = root.object().add<SoundCaller>();
  anim.onStateEnter = [&ticking](const std::string& state) {
    if (state == "Warning") ticking.play(21);
  };
  b.wiring.timer.maxTime = b.engine.settings().getFloat("race.maxTime", 20.0f);
}

void buildStandings(engine::Object& canvas, RaceBuild& b) {
  // Four rows 150 apart (a plate that climbs moves by exactly that): the three leaders with their rank
  // badges, then the player's row, whose badge is the player's own placement.
  auto& panel = rect(canvas, "Standings", anchors::topLeft, {30, -250}, {640, 640});
  panel.object().setActive(false);
  const char* ranks[] = {"1", "2", "3"};
  for (int i = 0; i < 3; ++i) {
    auto& badge = image(panel.object(), std::string("Rank") + ranks[i], anchors::topLeft, {10, -10 - 150.0f * i},
                        {90, 90}, colors::trophy, 45);
    badge.raycastTarget = false;
    label(badge.object(), "Number", anchors::stretch, {0, 0}, {0, 0}, ranks[i], {.size = 54, .bold = true});
  }
  b.wiring.comps.names.clear();
  for (int i = 0; i < 4; ++i) {
    const bool player = i == 3;
    auto& plate = image(panel.object(), player ? "PlayerPlate" : "Plate" + std::to_string(i), anchors::topLeft,
                        {350, -50 - 150.0f * i}, {420, 96}, player ? colors::player : colors::panel, 48);
    plate.object().rectTransform()->pivot = {0.5f, 0.5f};
    plate.shadowOffset = {0, -6};
    plate.shadowOpacity = 0.25f;
    plate.raycastTarget = false;
    label(plate.object(), "Name", anchors::stretch, {0, 0}, {-40, -8}, "",
          {.size = 52, .color = player ? colors::white : colors::ink, .bold = player, .minSize = 32});
    b.wiring.comps.names.push_back(plate.object().rectTransform());
    if (player) {
      plate.object().add<engine::Animator>(motions::bump("Enter", 1.15f));
      b.wiring.comps.playerPlate = &plate.object();
    }
  }
  auto& placement =
      image(panel.object(), "PlayerPlacement", anchors::topLeft, {0, -450}, {110, 110}, colors::player, 55);
  placement.raycastTarget = false;
  placement.shadowOffset = {0, -6};
  placement.shadowOpacity = 0.25f;
  label(placement.object(), "Label", anchors::stretch, {0, 0}, {-10, -10}, "",
        {.size = 50, .color = colors::white, .bold = true, .minSize = 30});
  placement.object().add<engine::Animator>(motions::bump("Enter", 1.35f));
  b.wiring.comps.playerPlacement = &placement.object();
}

void buildJokers(engine::Object& canvas, RaceBuild& b, engine::Resources& res) {
  auto& column = rect(canvas, "Jokers", anchors::topRight, {-40, -340}, {220, 720});
  auto& shine = rect(column.object(), "JokerShine", anchors::stretch, {0, 0}, {0, 0});
  b.wiring.comps.jokerShineParent = &shine.object();
  const char* icons[] = {"Icons/second-try", "Icons/half", "Icons/stopwatch"};
  for (int i = 0; i < 3; ++i) {
    auto& glow = image(shine.object(), "Shine" + std::to_string(i), anchors::top, {0, -10 - kJokerPitch * i},
                       {220, 220}, colors::trophy, 110);
    glow.raycastTarget = false;
    glow.color.a = 0.0f;
    glow.object().add<engine::Animator>(motions::shine());
  }
  // Each joker: a white disc in a rim of the jokers' purple, its icon in the same purple, and its count
  // on a purple badge; spent, all of it greys and a padlock takes the count's place.
  for (int i = 0; i < 3; ++i) {
    GameManager* gm = &b.gm;
    auto& button = kit::button(
        column.object(), "Joker" + std::to_string(i), anchors::top, {0, -30 - kJokerPitch * i}, {180, 180},
        colors::joker, [gm, i] { gm->UseJoker(i); }, 90);
    auto& face = image(button.object(), "Face", anchors::stretch, {0, 0}, {-24, -24}, colors::white, 78);
    face.raycastTarget = false;
    button.targetGraphic = &face;
    auto& icon = picture(button.object(), "Icon", anchors::stretch, {0, 0}, {-64, -64}, res.picture(icons[i]));
    auto& badge = image(button.object(), "Badge", anchors::topRight, {18, 18}, {80, 80}, colors::joker, 40);
    badge.raycastTarget = false;
    badge.shadowOffset = {0, -4};
    badge.shadowOpacity = 0.3f;
    auto& count = label(badge.object(), "Count", anchors::stretch, {0, 0}, {0, 0}, "",
                        {.size = 52, .color = colors::white, .bold = true});
    auto& lock = picture(badge.object(), "Lock", anchors::stretch, {0, 0}, {-30, -30}, res.picture("Icons/padlock"));
    lock.object().setActive(false);
    auto& look = button.object().add<JokerLook>();
    look.ring = button.object().get<engine::Image>();
    look.icon = &icon;
    look.badge = &badge;
    look.count = &count.object();
    look.lock = &lock.object();
    look.color = colors::joker;
    look.spentColor = colors::spent;
    b.wiring.comps.jokerCounts.push_back(&count);
    b.wiring.comps.jokerButtons.push_back(&button);
    b.wiring.comps.jokerLooks.push_back(&look);
  }
}

// In a player's first race, a line beside each joker says what it does (the race shows them in the
// first question and while the jokers shine). They pop up and away together.
void buildJokerCaptions(engine::Object& canvas, RaceBuild& b) {
  auto& holder = rect(canvas, "JokerCaptions", anchors::topRight, {-275, -405}, {700, 2 * kJokerPitch + 110});
  auto& captions = rect(holder.object(), "Lines", anchors::stretch, {0, 0}, {0, 0});
  captions.pivot = {1.0f, 0.5f};
  const int texts[] = {UiText::jokerCaptionSecondTry, UiText::jokerCaptionHalf, UiText::jokerCaptionTime};
  for (int i = 0; i < 3; ++i) {
    auto& pill = image(captions.object(), "Caption" + std::to_string(i), anchors::topRight, {0, -kJokerPitch * i},
                       {700, 110}, colors::panel, 55);
    pill.raycastTarget = false;
    pill.shadowOffset = {0, -6};
    pill.shadowOpacity = 0.25f;
    pill.color.a = 0.94f;
    localized(pill.object(), "Text", anchors::stretch, {0, 0}, {-50, -16}, texts[i],
              {.size = 50, .color = colors::ink, .bold = true, .minSize = 40});
  }
  captions.object().setActive(false);
  b.wiring.comps.jokerCaptions = &holder.object().add<engine::Animator>(motions::pop("Lines"));
}

// "Time's up!" for a moment when the clock runs out, over the flight, as the answers lock.
void buildTimeUp(engine::Object& canvas, RaceBuild& b) {
  auto& holder = rect(canvas, "TimeUp", anchors::top, {0, -1000}, {900, 200});
  auto& pill = image(holder.object(), "Notice", anchors::stretch, {0, 0}, {0, 0}, colors::warning, 100);
  pill.raycastTarget = false;
  pill.shadowOffset = {0, -8};
  pill.shadowOpacity = 0.3f;
  localized(pill.object(), "Text", anchors::stretch, {0, 0}, {-60, -20}, UiText::raceTimeUp,
            {.size = 110, .color = colors::white, .bold = true, .minSize = 60});
  pill.object().setActive(false);
  b.wiring.comps.timeUp = &holder.object().add<engine::Animator>(motions::notice("Notice", 1.3f));
}

void buildProgress(engine::Object& canvas, RaceBuild& b, engine::Resources& res) {
  const int columns = static_cast<int>(b.engine.settings().getStrings("content.queryNames").size());
  auto& row = rect(canvas, "Progress", anchors::bottom, {0, 1690}, {80.0f * columns, 70});
  for (int i = 0; i < columns; ++i) {
    auto& mark = image(row.object(), "Mark" + std::to_string(i), anchors::left, {40.0f + 80.0f * i - 28.0f, 0},
                       {56, 56}, colors::panel, 28);
    mark.raycastTarget = false;
    mark.shadowOffset = {0, -4};
    mark.shadowOpacity = 0.3f;
    addResultMark(mark, mark.object(), res, 40, colors::white, colors::white);
    b.wiring.comps.correctNodes.push_back(&mark);
  }
}

engine::Animator& twoXBadge(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos) {
  auto& holder = rect(parent, name, a, pos, {230, 130});
  auto& badge = image(holder.object(), "Badge", anchors::stretch, {0, 0}, {0, 0}, colors::joker, 65);
  badge.raycastTarget = false;
  label(badge.object(), "Text", anchors::stretch, {0, 0}, {0, 0}, "×2",
        {.size = 76, .color = colors::white, .bold = true});
  badge.object().setActive(false);
  return holder.object().add<engine::Animator>(motions::pop("Badge"));
}

void buildQuestionPanel(engine::Object& canvas, RaceBuild& b, engine::Resources& res) {
  auto& panel = image(canvas, "Question", anchors::bottom, {0, -1750}, {1580, 1650}, colors::panel, 60);
  panel.shadowOffset = {0, -10};
  panel.shadowOpacity = 0.3f;
  panel.raycastTarget = true;  // taps between the boxes land on the panel, not on the world behind
  b.wiring.comps.questionBG = &panel.object().add<engine::Animator>(motions::slide({0, 20}, {0, -1750}));

  auto& formatter = panel.object().add<QuestionFormatter>();
  formatter.comps.generalBg = &panel;
  b.wiring.comps.formatter = &formatter;

  auto& textQuery = image(panel.object(), "TextQuery", anchors::box({0.03f, 0.72f}, {0.97f, 0.985f}), {0, 0}, {0, 0},
                          colors::panelSoft, 40);
  textQuery.raycastTarget = false;
  label(textQuery.object(), "Label", anchors::stretch, {0, 0}, {-80, -40}, "",
        {.size = 96, .bold = true, .minSize = 52});
  auto& pictureQuery = image(panel.object(), "PictureQuery", anchors::box({0.03f, 0.615f}, {0.97f, 0.985f}), {0, 0},
                             {0, 0}, colors::panelSoft, 40);
  pictureQuery.raycastTarget = false;
  auto& frame = rect(pictureQuery.object(), "Frame", anchors::stretch, {0, 0}, {-30, -30});
  picture(frame.object(), "Picture", anchors::stretch, {0, 0}, {0, 0}, nullptr);
  auto& textPictureQuery = image(panel.object(), "TextPictureQuery", anchors::box({0.03f, 0.615f}, {0.97f, 0.985f}),
                                 {0, 0}, {0, 0}, colors::panelSoft, 40);
  textPictureQuery.object().setActive(false);
  formatter.comps.textQueryBg = &textQuery;
  formatter.comps.imgQueryBg = &pictureQuery;
  formatter.comps.textImgQueryBg = &textPictureQuery;
  b.wiring.comps.queryObjs = {&textQuery.object(), &pictureQuery.object()};

  auto& area = rect(panel.object(), "AnswerArea", anchors::box({0.1f, 0.02f}, {0.9f, 0.7f}), {0, 0}, {0, 0});
  b.wiring.comps.answerArea = &area;
  auto& space = rect(area.object(), "AnswerSpace", anchors::stretch, {0, 0}, {-20, -20});
  formatter.comps.answerSpace = &space;
  for (int i = 0; i < 6; ++i) {
    // The box itself (what the layout places and shows) holds an invisible image; its child "Box" is
    // the visible face whose colour tells right from wrong, then the label, the picture and, over
    // them, the mark that says it again: a tick or a cross on a white disc at the box's top-right
    // corner. The label leaves the mark's corner free, so a long answer never runs under it.
    auto& frame = image(space.object(), "Answer" + std::to_string(i), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}},
                        {0, 0}, {1000, 300}, {1, 1, 1, 0});
    frame.raycastTarget = false;
    auto& box = *frame.object().rectTransform();
    auto& look = image(box.object(), "Box", anchors::stretch, {0, 0}, {0, 0}, colors::white, 44);
    look.shadowOffset = {0, -8};
    look.shadowOpacity = 0.25f;
    label(box.object(), "Label", anchors::stretch, {(kLabelInsetLeft - kLabelInsetRight) * 0.5f, 0},
          {-(kLabelInsetLeft + kLabelInsetRight), -24}, "", {.size = 84, .bold = true, .minSize = 44});
    picture(box.object(), "Picture", anchors::stretch, {0, 0}, {-28, -28}, nullptr);
    auto& disc = image(box.object(), "Mark", {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}}, {-kMarkInset, -kMarkInset},
                       {kMarkDisc, kMarkDisc}, colors::white, kMarkDisc * 0.5f);
    disc.raycastTarget = false;
    disc.shadowOffset = {0, -5};
    disc.shadowOpacity = 0.35f;
    addResultMark(look, box.object(), res, kMarkDisc * 0.68f, colors::rightInk, colors::wrongInk, &disc.object());
    auto& button = box.object().add<engine::Button>();
    button.targetGraphic = &look;
    GameManager* gm = &b.gm;
    button.onClick = [gm, i] { gm->Answer(i); };
    tapSound(box.object());
    b.wiring.comps.answerObjs.push_back(&box.object());
    formatter.comps.answerBgs.push_back(&frame);
  }

  b.wiring.comps.twoXTextAnim = &twoXBadge(textQuery.object(), "TwoXText", anchors::topRight, {20, 40});
  b.wiring.comps.twoXHybridAnim = &twoXBadge(pictureQuery.object(), "TwoXHybrid", anchors::topRight, {20, 40});
  b.wiring.comps.twoXImageAnim = &twoXBadge(area.object(), "TwoXImage", anchors::topRight, {20, 60});

  // The puff where an answer is taken away: copied under the answer area, it removes itself when done.
  auto& poof = image(canvas, "Poof", anchors::center, {0, 0}, {420, 420}, colors::white, 210);
  poof.raycastTarget = false;
  poof.object().add<engine::Animator>(motions::puff());
  poof.object().add<SelfDestruct>();
  poof.object().add<DestroyAtState>().state = "Gone";
  poof.object().setActive(false);
  b.wiring.comps.poof = &poof.object();
}

void buildSpeedLines(engine::Object& canvas, RaceBuild& b) {
  auto& centre = rect(canvas, "SpeedLines", anchors::top, {0, -700}, {10, 10});
  auto& effect = centre.object().add<SpeedEffect>();
  for (int i = 0; i < 14; ++i) {
    auto& line = rect(centre.object(), "Line" + std::to_string(i), anchors::center, {0, 0}, {10, 10});
    auto& streak = image(line.object(), "Streak", anchors::left, {420, 0}, {520, 22}, colors::white, 11);
    streak.raycastTarget = false;
    streak.color.a = 0.0f;
    line.object().add<engine::Animator>(motions::speedLine());
  }
  b.wiring.comps.spdfx = &effect;
}

void buildPause(engine::Object& canvas, RaceBuild& b, engine::Resources& res) {
  auto& shade = image(canvas, "PausePanel", anchors::stretch, {0, 0}, {0, 0}, colors::shade);
  auto& pause = shade.object().add<RacePause>();
  pause.race = &b.gm;
  auto& card = image(shade.object(), "Card", anchors::center, {0, 0}, {1100, 1220}, colors::panel, 60);
  localized(card.object(), "Title", anchors::top, {0, -60}, {900, 150}, UiText::racePaused, {.size = 96, .bold = true});
  auto& resume = kit::button(card.object(), "Resume", anchors::top, {0, -260}, {800, 180}, colors::player,
                             [&pause] { pause.Resume(); });
  localized(resume.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::raceResume,
            {.size = 76, .color = colors::white, .bold = true});
  auto& retry = kit::button(card.object(), "Retry", anchors::top, {0, -480}, {800, 180}, colors::panelSoft,
                            [&pause] { pause.Retry(); });
  localized(retry.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::raceRetry, {.size = 76, .bold = true});
  auto& leave = kit::button(card.object(), "Menu", anchors::top, {0, -700}, {800, 180}, colors::panelSoft,
                            [&pause] { pause.AskLeave(); });
  localized(leave.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::raceLeave, {.size = 76, .bold = true});
  // The sound switch: every sound of the game at once, for the rest of the run.
  auto& sound = kit::button(card.object(), "Sound", anchors::top, {0, -920}, {800, 180}, colors::panelSoft,
                            [&pause] { pause.ToggleSound(); });
  localized(sound.object(), "Label", anchors::stretch, {60, 0}, {-120, 0}, UiText::settingsSound,
            {.size = 76, .bold = true});
  pause.soundOn = &picture(sound.object(), "On", anchors::left, {40, 0}, {120, 120}, res.picture("Icons/speaker-on"));
  pause.soundOff =
      &picture(sound.object(), "Off", anchors::left, {40, 0}, {120, 120}, res.picture("Icons/speaker-off"));
  pause.card = &card.object();

  // "Leave race" asks once: the result of this race would be lost.
  auto& confirm = image(shade.object(), "Confirm", anchors::center, {0, 0}, {1100, 760}, colors::panel, 60);
  localized(confirm.object(), "Question", anchors::top, {0, -70}, {940, 330}, UiText::raceLeaveConfirm,
            {.size = 80, .bold = true, .minSize = 52});
  auto& yes = kit::button(confirm.object(), "Yes", anchors::bottom, {-215, 80}, {400, 180}, colors::warning,
                          [&pause] { pause.Leave(); });
  localized(yes.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::commonYes,
            {.size = 76, .color = colors::white, .bold = true});
  auto& no = kit::button(confirm.object(), "No", anchors::bottom, {215, 80}, {400, 180}, colors::player,
                         [&pause] { pause.StayInRace(); });
  localized(no.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::commonNo,
            {.size = 76, .color = colors::white, .bold = true});
  confirm.object().setActive(false);
  pause.confirm = &confirm.object();
  shade.object().add<SoundCaller>();
  shade.object().setActive(false);

  auto& open = kit::button(
      canvas, "Pause", anchors::topLeft, {40, -40}, {160, 160}, colors::panel, [&pause] { pause.Open(); }, 80);
  picture(open.object(), "Icon", anchors::stretch, {0, 0}, {-56, -56}, res.picture("Icons/gear"));
  pause.panel = &shade.object();
  shade.object().setSiblingIndex(canvas.childCount() - 1);  // the open menu covers its own button too

  // On the desktop: Escape for the menu, 1 to 6 for the answers.
  auto& keys = canvas.add<RaceKeys>();
  keys.pause = &pause;
  keys.pauseButton = &open.object();
  keys.answers = b.wiring.comps.answerObjs;
}

}  // namespace

void buildRaceCanvas(RaceBuild& b) {
  engine::Resources& res = b.engine.resources();
  engine::Object& canvas = kit::canvas(b.scene, "Canvas", 0, kReference);
  b.wiring.comps.canvas = &canvas;
  buildSpeedLines(canvas, b);
  buildBanner(canvas, b);
  buildStandings(canvas, b);
  buildTimer(canvas, b);
  buildJokers(canvas, b, res);
  buildJokerCaptions(canvas, b);
  buildProgress(canvas, b, res);
  buildQuestionPanel(canvas, b, res);
  buildTimeUp(canvas, b);
  buildPause(canvas, b, res);
  canvas.setActive(false);
}

}  // namespace atlas
