/*
 * Supplies the small factories with which the theme's other widgets are made. Each of them adds a
 * single label, sprite or panel to a parent and returns it for further changes, while hueBox only
 * computes a style. Defaults shared across the theme belong here, since a change reaches every
 * caller.
 */
#include "art/theme/style.h"

#include <array>

namespace dunmarra::theme {
namespace {

/// The two ends of each hue's gradient, in the order of `Hue`.
constexpr std::array<std::array<Color, 2>, 7> kHues{{
    {rgb(0x58C93A), rgb(0x0B6B3F)},
    {rgb(0x35A0FF), rgb(0x1538A8)},
    {rgb(0x1FD0C4), rgb(0x08607F)},
    {rgb(0xA465FF), rgb(0x4320A3)},
    {rgb(0xFFA733), rgb(0xD1431B)},
    {rgb(0xFF6573), rgb(0x9A1449)},
    {rgb(0x2F5CA8), rgb(0x14284B)},
}};

}  // namespace

BoxStyle hueBox(Hue hue) {
  // The enumerator is the index, so a new hue needs its row at the same position. `at` throws for
  // a value beyond the seven rows instead of reading past them.
  const auto& [top, bottom] = kHues.at(static_cast<size_t>(hue));
  // Starts from the panel's style, so whatever isn't set below, such as the radius, stays that of
  // a panel.
  BoxStyle style = kPanelBox;
  style.fill = top;
  style.fillEnd = bottom;
  style.border = kWhite.withAlpha(0.35F);
  style.borderWidth = 2;
  return style;
}

ui::Label& text(ui::Widget& parent, std::string_view key, const ui::TextStyle& style, const ui::Layout& layout) {
  return ui::add<ui::Label>(parent, key, style, layout);
}

ui::Label& paragraph(ui::Widget& parent, std::string_view key, const ui::TextStyle& style) {
  // Wrapping needs a width to break lines at, hence the fill.
  return text(parent, key, wrapping(style), {.width = kFill});
}

ui::Sprite& icon(ui::Widget& parent, std::string_view name, float size, Color color) {
  return ui::add<ui::Sprite>(parent, name, ui::Layout{.width = size, .height = size}, color);
}

ui::Panel& divider(ui::Widget& parent) {
  return ui::add<ui::Panel>(parent, BoxStyle{.fill = kPanelBox.border}, ui::Layout{.width = kFill, .height = 1.5F});
}

ui::Panel& box(ui::Widget& parent, const BoxStyle& style, const ui::Layout& layout) {
  return ui::add<ui::Panel>(parent, style, layout);
}

ui::Sprite& decoration(ui::Widget& parent, std::string_view name, Color color, const ui::Layout& layout) {
  auto& sprite = ui::add<ui::Sprite>(parent, name, layout, color);
  // Set after creation, so that it holds for any layout passed in: a decoration never takes a
  // place among its siblings.
  sprite.layout.floating = true;
  sprite.scaling = ui::Scaling::Stretch;
  // As a nine-slice it is rasterised once, and not for every size of tile and card.
  sprite.sliceBorder = 1;
  return sprite;
}

}  // namespace dunmarra::theme
