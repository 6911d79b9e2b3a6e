#pragma once

namespace engine {

// Placeholder until the render work lands: the pipeline with its stages and added passes.
class RenderPipeline {};

}  // namespace engine
