#pragma once

#include <list>
#include <optional>

#include "platform/render/gl/atlas.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/scene_pass.h"

namespace dunmarra::gl {

/// All that the renderer keeps in its context.
struct Device {
  /// A target for one stage's picture in this frame.
  const Target& stageTarget(glm::ivec2 size);
  /// Frees the stage targets that this frame did not use.
  void endFrame();

  FrameStats stats;
  ScenePass scene{stats};
  FlatPass flat{stats};
  Atlas atlas;
  std::optional<Target> screen;

 private:
  std::list<Target> usedTargets_;
  std::list<Target> spareTargets_;
};

}  // namespace dunmarra::gl
