#pragma once

#include <optional>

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
  /// For a scene that stands still: gathers what the camera sees, and tells whether the picture would come out as the
  /// kept one did.
  bool repeatsStill(const Camera& camera, const Target& target, Color background);
  /// After `repeatsStill`: the kept picture, or a new one, which is then kept. Leaves the target resolved.
  void drawStill(const Target& target, Color background);
  /// The scene has started to move again.
  void forgetStill() { still_.reset(); }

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
  void drawGathered(std::span<const Draw> draws, const Target& target, Color background);
  /// The kept picture is what the gathered draws would make on that target.
  bool stillFits(const Target& target) const;
  void shareView(SurfaceProgram& surface) const;
  const SurfaceProgram* useMaterials(const Draw& draw);
  void drawCopies(const Draw& first, const SurfaceProgram& surface);
  void drawFigure(const Draw& draw, const SurfaceProgram& surface);
  void submit(const Draw& draw, size_t copies);

  FrameStats& stats_;
  SurfacePrograms programs_;
  DrawList list_;
  View view_;
  std::span<const Draw> gathered_;
  uint64_t gatheredFingerprint_ = 0;
  std::optional<Still> still_;
  uint64_t stillFingerprint_ = 0;
};

}  // namespace dunmarra::gl
