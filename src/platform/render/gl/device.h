#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "platform/render/gl/atlas.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/scene_pass.h"

namespace dunmarra::gl {

/// All that the renderer keeps in its context.
struct Device {
  /// The picture that a stage's camera keeps from frame to frame at that size.
  StagePicture& stagePicture(const Camera& camera, glm::ivec2 size);
  /// Frees the stage pictures that this frame did not use.
  void endFrame();

  FrameStats stats;
  ScenePass scene{stats};
  FlatPass flat{stats};
  Atlas atlas;
  std::optional<Target> screen;

 private:
  std::map<std::tuple<const Camera*, int, int>, StagePicture> stages_;
};

}  // namespace dunmarra::gl
