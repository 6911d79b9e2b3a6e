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
#include "game/presentation/SelfDestruct.h"
#include "game/presentation/SoundCaller.h"
#include "game/questions/Question.h"
#include "game/questions/QuestionFormatter.h"
#include "game/race/GameManager.h"
#include "game/race/RacePause.h"
#include "game/race/SpeedEffect.h"
#include "game/scenes/GameScreenParts.h"
#include "game/scenes/Motions.h"
#include "game/scenes/SceneKit.h"

namespace atlas {
namespace {

using namespace kit;

constexpr glm::vec2 kReference{1620.0f, 2880.0f};

// The tick and cross that go with the right and wrong colours.
void addResultMark(engine::Object& o, engine::Resources& res, float size, glm::vec2 offset) {
  picture(o, "Tick", anchors::right, offset, {size, size}, res.picture("Icons/check")).object().setActive(false);
  picture(o, "Cross", anchors::right, offset, {size, size}, res.picture("Icons/cross")).object().setActive(false);
  o.add<ResultMark>();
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
    auto& glow = image(shine.object(), "Shine" + std::to_string(i), anchors::top, {0, -10 - 235.0f * i}, {220, 220},
                       colors::trophy, 110);
    glow.raycastTarget = false;
    glow.color.a = 0.0f;
    glow.object().add<engine::Animator>(motions::shine());
  }
  for (int i = 0; i < 3; ++i) {
    GameManager* gm = &b.gm;
    auto& button = kit::button(
        column.object(), "Joker" + std::to_string(i), anchors::top, {0, -30 - 235.0f * i}, {180, 180}, colors::joker,
        [gm, i] { gm->UseJoker(i); }, 90);
    picture(button.object(), "Icon", anchors::stretch, {0, 0}, {-50, -50}, res.picture(icons[i]));
    auto& badge = image(button.object(), "Badge", anchors::topRight, {18, 18}, {80, 80}, colors::panel, 40);
    badge.raycastTarget = false;
    b.wiring.comps.jokerCounts.push_back(
        &label(badge.object(), "Count", anchors::stretch, {0, 0}, {0, 0}, "", {.size = 52, .bold = true}));
    b.wiring.comps.jokerButtons.push_back(&button);
  }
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
    addResultMark(mark.object(), res, 44, {-6, 0});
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
    // the visible face whose colour tells right from wrong.
    auto& frame = image(space.object(), "Answer" + std::to_string(i), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}},
                        {0, 0}, {1000, 300}, {1, 1, 1, 0});
    frame.raycastTarget = false;
    auto& box = *frame.object().rectTransform();
    auto& look = image(box.object(), "Box", anchors::stretch, {0, 0}, {0, 0}, colors::white, 44);
    look.shadowOffset = {0, -8};
    look.shadowOpacity = 0.25f;
    addResultMark(look.object(), res, 90, {-20, 0});
    label(box.object(), "Label", anchors::stretch, {0, 0}, {-120, -24}, "", {.size = 84, .bold = true, .minSize = 44});
    picture(box.object(), "Picture", anchors::stretch, {0, 0}, {-28, -28}, nullptr);
    auto& button = box.object().add<engine::Button>();
    button.targetGraphic = &look;
    GameManager* gm = &b.gm;
    button.onClick = [gm, i] { gm->Answer(i); };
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
  auto& card = image(shade.object(), "Card", anchors::center, {0, 0}, {1100, 1220}, colors::panel, 60);
  localized(card.object(), "Title", anchors::top, {0, -60}, {900, 150}, UiText::racePaused, {.size = 96, .bold = true});
  auto& pause = shade.object().add<RacePause>();
  pause.race = &b.gm;
  auto& resume = kit::button(card.object(), "Resume", anchors::top, {0, -260}, {800, 180}, colors::player,
                             [&pause] { pause.Resume(); });
  localized(resume.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::raceResume,
            {.size = 76, .color = colors::white, .bold = true});
  auto& retry = kit::button(card.object(), "Retry", anchors::top, {0, -480}, {800, 180}, colors::panelSoft,
                            [&pause] { pause.Retry(); });
  localized(retry.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::raceRetry, {.size = 76, .bold = true});
  auto& leave = kit::button(card.object(), "Menu", anchors::top, {0, -700}, {800, 180}, colors::panelSoft,
                            [&pause] { pause.Leave(); });
  localized(leave.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::raceLeave, {.size = 76, .bold = true});
  // The sound switch: every sound of the game at once, for the rest of the run.
  auto& sound = kit::button(card.object(), "Sound", anchors::top, {0, -920}, {800, 180}, colors::panelSoft,
                            [&pause] { pause.ToggleSound(); });
  localized(sound.object(), "Label", anchors::stretch, {60, 0}, {-120, 0}, UiText::settingsSound,
            {.size = 76, .bold = true});
  pause.soundOn = &picture(sound.object(), "On", anchors::left, {40, 0}, {120, 120}, res.picture("Icons/speaker-on"));
  pause.soundOff =
      &picture(sound.object(), "Off", anchors::left, {40, 0}, {120, 120}, res.picture("Icons/speaker-off"));
  shade.object().add<SoundCaller>();
  shade.object().setActive(false);

  auto& open = kit::button(
      canvas, "Pause", anchors::topLeft, {40, -40}, {160, 160}, colors::panel, [&pause] { pause.Open(); }, 80);
  picture(open.object(), "Icon", anchors::stretch, {0, 0}, {-56, -56}, res.picture("Icons/gear"));
  pause.panel = &shade.object();
  shade.object().setSiblingIndex(canvas.childCount() - 1);  // the open menu covers its own button too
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
  buildProgress(canvas, b, res);
  buildQuestionPanel(canvas, b, res);
  buildPause(canvas, b, res);
  canvas.setActive(false);
}

}  // namespace atlas
