#pragma once

#include <optional>

#include "platform/render/gl/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/renderer.h"

namespace dunmarra::gl {

/// A stage's picture, kept from one frame to the next, and what it showed.
struct StagePicture {
  explicit StagePicture(glm::ivec2 size) : target(size) {}

  Target target;
  bool drawn = false;
  uint64_t fingerprint = 0;
  /// Where the box round each bone's share of each figure had its corners, in the picture's pixels.
  std::vector<Vec2> corners;
  bool used = false;
};

/// Draws what a camera sees.
class ScenePass {
 public:
  explicit ScenePass(FrameStats& stats) : stats_(stats) {}

  /// Leaves the target resolved.
  void draw(const Camera& camera, const Target& target, Color background);
  /// For a scene that stands still, or changes so slowly that a picture of it may stand for `youngerThan` seconds:
  /// gathers what the camera sees, and tells whether the kept picture will do.
  bool repeatsStill(const Camera& camera, const Target& target, Color background, double youngerThan = 0);
  /// After `repeatsStill`: the kept picture, in `area` or everywhere, or a new one, which is then kept. Leaves the
  /// target resolved.
  void drawStill(const Target& target, Color background, std::optional<Rect> area = std::nullopt);
  /// The scene has started to move again.
  void forgetStill() { still_.reset(); }
  /// A stage's view into its picture, unless the last one would come out the same to the eye: while nothing has
  /// changed but the figures' poses, and those by under half a pixel, and nothing moves with the time alone. True
  /// if it was drawn; it is left resolved either way.
  bool drawStage(const Camera& camera, StagePicture& picture, Color background);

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
  void shareView(SurfaceProgram& surface) const;
  SurfaceProgram& programFor(const Draw& draw, size_t textureCount);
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
  std::vector<Vec2> gatheredOutline_;
  std::optional<Still> still_;
  uint64_t stillFingerprint_ = 0;
  std::vector<Vec2> stillOutline_;
  double stillSeconds_ = 0;
  bool stillFits_ = false;
};

}  // namespace dunmarra::gl
