/*
 * Turns the running widgets into sizes, places and tints on the display, and paints them. Each
 * call to layOut starts afresh: for each running layer, Arranger links the widgets into a tree,
 * measures needs and hands out sizes for the widths, then does the same for the heights, and last
 * walks down once more to settle placement, clip and tint. That walk fills one shared list,
 * parents before their children, which paint goes through twice. Strips that layers reserve can
 * lower the scale and reduce the area left to the layers below Banner depth.
 */
#include <ranges>

#include "platform/render/display.h"
#include "platform/ui/controls.h"
#include "platform/ui/overlay.h"
#include "platform/ui/screen.h"

namespace dunmarra::ui {
namespace {

constexpr Color kPressedTint{0.8F, 0.8F, 0.8F, 1};
constexpr Color kUnavailableTint{0.7F, 0.7F, 0.7F, 0.5F};
// A pressed button sinks by this much of its longer side, so that a large tile moves no more than an icon.
constexpr float kPressedPixels = 8;
// The floor takes over for sides under 100: 8 of 40 would give 0.8, so 0.92 is used, while a side
// of 400 gives 0.98.
constexpr float kLeastPressedScale = 0.92F;
// What is this near to its clip may scroll into it within a moment.
constexpr float kScrollReach = 1400;
// A shadow may show although its widget is just outside the clip.
constexpr float kShadowReach = 48;

// The spans from layOut and shownWidgets look into this vector, so they hold only until the next
// layOut clears and refills it.
std::vector<Widget*> shown;

float requested(const Layout& layout, Axis axis) {
  return axis == Axis::Horizontal ? layout.width : layout.height;
}

// A fixed length passes as it is. The least width is applied last and so beats the greatest: with
// 200 and 100, a length of 150 becomes 200.
float bounded(const Layout& layout, Axis axis, float length) {
  if (requested(layout, axis) >= 0) return length;
  if (axis == Axis::Vertical) return std::min(length, layout.maxHeight);
  return std::max(layout.minWidth, std::min(length, layout.maxWidth));
}

float paddingBefore(const Layout& layout, Axis axis) {
  return axis == Axis::Horizontal ? layout.padding.left : layout.padding.top;
}

float paddingAround(const Layout& layout, Axis axis) {
  return paddingBefore(layout, axis) + (axis == Axis::Horizontal ? layout.padding.right : layout.padding.bottom);
}

// Whatever is neither anchored nor a row counts as vertical, ColumnUpwards included.
bool flowsAlong(const Layout& layout, Axis axis) {
  return layout.flow != Flow::Anchored && (layout.flow == Flow::Row) == (axis == Axis::Horizontal);
}

/// How much of the spare room comes before a widget: 0, a half or all.
float shareBefore(Align align) {
  return static_cast<float>(align) / 2;
}

float shareBefore(Anchor anchor, Axis axis) {
  // Anchors count row by row in a grid of three: 5 is column 2 of row 1, so all the spare width
  // and half the spare height come before the widget.
  const int cell = static_cast<int>(anchor);
  return shareBefore(static_cast<Align>(axis == Axis::Horizontal ? cell % 3 : cell / 3));
}

/// The strips that banners have taken.
Padding reservedStrips() {
  // Takes the largest strip at each edge, not the sum, so layers that reserve the same edge share
  // it. The lengths are in layout units.
  Padding strips;
  for (const Layer* layer : Layer::all()) {
    if (!layer->running()) continue;
    strips.top = std::max(strips.top, layer->reservedTop);
    strips.bottom = std::max(strips.bottom, layer->reservedBottom);
  }
  return strips;
}

/// What they leave of the display, in its pixels.
Rect freeArea() {
  const Padding strips = reservedStrips();
  const float scale = pixelScale();
  return {0, strips.top * scale, display::size().x, display::size().y - (strips.top + strips.bottom) * scale};
}

bool inFlow(const Widget* widget) {
  return !widget->layout.floating;
}

}  // namespace

/// Settles one axis at a time, widths first: needs from the leaves up, then sizes and places from the top down.
class Arranger {
 public:
  static void layOut(Layer& layer) {
    const Vec2 pixels = display::size();
    // From Banner depth up, a layer gets the whole display, or it would be kept out of the very
    // strip that it reserves.
    const Rect area = layer.depth() < Depth::Banner ? freeArea() : Rect{0, 0, pixels.x, pixels.y};
    layer.parent_ = nullptr;
    layer.size_ = area.size() / pixelScale();
    gather(layer);
    // The widths must be final before the heights are measured, since a height may follow from a
    // width, as a picture's does.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
      measure(layer, axis);
      arrangeChildren(layer, axis);
    }
    place(layer, area.center(), {.scale = Vec2{pixelScale()}}, area, kWhite);
  }

