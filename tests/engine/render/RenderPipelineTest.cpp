/*
 * Checks the order of a camera's render by letting small passes write their names into a list,
 * then the bookkeeping of command buffers and temporary images. The feature builds its passes in
 * create() and queues them in addRenderPasses; the pipeline sets up all of them, runs them by
 * stage around the object draws, and cleans up all of them. The list belongs to the test, and
 * feature and passes hold references to it, so one list shows the order across passes.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RecordingContext.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderingData.h"
#include "tests/support/TestWorld.h"

namespace {

// A pass that notes its calls in a shared list.
class NotingPass : public engine::RenderPass {
 public:
  NotingPass(std::string name, engine::RenderStage stage, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {
    renderPassEvent = stage;
  }
  void onCameraSetup(engine::CommandBuffer&, const engine::RenderingData& data) override {
    // The width is noted to show that the target's description has already reached the pass at
    // set-up.
    log_.push_back(name_ + ".setup " + std::to_string(data.cameraTargetDescriptor.width));
  }
  void execute(engine::RenderContext&, const engine::RenderingData&) override { log_.push_back(name_); }
  void onCameraCleanup(engine::CommandBuffer*) override { log_.push_back(name_ + ".cleanup"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class Feature : public engine::RendererFeature {
 public:
  explicit Feature(std::vector<std::string>& log) : log_(log) {}
  void create() override {
    ++created;
    // create() runs again on recreateFeatures, and without this the passes would double. It also
    // destroys the old passes, so references queued earlier are dead from here on.
    passes.clear();
    // The queue order differs from the stage order on purpose, and two passes share a stage with
    // another between them, so the three ordering rules can be told apart.
    passes.push_back(std::make_unique<NotingPass>("late", engine::RenderStage::AfterRendering, log_));
    passes.push_back(std::make_unique<NotingPass>("glass", engine::RenderStage::BeforeTransparents, log_));
    passes.push_back(std::make_unique<NotingPass>("early", engine::RenderStage::BeforeOpaques, log_));
    passes.push_back(std::make_unique<NotingPass>("glass2", engine::RenderStage::BeforeTransparents, log_));
  }
  void addRenderPasses(engine::CameraRenderer& r, const engine::RenderingData&) override {
    // The queue gets a reference while the feature keeps ownership, so the passes have to live
    // until the camera is done.
    for (auto& p : passes) r.enqueuePass(*p);
  }
  int created = 0;
  std::vector<std::unique_ptr<NotingPass>> passes;

 private:
  std::vector<std::string>& log_;
};

}  // namespace

TEST(RenderPipeline, PassesRunAtTheirStagesAroundTheObjectDraws) {
  testsupport::TestWorld w;
  engine::Camera* cam = nullptr;
  w.scene("S", [&](engine::Scene& s) { cam = &s.create("Camera").add<engine::Camera>(); });
  std::vector<std::string> log;
  auto& feature = w.engine.pipeline().addFeature<Feature>(log);
  EXPECT_EQ(feature.created, 1);

  engine::RecordingContext ctx;
  engine::ImageDesc target;
  target.width = 320;
  w.engine.pipeline().renderCamera(*cam, ctx, target);
  // Set-up and clean-up in queue order; the stages in pipeline order, queue order within a stage.
  const std::vector<std::string> expected = {"late.setup 320", "glass.setup 320", "early.setup 320", "glass2.setup 320",
                                             "early",          "glass",           "glass2",          "late",
                                             "late.cleanup",   "glass.cleanup",   "early.cleanup",   "glass2.cleanup"};
  EXPECT_EQ(log, expected);
  std::vector<std::string> steps;
  for (const auto& s : ctx.steps()) steps.push_back(s.what);
  // The noting passes send nothing to the context; the two "execute" steps are the camera's own
  // set-up and clean-up buffers.
  EXPECT_EQ(steps, (std::vector<std::string>{"beginCamera", "execute", "drawOpaques", "drawTransparents", "execute",
                                             "endCamera"}));
  // The camera's matrices reach every shader.
  EXPECT_EQ(w.engine.pipeline().globals().get<glm::mat4>("_ViewMatrix"), cam->worldToCameraMatrix());
  EXPECT_EQ(w.engine.pipeline().globals().get<glm::mat4>("_ClipToView"), glm::inverse(cam->projectionMatrix()));

  log.clear();
  feature.isActive = false;
  w.engine.pipeline().renderCamera(*cam, ctx, target);
  // An inactive feature gets no set-up or clean-up calls either, yet recreateFeatures still
  // creates it anew.
  EXPECT_TRUE(log.empty());
  w.engine.pipeline().recreateFeatures();
  EXPECT_EQ(feature.created, 2);
}

TEST(CommandBufferPool, BuffersAreReusedAndComeBackEmpty) {
  engine::CommandBufferPool pool;
  engine::CommandBuffer& a = pool.get("A");
  // Puts a command in the buffer, so that finding it empty after reuse proves something.
  a.releaseTemporary(3);
  EXPECT_EQ(pool.inUse(), 1u);
  pool.release(a);
  pool.release(a);  // a second release changes nothing
  EXPECT_EQ(pool.inUse(), 0u);
  engine::CommandBuffer& b = pool.get("B");
  EXPECT_EQ(&b, &a);
  EXPECT_EQ(b.name(), "B");
  EXPECT_TRUE(b.commands().empty());
  // Taken while b is still out. Had the double release put the buffer back twice, c would be the
  // same object as b.
  engine::CommandBuffer& c = pool.get("C");
  EXPECT_NE(&c, &b);
  EXPECT_EQ(pool.inUse(), 2u);
}

TEST(RecordingContext, NotesTemporaryImagesHeldTooLongOrReleasedTwice) {
  engine::RecordingContext ctx;
  engine::CommandBuffer cmd("x");
  cmd.getTemporary(1, {}, engine::FilterMode::Point);
  cmd.blit(engine::RenderTarget::cameraColor(), engine::RenderTarget::cameraColor());
  cmd.releaseTemporary(2);
  ctx.execute(cmd);
  ctx.endCamera({});
  // One error for each misuse: image 1 is still held when the camera ends, the colour image is
  // blitted onto itself, and image 2 is released without having been taken.
  EXPECT_EQ(ctx.errors().size(), 3u);
}
