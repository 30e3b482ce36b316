#pragma once

#include "platform/render/gl/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/renderer.h"

namespace dunmarra::gl {

/// Draws what a camera sees.
class ScenePass {
 public:
  explicit ScenePass(FrameStats& stats) : stats_(stats) {}

  /// Leaves the target resolved.
  void draw(const Camera& camera, const Target& target, Color background);

 private:
  /// What all the draw calls of one camera's picture share.
  struct View {
    uint64_t number = 0;
    Mat4 viewProjection{1};
    Vec3 eye{0};
    Vec3 toLight{0};
    LightColors colors;
  };

  void beginView(const Camera& camera, const Target& target);
  void shareView(SurfaceProgram& surface) const;
  const SurfaceProgram* useMaterials(const Draw& draw);
  void drawCopies(const Draw& first, const SurfaceProgram& surface);
  void drawFigure(const Draw& draw, const SurfaceProgram& surface);
  void submit(const Draw& draw, size_t copies);

  FrameStats& stats_;
  SurfacePrograms programs_;
  DrawList list_;
  View view_;
};

}  // namespace dunmarra::gl
