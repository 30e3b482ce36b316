#pragma once

#include <string>
#include <string_view>

#include "art/theme/style.h"
#include "platform/ui/controls.h"

namespace dunmarra::theme {

struct ButtonOptions {
  /// Before the text.
  std::string_view icon;
  /// With a width of its own, or `kFill`, the text shrinks to fit.
  float width = kFit;
  input::Key key = input::Key::None;
  /// That of the handler if empty.
  std::string name;
};

struct TextButton {
  Object& object;
  ui::Panel& face;
  ui::Button& button;
  ui::Label& label;
};

/// The one main action of a page or dialog: wide and lime, with Enter as its key.
TextButton mainButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options = {});
TextButton primaryButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options = {});
TextButton secondaryButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options = {});
/// For giving something up.
TextButton dangerButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options = {});
/// Gold, with a coin. Its label is the price.
TextButton priceButton(ui::Widget& parent, int coins, ui::Handler tap, ButtonOptions options = {});

struct IconButton {
  Object& object;
  ui::Panel& face;
  ui::Button& button;
  ui::Sprite& icon;
};

/// A square of `kTouchSize`.
IconButton iconButton(ui::Widget& parent, std::string_view icon, ui::Handler tap, ButtonOptions options = {});

struct HudButtonOptions {
  std::string_view icon;
  /// Under the icon.
  std::string_view caption;
  /// Of the ring.
  Color color = kWhite;
  float size = 112;
  Anchor anchor = Anchor::Center;
  Vec2 offset{0};
};

/// Round and translucent, for use over the match. It shows its key while a keyboard is in use.
IconButton hudButton(ui::Widget& parent, const HudButtonOptions& options, ui::ButtonOptions action);

/// The on-screen stick, at rest in the middle of `area`. A finger anywhere in the area takes hold of it.
ui::VirtualStick& stick(ui::Widget& parent, const ui::Layout& area);

/// A key cap that shows only while a keyboard is in use.
ui::Widget& keyHint(ui::Widget& parent, input::Key key, ui::Layout layout = {});

struct TileOptions {
  std::string_view title;
  /// "tile_quick_match" and so on.
  std::string_view picture;
  Hue hue = Hue::Blue;
  float width = kFill;
  float height = kFill;
  /// A smaller line under the title.
  std::string_view note;
  float titleSize = 26;
  /// Puts the text beside the picture, for a tile that is more than twice as wide as it is tall.
  bool sideBySide = false;
};

struct Tile {
  Object& object;
  ui::Panel& face;
  ui::Button& button;
  ui::Sprite& picture;
  ui::Label& title;
  /// Inactive when its option is empty.
  ui::Label& note;
  /// A column under the title, for a bar or a price.
  ui::Widget& extra;
  /// Holds the illustration, or a picture of your own.
  ui::Widget& stage;
};

/// A large illustrated button that opens a mode. It needs a height of about 130, or 80 side by side.
Tile tile(ui::Widget& parent, const TileOptions& options, ui::ButtonOptions action);

}  // namespace dunmarra::theme
