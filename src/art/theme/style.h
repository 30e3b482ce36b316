#pragma once

#include <string_view>

#include "platform/ui/label.h"
#include "platform/ui/pictures.h"

namespace dunmarra::theme {

using ui::Align;
using ui::Anchor;
using ui::kFill;
using ui::kFit;

// Palette

inline constexpr Color kNight = rgb(0x050C1C);
inline constexpr Color kNavy = rgb(0x0B1830);
inline constexpr Color kNavyLight = rgb(0x14284B);
/// For the main action, and for what is the user's own or selected.
inline constexpr Color kLime = rgb(0xB6F02C);
/// For coins, stars and prizes.
inline constexpr Color kGold = rgb(0xFFC83D);
inline constexpr Color kRed = rgb(0xFF5460);
/// For the opponent, and for plain information.
inline constexpr Color kSky = rgb(0x45B8FF);
/// For text of second rank.
inline constexpr Color kMuted = rgb(0xA3B6D9);

/// The same on a bright surface.
inline constexpr Color kPale = rgb(0xDCE8FF);

// Sizes, in reference pixels

inline constexpr float kSpaceXS = 4;
inline constexpr float kSpaceS = 8;
inline constexpr float kSpaceM = 16;
/// Also the margin at the screen's edge.
inline constexpr float kSpaceL = 24;
inline constexpr float kSpaceXL = 40;

inline constexpr float kTouchSize = 64;
inline constexpr float kRadius = 20;
inline constexpr float kSmallRadius = 12;

/// A page leaves this much free at its top right for the header bar, which stands `kSpaceM` from the top and
/// `kSpaceL` from the right, and is `kTouchSize` tall.
inline constexpr float kHeaderWidth = 648;

/// Covers its parent and takes no room.
inline const ui::Layout kOverParent{.width = kFill, .height = kFill, .floating = true};

// Text

inline constexpr Color kTextShadow = kNight.withAlpha(0.55F);

/// A result, a score, "Goal!".
inline constexpr ui::TextStyle kHero{.font = Font::Title, .size = 76, .capitals = true, .shadow = kTextShadow};
inline constexpr ui::TextStyle kTitle{.font = Font::Title, .size = 40, .capitals = true, .shadow = kTextShadow};
inline constexpr ui::TextStyle kHeading{.font = Font::Title, .size = 28, .capitals = true};
/// Numbers, names and codes.
inline constexpr ui::TextStyle kFigure{.font = Font::Title, .size = 26};
inline constexpr ui::TextStyle kBody{.font = Font::Body, .size = 24};
/// Says what a figure or a control is.
inline constexpr ui::TextStyle kCaption{.font = Font::Title, .size = 20, .color = kMuted, .capitals = true};
inline constexpr ui::TextStyle kNote{.font = Font::Body, .size = 20, .color = kMuted};

constexpr ui::TextStyle tinted(ui::TextStyle style, Color color) {
  style.color = color;
  return style;
}

constexpr ui::TextStyle sized(ui::TextStyle style, float size) {
  style.size = size;
  return style;
}

constexpr ui::TextStyle aligned(ui::TextStyle style, Align align) {
  style.align = align;
  return style;
}

constexpr ui::TextStyle wrapping(ui::TextStyle style) {
  style.wrap = true;
  return style;
}

// Surfaces

inline constexpr BoxStyle kPanelBox{.fill = rgb(0x172F5A, 0.97F),
                                    .fillEnd = rgb(0x0D1D3C, 0.97F),
                                    .radius = kRadius,
                                    .border = rgb(0x8FB8FF, 0.28F),
                                    .borderWidth = 1.5F,
                                    .shadow = kNight.withAlpha(0.45F),
                                    .shadowBlur = 18,
                                    .shadowOffset = {0, 6}};
/// A row or a slot, raised a little from the panel that it lies on.
inline constexpr BoxStyle kRowBox{.fill = rgb(0x2F5498, 0.6F), .fillEnd = rgb(0x24437E, 0.6F), .radius = kSmallRadius};
/// The same when it is selected or the user's own.
inline constexpr BoxStyle kMarkedBox{.fill = rgb(0x47731F, 0.9F),
                                     .fillEnd = rgb(0x1B4038, 0.9F),
                                     .horizontalGradient = true,
                                     .radius = kSmallRadius,
                                     .border = kLime,
                                     .borderWidth = 2.5F};
/// Sunk into a panel: a field, a track, a read-out.
inline constexpr BoxStyle kWellBox{
    .fill = kNight.withAlpha(0.6F), .radius = kSmallRadius, .border = rgb(0x8FB8FF, 0.14F), .borderWidth = 1.5F};

enum class Hue { Green, Blue, Teal, Purple, Orange, Red, Navy };

/// The bright surface of a tile or a card.
BoxStyle hueBox(Hue hue);

constexpr BoxStyle rounded(BoxStyle style, float radius) {
  style.radius = radius;
  return style;
}

// The plainest widgets

/// One line. Give it a width where a long translation must shrink rather than push its neighbours.
ui::Label& text(ui::Widget& parent, std::string_view key, const ui::TextStyle& style = kBody,
                const ui::Layout& layout = {});
/// As wide as its parent, on as many lines as it needs.
ui::Label& paragraph(ui::Widget& parent, std::string_view key, const ui::TextStyle& style = kBody);
/// In a square of that size. The icons are white, so `color` is the colour that they take.
ui::Sprite& icon(ui::Widget& parent, std::string_view name, float size = 36, Color color = kWhite);
/// A hairline across a column.
ui::Panel& divider(ui::Widget& parent);
ui::Panel& box(ui::Widget& parent, const BoxStyle& style, const ui::Layout& layout);
/// A soft, stretched sprite that takes no room in the layout: "glow", "sheen", "rays".
ui::Sprite& decoration(ui::Widget& parent, std::string_view name, Color color, const ui::Layout& layout = kOverParent);

}  // namespace dunmarra::theme
