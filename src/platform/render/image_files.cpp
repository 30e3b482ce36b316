/*
 * Turns PNG, JPEG and SVG bytes into pictures, and writes pictures out as PNG. Decoding picks its
 * reader by the leading bytes and checks a PNG's declared sides before any pixels are unpacked. A
 * drawing is parsed, rewritten to the wanted size and only then rasterised. What SDL loads passes
 * through one conversion to tightly packed RGBA.
 */
#include <memory>
#include <sstream>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "platform/base/catalog.h"
#include "platform/base/log.h"
#include "platform/render/image.h"
#include "platform/render/jpeg_file.h"

namespace dunmarra {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads `bytes` in place, so they must outlive it.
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
  // The surface's rows may end in padding, which `pitch` counts; the picture's rows are exactly
  // width * 4 bytes.
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
  return image;
}

// Stops at the end of `bytes`. The cast keeps a byte above 0x7F from being sign-extended over the
// others: 00 00 01 80 gives 384.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = at; i < at + length && i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// The sides are read from the header, so that a small file can't make the decoder allocate gigabytes.
uint32_t longestPngSide(std::string_view bytes) {
  // Eight bytes of signature and four of chunk length come before "IHDR"; the width is at 16 and
  // the height at 20. Anything else counts as endlessly large, so that decode() refuses it.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return UINT32_MAX;
  return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

// The rasteriser keeps a drawing's proportions, so the drawing itself is told to stretch.
Image rasterise(pugi::xml_document& drawing, int width, int height) {
  pugi::xml_node root = drawing.document_element();
  // Has to come before the new width and height are set: the old ones are the only record of the
  // drawing's own extent. A drawing of 20 by 10 gets "0 0 20 10".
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
  // The loader leaves its stream open; the temporary closes it at the end of the statement, once
  // the surface is made.
  std::optional<Image> image = toImage(IMG_LoadSizedSVG_RW(streamOf(svg).get(), width, height));
  if (!image) return {width, height};
  return image->width == width && image->height == height ? std::move(*image) : image->crop(0, 0, width, height);
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes, int maxSide, std::string* refusal) {
  std::string why;
  std::optional<Image> image;
  if (bytes.starts_with("\xFF\xD8")) {
    image = decodeJpeg(bytes, maxSide, why);
  } else if (!bytes.starts_with("\x89PNG")) {
    why = "neither a PNG nor a JPEG";
  } else if (longestPngSide(bytes) > static_cast<uint32_t>(maxSide)) {
    why = fmt::format("larger than {} a side", maxSide);
  } else {
    image = toImage(IMG_LoadPNG_RW(streamOf(bytes).get()));
    if (!image) why = "a damaged PNG";
  }
  if (!image && refusal) *refusal = std::move(why);
  return image;
}

// The result has the size asked for even when the drawing can't be parsed or rasterised; it is
// then blank.
Image Image::fromSvg(std::string_view svg, int width, int height) {
  pugi::xml_document drawing;
  if (drawing.load_buffer(svg.data(), svg.size())) return rasterise(drawing, width, height);
  reportMissingAsset("well-formed drawing", svg.substr(0, 80));
  return {width, height};
}

bool Image::savePng(const std::string& path) const {
  // The surface borrows the picture's bytes, and freeing it leaves them alone. The cast is there
  // because SDL takes a non-const pointer.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
  log::error("Can't write {}: {}", path, SDL_GetError());
  return false;
}

}  // namespace dunmarra
