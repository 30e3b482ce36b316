#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/workers.h"
#include "platform/math/rect.h"
#include "platform/render/flat/font.h"
#include "platform/render/gl/resources.h"

namespace dunmarra::gl {

struct AtlasEntry {
  GLuint texture = 0;
  Rect uv;
  /// In pixels; for a glyph, from the pen. Empty when there is nothing to draw.
  Rect box;
  uint64_t lastFrame = 0;
};

/// Sprites and glyphs, painted at the size that is asked for and packed into as many textures as they need.
class Atlas {
 public:
  /// Forgets everything once most of it is no longer shown. Entries hold until the next call.
  void beginFrame();

  const AtlasEntry& sprite(std::string_view name, glm::ivec2 size);
  /// Starts to paint it on the pool, unless it is held already, so that `sprite` will find it done.
  void expectSprite(std::string_view name, glm::ivec2 size);
  const AtlasEntry& glyph(char32_t character, Font font, float pixelSize, int phase);

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    DeviceTexture* page;
    glm::ivec2 cursor;
    int height;
  };

  struct SpriteSlot {
    std::optional<AtlasEntry> packed;
    std::optional<workers::Job<Image>> painting;
  };

  SpriteSlot& slotOf(std::string_view name, glm::ivec2 size);
  AtlasEntry pack(const Image& image, Vec2 offset);
  Shelf& shelfFor(glm::ivec2 size);
  DeviceTexture& addPage(glm::ivec2 size);
  const AtlasEntry& shown(AtlasEntry& entry);

  std::deque<DeviceTexture> pages_;
  std::vector<Shelf> shelves_;
  /// Where the next shelf goes.
  DeviceTexture* openPage_ = nullptr;
  int openPageTop_ = 0;
  std::map<std::string, std::map<std::pair<int, int>, SpriteSlot>, std::less<>> sprites_;
  std::unordered_map<uint64_t, AtlasEntry> glyphs_;
  uint64_t frame_ = 1;
  float pixelsHeld_ = 0;
  float pixelsShown_ = 0;
};

}  // namespace dunmarra::gl
