/*
 * Draws a football pitch from nested boxes, whole or as one half. Both builders lay the lawn
 * first, add the chalk lines to the box it returns, and hand that box on, so the caller's own
 * widgets join it after the markings.
 */
#include "frontend/widgets/pitch_board.h"

#include "art/theme/style.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr int kMownStripes = 12;
constexpr float kLineWidth = 3;
constexpr Color kChalk = kWhite.withAlpha(0.55F);
constexpr BoxStyle kMarking{.border = kChalk, .borderWidth = kLineWidth};

/// Returns the area within the touchlines. The mown stripes follow one another in that way.
ui::Widget& addLawn(ui::Widget& parent, ui::Layout layout, ui::Flow stripeFlow) {
  // Replaces whatever padding the caller's layout had; the pitch fills what is left inside, so 14
  // of grass show outside the touchlines.
  layout.padding = 14;
  auto& surround = box(parent, kPanelBox, layout);
  surround.style.fill = rgb(0x2C9A45);
  surround.style.fillEnd = rgb(0x14663A);
  surround.style.border = kWhite.withAlpha(0.3F);
  auto& pitch = box(surround, kMarking, {.width = kFill, .height = kFill});

  auto& stripes = ui::group(pitch, kOverParent);
  stripes.layout.flow = stripeFlow;
  for (int stripe = 0; stripe < kMownStripes; ++stripe) {
    // Even stripes are clear but still needed, as they take up the room between the tinted ones.
    box(stripes, {.fill = kWhite.withAlpha(stripe % 2 == 0 ? 0 : 0.06F)}, {.width = kFill, .height = kFill});
  }
  decoration(pitch, "glow", kLime.withAlpha(0.2F));
  return pitch;
}

void addMarkings(ui::Widget& pitch) {
  box(pitch, {.fill = kChalk}, {.width = kLineWidth, .height = kFill});
  box(pitch, rounded(kMarking, 80), {.width = 160, .height = 160});
  for (const Anchor end : {Anchor::Left, Anchor::Right}) {
    box(pitch, kMarking, {.width = 118, .height = 320, .anchor = end});
    box(pitch, kMarking, {.width = 44, .height = 150, .anchor = end});
  }
}

}  // namespace

ui::Widget& pitchBoard(ui::Widget& parent, float width, float height) {
  auto& pitch = addLawn(parent, {.width = width, .height = height}, ui::Flow::Row);
  addMarkings(pitch);
  return pitch;
}

ui::Widget& halfPitchBoard(ui::Widget& parent, const ui::Layout& layout) {
  auto& pitch = addLawn(parent, layout, ui::Flow::Column);
  pitch.clips = true;
  // Anchored to the top and raised by half its height, so its centre lies on the top edge and the
  // clipping leaves only the lower half.
  box(pitch, rounded(kMarking, 100), {.width = 200, .height = 200, .anchor = Anchor::Top, .offset = {0, -100}});
  box(pitch, kMarking, {.width = 420, .height = 170, .anchor = Anchor::Bottom});
  box(pitch, kMarking, {.width = 190, .height = 64, .anchor = Anchor::Bottom});
  return pitch;
}

}  // namespace dunmarra
