#include "frontend/widgets/pitch_board.h"

#include "art/theme/style.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr int kMownStripes = 12;
constexpr float kLineWidth = 3;
constexpr Color kChalk = kWhite.withAlpha(0.55F);
constexpr BoxStyle kMarking{.border = kChalk, .borderWidth = kLineWidth};

void addGrass(ui::Widget& pitch) {
  auto& stripes = ui::row(pitch, kOverParent);
  for (int stripe = 0; stripe < kMownStripes; ++stripe) {
    box(stripes, {.fill = kWhite.withAlpha(stripe % 2 == 0 ? 0 : 0.06F)}, {.width = kFill, .height = kFill});
  }
  decoration(pitch, "glow", kLime.withAlpha(0.2F));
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
  auto& surround = box(parent, kPanelBox, {.width = width, .height = height, .padding = 14});
  surround.style.fill = rgb(0x2C9A45);
  surround.style.fillEnd = rgb(0x14663A);
  surround.style.border = kWhite.withAlpha(0.3F);
  auto& pitch = box(surround, kMarking, {.width = kFill, .height = kFill});
  addGrass(pitch);
  addMarkings(pitch);
  return pitch;
}

}  // namespace dunmarra
