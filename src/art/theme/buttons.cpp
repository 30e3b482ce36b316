/*
 * Builds the game's buttons, tiles, touch stick and key hints out of boxes, icons and labels. The
 * text, price and icon buttons share one glossy face and differ in finish and content; round HUD
 * buttons and tiles build faces of their own. In each case the tap behaviour is a component added
 * to the face's own object, and the caller gets references to the parts so that it can change them
 * later. Key hints watch the input device themselves and need no call after they are made.
 */
#include "art/theme/buttons.h"

#include <algorithm>
#include <array>

namespace dunmarra::theme {
namespace {

struct Finish {
  Color top;
  Color bottom;
  /// The darker edge under the face, which makes it look like a key.
  Color lip;
  // For the text, and for the icon beside it.
  Color ink;
};

constexpr Finish kLimeFinish{rgb(0xD2FF52), rgb(0x93D516), rgb(0x4C7D06), rgb(0x12240A)};
constexpr Finish kBlueFinish{rgb(0x3566B8), rgb(0x224688), rgb(0x10244D), kWhite};
constexpr Finish kRedFinish{rgb(0xF75F66), rgb(0xCE2C42), rgb(0x741427), kWhite};
constexpr Finish kGoldFinish{rgb(0xFFE27A), rgb(0xFFB422), rgb(0x9C5F05), rgb(0x3A2200)};

// The least width holds only for a button that fits its text.
struct Measures {
  float leastWidth;
  float textSize;
};

constexpr Measures kMain{260, 32};
constexpr Measures kPlain{160, 26};

/// Clockwise from the top.
constexpr std::array<std::pair<input::Key, Anchor>, 4> kStickKeys{{{input::Key::Up, Anchor::Top},
                                                                   {input::Key::Right, Anchor::Right},
                                                                   {input::Key::Down, Anchor::Bottom},
                                                                   {input::Key::Left, Anchor::Left}}};

/// Hides the cap inside it while the game is played by touch alone.
class KeyHint : public ui::Widget {
 public:
  using ui::Widget::Widget;

  // Switches the cap and not this widget, whose own object therefore stays active and can bring
  // the cap back. `cap` has to be set before the first frame.
  void onFrame() override { cap->setActive(input::keyboardInUse()); }

  Handle<Object> cap;
};

/// A glossy key, whose children stand in a row in its middle.
ui::Panel& keyFace(ui::Widget& parent, const Finish& finish, float width) {
  // With hardly any blur, the shadow shows as a solid edge 5 below the face.
  const BoxStyle style{.fill = finish.top,
                       .fillEnd = finish.bottom,
                       .radius = 16,
                       .border = kWhite.withAlpha(0.28F),
                       .borderWidth = 1.5F,
                       .shadow = finish.lip,
                       .shadowBlur = 1,
                       .shadowOffset = {0, 5}};
  auto& face = box(parent, style,
                   {.width = width, .height = kTouchSize, .flow = ui::Flow::Row, .gap = 10, .justify = Align::Center});
  // Floats, so that the shine takes no place in the row of icon and label. Its padding of 4 goes
  // with the inner radius of 12, which keeps the corners concentric with the outer 16.
  auto& upperHalf = ui::group(
      face,
      {.width = kFill, .height = kTouchSize / 2, .anchor = Anchor::Top, .floating = true, .padding = {4, 4, 4, 0}});
  box(upperHalf, {.fill = kWhite.withAlpha(0.2F), .fillEnd = kWhite.withAlpha(0.03F), .radius = 12},
      {.width = kFill, .height = kFill});
  return face;
}

// Moves the name out of `options`, so the same options can't serve a second button.
ui::Button& makeTappable(ui::Widget& face, ui::Handler tap, ButtonOptions& options) {
  return face.object().add<ui::Button>(
      ui::ButtonOptions{.tap = std::move(tap), .key = options.key, .name = std::move(options.name)});
}

TextButton textButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions& options,
                      const Finish& finish, const Measures& measures) {
  auto& face = keyFace(parent, finish, options.width);
  // A fitting button grows with its text from the least width, 260 for a main button. With a set
  // width the text has to give way instead, so the padding is narrower and the minimum is just
  // what a finger needs.
  const bool fits = options.width == kFit;
  face.layout.minWidth = fits ? measures.leastWidth : kTouchSize;
  face.layout.padding = {fits ? kSpaceL : 12, 0};
  if (!options.icon.empty()) icon(face, options.icon, measures.textSize + 4, finish.ink);
  auto& label = text(face, key, tinted(sized(kHeading, measures.textSize), finish.ink));
  return {face.object(), face, makeTappable(face, std::move(tap), options), label};
}

}  // namespace

