/*
 * Reads drawings as text and swaps a palette's names for colours or shapes before they are
 * rendered. Files are read and names filled in when a painting is asked for; the painting given
 * back holds the finished text and only renders it.
 */
#include "art/footballer/paint/drawing.h"

#include <fmt/core.h>

#include "platform/base/catalog.h"
#include "platform/base/paths.h"
#include "platform/storage/files.h"

namespace dunmarra::art {

std::string readDrawing(std::string_view name) {
  const auto text = files::read(paths::asset(fmt::format("figure/{}.svg", name)));
  if (!text) reportMissingAsset("drawing", name);
  return text.value_or("");
}

Palette& Palette::set(std::string_view name, Color colour) {
  const auto byte = [](float channel) { return std::lround(clamp01(channel) * 255); };
  return set(name, fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b)));
}

Palette& Palette::set(std::string_view name, std::string shapes) {
  values_.emplace_back(fmt::format("${}", name), std::move(shapes));
  return *this;
}

Painting Palette::painting(std::string_view drawing, int width, int height) const {
  std::string svg = readDrawing(drawing);
  for (const auto& [name, value] : values_) {
    // Entries run in the order they were set, and the search resumes behind the text just put in,
    // so a value that holds its own name cannot loop. A name that begins another one must be set
    // after it.
    for (size_t at = svg.find(name); at != std::string::npos; at = svg.find(name, at + value.size())) {
      svg.replace(at, name.size(), value);
    }
  }
  return [svg = std::move(svg), width, height] { return Image::fromSvg(svg, width, height); };
}

Painting Palette::painting(std::string_view drawing, const Rect& panel) const {
  return painting(drawing, static_cast<int>(panel.width), static_cast<int>(panel.height));
}

void paintInto(Image& image, const Painting& painting, const Rect& panel) {
  image.draw(painting(), static_cast<int>(panel.x), static_cast<int>(panel.y));
}

}  // namespace dunmarra::art
