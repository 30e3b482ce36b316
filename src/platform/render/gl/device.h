#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/render/gl/atlas.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/scene_pass.h"

namespace dunmarra::gl {

/// All that the renderer keeps in its context.
struct Device {
  /// The picture that a stage's camera keeps from frame to frame at that size.
  StagePicture& stagePicture(const Camera& camera, glm::ivec2 size);
  /// The flat pass's piece of that number shows the picture, which is drawn once the widgets are all painted.
  void showStage(const Camera& camera, StagePicture& picture, size_t piece);
  /// Draws the pictures of the stages that show, now that the widgets are painted, each only as it comes out
  /// otherwise.
  void drawStages();
  /// Frees the stage pictures that this frame did not use.
  void endFrame();

  FrameStats stats;
  ScenePass scene{stats};
  FlatPass flat{stats};
  Atlas atlas;
  std::optional<Target> screen;

 private:
  struct ShownStage {
    const Camera* camera;
    StagePicture* picture;
    size_t piece;
  };

  std::map<std::tuple<const Camera*, int, int>, StagePicture> stages_;
  std::vector<ShownStage> shownStages_;
};

}  // namespace dunmarra::gl
