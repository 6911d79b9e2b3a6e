// The race's screens drawn in a real window at a phone's 540 x 960, checked by their pixels: the
// airport and the podium on ground under a horizon, their outlines and the menu globe's wherever they
// are, an answer's mark on its own disc, a spent joker, and the map question's words large enough to
// read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/CameraRenderer.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RendererFeature.h"
#include "engine/render/RenderingData.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/WindowBackend.h"
#include "game/content/DataManager.h"
#include "game/presentation/OutlinePass.h"
#include "game/presentation/OutlineRenderer.h"
#include "game/progress/PlayerData.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneKit.h"
#include "tests/window/WindowFixture.h"

using rendertest::Shot;
namespace colors = atlas::kit::colors;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The real game in a window, started straight into a race (or another scene); frames run without
// being drawn until a screenshot wants one.
struct RaceWindow {
  std::unique_ptr<engine::Backend> backend;
  std::unique_ptr<engine::Engine> engine;
  bool launched = false;

  explicit RaceWindow(const std::string& scene = "GameScreen") {
    engine::Log::setEchoLevel(engine::LogLevel::Error);
    engine::WindowOptions options;
    options.size = {540, 960};
    options.vsync = false;
    backend = engine::createWindowBackend(options);
    if (!backend) return;
    engine::EngineConfig config;
    config.assetRoot = ATLAS_SOURCE_DIR "/assets";
    config.screenSize = backend->screenSize();
    config.seed = 7;
    engine = std::make_unique<engine::Engine>(std::move(config));
    atlas::LaunchOptions launch;
    launch.scene = scene;
    if (scene == "GameScreen") launch.country = 4;
    launched = atlas::launch(*engine, launch);
    run(2);
  }
  bool ok() const { return engine && launched && atlas::GameManager::instance; }
  atlas::GameManager& gm() { return *atlas::GameManager::instance; }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine->step(kStep);
  }
  void seconds(float s) { run(static_cast<int>(s / kStep + 0.5f)); }
  bool untilLive() {
    for (int i = 0; i < 60 * 60 && atlas::GameManager::instance; ++i, run(1))
      if (gm().live()) return true;
    return false;
  }
  Shot shot(const std::string& name) {
    backend->pumpEvents(*engine);
    engine->step(kStep);
    return redraw(name);
  }
  // The frame drawn again as it stands.
  Shot redraw(const std::string& name) {
    backend->present(*engine);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::filesystem::path dir =
        std::filesystem::path(ATLAS_BINARY_DIR) / "render-shots" / (driver ? driver : "default");
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / ("race-" + name + ".png");
    std::string error;
    EXPECT_TRUE(backend->screenshot(*engine, file.string(), error)) << error;
    return Shot::load(file);
  }
};

struct Rect {
  glm::ivec2 lo, hi;
  glm::vec2 centre() const { return glm::vec2(lo + hi) * 0.5f; }
};
// Where a widget is on the screen, in pixels from the bottom-left corner.
Rect onScreen(const engine::Object& o) {
  glm::vec2 c[4];
  o.rectTransform()->worldCorners(c);
  const float scale = o.rectTransform()->canvas()->scaleFactor();
  return {glm::ivec2(glm::min(c[0], c[2]) * scale), glm::ivec2(glm::max(c[0], c[2]) * scale)};
}

bool near(glm::vec4 a, glm::vec4 b, float tolerance = 0.06f) {
  return glm::all(glm::lessThanEqual(glm::abs(glm::vec3(a - b)), glm::vec3(tolerance)));
}

// The outline material run over the whole picture, where the outline pass runs it only where the
// objects may show edges and copies the picture elsewhere.
class OutlineEverywhere : public engine::RendererFeature, public engine::RenderPass {
 public:
  explicit OutlineEverywhere(const engine::Material& material) : material_(material) {}
  void create() override {}
  void addRenderPasses(engine::CameraRenderer& renderer, const engine::RenderingData&) override {
    renderer.enqueuePass(*this);
  }
  void onCameraSetup(engine::CommandBuffer&, const engine::RenderingData&) override {
    configureInput(engine::PassInput::Normal);
  }
  void execute(engine::RenderContext& context, const engine::RenderingData& data) override {
    engine::CommandBuffer cmd;
    cmd.blit(data.cameraColorTarget, data.cameraTarget, &material_);
    context.execute(cmd);
  }
  void onCameraCleanup(engine::CommandBuffer*) override {}

 private:
  const engine::Material& material_;
};

// Pixels whose colour differs between two pictures of the same size.
int differingPixels(const Shot& a, const Shot& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
    if (!std::equal(a.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                    a.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3),
                    b.rgba.begin() + static_cast<std::ptrdiff_t>(i)))
      ++n;
  return n;
}

