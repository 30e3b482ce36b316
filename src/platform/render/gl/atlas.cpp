/*
 * Paints sprites and glyphs when they are first asked for, packs them into rows on shared textures
 * and hands out where they lie. A picture that is handed out is counted towards the pixels shown
 * in this frame. At the start of the next frame that count decides whether the whole atlas is
 * dropped, since single pictures are never freed.
 */
#include "platform/render/gl/atlas.h"

#include "platform/render/flat/sprites.h"

namespace dunmarra::gl {
namespace {

constexpr int kPageSide = 1024;
// Clear pixels round each picture, so that filtering never reaches its neighbours.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
// 24 MB.
constexpr float kPixelsWorthKeeping = 6.0F * kPageSide * kPageSide;
constexpr float kMostHeldPerShown = 4;

// Copies row by row, at four bytes a pixel: a picture of 30 by 20 becomes one of 32 by 22.
Image withMargin(const Image& image) {
  Image padded(image.width + 2 * kMargin, image.height + 2 * kMargin);
  for (ptrdiff_t y = 0; y < image.height; ++y) {
    std::copy_n(image.rgba.begin() + 4 * y * image.width, 4 * image.width,
                padded.rgba.begin() + 4 * ((y + kMargin) * padded.width + kMargin));
  }
  return padded;
}

}  // namespace

// Must run before the frame's first lookup, as it may free the textures and entries handed out
// before. With 2 million pixels shown in the last frame, the limit is 8 million held; with 1
// million, the fixed minimum of about 6.3 million applies.
void Atlas::beginFrame() {
  if (pixelsHeld_ > std::max(kPixelsWorthKeeping, pixelsShown_ * kMostHeldPerShown)) *this = {};
  pixelsShown_ = 0;
  ++frame_;
}

// Makes an empty slot if there is none. The reference stays good while others are added, because a
// map does not move its elements.
Atlas::SpriteSlot& Atlas::slotOf(std::string_view name, glm::ivec2 size) {
  auto sizes = sprites_.find(name);
  if (sizes == sprites_.end()) sizes = sprites_.try_emplace(std::string(name)).first;
  return sizes->second[{size.x, size.y}];
}

const AtlasEntry& Atlas::sprite(std::string_view name, glm::ivec2 size) {
  SpriteSlot& slot = slotOf(name, size);
  if (!slot.packed) {
    // Takes the pool's picture if `expectSprite` ordered one, and otherwise paints here and now.
    slot.packed = pack(slot.painting ? slot.painting->result() : sprites::paint(name, size.x, size.y), {0, 0});
    slot.painting.reset();
  }
  return shown(*slot.packed);
}

void Atlas::expectSprite(std::string_view name, glm::ivec2 size) {
  SpriteSlot& slot = slotOf(name, size);
  if (slot.packed) {
    // What is about to show is as much worth keeping as what shows.
    shown(*slot.packed);
  } else if (!slot.painting && sprites::exists(name)) {
    slot.painting.emplace(sprites::painting(name, size.x, size.y));
  }
}

const AtlasEntry& Atlas::glyph(char32_t character, Font font, float pixelSize, int phase) {
  // Sizes are told apart by quarter pixels: 12.3 gives 49, as 12.25 does, so the two share one
  // glyph. In the key, the phase takes the lowest four bits, the font starts at bit 4, the
  // character at bit 8, the Japanese flag is bit 32 and the size starts at bit 40.
  const auto quarters = static_cast<uint64_t>(std::lround(pixelSize * 4));
  const uint64_t letter = uint64_t{fonts::japaneseForms()} << 24 | character;
  const uint64_t key = quarters << 40 | letter << 8 | static_cast<int>(font) << 4 | phase;
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    const fonts::Glyph glyph = fonts::paintGlyph(character, font, pixelSize, phase);
    entry->second = pack(glyph.image, {glyph.left, glyph.top});
  }
  return shown(entry->second);
}

// Counts a picture once a frame, however often it is drawn. New entries have frame 0 and the count
// starts at 1, so their first showing counts.
const AtlasEntry& Atlas::shown(AtlasEntry& entry) {
  if (entry.lastFrame != frame_) pixelsShown_ += entry.box.width * entry.box.height;
  entry.lastFrame = frame_;
  return entry;
}

AtlasEntry Atlas::pack(const Image& image, Vec2 offset) {
  // Takes no room on a page. The empty entry is still kept, so the picture is not painted again.
  if (image.rgba.empty()) return {};
  const Image padded = withMargin(image);
  const glm::ivec2 room(padded.width, padded.height);
  // The margin counts here: a picture 511 high needs 513, more than half a page, and gets a
  // texture of exactly its own size.
  const bool large = room.x > kPageSide || room.y > kPageSide / 2;

  Shelf ownPage{};
  if (large) ownPage.page = &addPage(room);
  Shelf& shelf = large ? ownPage : shelfFor(room);
  shelf.page->write(padded, shelf.cursor);

  const Vec2 pageSize = large ? room : glm::ivec2(kPageSide);
  const Vec2 size(image.width, image.height);
  // Skips the margin, so that the entry covers the picture alone. One of 30 by 30 at cursor (64,
  // 0) starts at pixel (65, 1), and the cursor moves on to 96.
  const Vec2 corner = Vec2(shelf.cursor + kMargin) / pageSize;
  shelf.cursor.x += room.x;
  return {.texture = shelf.page->name,
          .uv = {corner.x, corner.y, size.x / pageSize.x, size.y / pageSize.y},
          .box = {offset.x, offset.y, size.x, size.y}};
}

// A height of 21 is rounded up to 24 and may go on a shelf from 24 to 36 high, which limits the
// wasted space. The reference holds only until the next shelf is added.
Atlas::Shelf& Atlas::shelfFor(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (snug && shelf.cursor.x + size.x <= kPageSide) return shelf;
  }
  // Older pages get no new shelves after this, but the shelves they have are still filled.
  if (!openPage_ || openPageTop_ + height > kPageSide) {
    openPage_ = &addPage(glm::ivec2(kPageSide));
    openPageTop_ = 0;
  }
  shelves_.push_back({openPage_, {0, openPageTop_}, height});
  openPageTop_ += height;
  return shelves_.back();
}

// Shelves point at their pages, which a deque leaves in place as it grows. The whole page counts
// as held, however little of it is filled.
DeviceTexture& Atlas::addPage(glm::ivec2 size) {
  pixelsHeld_ += static_cast<float>(size.x * size.y);
  return pages_.emplace_back(size, TextureOptions{.mipmaps = false});
}

}  // namespace dunmarra::gl
