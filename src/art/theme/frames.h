#pragma once

#include <string_view>

#include "art/theme/style.h"
#include "platform/ui/controls.h"

namespace dunmarra::theme {

enum class Backdrop {
  /// Shades only the top and bottom edges: for tiles and models that stand in the stadium.
  Clear,
  Shaded,
  /// Hides what is under it: for a page that opens over another.
  Covered,
};

struct PageOptions {
  std::string_view title;
  /// Gives the page a back button, whose key is Escape.
  ui::Handler back;
  Backdrop backdrop = Backdrop::Shaded;
  /// Not modal, unless you say so.
  ui::LayerOptions layer;
};

struct Page {
  ui::Layer& layer;
  /// The row of the back button and the title.
  ui::Widget& top;
  ui::Label& title;
  /// A row with its children in the middle: at least 1232 x 520, or 1232 x 600 while the footer is empty.
  ui::Widget& body;
  /// A row that ends at the bottom right. Add the `mainButton` last; a `ui::spacer` sends what is before it left.
  ui::Widget& footer;
  /// Null without a back handler.
  Object* back;
};

/// A whole screen, on a new child of `root`.
Page page(Object& root, const PageOptions& options);

struct DialogOptions {
  std::string_view title;
  /// Gives the dialog a close button, whose key is Escape.
  ui::Handler close;
  float width = 640;
  ui::Depth depth = ui::Depth::Dialog;
  /// Bounces in from nothing, for more of an entrance than the usual pop.
  bool bounces = false;
  /// Stands at the right edge, and leaves the scene beside it bright and within reach.
  bool aside = false;
};

struct Dialog {
  ui::Layer& layer;
  ui::Panel& box;
  ui::Label& title;
  /// A column.
  ui::Widget& body;
  /// A row. The main action goes last.
  ui::Widget& buttons;
  /// Null without a close handler.
  Object* close;
};

/// On a new child of `root`. It dims the screen, takes all taps, and pops in whenever it becomes active.
Dialog dialog(Object& root, const DialogOptions& options);

/// A navy surface. Unless `layout` says otherwise it is a column with the usual padding and gap.
ui::Panel& panel(ui::Widget& parent, ui::Layout layout = {});
/// The same, with a heading as its first line.
ui::Panel& titledPanel(ui::Widget& parent, std::string_view title, const ui::Layout& layout = {});
/// A darker area within a panel, by default a column too.
ui::Panel& well(ui::Widget& parent, ui::Layout layout = {});

struct CardOptions {
  /// An icon or an illustration.
  std::string_view icon;
  std::string_view title;
  std::string_view text;
  float width = 360;
  float height = kFit;
  float iconSize = 140;
  Hue hue = Hue::Navy;
};

struct Card {
  ui::Panel& panel;
  ui::Sprite& icon;
  /// These two are inactive when their option is empty.
  ui::Label& title;
  ui::Label& text;
  /// A column under the text.
  ui::Widget& body;
  /// A row at the bottom, for its button.
  ui::Widget& footer;
};

/// One offer or item: a picture on a glow, a title, a text and a button.
Card card(ui::Widget& parent, const CardOptions& options);

/// Makes the widget spring to its size each time that it becomes active, whatever the time scale.
void popIn(ui::Widget& widget);
/// Makes the widget swell and shrink gently, to draw the eye.
void pulse(ui::Widget& widget);

}  // namespace dunmarra::theme
