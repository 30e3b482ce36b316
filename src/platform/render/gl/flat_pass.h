#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/rect.h"
#include "platform/render/gl/program.h"
#include "platform/render/renderer.h"

namespace dunmarra::gl {

/// `assets/shaders/canvas/inputs.glsl` says what these hold.
struct FlatVertex {
  Vec2 pixel{0};
  Vec2 uv{0};
  Vec4 color{0};
  Vec4 shape{0};
  Vec4 borderColor{0};
  Vec4 shadow{0};
  Vec4 shadowColor{0};
};

enum class FlatShader { Plain, Textured, Box };

/// Gathers flat polygons into few draw calls. One may go before others that came earlier only where it does not
/// overlap them, so the picture is that of painting in order.
class FlatPass {
 public:
  explicit FlatPass(FrameStats& stats);

  void begin(Vec2 displaySize);
  void setClip(const Rect& clip);
  /// A fan about its first corner. A `live` one may look different though its corners are the same, as a texture that
  /// is drawn into does. Gives the piece's number in this picture, unless it lies wholly outside the clip.
  std::optional<size_t> add(FlatShader shader, GLuint texture, std::span<const FlatVertex> corners, bool live = false);
  /// False once an opaque fill of the whole display has been added over the piece of that number.
  bool shows(size_t piece) const { return piece >= hiddenCount_; }
  /// The piece of that number, which shows, looks different from before though its corners are the same.
  void markLive(size_t piece);
  /// Something opaque has been added over the whole display, so that nothing under the widgets shows.
  bool coversAll() const { return coversAll_; }
  /// Where what has been added since `begin` would come out other than what the last `finish` drew, in display
  /// pixels: empty where nothing would, and none where it cannot be told.
  std::optional<Rect> changed() const;
  /// Into the frame buffer that is bound, where it holds the last picture but for `area`; with no area, everywhere.
  void finish(std::optional<Rect> area);

 private:
  struct State {
    FlatShader shader = FlatShader::Plain;
    GLuint texture = 0;
    Rect scissor;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    bool overlaps(const Rect& bounds) const;
    void cover(const Rect& bounds);

    State state;
    std::vector<uint32_t> indices;
    std::vector<Rect> covered;
  };

  /// One call of `add`.
  struct Piece {
    State state;
    Rect bounds;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
  };

  Batch& batchFor(const State& state, const Rect& bounds);
  bool fillsDisplay(std::span<const FlatVertex> corners) const;
  bool samePiece(size_t index) const;

  FrameStats& stats_;
  std::array<Program, 3> programs_;
  Geometry geometry_;
  Rect display_;
  Rect clip_;
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indices_;
  /// Those past `batchCount_` are kept for their storage.
  std::vector<Batch> batches_;
  size_t batchCount_ = 0;
  std::vector<Piece> pieces_;
  /// Pieces added under an opaque fill of the whole display, and dropped since, since none of them would show.
  size_t hiddenCount_ = 0;
  Rect changing_;
  bool coversAll_ = false;
  /// As they were when the last picture was finished.
  std::vector<Piece> drawnPieces_;
  std::vector<FlatVertex> drawnVertices_;
  std::optional<Rect> drawnDisplay_;
  uint64_t drawnTextures_ = 0;
};

}  // namespace dunmarra::gl
