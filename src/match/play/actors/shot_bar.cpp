/*
 * Turns the seconds a button is held into a bar length, and that length into a shot speed and a
 * picture on the screen. No charge is kept here: the caller stores the length and passes it back
 * in.
 */
#include "match/play/actors/shot_bar.h"

#include "art/theme/style.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/ui/overlay.h"

namespace dunmarra::shot_bar {
namespace {

constexpr float kLengthPerSecond = 128;
constexpr int kSlowestShot = 15;

constexpr float kAboveHead = 0.8F;
// In pixels of a display that is `kReferenceHeight` tall
constexpr float kReferenceHeight = 720;
constexpr float kLeftOfHead = 30;
constexpr float kThickness = 10;
constexpr float kFrameWidth = 2;

/// From lime through gold to red.
Image paintCharge() {
  Image image(kFullLength, 1);
  for (int x = 0; x < kFullLength; ++x) {
    const float heat = 2 * static_cast<float>(x) / kFullLength;
    image.setPixel(x, 0, heat < 1 ? mix(theme::kLime, theme::kGold, heat) : mix(theme::kGold, theme::kRed, heat - 1));
  }
  return image;
}

Image paintFrame() {
  return {1, 1, theme::kNight.withAlpha(0.8F)};
}

const auto kCharge = std::make_shared<Texture>(paintCharge);
const auto kFrame = std::make_shared<Texture>(paintFrame);

}  // namespace

// Fractions are dropped: 0.25 seconds give 32. The full 72 is reached after 0.5625 seconds.
int lengthAfter(float heldSeconds) {
  return std::min(static_cast<int>(heldSeconds * kLengthPerSecond), kFullLength);
}

// The division is in whole numbers: a full bar gives 504 / 15 = 33. Lengths up to 34 all shoot at
// 15.
int shotSpeed(int length) {
  return std::max(7 * length / 15, kSlowestShot);
}

void draw(Vec3 head, int length) {
  const float scale = display::size().y / kReferenceHeight;
  const Vec3 anchor = Camera::main()->toScreen(head + kUp * kAboveHead);
  Rect bar{anchor.x - kLeftOfHead * scale, anchor.y, kFullLength * scale, kThickness * scale};
  overlay::drawTexture(bar.inset(-kFrameWidth * scale), kFrame);

  // The texture is cut by the same share as the bar, so a half-full one ends near gold instead of
  // squeezing in the red.
  const float share = static_cast<float>(length) / kFullLength;
  bar.width *= share;
  overlay::drawTexture(bar, kCharge, {0, 0, share, 1});
}

}  // namespace dunmarra::shot_bar