TextButton mainButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options) {
  // A caller can choose another key, but asking for none still gives Enter.
  if (options.key == input::Key::None) options.key = input::Key::Enter;
  return textButton(parent, key, std::move(tap), options, kLimeFinish, kMain);
}

TextButton primaryButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options) {
  return textButton(parent, key, std::move(tap), options, kLimeFinish, kPlain);
}

TextButton secondaryButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options) {
  return textButton(parent, key, std::move(tap), options, kBlueFinish, kPlain);
}

TextButton dangerButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options) {
  return textButton(parent, key, std::move(tap), options, kRedFinish, kPlain);
}

TextButton priceButton(ui::Widget& parent, int coins, ui::Handler tap, ButtonOptions options) {
  // A fitting width becomes a fixed 148 here, so the face keeps its size when the number changes.
  // The coin takes the place of the options' icon.
  auto& face = keyFace(parent, kGoldFinish, options.width == kFit ? 148 : options.width);
  // A dark ring lifts the coin from the gold around it.
  icon(box(face, {.fill = kGoldFinish.ink.withAlpha(0.75F), .radius = 20}, {.width = 40, .height = 40}), "coin", 36);
  auto& label = text(face, "", tinted(sized(kFigure, 30), kGoldFinish.ink));
  label.setNumber(coins);
  return {face.object(), face, makeTappable(face, std::move(tap), options), label};
}

IconButton iconButton(ui::Widget& parent, std::string_view name, ui::Handler tap, ButtonOptions options) {
  // Square only by default, since a width in the options changes the width alone.
  auto& face = keyFace(parent, kBlueFinish, options.width == kFit ? kTouchSize : options.width);
  auto& picture = icon(face, name);
  return {face.object(), face, makeTappable(face, std::move(tap), options), picture};
}

IconButton hudButton(ui::Widget& parent, const HudButtonOptions& options, ui::ButtonOptions action) {
  const float size = options.size;
  // A quarter of the ring's colour is mixed into the disc. The ring is 3.5 wide at the usual size
  // of 112 and never thinner than 2, which it reaches at 64.
  const BoxStyle disc{.fill = mix(kNavyLight, options.color, 0.25F).withAlpha(0.8F),
                      .fillEnd = kNight.withAlpha(0.78F),
                      .radius = size / 2,
                      .border = options.color.withAlpha(0.9F),
                      .borderWidth = std::max(2.0F, size / 32)};
  auto& face = box(parent, disc, {.width = size, .height = size, .anchor = options.anchor, .offset = options.offset});
  const bool captioned = !options.caption.empty();
  auto& picture = icon(face, options.icon, size * (captioned ? 0.5F : 0.54F));
  // The icon shrinks and moves up to make room: at 112 it is 56 wide and 11.2 above the middle,
  // with the caption 26.9 below it. Caption text stays at 16 or more, however small the button.
  if (captioned) {
    picture.layout.offset.y = -size * 0.1F;
    text(face, options.caption, sized(kHeading, std::max(16.0F, size * 0.16F)),
         {.width = size * 0.72F, .offset = {0, size * 0.24F}});
  }
  // Has to come before the return, which moves `action` into the button.
  if (action.key != input::Key::None) keyHint(face, action.key, {.anchor = Anchor::Top, .offset = {0, -18}});
  return {face.object(), face, face.object().add<ui::Button>(std::move(action)), picture};
}