 private:
  static void gather(Widget& widget) {
    widget.prepare();
    widget.children_.clear();
    gatherUnder(widget.object(), widget);
  }

  // An object without a widget is looked through, so the widgets under it join the nearest widget
  // above. A widget that is not running drops out with all beneath it. So does a nested layer,
  // which layOut arranges on its own.
  static void gatherUnder(const Object& object, Widget& parent) {
    for (const Object* child : object.children()) {
      if (!child->active() || child->doomed()) continue;
      Widget* widget = child->get<Widget>();
      if (!widget) {
        gatherUnder(*child, parent);
      } else if (widget->running() && std::ranges::find(Layer::all(), widget) == Layer::all().end()) {
        widget->parent_ = &parent;
        parent.children_.push_back(widget);
        gather(*widget);
      }
    }
  }

  static bool fills(const Widget& widget, Axis axis) { return requested(widget.layout, axis) == kFill; }

  static void measure(Widget& widget, Axis axis) {
    // Needed even where this widget's length is fixed, because arranging the children reads their
    // needs.
    for (Widget* child : widget.children_) measure(*child, axis);
    const Layout& layout = widget.layout;
    if (const float fixed = requested(layout, axis); fixed >= 0) {
      // With wanted and least equal, sizeLine can't squeeze a fixed length.
      widget.need_ = {fixed, fixed};
      return;
    }
    const Need own = widget.contentNeed(axis);
    const Need children = flowsAlong(layout, axis) ? needOfLine(widget, axis) : needOfStack(widget);
    const float least = widget.scrollsAlong(axis) ? 0 : std::max(own.least, children.least);
    const float padding = paddingAround(layout, axis);
    // A want of 300 and a least of 100 with 20 of padding give 320 and 120; a greatest width of
    // 250 makes that 250 and 120.
    widget.need_ = {bounded(layout, axis, std::max(own.wanted, children.wanted) + padding),
                    bounded(layout, axis, least + padding)};
  }

  static Need needOfStack(const Widget& widget) {
    Need need;
    for (const Widget* child : widget.children_ | std::views::filter(inFlow)) {
      need = {std::max(need.wanted, child->need_.wanted), std::max(need.least, child->need_.least)};
    }
    return need;
  }

  static Need needOfLine(const Widget& widget, Axis axis) {
    Need need;
    float gap = 0;
    float widestShare = 0;
    float shares = 0;
    for (const Widget* child : widget.children_ | std::views::filter(inFlow)) {
      if (fills(*child, axis)) {
        widestShare = std::max(widestShare, child->need_.wanted);
        ++shares;
      } else {
        need.wanted += child->need_.wanted;
      }
      need.wanted += gap;
      need.least += gap + child->need_.least;
      gap = widget.layout.gap;
    }
    // Fillers share one level, so each is counted at the widest one's want. Fillers that want 50
    // and 80 beside a child of 100, with gaps of 10, make 100 + 20 + 2 * 80 = 280.
    need.wanted += shares * widestShare;
    return need;
  }

  static void arrangeChildren(Widget& widget, Axis axis) {
    const bool inLine = flowsAlong(widget.layout, axis);
    if (inLine) arrangeLine(widget, axis);
    for (Widget* child : widget.children_) {
      if (!inLine || !inFlow(child)) arrangeAlone(*child, widget, axis);
      // Added once the child has its place, so an offset moves it and its content but not its
      // neighbours.
      along(child->corner_, axis) += along(child->layout.offset, axis);
      arrangeChildren(*child, axis);
    }
  }

  static float roomIn(const Widget& widget, Axis axis) {
    return std::max(0.0F, along(widget.size_, axis) - paddingAround(widget.layout, axis));
  }

