#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/render/flat/canvas.h"
#include "platform/scene/object.h"

// Widgets are scene objects, laid out in reference pixels: the screen is at least 1280 x 720 of them, and wider or
// taller as the display's shape asks. An object's local position (x right, y up), scale and turn about z displace
// its widget from where the layout put it, so tweens work on widgets as on anything else.
namespace dunmarra::ui {

inline constexpr Vec2 kReferenceScreen{1280, 720};

/// A width or height that is just enough for the content. Where room is short, texts give way, the longest first.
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
  /// The parent's padding does not apply to it.
  bool floating = false;

  Flow flow = Flow::Anchored;
  float gap = 0;
  Padding padding;
  /// Where the children stand along the row or column, and across it.
  Align justify = Align::Start;
  Align align = Align::Center;

  /// Bounds for a width of `kFit` or `kFill`.
  float minWidth = 0;
  float maxWidth = 1e6F;
  /// The same for a height.
  float maxHeight = 1e6F;
};

enum class Axis { Horizontal, Vertical };

/// The part of a vector that lies along an axis.
inline float& along(Vec2& vector, Axis axis) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float along(const Vec2& vector, Axis axis) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// How much room something would like along one axis, and the least that it can do with.
struct Need {
  float wanted = 0;
  float least = 0;
};

/// A rectangle in the layout; its subclasses draw something in it. An object has at most one.
/// Children are drawn over their parent, later ones over earlier ones. Objects without a widget in between are
/// looked through.
class Widget : public Component {
 public:
  explicit Widget(const Layout& layout = {}) : layout(layout) {}

  /// Where it is shown, in display pixels, as of the last layout.
  Rect screenRect() const;
  /// In reference pixels.
  Vec2 size() const { return size_; }
  /// The part of the display that it may draw in and be touched in, as of the last layout.
  const Rect& screenClip() const { return clip_; }
  /// With the tints of its ancestors, as of the last layout.
  Color shownTint() const { return shownTint_; }
  /// Between display pixels and its own space, which is in reference pixels from its middle, y downwards.
  Vec2 toLocal(Vec2 pixel) const;
  Vec2 toScreen(Vec2 local) const;
  /// In its own space.
  Rect bounds() const { return {-size_.x / 2, -size_.y / 2, size_.x, size_.y}; }
  /// The bounds less the padding.
  Rect contentBounds() const;

  Layout layout;
  /// Multiplies its colours and those of its children.
  Color tint = kWhite;
  /// Cuts its children off at its edges.
  bool clips = false;

 protected:
  /// Draws it in its own space.
  virtual void paint(Canvas& /*canvas*/) {}
  /// Instead of `paint` while it is out of sight, but near enough to scroll in soon.
  virtual void expectPainting(Canvas& /*canvas*/) {}
  /// Just before each layout in which it is shown.
  virtual void prepare() {}
  /// Of what it draws itself, without padding. Widths are settled first, so a height may depend on `size().x`.
  virtual Need contentNeed(Axis /*axis*/) { return {}; }
  /// Its children may be larger than it is along that axis.
  virtual bool scrollsAlong(Axis /*axis*/) const { return false; }
  /// Moves all its children. Asked once every size and place is known.
  virtual Vec2 contentShift() { return Vec2{0}; }

  /// Its active children, and a descendant's top left corner as seen from its own. For use during a layout.
  const std::vector<Widget*>& shownChildren() const { return children_; }
  Vec2 cornerOf(const Widget& descendant) const;

 private:
  friend class Arranger;
  friend void paint(Canvas& canvas);

  Widget* parent_ = nullptr;
  std::vector<Widget*> children_;
  Need need_;
  Vec2 corner_{0};
  Vec2 size_{0};
  Placement placement_;
  Rect clip_;
  Color shownTint_ = kWhite;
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
  ~Layer() override;

  /// Every layer that exists, from the bottom up.
  static const std::vector<Layer*>& all();
  /// Grows whenever a layer is shown.
  static int timesShown();

  bool modal() const { return options_.modal; }
  Depth depth() const { return options_.depth; }

  /// Strips of the screen, in reference pixels, that a banner's layer takes for itself while it is shown. The layers
  /// under `Depth::Banner` are laid out in the rest, smaller if need be, so that it covers none of their controls.
  float reservedTop = 0;
  float reservedBottom = 0;

  void onEnable() override;

 private:
  LayerOptions options_;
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
