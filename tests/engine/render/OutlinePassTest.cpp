/*
 * Checks the outline feature by running it inside a render pipeline and reading back the commands
 * it recorded. A Fixture sets up a camera and hands an OutlineRenderer to the world's pipeline,
 * then draw() renders that camera into a RecordingContext whose steps and commands the tests
 * inspect. Settings reach the material when the feature's pass is created, so they have to be
 * complete before the pipeline takes the feature. The log is shared state, which is why tests that
 * look for a message drain it first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RecordingContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShaderProperty.h"
#include "game/presentation/OutlinePass.h"
#include "game/presentation/OutlineRenderer.h"
#include "tests/support/TestWorld.h"

using atlas::OutlinePass;
using atlas::OutlineRenderer;
using engine::RenderCommand;
using Op = engine::RenderCommand::Op;

namespace {

// The pipeline owns the feature and the scene owns the camera; both pointers here only borrow, and
// are good for as long as world lives.
struct Fixture {
  testsupport::TestWorld world;
  engine::Camera* camera = nullptr;
  OutlineRenderer* outline = nullptr;

  explicit Fixture(OutlineRenderer::PassSettings settings) {
    world.scene("S", [&](engine::Scene& s) { camera = &s.create("Camera").add<engine::Camera>(); });
    auto f = std::make_unique<OutlineRenderer>();
    // Has to come before addFeature, which creates the pass and copies these values into the
    // material.
    f->passSettings = std::move(settings);
    // Taken before the move below, which leaves f empty.
    outline = f.get();
    world.engine.pipeline().addFeature(std::move(f));
  }

  engine::RecordingContext draw(int width, int height) {
    engine::RecordingContext ctx;
    engine::ImageDesc target;
    target.width = width;
    target.height = height;
    world.engine.pipeline().renderCamera(*camera, ctx, target);
    return ctx;
  }
};

// Each call makes a new material, so values set by one fixture never show up in another. Copies of
// the returned settings still share that one material.
OutlineRenderer::PassSettings settings(int downsample) {
  OutlineRenderer::PassSettings s;
  s.thickness = 2;
  s.depthCutoff = 0.05f;
  s.depthNormalCoeff = 1.5f;
  s.outlineColor = {0.1f, 0.2f, 0.3f, 1.0f};
  s.downsample = downsample;
  s.mat = std::make_shared<engine::Material>("Outline");
  return s;
}

// The first command of that kind, or null. The result points into cmds, so the vector must outlive
// it.
const RenderCommand* find(const std::vector<RenderCommand>& cmds, Op op) {
  for (const auto& c : cmds)
    if (c.op == op) return &c;
  return nullptr;
}

}  // namespace

TEST(OutlinePass, TemporaryImageIsTheTargetDividedByDownsampleWithoutDepth) {
  struct Case {
    int width, height, downsample, expectWidth, expectHeight;
  };
  // The division drops the remainder: 1000 / 3 gives 333. With a downsample of 1 the image is
  // still requested, at full size.
  const Case cases[] = {{1920, 1080, 2, 960, 540}, {1000, 1000, 3, 333, 333}, {540, 960, 1, 540, 960}};
  for (const Case& c : cases) {
    Fixture f(settings(c.downsample));
    // Copies the list out, since the context returned by draw() is gone at the end of this line.
    const auto cmds = f.draw(c.width, c.height).commands();
    const RenderCommand* get = find(cmds, Op::GetTemporary);
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->nameId, engine::ShaderProperty::id("_TemporaryBuffer"));
    EXPECT_EQ(get->desc.width, c.expectWidth) << c.width << "/" << c.downsample;
    EXPECT_EQ(get->desc.height, c.expectHeight);
    EXPECT_EQ(get->desc.depthBits, 0);
    EXPECT_EQ(get->filter, engine::FilterMode::Bilinear);
  }
}

TEST(OutlinePass, ZeroDownsampleIsTreatedAsOneWithALogLine) {
  engine::Log::drain();
  Fixture f(settings(0));
  const auto cmds = f.draw(800, 600).commands();
  const RenderCommand* get = find(cmds, Op::GetTemporary);
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get->desc.width, 800);
  EXPECT_EQ(get->desc.height, 600);
  EXPECT_TRUE(engine::Log::contains("downsample is 0"));
}

TEST(OutlinePass, RunsRightAfterTheOpaquesWhateverTheSettingsSay) {
  // One stage later than the expected one and one earlier, so the setting is seen to be overridden
  // in both directions.
  for (auto stage : {engine::RenderStage::AfterTransparents, engine::RenderStage::BeforeRendering}) {
    auto s = settings(1);
    s.renderPassEvent = stage;
    Fixture f(s);
    EXPECT_EQ(f.outline->pass()->renderPassEvent, engine::RenderStage::AfterOpaques);
    std::vector<std::string> order;
    const engine::RecordingContext ctx = f.draw(64, 64);
    // Executed buffers are listed by name, other steps by their kind, which puts both in one
    // sequence.
    for (const auto& step : ctx.steps()) order.push_back(step.what == "execute" ? step.buffer : step.what);
    const std::vector<std::string> expected = {"beginCamera",      "Camera Setup",   "drawOpaques", "Outline Pass",
                                               "drawTransparents", "Camera Cleanup", "endCamera"};
    EXPECT_EQ(order, expected);
  }
}

TEST(OutlinePass, DrawsThePictureOntoTheCameraTargetInsideItsProfilingScope) {
  const auto colour = engine::RenderTarget::cameraColor();
  const auto target = engine::RenderTarget::cameraTarget();
  const auto temp = engine::RenderTarget::temporary(engine::ShaderProperty::id("_TemporaryBuffer"));
  for (int downsample : {1, 2}) {
    Fixture f(settings(downsample));
    engine::RecordingContext ctx = f.draw(320, 240);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(ctx.errors().empty()) << ctx.errors().front();
    EXPECT_EQ(ctx.heldTemporaries(), 0u);
    // The camera asked for the scene's normals for this pass.
    EXPECT_TRUE(engine::has(ctx.steps().front().inputs, engine::PassInput::Normal));
    const engine::RecordingContext::Step* pass = nullptr;
    for (const auto& s : ctx.steps())
      if (s.buffer == "Outline Pass") pass = &s;
    ASSERT_NE(pass, nullptr);
    const auto& c = pass->commands;
    const engine::Material* outlines = f.outline->passSettings.mat.get();
    // Begin, blit, end makes 3; the small image adds a texture binding and a second blit, making
    // 5. This must be an ASSERT because the indices below rely on the count.
    ASSERT_EQ(c.size(), downsample == 1 ? 3u : 5u) << downsample;
    EXPECT_EQ(c.front().op, Op::BeginSample);
    EXPECT_EQ(c.front().name, "Outline Pass");
    EXPECT_EQ(c.back().op, Op::EndSample);
    if (downsample == 1) {
      // The outlined picture is drawn from the colour image straight onto the target; away from the
      // objects, farther than the outline's width, the device may copy it as it is.
      EXPECT_EQ(c[1].op, Op::Blit);
      EXPECT_EQ(c[1].source, colour);
      EXPECT_EQ(c[1].destination, target);
      EXPECT_EQ(c[1].material, outlines);
      EXPECT_EQ(c[1].nearObjects, 2);
      EXPECT_FLOAT_EQ(c[1].nearDepthJump, 0.05f);
      // The coefficient goes in as its reciprocal: 1 / 1.5 is about 0.667.
      EXPECT_FLOAT_EQ(c[1].nearNormalJump, 1.0f / 1.5f) << "from _DepthNormalCoeff";
      EXPECT_EQ(outlines->getInt("_Mask"), 0);
    } else {
      // The outlines alone into the small image; the full picture with them laid over onto the target.
      EXPECT_EQ(c[1].op, Op::Blit);
      EXPECT_EQ(c[1].source, colour);
      EXPECT_EQ(c[1].destination, temp);
      EXPECT_EQ(c[1].material, outlines);
      EXPECT_EQ(outlines->getInt("_Mask"), 1);
      EXPECT_EQ(c[2].op, Op::SetGlobalTexture);
      EXPECT_EQ(c[2].nameId, engine::ShaderProperty::id("_OutlineTexture"));
      EXPECT_EQ(c[2].source, temp);
      EXPECT_EQ(c[3].op, Op::Blit);
      EXPECT_EQ(c[3].source, colour);
      EXPECT_EQ(c[3].destination, target);
      EXPECT_EQ(c[3].material, &f.outline->pass()->compositeMaterial());
      EXPECT_EQ(c[1].nearObjects, -1);
    }
    // Every pooled buffer went back.
    EXPECT_EQ(f.world.engine.pipeline().commandBuffers().inUse(), 0u);
  }
}

TEST(OutlinePass, MaterialValuesAreSetOnlyWhenTheAddOnIsCreated) {
  Fixture f(settings(1));
  const engine::Material& m = *f.outline->passSettings.mat;
  EXPECT_EQ(m.getInt("_Scale"), 2);
  EXPECT_FLOAT_EQ(m.getFloat("_DepthThreshold"), 0.05f);
  EXPECT_FLOAT_EQ(m.getFloat("_DepthNormalCoeff"), 1.5f);
  EXPECT_EQ(m.getColor("_Color"), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  // Drawing leaves the material at 2; only recreating the feature carries the 7 over, into the
  // same material object that m refers to.
  f.outline->passSettings.thickness = 7;
  f.draw(64, 64);
  EXPECT_EQ(m.getInt("_Scale"), 2);
  f.world.engine.pipeline().recreateFeatures();
  EXPECT_EQ(m.getInt("_Scale"), 7);
}

TEST(OutlinePass, MissingMaterialIsLoggedAndDrawsNothing) {
  engine::Log::drain();
  auto s = settings(1);
  s.mat.reset();
  Fixture f(s);
  engine::RecordingContext ctx = f.draw(64, 64);
  // The pass must be absent altogether, not present with an empty buffer.
  for (const auto& step : ctx.steps()) EXPECT_NE(step.buffer, "Outline Pass");
  EXPECT_TRUE(ctx.errors().empty());
  EXPECT_TRUE(engine::Log::contains("no material"));
}

TEST(OutlinePass, CleanupWithoutACommandBufferIsAnArgumentError) {
  OutlinePass pass(settings(1));
  try {
    pass.onCameraCleanup(nullptr);
    // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "cmd");
  }
}