// The frame drawn with the outline pass, which runs its material only where the objects may show
// edges, and again with the material run over the whole picture: they must be the same.
void expectOutlinesAllFound(RaceWindow& w, const std::string& name) {
  auto* outline = w.engine->pipeline().findFeature<atlas::OutlineRenderer>();
  ASSERT_TRUE(outline && outline->pass() && outline->pass()->material());
  OutlineEverywhere* everywhere = w.engine->pipeline().findFeature<OutlineEverywhere>();
  if (!everywhere) everywhere = &w.engine->pipeline().addFeature<OutlineEverywhere>(*outline->pass()->material());
  everywhere->isActive = false;
  outline->isActive = true;
  const Shot tiles = w.shot(name);
  outline->isActive = false;
  everywhere->isActive = true;
  const Shot whole = w.redraw(name + "-everywhere");
  everywhere->isActive = false;
  outline->isActive = true;
  ASSERT_EQ(tiles.rgba.size(), whole.rgba.size());
  const glm::vec4 ink = outline->passSettings.outlineColor;
  EXPECT_GT(whole.count({0, 0}, {whole.width, whole.height}, ink, 0.02f), 2000) << name << " has outlines";
  EXPECT_EQ(differingPixels(tiles, whole), 0) << name;
}

}  // namespace

TEST(RaceScreens, TheAirportAndThePodiumStandOnGroundUnderAHorizon) {
  RaceWindow w;
  ASSERT_TRUE(w.ok());
  w.seconds(2.0f);  // the intro at the airport
  const Shot intro = w.shot("airport");
  ASSERT_EQ(intro.width, 540);
  // Sky above the hills, land below: no sky in the lower half, some in the top rows.
  EXPECT_EQ(intro.count({0, 0}, {540, 480}, colors::sky, 0.03f), 0) << "the runway stands on the ground";
  EXPECT_GT(intro.count({0, 900}, {540, 960}, colors::sky, 0.03f), 20000) << "and the sky is above";

  // Straight to the podium, first place.
  ASSERT_TRUE(w.untilLive());
  w.gm().currentPlacement = 1;
  w.gm().correctCount = 10;
  w.gm().Land();
  w.seconds(4.6f);
  const Shot podium = w.shot("podium");
  EXPECT_EQ(podium.count({0, 0}, {540, 300}, colors::sky, 0.03f), 0) << "the podium stands on the ground";
  EXPECT_GT(podium.count({0, 860}, {540, 960}, colors::sky, 0.03f), 20000);
  // The player's name plate in the player's colour, the score board white with its dark figures.
  const Rect plate = onScreen(*w.gm().podium.plates[0]->object().parent());
  EXPECT_TRUE(near(podium.at(plate.centre() + glm::vec2(-40, 0)), colors::player)) << "the player's plate";
  const Rect score = onScreen(*w.gm().podium.scoreBoard);
  EXPECT_GT(podium.count(score.lo, score.hi, colors::ink, 0.1f), 300) << "the score is written on its board";
}

// The outline pass leaves out the inside of the fields and runs only near the hills, the things
// standing on the land and the edges of the podium's square: the picture is the same as with the
// outline found everywhere.
TEST(RaceScreens, TheOutlinesOfTheLandAndWhatStandsOnItAreAllFound) {
  RaceWindow w;
  ASSERT_TRUE(w.ok());
  w.seconds(2.0f);
  expectOutlinesAllFound(w, "airport-outlines");
  ASSERT_TRUE(w.untilLive());
  w.gm().currentPlacement = 1;
  w.gm().correctCount = 10;
  w.gm().Land();
  w.seconds(4.6f);
  expectOutlinesAllFound(w, "podium-outlines");
}

// Inside the menu's turning globe the outline pass runs only round its edge: the globe's outline
// against the sky, and those of the clouds and the plane in front of it, are all there.
TEST(RaceScreens, TheMenuGlobesOutlineIsFoundAllRoundIt) {
  RaceWindow w("MainMenu");
  ASSERT_TRUE(w.launched && w.engine);
  for (int i = 0; i < 4; ++i) {
    w.seconds(1.5f);  // the globe turned on, the plane further round its orbit
    expectOutlinesAllFound(w, "menu-outlines-" + std::to_string(i));
  }
}

