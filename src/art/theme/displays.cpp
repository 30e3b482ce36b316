/*
 * Builds display widgets from the theme's text, icon and box helpers, and returns references to
 * the parts whose content changes, so that the caller can fill them in later. The larger ones are
 * put together from the smaller: bars and comparisons from meter, a score line from two crests, a
 * manager from a speech bubble, an item lock from a coin amount. Comparison and Stars hold handles
 * to their parts and are refreshed through setValues and setEarned. The returned references are of
 * use only as long as the widgets exist.
 */
#include "art/theme/displays.h"

#include <fmt/format.h>

#include "art/theme/frames.h"
#include "platform/scene/tween.h"

namespace dunmarra::theme {
namespace {

/// Width over height of the "manager" sprite.
constexpr float kManagerShape = 0.8F;

}  // namespace

ui::Slider& meter(ui::Widget& parent, Color color, const ui::Layout& layout) {
  // Half the height gives round ends. Below a height of kSpaceS the radius stays at kSpaceS / 2.
  const float radius = std::max(layout.height, kSpaceS) / 2;
  // Both ends of the gradient derive from the one colour, the first lightened and the second
  // darkened, so a caller picks a single colour.
  const BoxStyle fill{.fill = mix(color, kWhite, 0.25F), .fillEnd = mix(color, kNavy, 0.15F), .radius = radius};
  const BoxStyle track{.fill = kMuted.withAlpha(0.2F), .radius = radius};
  auto& slider = ui::add<ui::Slider>(parent, track, fill, layout);
  slider.setValue(0);
  return slider;
}

Bar bar(ui::Widget& parent, std::string_view caption, Color color, float width) {
  auto& column = ui::column(parent, {.width = width, .gap = kSpaceXS});
  auto& line = ui::row(column, {.width = kFill, .gap = kSpaceS});
  auto& name = text(line, caption, aligned(kCaption, Align::Start), {.width = kFill});
  auto& value = text(line, "", sized(kFigure, 24));
  // The meter is created here, after the line of text, and so stands under it in the column.
  return {column, name, value, meter(column, color)};
}

Comparison::Comparison() : ui::Widget({.width = kFill, .flow = ui::Flow::Column, .gap = 2}) {}

// Uses all four handles, which the constructor leaves unset and comparison() fills in. Create the
// widget through that function.
void Comparison::setValues(int own, int other, std::string_view unit) {
  ownLabel->setText(fmt::format("{}{}", own, unit));
  otherLabel->setText(fmt::format("{}{}", other, unit));
  // The shares are parts of the sum: 3 and 1 give a total of 4 and bars at 0.75 and 0.25. With 0
  // and 0 the lower bound of 1 avoids a division by zero, and both bars stay empty.
  const auto total = static_cast<float>(std::max(own + other, 1));
  ownBar->setValue(static_cast<float>(own) / total);
  otherBar->setValue(static_cast<float>(other) / total);
}

Comparison& comparison(ui::Widget& parent, std::string_view caption) {
  auto& widget = ui::add<Comparison>(parent);
  auto& line = ui::row(widget, {.width = kFill});
  widget.ownLabel = text(line, "", aligned(kFigure, Align::Start), {.width = 80});
  text(line, caption, kCaption, {.width = kFill});
  widget.otherLabel = text(line, "", aligned(kFigure, Align::End), {.width = 80});

  auto& bars = ui::row(widget, {.width = kFill, .gap = kSpaceS});
  widget.ownBar = meter(bars, kLime, {.width = kFill, .height = 10});
  widget.otherBar = meter(bars, kSky, {.width = kFill, .height = 10});
  // Turned over, so that both bars grow outwards from the middle.
  widget.ownBar->object().setEulerAngles({0, 0, 180});
  // The half turn also puts the gradient upside down. Swapping its ends makes both bars shade the
  // same way again.
  std::swap(widget.ownBar->fill.fill, widget.ownBar->fill.fillEnd);
  return widget;
}

ui::Label& statistic(ui::Widget& parent, std::string_view iconName, std::string_view caption, float width) {
  auto& surface = well(parent, {.width = width, .gap = kSpaceXS});
  icon(surface, iconName, 44, kSky);
  auto& figure = text(surface, "", sized(kFigure, 52), {.width = kFill});
  text(surface, caption, kCaption, {.width = kFill});
  return figure;
}

ui::Label& coinAmount(ui::Widget& parent, int coins, float textSize) {
  auto& row = ui::row(parent, {.gap = textSize / 4});
  // Gap and coin scale with the text: at a size of 24 the gap is 6 and the coin 27.6.
  icon(row, "coin", textSize * 1.15F);
  auto& label = text(row, "", tinted(sized(kFigure, textSize), kGold));
  label.setNumber(coins);
  return label;
}

Stars::Stars() : ui::Widget({.flow = ui::Flow::Row, .gap = 2}) {}

void Stars::setEarned(int count) {
  // Counts down while it walks the sprites: 2 earned of 3 tests 2, 1 and 0, which gives two full
  // stars and an empty one. A count above the total fills them all, and zero or less fills none.
  for (const auto& sprite : sprites) sprite->setSpriteName(count-- > 0 ? "star" : "star_empty");
}

Stars& stars(ui::Widget& parent, int earned, float size, int total) {
  auto& widget = ui::add<Stars>(parent);
  for (int i = 0; i < total; ++i) widget.sprites.emplace_back(icon(widget, "", size));
  // Has to follow the loop: the sprites are created without a name, and this call gives them one.
  widget.setEarned(earned);
  return widget;
}

ui::Panel& lock(ui::Widget& parent, float radius) {
  auto& shade = box(parent, rounded(kWellBox, radius), kOverParent);
  // Changes the panel's own layout after creation, so that it still covers the parent as
  // kOverParent says but stacks its children.
  shade.layout.flow = ui::Flow::Column;
  shade.layout.justify = Align::Center;
  shade.layout.gap = kSpaceXS;
  icon(shade, "padlock", 44);
  return shade;
}

ItemLock itemLock(ui::Widget& slot) {
  auto& cover = ui::group(slot, {.width = kFill, .height = kFill, .padding = kSpaceS});
  icon(cover, "padlock", 36).layout.anchor = Anchor::TopLeft;
  auto& tag = box(cover, {.fill = kNight.withAlpha(0.85F), .radius = 19},
                  {.height = 38, .anchor = Anchor::BottomRight, .padding = {6, 0, 12, 0}});
  // Padlock and price both hang under the cover, so its object is the one to switch when the item
  // is unlocked.
  return {cover.object(), coinAmount(tag, 0, 24)};
}

ui::Label& badge(ui::Widget& parent, std::string_view key, Color color) {
  auto& pill = box(parent, {.fill = color, .radius = 15}, {.height = 30, .padding = {10, 0}});
  // Green counts most towards how bright a colour looks, so this channel alone decides: 0.8 gets
  // navy text, 0.3 white.
  const bool light = color.g > 0.6F;
  return text(pill, key, tinted(sized(kHeading, 19), light ? kNavy : kWhite));
}

ui::Label& cornerBadge(ui::Widget& parent, std::string_view key, Color color) {
  auto& label = badge(parent, key, color);
  // Relies on badge() placing the label directly in the pill. A widget put between the two would
  // break this lookup.
  ui::Layout& pill = label.object().parent()->get<ui::Panel>()->layout;
  pill.floating = true;
  pill.anchor = Anchor::TopRight;
  // Offsets grow to the right and downwards, so this pushes the pill outwards past the corner.
  pill.offset = {kSpaceS, -kSpaceS};
  return label;
}

Crest crest(ui::Widget& parent, float size) {
  auto& column = ui::column(parent, {.gap = 2});
  auto& sprite = icon(column, "", size);
  // The code is 0.27 of the crest, within limits: a crest of 120 gives 32.4, one of 60 is raised
  // from 16.2 to 20, and one of 200 is cut from 54 to 40.
  return {column, sprite, text(column, "", sized(kFigure, std::clamp(size * 0.27F, 20.0F, 40.0F)))};
}

ScoreLine scoreLine(ui::Widget& parent, float crestSize) {
  auto& row = ui::row(parent, {.gap = crestSize / 3});
  const Crest own = crest(row, crestSize);
  auto& plate = box(row, rounded(kWellBox, kRadius), {.width = crestSize * 1.8F, .height = crestSize * 0.85F});
  // Level with the crests, not with the crests and their codes together.
  plate.layout.offset.y = -own.code.style.size * 0.6F;
  auto& goals = text(plate, "", sized(kHero, crestSize * 0.64F), {.width = kFill});
  // The other team's crest is created last, because the order of creation is the order in the row.
  return {row, own, goals, crest(row, crestSize)};
}

Speech speechBubble(ui::Widget& parent, std::string_view speech, float width, float textSize) {
  BoxStyle paper = kPanelBox;
  // Sets both ends of the gradient, or the bubble would fade into the panel's colour.
  paper.fill = paper.fillEnd = kWhite;
  paper.border = kNavy;
  paper.borderWidth = 3;
  auto& bubble = box(parent, paper, {.width = width, .flow = ui::Flow::Column, .gap = kSpaceM});
  bubble.layout.padding = textSize > kBody.size ? kSpaceL : kSpaceM;
  decoration(bubble, "bubble_tail", kWhite, {.width = 28, .height = 32, .anchor = Anchor::Left, .offset = {-23, 0}});
  return {bubble, paragraph(bubble, speech, aligned(tinted(sized(kBody, textSize), kNavy), Align::Start))};
}

Manager manager(ui::Widget& parent, std::string_view speech, float height, float bubbleWidth) {
  auto& row = ui::row(parent, {.width = bubbleWidth == kFill ? kFill : kFit, .gap = kSpaceL});
  // The width follows from the height, so that the figure isn't distorted: 420 tall is 336 wide.
  auto& figure = ui::add<ui::Sprite>(row, "manager", ui::Layout{.width = height * kManagerShape, .height = height});
  const Speech said = speechBubble(row, speech, bubbleWidth, height >= 300 ? 28 : 22);
  return {row, figure, said.bubble, said.words};
}

ui::Sprite& showpiece(ui::Widget& parent, std::string_view sprite, float size) {
  auto& stage = ui::group(parent, {.width = size, .height = size});
  // Larger than the stage on purpose: at a size of 240 the rays measure 336 and reach 48 beyond
  // each side. They are added before the picture so that they lie behind it.
  auto& rays = decoration(stage, "rays", kGold, {.width = size * 1.4F, .height = size * 1.4F});
  // A full turn in 24 seconds is 15 degrees a second. It ends where it began, so the restart
  // doesn't show, and linear easing keeps the speed even across it.
  tween::rotateBy(rays.object(), {0, 0, -360},
                  {.seconds = 24, .ease = tween::Ease::Linear, .loop = tween::Loop::Restart, .ignoreTimeScale = true});
  return icon(stage, sprite, size);
}

}  // namespace dunmarra::theme