  static void arrangeAlone(Widget& child, const Widget& parent, Axis axis) {
    const Layout& layout = child.layout;
    const float room = layout.floating ? along(parent.size_, axis) : roomIn(parent, axis);
    float length = child.need_.wanted;
    // Along a scrolling axis the content may be longer than the room, so it is neither squeezed
    // nor aligned, and starts at the padding.
    if (parent.scrollsAlong(axis) && !layout.floating) {
      along(child.size_, axis) = fills(child, axis) ? std::max(length, room) : length;
      along(child.corner_, axis) = paddingBefore(parent.layout, axis);
      return;
    }
    if (fills(child, axis)) {
      length = bounded(layout, axis, room);
    } else if (!layout.floating) {
      // The least beats the room: 120 in a room of 100 stays 120 and, if centred, starts 10 before
      // the room.
      length = std::max(child.need_.least, std::min(length, room));
    }
    const bool anchored = layout.floating || parent.layout.flow == Flow::Anchored;
    const float share = anchored ? shareBefore(layout.anchor, axis) : shareBefore(parent.layout.align);
    along(child.size_, axis) = length;
    along(child.corner_, axis) = (layout.floating ? 0 : paddingBefore(parent.layout, axis)) + (room - length) * share;
  }

  /// Sizes a row's or column's children for a level and returns their total. Those that fill grow to `level`; the
  /// others are squeezed down to `ceiling` above their least.
  static float sizeLine(Widget& widget, Axis axis, float level, float ceiling) {
    // The sizes are written as well as added up, so the last call decides them. The total never
    // falls as either value rises, which largestWithin relies on.
    float total = 0;
    float gap = 0;
    for (Widget* child : widget.children_ | std::views::filter(inFlow)) {
      const Need need = child->need_;
      const float length = fills(*child, axis) ? bounded(child->layout, axis, std::max(level, need.least))
                                               : std::min(need.wanted, need.least + ceiling);
      along(child->size_, axis) = length;
      total += gap + length;
      gap = widget.layout.gap;
    }
    return total;
  }

  /// The largest value up to `most` for which a growing `total` stays within `room`.
  static float largestWithin(float room, float most, const auto& total) {
    constexpr int kHalvings = 20;
    if (total(most) <= room) return most;
    // `low` moves only to values that fit. Where even 0 is too much it stays 0, and the line runs
    // over its room.
    float low = 0;
    for (int i = 0; i < kHalvings; ++i) {
      const float middle = (low + most) / 2;
      (total(middle) <= room ? low : most) = middle;
    }
    return low;
  }

  static void arrangeLine(Widget& widget, Axis axis) {
    // Sums of floats must not squeeze a line that was made to measure.
    constexpr float kRounding = 0.004F;
    const Layout& layout = widget.layout;
    const float room = roomIn(widget, axis) + kRounding;
    // With the fillers at their least, finds how far the others must shrink. The longest give way
    // first: wants of 200 and 80, with leasts of 0, in a room of 200 become 120 and 80.
    const float ceiling = largestWithin(room, room, [&](float value) { return sizeLine(widget, axis, 0, value); });
    // The fillers then share what is left. Beside a child of 100 in a room of 500, two get 200
    // each; if one needs at least 250, the other gets 150.
    const float level = largestWithin(room, room, [&](float value) { return sizeLine(widget, axis, value, ceiling); });
    // The searches leave the sizes of their last trial behind, so this call sets the final ones.
    const float total = sizeLine(widget, axis, level, ceiling);

    float cursor = (roomIn(widget, axis) - total) * shareBefore(layout.justify);
    for (Widget* child : widget.children_ | std::views::filter(inFlow)) {
      const float length = along(child->size_, axis);
      // Mirrors the line, so the first child is at the bottom: 100 high in a room of 500, with the
      // cursor at 0, it starts at 400.
      const float start = layout.flow == Flow::ColumnUpwards ? roomIn(widget, axis) - cursor - length : cursor;
      along(child->corner_, axis) = paddingBefore(layout, axis) + start;
      cursor += length + layout.gap;
    }
  }

