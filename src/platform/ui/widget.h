#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/scene/listed.h"
#include "platform/scene/object.h"

namespace dunmarra {
class Canvas;
}

// Widgets are scene objects, laid out in reference pixels: the screen is at least 1280 x 720 of them, and wider or
// taller as the display's shape asks. An object's local position (x right, y up), scale and turn about z displace
// its widget from where the layout put it, so tweens work on widgets as on anything else.
namespace dunmarra::ui {

/// A width or height that is just enough for the content.
inline constexpr float kFit = -1;
/// A width or height that takes the room there is; along a row or column, an equal share of what is left.
inline constexpr float kFill = -2;

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class Align { Start, Center, End };

/// How a widget places its active children: each by its own anchor, or one after another.
enum class Flow { Anchored, Row, Column, ColumnUpwards };

struct Padding {
  Padding(float all = 0) : Padding(all, all) {}
  Padding(float sides, float topAndBottom) : Padding(sides, topAndBottom, sides, topAndBottom) {}
  Padding(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

  float left;
  float top;
  float right;
  float bottom;
};

struct Layout {
  float width = kFit;
  float height = kFit;
  /// Puts that point of the widget on the same point of its parent, where the parent's flow is `Anchored`.
  Anchor anchor = Anchor::Center;
  /// Rightwards and downwards from there.
  Vec2 offset{0};
  /// Placed by its anchor even in a row or column, and not counted in a parent's fit: a badge, a marker.
  bool floating = false;

  Flow flow = Flow::Anchored;
  float gap = 0;
  Padding padding;
  /// Where the children stand along the row or column, and across it.
  Align justify = Align::Start;
  Align align = Align::Center;
};

/// A rectangle in the layout; its subclasses draw something in it. An object has at most one.
/// Children are drawn over their parent, later ones over earlier ones. Objects without a widget in between are
/// looked through.
class Widget : public Listed<Widget> {
 public:
  explicit Widget(const Layout& layout = {});

  /// Where it is shown, in display pixels, as of the last layout.
  Rect screenRect() const;
  /// In reference pixels.
  Vec2 size() const;

  Layout layout;
  /// Multiplies its colours and those of its children.
  Color tint = kWhite;
};

/// Which screens lie over which. Within one depth, the newer is on top.
enum class Depth { Hud, Page, Header, Popup, Dialog, Banner, Ad, Loading };

struct LayerOptions {
  Depth depth = Depth::Page;
  /// Takes all taps and keys from what is under it.
  bool modal = false;
};

/// The top of a tree of widgets, as large as the screen.
class Layer : public Widget {
 public:
  explicit Layer(LayerOptions options = {});
};

/// Makes a child object with a widget on it: `ui::add<ui::Label>(row, "Play", style)`.
template <class T, class... Args>
T& add(Widget& parent, Args&&... args) {
  return parent.object().addChild().add<T>(std::forward<Args>(args)...);
}

Widget& group(Widget& parent, const Layout& layout = {});
/// Groups whose flow is set for you.
Widget& row(Widget& parent, Layout layout = {});
Widget& column(Widget& parent, Layout layout = {});
/// Takes up what is left of a row or column.
Widget& spacer(Widget& parent);

}  // namespace dunmarra::ui