ui::VirtualStick& stick(ui::Widget& parent, const ui::Layout& area) {
  constexpr float kBaseSize = 196;
  constexpr float kTravel = 62;
  auto& widget = ui::add<ui::VirtualStick>(parent, area, kTravel);
  auto& base = icon(widget, "stick_base", kBaseSize);
  widget.base = base;
  // The hints are children of the base, so they go where it goes; the knob is a child of the
  // widget and moves apart from both.
  for (const auto& [key, edge] : kStickKeys) keyHint(base, key, {.anchor = edge, .padding = 6});
  widget.knob = icon(widget, "stick_knob", kBaseSize / 2);
  return widget;
}

ui::Widget& keyHint(ui::Widget& parent, input::Key key, ui::Layout layout) {
  auto& hint = ui::add<KeyHint>(parent, layout);
  const BoxStyle capStyle{.fill = kWhite,
                          .fillEnd = rgb(0xD3DDF0),
                          .radius = 7,
                          .shadow = rgb(0x5C6E92),
                          .shadowBlur = 1,
                          .shadowOffset = {0, 3}};
  auto& cap = box(hint, capStyle, {.height = 26, .padding = {kSpaceS, 0}});
  // Any button bound to an arrow key gets a drawn arrow, not only the stick.
  const auto arrow = std::ranges::find(kStickKeys, key, &std::pair<input::Key, Anchor>::first);
  if (arrow == kStickKeys.end()) {
    auto& label = text(cap, "", tinted(sized(kFigure, 17), kNavy));
    // A letter is the same on every keyboard, but "Space" is not.
    const std::string_view name = input::keyLabel(key);
    name.size() > 1 ? label.setKey(name) : label.setText(name);
  } else {
    cap.layout.padding = {kSpaceXS, 0};
    // Works because the table runs clockwise from the top: Right is entry 1 and turns the upward
    // arrow by -90 degrees, Left is entry 3 and turns it by -270.
    const auto quarterTurns = static_cast<float>(arrow - kStickKeys.begin());
    icon(cap, "arrow_up", 18, kNavy).object().setEulerAngles({0, 0, -90 * quarterTurns});
  }
  hint.cap = cap.object();
  return hint;
}

Tile tile(ui::Widget& parent, const TileOptions& options, ui::ButtonOptions action) {
  auto& face = box(parent, hueBox(options.hue), {.width = options.width, .height = options.height});
  face.layout.flow = options.sideBySide ? ui::Flow::Row : ui::Flow::Column;
  face.layout.padding = 6;
  decoration(face, "sheen", kWhite);

  // Fills what the plate leaves. In a column the plate is only as tall as its text, so the picture
  // gets the rest of the height; side by side, both ask to fill the row.
  auto& stage = ui::group(face, {.width = kFill, .height = kFill, .padding = 2});
  decoration(stage, "glow", kWhite.withAlpha(0.45F));
  auto& picture = ui::add<ui::Sprite>(stage, options.picture, ui::Layout{.width = kFill, .height = kFill});

  auto& plate = box(face, {.fill = kNight.withAlpha(0.5F), .radius = kRadius - 5},
                    {.width = kFill,
                     .height = options.sideBySide ? kFill : kFit,
                     .flow = ui::Flow::Column,
                     .padding = {kSpaceS, 6},
                     .justify = Align::Center});
  auto& title = paragraph(plate, options.title, sized(kHeading, options.titleSize));
  auto& note = text(plate, options.note, tinted(sized(kNote, 18), kPale), {.width = kFill});
  // The label is made even without a note, so that the returned reference is valid. A caller that
  // sets its text later must also activate it.
  note.object().setActive(!options.note.empty());
  auto& extra = ui::column(plate, {.width = kFill, .gap = kSpaceXS, .padding = {kSpaceS, 0}});
  return {face.object(), face, face.object().add<ui::Button>(std::move(action)), picture, title, note, extra, stage};
}

}  // namespace dunmarra::theme
