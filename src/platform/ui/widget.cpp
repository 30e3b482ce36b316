/*
 * Converts between a widget's own space and display pixels, keeps the list of layers, and offers
 * short ways to add groups. The conversions work from `placement_` and `size_`, so they are right
 * only for the last layout. Layers enter and leave the shared list as they are built and
 * destroyed.
 */
#include "platform/ui/widget.h"

namespace dunmarra::ui {
namespace {

std::vector<Layer*> layers;
int layersShown = 0;

Vec2 turned(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

Vec2 Widget::toScreen(Vec2 local) const {
  return placement_.offset + turned(local * placement_.scale, placement_.degrees);
}

Vec2 Widget::toLocal(Vec2 pixel) const {
  // Nothing is near a widget that is scaled to nothing.
  constexpr float kFarAway = 1e9F;
  if (placement_.scale.x == 0 || placement_.scale.y == 0) return Vec2{kFarAway};
  // The steps of `toScreen` undone in reverse: offset, turn, scale.
  return turned(pixel - placement_.offset, -placement_.degrees) / placement_.scale;
}

Rect Widget::screenRect() const {
  const Vec2 half = size_ / 2.0F * placement_.scale;
  // Opposite corners mirror each other, so two are enough for the box around a turned widget. At
  // 100 x 40 and 90 degrees, (50, 20) and (50, -20) both reach (20, 50), giving 40 x 100.
  const Vec2 reach =
      glm::max(glm::abs(turned(half, placement_.degrees)), glm::abs(turned({half.x, -half.y}, placement_.degrees)));
  return {placement_.offset.x - reach.x, placement_.offset.y - reach.y, 2 * reach.x, 2 * reach.y};
}

Rect Widget::contentBounds() const {
  const Padding& padding = layout.padding;
  return {-size_.x / 2 + padding.left, -size_.y / 2 + padding.top,
          std::max(0.0F, size_.x - padding.left - padding.right),
          std::max(0.0F, size_.y - padding.top - padding.bottom)};
}

Vec2 Widget::cornerOf(const Widget& descendant) const {
  Vec2 corner{0};
  for (const Widget* step = &descendant; step && step != this; step = step->parent_) corner += step->corner_;
  return corner;
}

Layer::Layer(LayerOptions options) : Widget({.width = kFill, .height = kFill}), options_(options) {
  const auto depthOf = [](const Layer* layer) { return layer->options_.depth; };
  // `upper_bound` puts a new layer after those of equal depth, hence on top of them.
  layers.insert(std::ranges::upper_bound(layers, options.depth, {}, depthOf), this);
}

Layer::~Layer() {
  std::erase(layers, this);
}

const std::vector<Layer*>& Layer::all() {
  return layers;
}

int Layer::timesShown() {
  return layersShown;
}

void Layer::onEnable() {
  // Never counted down, so two readings differ if a layer was enabled between them.
  ++layersShown;
}

Widget& group(Widget& parent, const Layout& layout) {
  return add<Widget>(parent, layout);
}

Widget& row(Widget& parent, Layout layout) {
  layout.flow = Flow::Row;
  return group(parent, layout);
}

Widget& column(Widget& parent, Layout layout) {
  if (layout.flow != Flow::ColumnUpwards) layout.flow = Flow::Column;
  return group(parent, layout);
}

Widget& spacer(Widget& parent) {
  return group(parent, {.width = kFill, .height = kFill});
}

}  // namespace dunmarra::ui
