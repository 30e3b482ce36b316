#include "platform/render/gl/flat_pass.h"

#include <cstddef>
#include <cstring>

namespace dunmarra::gl {
namespace {

constexpr Geometry::Attribute kAttributes[] = {
    {2, GL_FLOAT, offsetof(FlatVertex, pixel)},       {2, GL_FLOAT, offsetof(FlatVertex, uv)},
    {4, GL_FLOAT, offsetof(FlatVertex, color)},       {4, GL_FLOAT, offsetof(FlatVertex, shape)},
    {4, GL_FLOAT, offsetof(FlatVertex, borderColor)}, {4, GL_FLOAT, offsetof(FlatVertex, shadow)},
    {4, GL_FLOAT, offsetof(FlatVertex, shadowColor)}};

Program canvasProgram(const std::string& name) {
  return {"", {"canvas/inputs.glsl", "canvas/canvas.vert"}, {"canvas/inputs.glsl", "canvas/" + name + ".frag"}};
}

Rect between(Vec2 low, Vec2 high) {
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 farCorner(const Rect& rect) {
  return {rect.right(), rect.bottom()};
}

}  // namespace

// An opaque rectangle whose corners are the display's: a plain fill is the same all over but for its colours.
bool FlatPass::fillsDisplay(std::span<const FlatVertex> corners) const {
  const auto isCorner = [this](Vec2 pixel) {
    return (pixel.x == display_.x || pixel.x == display_.right()) &&
           (pixel.y == display_.y || pixel.y == display_.bottom());
  };
  return corners.size() == 4 && std::ranges::all_of(corners, [&](const FlatVertex& corner) {
           return corner.color.a >= 1 && isCorner(corner.pixel);
         });
}

FlatPass::FlatPass(FrameStats& stats)
    : stats_(stats),
      programs_{canvasProgram("plain"), canvasProgram("textured"), canvasProgram("box")},
      geometry_(kAttributes, sizeof(FlatVertex)) {}

void FlatPass::begin(Vec2 displaySize) {
  display_ = clip_ = between({0, 0}, displaySize);
  vertices_.clear();
  pieces_.clear();
  hiddenCount_ = 0;
  changing_ = {};
  coversAll_ = false;
  batchCount_ = 0;
}

void FlatPass::setClip(const Rect& clip) {
  clip_ = between(glm::round(clip.origin()), glm::round(farCorner(clip))).intersection(display_);
}

std::optional<size_t> FlatPass::add(FlatShader shader, GLuint texture, std::span<const FlatVertex> corners, bool live) {
  Vec2 low = corners.front().pixel;
  Vec2 high = low;
  for (const FlatVertex& corner : corners) {
    low = glm::min(low, corner.pixel);
    high = glm::max(high, corner.pixel);
  }
  const Rect bounds = between(glm::floor(low), glm::ceil(high)).intersection(display_);
  const Rect visible = bounds.intersection(clip_);
  if (visible.empty() || clip_.empty()) return std::nullopt;

  // Nothing under an opaque fill of the whole display shows, as the screens under one that covers them do not: what
  // they painted is dropped, so that it is neither drawn nor taken for a change, however it moves.
  if (shader == FlatShader::Plain && visible == display_ && fillsDisplay(corners)) {
    coversAll_ = true;
    hiddenCount_ += pieces_.size();
    pieces_.clear();
    vertices_.clear();
    changing_ = {};
    batchCount_ = 0;
  }

  // What lies wholly inside its clip can share a draw call with what has none.
  const State state{shader, texture, visible == bounds ? display_ : clip_};
  Batch& batch = batchFor(state, visible);
  batch.cover(visible);
  const auto first = static_cast<uint32_t>(vertices_.size());
  pieces_.push_back({state, visible, first, static_cast<uint32_t>(corners.size())});
  if (live) changing_ = changing_.united(visible);
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
    batch.indices.insert(batch.indices.end(), {first, first + i, first + i + 1});
  }
  return hiddenCount_ + pieces_.size() - 1;
}

void FlatPass::markLive(size_t piece) {
  changing_ = changing_.united(pieces_.at(piece - hiddenCount_).bounds);
}

FlatPass::Batch& FlatPass::batchFor(const State& state, const Rect& bounds) {
  // The earliest that will do leaves the most room for what is painted over this.
  Batch* earliest = nullptr;
  for (size_t i = batchCount_; i-- > 0;) {
    if (batches_[i].state == state) earliest = &batches_[i];
    if (batches_[i].overlaps(bounds)) break;
  }
  if (earliest) return *earliest;

  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.state = state;
  batch.indices.clear();
  batch.covered.clear();
  return batch;
}

bool FlatPass::Batch::overlaps(const Rect& bounds) const {
  return std::any_of(covered.rbegin(), covered.rend(),
                     [&bounds](const Rect& rect) { return !rect.intersection(bounds).empty(); });
}

// Neighbours, such as the glyphs of a line, become one rectangle, which keeps `overlaps` short.
void FlatPass::Batch::cover(const Rect& bounds) {
  constexpr float kGapPixels = 10;
  if (covered.empty() || covered.back().inset(-kGapPixels).intersection(bounds).empty()) {
    covered.push_back(bounds);
    return;
  }
  Rect& last = covered.back();
  last = between(glm::min(last.origin(), bounds.origin()), glm::max(farCorner(last), farCorner(bounds)));
}

bool FlatPass::samePiece(size_t index) const {
  const Piece& piece = pieces_[index];
  const Piece& drawn = drawnPieces_[index];
  return piece.state == drawn.state && piece.bounds == drawn.bounds && piece.vertexCount == drawn.vertexCount &&
         std::memcmp(&vertices_[piece.firstVertex], &drawnVertices_[drawn.firstVertex],
                     piece.vertexCount * sizeof(FlatVertex)) == 0;
}

std::optional<Rect> FlatPass::changed() const {
  // A new texture may have the name of one that has gone, with other pixels.
  const bool comparable = drawnDisplay_ == display_ && drawnTextures_ == DeviceTexture::madeCount() &&
                          drawnPieces_.size() == pieces_.size();
  if (!comparable) return std::nullopt;
  Rect area = changing_;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (!samePiece(i)) area = area.united(pieces_[i].bounds).united(drawnPieces_[i].bounds);
  }
  return area;
}

void FlatPass::finish(std::optional<Rect> area) {
  drawnPieces_ = pieces_;
  drawnVertices_ = vertices_;
  drawnDisplay_ = display_;
  drawnTextures_ = DeviceTexture::madeCount();
  const Rect painted = area ? area->intersection(display_) : display_;
  const std::span batches(batches_.data(), batchCount_);
  indices_.clear();
  for (const Batch& batch : batches) indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
  geometry_.fill(vertices_, indices_, GL_STREAM_DRAW);
  for (const Program& program : programs_) {
    if (program.use()) glUniform2f(program.uniform("uDisplaySize"), display_.width, display_.height);
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  size_t firstIndex = 0;
  for (const auto& [state, indices, covered] : batches) {
    // The pixels outside the area are those of the last picture already.
    const Rect clip = state.scissor.intersection(painted);
    const glm::ivec4 scissor(clip.x, display_.height - clip.bottom(), clip.size());
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    if (!clip.empty() && programs_[static_cast<size_t>(state.shader)].use()) {
      geometry_.draw(firstIndex, indices.size());
    }
    firstIndex += indices.size();
  }
  glDisable(GL_SCISSOR_TEST);
  stats_.drawCalls += static_cast<int>(batches.size());
  stats_.triangles += static_cast<int>(indices_.size() / 3);
}

}  // namespace dunmarra::gl
