#include "art/theme/style.h"

namespace dunmarra::theme {

ui::Label& text(ui::Widget& parent, std::string_view key, const ui::TextStyle& style, const ui::Layout& layout) {
  return ui::add<ui::Label>(parent, key, style, layout);
}

ui::Label& paragraph(ui::Widget& parent, std::string_view key, ui::TextStyle style) {
  style.wrap = true;
  return text(parent, key, style, {.width = kFill});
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
  sprite.layout.floating = true;
  sprite.scaling = ui::Scaling::Stretch;
  return sprite;
}

}  // namespace dunmarra::theme
