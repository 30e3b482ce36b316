/*
 * Finds the SVG files under the sprites folder once, on first use, and rasterises them on request.
 * The lookups share one catalog, which also keeps a drawing's natural size after it is first asked
 * for. Painting has two steps: the drawing's text is read first, and a function that holds that
 * text then makes the image.
 */
#include "platform/render/flat/sprites.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include <pugixml.hpp>

#include "platform/base/catalog.h"
#include "platform/base/paths.h"
#include "platform/storage/files.h"

namespace dunmarra::sprites {
namespace {

struct Sprite {
  /// Under `assets/`.
  std::string file;
  // Empty until `naturalSize` first needs it, so listing the files opens none of them.
  std::optional<Vec2> size;
};

Catalog<Sprite> listFiles() {
  Catalog<Sprite> all("sprite");
  const std::string assets = paths::asset("");
  std::error_code noFolder;
  // With the error code, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets + "sprites", noFolder)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == ".svg") all.add(path.stem(), {.file = path.string().substr(assets.size())});
  }
  return all;
}

Catalog<Sprite>& catalog() {
  static Catalog<Sprite> all = listFiles();
  return all;
}

// The view box wins over the width and height: "0 0 64 32" gives 64 by 32. Without one, the scan
// matches nothing and leaves those attributes, or 1 where they are missing too.
Vec2 readSize(const std::string& file) {
  pugi::xml_document drawing;
  drawing.load_file(paths::asset(file).c_str());
  const pugi::xml_node root = drawing.document_element();
  Vec2 size{root.attribute("width").as_float(1), root.attribute("height").as_float(1)};
  std::sscanf(root.attribute("viewBox").value(), "%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &size.x, &size.y);
  return size;
}

}  // namespace

bool exists(std::string_view name) {
  return catalog().contains(name);
}

Vec2 naturalSize(std::string_view name) {
  Sprite* sprite = catalog().find(name);
  if (!sprite) return Vec2(1);
  if (!sprite->size) sprite->size = readSize(sprite->file);
  return *sprite->size;
}

std::vector<std::string> names() {
  return catalog().names();
}

Image paint(std::string_view name, int width, int height) {
  return painting(name, width, height)();
}

// The returned function owns its text and sizes and does not touch the catalog, whose entries
// `naturalSize` may change.
Painting painting(std::string_view name, int width, int height) {
  const Sprite* sprite = catalog().find(name);
  std::optional<std::string> drawing = sprite ? files::read(paths::asset(sprite->file)) : std::nullopt;
  if (sprite && !drawing) reportMissingAsset("drawing", sprite->file);
  if (!drawing) return [width, height] { return Image(width, height); };
  return [drawing = std::move(*drawing), width, height] { return Image::fromSvg(drawing, width, height); };
}

}  // namespace dunmarra::sprites
