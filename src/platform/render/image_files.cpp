#include <memory>
#include <sstream>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "platform/base/catalog.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/render/image.h"

namespace dunmarra {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream streamOf(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes the surface over.
std::optional<Image> toImage(SDL_Surface* loaded) {
  const Surface source(loaded, SDL_FreeSurface);
  if (!source) return std::nullopt;
  const Surface converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!converted) return std::nullopt;
  Image image(converted->w, converted->h);
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
  return image;
}

uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = at; i < at + length && i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// The sides are read from the header, so that a small file can't make the decoder allocate gigabytes.
uint32_t longestPngSide(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return UINT32_MAX;
  return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

uint32_t longestJpegSide(std::string_view bytes) {
  for (size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
    const uint32_t marker = bigEndian(bytes, at + 1, 1);
    // These have no length. The decoder would search on from them, and could find another frame than we do.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) break;
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
  }
  return UINT32_MAX;
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

// The rasteriser keeps a drawing's proportions, so the drawing itself is told to stretch.
Image rasterise(pugi::xml_document& drawing, int width, int height) {
  pugi::xml_node root = drawing.document_element();
  if (!root.attribute("viewBox")) {
    setAttribute(root, "viewBox",
                 fmt::format("0 0 {} {}", root.attribute("width").as_float(), root.attribute("height").as_float()));
  }
  setAttribute(root, "width", std::to_string(width));
  setAttribute(root, "height", std::to_string(height));
  setAttribute(root, "preserveAspectRatio", "none");
  std::ostringstream text;
  root.print(text, "", pugi::format_raw);

  const std::string svg = text.str();
  std::optional<Image> image = toImage(IMG_LoadSizedSVG_RW(streamOf(svg).get(), width, height));
  if (!image) return {width, height};
  return image->width == width && image->height == height ? std::move(*image) : image->crop(0, 0, width, height);
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes, int maxSide) {
  const auto limit = static_cast<uint32_t>(maxSide);
  if (bytes.starts_with("\x89PNG") && longestPngSide(bytes) <= limit) {
    return toImage(IMG_LoadPNG_RW(streamOf(bytes).get()));
  }
  if (bytes.starts_with("\xFF\xD8") && longestJpegSide(bytes) <= limit) {
    return toImage(IMG_LoadJPG_RW(streamOf(bytes).get()));
  }
  return std::nullopt;
}

Image Image::fromSvg(std::string_view svg, int width, int height) {
  pugi::xml_document drawing;
  if (drawing.load_buffer(svg.data(), svg.size())) return rasterise(drawing, width, height);
  reportMissingAsset("well-formed drawing", svg.substr(0, 80));
  return {width, height};
}

Image Image::fromSvgAsset(std::string_view name, int width, int height) {
  pugi::xml_document drawing;
  if (drawing.load_file(paths::asset(name).c_str())) return rasterise(drawing, width, height);
  reportMissingAsset("drawing", name);
  return {width, height};
}

bool Image::savePng(const std::string& path) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
  log::error("Can't write {}: {}", path, SDL_GetError());
  return false;
}

}  // namespace dunmarra