  static void place(Widget& widget, Vec2 middle, const Placement& outer, const Rect& clip, Color tint) {
    const Object& object = widget.object();
    const Quat turn = object.localRotation();
    widget.placement_ = {middle, outer.scale, outer.degrees};
    // Must come before the widget's own scale and turn are added, because its position is in the
    // parent's frame. The object's y points up and the layout's down, hence the minus.
    widget.placement_.offset = widget.toScreen({object.localPosition().x, -object.localPosition().y});
    widget.placement_.scale *= Vec2(object.localScale());
    if (turn.z != 0) widget.placement_.degrees -= glm::degrees(2 * std::atan2(turn.z, turn.w));
    widget.clip_ = clip;
    widget.shownTint_ = tint * widget.tint;
    // Comes before the children are placed, so that they sink and dim with the button.
    if (const Button* button = object.get<Button>()) showState(*button, widget);
    shown.push_back(&widget);

    // Narrows the clip for the children only; the widget itself keeps the outer one.
    const Rect innerClip = widget.clips ? clip.intersection(widget.screenRect()) : clip;
    // Corners count from the upper left, toScreen from the middle. In a parent 200 wide, a child
    // of 60 at corner 20 has its middle at -100 + 20 + 30 = -50.
    const Vec2 origin = widget.contentShift() - widget.size_ / 2.0F;
    for (Widget* child : widget.children_) {
      const Vec2 childMiddle = widget.toScreen(origin + child->corner_ + child->size_ / 2.0F);
      place(*child, childMiddle, widget.placement_, innerClip, widget.shownTint_);
    }
  }

  static void showState(const Button& button, Widget& widget) {
    if (!button.available()) widget.shownTint_ = widget.shownTint_ * kUnavailableTint;
    const float depth = button.pressDepth();
    if (depth == 0 || isBackdrop(widget)) return;
    const float sunk = std::max(kLeastPressedScale, 1 - kPressedPixels / std::max(widget.size_.x, widget.size_.y));
    widget.placement_.scale *= lerp(1.0F, sunk, depth);
    widget.shownTint_ = widget.shownTint_ * mix(kWhite, kPressedTint, depth);
  }
};

float pixelScale() {
  const Padding strips = reservedStrips();
  // The strips are added to the reference, so a full reference screen still fits between them. The
  // smaller ratio makes it fit both ways.
  const Vec2 scale = display::size() / (kReferenceScreen + Vec2{0, strips.top + strips.bottom});
  return std::min(scale.x, scale.y);
}

bool isBackdrop(const Widget& widget) {
  const Vec2 shortfall = freeArea().size() / pixelScale() - widget.size();
  // A widget larger than the free area counts too, as its shortfall is negative.
  return shortfall.x < 1 && shortfall.y < 1;
}

std::span<Widget* const> layOut() {
  shown.clear();
  for (Layer* layer : Layer::all()) {
    if (layer->running()) Arranger::layOut(*layer);
  }
  return shown;
}

std::span<Widget* const> shownWidgets() {
  return shown;
}

void paint(Canvas& canvas) {
  // Comes first, so that the overlay lies under the widgets.
  overlay::paint(canvas);
  const float scale = pixelScale();
  const auto isWithin = [scale](const Widget& widget, float distance) {
    const Rect reach = widget.screenRect();
    if (widget.shownTint_.a <= 0 || reach.empty() || widget.clip_.empty()) return false;
    return !reach.inset(-distance * scale).intersection(widget.clip_).empty();
  };
  const std::span<Widget* const> widgets = layOut();
  // A screen that has just opened has its sprites rasterised side by side, rather than one after another.
  for (Widget* widget : widgets) {
    if (!isWithin(*widget, kScrollReach)) continue;
    canvas.setPlacement(widget->placement_, scale);
    widget->expectPainting(canvas);
  }
  for (Widget* widget : widgets) {
    if (!isWithin(*widget, kShadowReach)) continue;
    canvas.setPlacement(widget->placement_, scale);
    canvas.setTint(widget->shownTint_);
    // Set anew for each widget, because a paint may narrow the clip, as Sprite's does to cover its
    // room.
    canvas.setClip(widget->clip_);
    widget->paint(canvas);
  }
}

}  // namespace dunmarra::ui