// A screen left alone is drawn again only where it changes (in the main menu the plane going round the
// globe, the clouds and the hand of the spin hint; the start screen's and the character screen's
// drifting scenery), also right after a frame where nothing changed and with wider outlines: every
// frame so drawn is the same to the byte as the frame drawn whole.
TEST(RaceScreens, AScreenLeftAloneDrawnOnlyWhereItChangesIsTheWholeFrame) {
  struct Case {
    const char* scene;
    int outline;  // pixels
  };
  for (const Case& c : {Case{"MainMenu", 2}, Case{"MainMenu", 3}, Case{"StartMenu", 2}, Case{"CharSelection", 2}}) {
    RaceWindow w(c.scene);
    ASSERT_TRUE(w.launched && w.engine) << c.scene;
    auto* outline = w.engine->pipeline().findFeature<atlas::OutlineRenderer>();
    ASSERT_TRUE(outline);
    outline->passSettings.thickness = c.outline;
    w.engine->pipeline().recreateFeatures();
    const auto& renderer = static_cast<const engine::SdlWindow&>(*w.backend).renderer();
    long fewest = 540L * 960L;
    w.seconds(1.0f);
    for (int i = 0; i < 3; ++i) {
      w.backend->drawCalmly(true);
      w.backend->present(*w.engine);  // whole, the first after a frame drawn otherwise
      for (int k = 0; k < 3; ++k) {
        w.seconds(0.3f);
        w.backend->present(*w.engine);  // in part
        fewest = std::min(fewest, renderer.pixelsDrawn());
        w.backend->present(*w.engine);  // nothing changed
        EXPECT_EQ(renderer.pixelsDrawn(), 0);
      }
      const std::string name = std::string(c.scene) + "-" + std::to_string(c.outline) + "-" + std::to_string(i);
      const Shot part = w.redraw(name + "-calm");
      w.backend->drawCalmly(false);
      const Shot whole = w.redraw(name + "-whole");
      ASSERT_EQ(part.rgba.size(), whole.rgba.size());
      EXPECT_EQ(differingPixels(part, whole), 0) << name;
    }
    EXPECT_GT(fewest, 0) << c.scene << " changes";
    EXPECT_LT(fewest, 540L * 960L / 2) << c.scene << " is drawn in part";
  }
}

TEST(RaceScreens, AMissShowsItsCrossOnALightDiscAndASpentJokerIsGrey) {
  RaceWindow w;
  ASSERT_TRUE(w.ok());
  atlas::PlayerData::instance->SetJoker(0, 0);
  w.gm().UpdateJokerCounts();
  ASSERT_TRUE(w.untilLive());
  auto& v = w.gm().comps.currentQuestion->questionValues;
  const int wrong = (v.correctAnswer + 1) % static_cast<int>(v.answers.size());
  w.gm().Answer(wrong);
  w.seconds(1.2f);
  const Shot s = w.shot("miss");
  const engine::Object& disc = *w.gm().comps.answerObjs[static_cast<size_t>(wrong)]->find("Mark");
  const Rect r = onScreen(disc);
  const int pixels = (r.hi.x - r.lo.x) * (r.hi.y - r.lo.y);
  ASSERT_GT(pixels, 300) << "a disc big enough to see";
  // Mostly white, with the deep red of the cross on it: not red on red.
  EXPECT_GT(s.count(r.lo, r.hi, colors::white, 0.08f), pixels / 4) << "the disc";
  EXPECT_GT(s.count(r.lo, r.hi, colors::wrongInk, 0.15f), pixels / 20) << "the cross";

  const Rect spent = onScreen(*w.gm().comps.jokerButtons[0]->object().find("Face"));
  const Rect usable = onScreen(*w.gm().comps.jokerButtons[1]->object().find("Face"));
  const glm::vec2 rim(-(spent.hi.x - spent.lo.x) * 0.5f - 2.0f, 0);  // just left of the white face, on the rim
  // The rims: grey for the spent joker, purple for the other (the answers are locked: both dimmed alike).
  const glm::vec4 spentRim = s.at(spent.centre() + rim), usableRim = s.at(usable.centre() + rim);
  EXPECT_LT(std::abs(spentRim.r - spentRim.b), 0.12f) << "grey";
  EXPECT_GT(usableRim.b - usableRim.g, 0.25f) << "purple";
}

TEST(RaceScreens, TheMapQuestionsWordsAreLargeEnoughToReadOnAPhone) {
  RaceWindow w;
  ASSERT_TRUE(w.ok());
  ASSERT_TRUE(w.untilLive());
  auto& gm = w.gm();
  // The neighbour map's column, asked now.
  const int column = 5;
  for (size_t q = 0; q < gm.questionDone.size(); ++q) gm.questionDone[q] = static_cast<int>(q) != column;
  gm.ChooseQuestion();
  ASSERT_EQ(gm.currentQuestion, column);
  w.seconds(0.2f);
  const Shot s = w.shot("map-question");
  // The question is written in the picture's left part, in the game's navy: its lines of letters.
  const Rect box = onScreen(*gm.comps.queryObjs[1]);
  const glm::vec4 navy(0.114f, 0.208f, 0.341f, 1.0f);
  const int left = box.lo.x, right = box.lo.x + (box.hi.x - box.lo.x) * 45 / 100;
  int tallest = 0, run = 0, lines = 0;
  for (int y = box.lo.y; y < box.hi.y; ++y) {
    const bool ink = s.count({left, y}, {right, y + 1}, navy, 0.12f) > 0;
    if (ink && run == 0) ++lines;
    run = ink ? run + 1 : 0;
    tallest = std::max(tallest, run);
  }
  EXPECT_GE(lines, 2) << "the question is there, over a few lines";
  // A line of 18 pixels or more from the top of its capitals to the bottom of its descenders reads on
  // a phone; the old picture's 10 pixels did not.
  EXPECT_GE(tallest, 18);
}
