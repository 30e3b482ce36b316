#include "art/theme/buttons.h"

#include <array>

namespace dunmarra::theme {
namespace {

struct Finish {
  Color top;
  Color bottom;
  /// The darker edge under the face, which makes it look like a key.
  Color lip;
  Color ink;
};

constexpr Finish kLimeFinish{rgb(0xD2FF52), rgb(0x93D516), rgb(0x4C7D06), rgb(0x12240A)};
constexpr Finish kBlueFinish{rgb(0x3566B8), rgb(0x224688), rgb(0x10244D), kWhite};
constexpr Finish kRedFinish{rgb(0xF75F66), rgb(0xCE2C42), rgb(0x741427), kWhite};
constexpr Finish kGoldFinish{rgb(0xFFE27A), rgb(0xFFB422), rgb(0x9C5F05), rgb(0x3A2200)};

struct Measures {
  float height;
  float leastWidth;
  float textSize;
};

constexpr Measures kMain{72, 260, 34};
constexpr Measures kPlain{kTouchSize, 160, 26};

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

/// Hides the cap inside it while the game is played by touch alone.
class KeyHint : public ui::Widget {
 public:
  using ui::Widget::Widget;

  void onFrame() override { cap->setActive(input::keyboardInUse()); }

  Handle<Object> cap;
};

BoxStyle faceStyle(const Finish& finish) {
  return {.fill = finish.top,
          .fillEnd = finish.bottom,
          .radius = 16,
          .border = kWhite.withAlpha(0.28F),
          .borderWidth = 1.5F,
          .shadow = finish.lip,
          .shadowBlur = 1,
          .shadowOffset = {0, 5}};
}

ui::Button& makeTappable(ui::Widget& face, ui::Handler tap, ButtonOptions& options) {
  return face.object().add<ui::Button>(
      ui::ButtonOptions{.tap = std::move(tap), .key = options.key, .name = std::move(options.name)});
}

TextButton textButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions& options,
                      const Finish& finish, const Measures& measures) {
  auto& face = box(parent, faceStyle(finish), {.width = options.width, .height = measures.height});
  const bool fits = options.width == kFit;
  if (fits) face.layout.minWidth = measures.leastWidth;

  const float inner = fits ? kFit : kFill;
  auto& content = ui::row(face, {.width = inner, .gap = 10, .padding = {fits ? kSpaceL : kSpaceM, 0}});
  if (!options.icon.empty()) icon(content, options.icon, measures.textSize + 4, finish.ink);
  auto& label = text(content, key, tinted(sized(kHeading, measures.textSize), finish.ink), {.width = inner});
  return {face.object(), face, makeTappable(face, std::move(tap), options), label};
}

}  // namespace

TextButton mainButton(ui::Widget& parent, std::string_view key, ui::Handler tap, ButtonOptions options) {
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
  const float width = options.width == kFit ? 148 : options.width;
  auto& face =
      box(parent, faceStyle(kGoldFinish),
          {.width = width, .height = kTouchSize, .flow = ui::Flow::Row, .gap = kSpaceS, .justify = Align::Center});
  icon(face, "coin", 36);
  auto& label = text(face, "", tinted(sized(kFigure, 30), kGoldFinish.ink));
  label.setNumber(coins);
  return {face.object(), face, makeTappable(face, std::move(tap), options), label};
}

IconButton iconButton(ui::Widget& parent, std::string_view name, ui::Handler tap, ButtonOptions options) {
  const float width = options.width == kFit ? kTouchSize : options.width;
  auto& face = box(parent, faceStyle(kBlueFinish), {.width = width, .height = kTouchSize});
  auto& picture = icon(face, name);
  return {face.object(), face, makeTappable(face, std::move(tap), options), picture};
}

IconButton hudButton(ui::Widget& parent, const HudButtonOptions& options, ui::ButtonOptions action) {
  const float size = options.size;
  const BoxStyle disc{.fill = mix(kNavyLight, options.color, 0.18F).withAlpha(0.7F),
                      .fillEnd = kNight.withAlpha(0.7F),
                      .radius = size / 2,
                      .border = options.color.withAlpha(0.9F),
                      .borderWidth = std::max(2.0F, size / 32)};
  auto& face = box(parent, disc, {.width = size, .height = size, .anchor = options.anchor, .offset = options.offset});
  const bool captioned = !options.caption.empty();
  auto& picture = icon(face, options.icon, size * (captioned ? 0.48F : 0.54F));
  if (captioned) {
    picture.layout.offset.y = -size * 0.1F;
    text(face, options.caption, sized(kHeading, std::max(16.0F, size * 0.16F)),
         {.width = size * 0.72F, .offset = {0, size * 0.24F}});
  }
  if (action.key != input::Key::None) keyHint(face, action.key, {.anchor = Anchor::TopRight, .offset = {4, -4}});
  return {face.object(), face, face.object().add<ui::Button>(std::move(action)), picture};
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
  text(cap, "", tinted(sized(kFigure, 17), kNavy)).setText(input::keyLabel(key));
  hint.cap = cap.object();
  return hint;
}

Tile tile(ui::Widget& parent, const TileOptions& options, ui::ButtonOptions action) {
  const auto& [top, bottom] = kHues.at(static_cast<size_t>(options.hue));
  BoxStyle style = kPanelBox;
  style.fill = top;
  style.fillEnd = bottom;
  style.border = kWhite.withAlpha(0.35F);
  style.borderWidth = 2;
  auto& face = box(parent, style, {.width = options.width, .height = options.height, .flow = ui::Flow::Column});
  decoration(face, "sheen", kWhite);

  auto& stage = ui::group(face, {.width = kFill, .height = kFill, .padding = {kSpaceS, kSpaceS, kSpaceS, 2}});
  decoration(stage, "glow", kWhite.withAlpha(0.45F));
  ui::add<ui::Sprite>(stage, options.picture, ui::Layout{.width = kFill, .height = kFill});

  auto& margin = ui::group(face, {.width = kFill, .padding = {6, 0, 6, 6}});
  auto& plate = box(margin, {.fill = kNight.withAlpha(0.55F), .radius = kRadius - 5},
                    {.width = kFill, .flow = ui::Flow::Column, .padding = {kSpaceS, 6}});
  auto& title = text(plate, options.title, sized(kHeading, options.titleSize), {.width = kFill});
  auto& note = text(plate, options.note, tinted(sized(kNote, 18), rgb(0xDCE8FF)), {.width = kFill});
  note.object().setActive(!options.note.empty());
  auto& extra = ui::column(plate, {.width = kFill, .gap = kSpaceXS, .padding = {kSpaceS, 0}});
  return {face.object(), face, face.object().add<ui::Button>(std::move(action)), title, note, extra};
}

}  // namespace dunmarra::theme
