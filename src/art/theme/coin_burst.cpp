#include "art/theme/coin_burst.h"

#include <cmath>

#include "art/theme/style.h"
#include "platform/math/random.h"
#include "platform/scene/tween.h"

namespace dunmarra::theme {
namespace {

constexpr int kPieceCount = 40;
constexpr float kSeconds = 1.3F;
/// In reference pixels a second, each second.
constexpr float kGravity = 1700;
/// The last share of the flight, in which the pieces fade.
constexpr float kFadeShare = 0.25F;

void throwPiece(ui::Widget& layer, std::string_view sprite) {
  Random& random = rng::looks();
  // Scaled from one size, so that the sprite is rasterised once for all the pieces.
  auto& piece = icon(layer, sprite, 64);
  const float scale = random.range(0.5F, 1.0F);
  const Vec2 velocity{random.range(-430.0F, 430.0F), random.range(-1050.0F, -420.0F)};
  const float spinRadiansPerSecond = random.range(5.0F, 12.0F);
  piece.object().setEulerAngles({0, 0, random.range(-40.0F, 40.0F)});

  const auto fly = [&piece, scale, velocity, spinRadiansPerSecond](float progress) {
    const float time = progress * kSeconds;
    piece.layout.offset = velocity * time + Vec2{0, kGravity * time * time / 2};
    const float turnedWidth = std::max(0.15F, std::abs(std::cos(time * spinRadiansPerSecond)));
    piece.object().setLocalScale({scale * turnedWidth, scale, 1});
    piece.color.a = std::min(1.0F, (1 - progress) / kFadeShare);
  };
  tween::run(piece.object(), fly, {.seconds = kSeconds, .ease = tween::Ease::Linear, .ignoreTimeScale = true});
}

}  // namespace

void buildCoinBurst(Object& root) {
  auto& layer = root.addChild("Coins").add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Dialog});
  auto& flash = icon(layer, "glow", 520, kGold);
  for (int i = 0; i < kPieceCount; ++i) throwPiece(layer, i % 4 == 0 ? "sparkle" : "coin");
  tween::run(root, [&flash](float progress) { flash.color.a = 1 - progress; },
             {.seconds = kSeconds, .ignoreTimeScale = true, .onComplete = [&root] { root.destroy(); }});
}

}  // namespace dunmarra::theme
