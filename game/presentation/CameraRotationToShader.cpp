/*
 * Hands the camera's matrices to the shaders as pipeline globals, once per frame. The camera is
 * looked up at creation; without one, an error is logged then and the frame updates do nothing.
 */
#include "game/presentation/CameraRotationToShader.h"

#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShaderProperty.h"

namespace atlas {

void CameraRotationToShader::created() {
  cam = object().get<engine::Camera>();
  if (!cam) engine::Log::error("'{}' publishes a camera to the shaders but has no camera", object().path());
}

void CameraRotationToShader::lateUpdate() {
  if (!cam) return;
  static const int clipToView = engine::ShaderProperty::id("_ClipToView");
  static const int viewMatrix = engine::ShaderProperty::id("_ViewMatrix");
  engine::RenderPipeline& pipeline = engine().pipeline();
  // The inverse is taken of the device's form of the projection, not the camera's own matrix, so
  // that it undoes the conversion for the current device as well.
  const glm::mat4 projection = engine::Camera::deviceProjection(cam->projectionMatrix(), true, pipeline.device);
  pipeline.globals().set(clipToView, glm::inverse(projection));
  view = cam->worldToCameraMatrix();
  pipeline.globals().set(viewMatrix, view);
}

}  // namespace atlas
