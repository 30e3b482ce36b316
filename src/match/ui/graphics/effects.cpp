/*
 * Falling paper, and widgets that glide into place. Confetti makes its panels once, when it is
 * attached, notes the time when it is enabled, and then works out every piece afresh from the time
 * elapsed, so no position carries over from one frame to the next. SlideIn starts a tween at each
 * enable and stops it at each disable. Neither depends on the time scale.
 */
#include "match/ui/graphics/effects.h"

#include <array>

#include "art/theme/style.h"
#include "platform/math/random.h"
#include "platform/render/display.h"
#include "platform/scene/tween.h"
#include "platform/ui/screen.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr int kPaperCount = 90;
// Gold stands twice among the six, so of the 90 pieces 30 are gold and 15 are of each other
// colour.
constexpr std::array kPaperColors{kGold, kLime, kWhite, kSky, kGold, rgb(0xFF5C7A)};
/// In reference pixels.
constexpr float kPaperSway = 26;

/// Where a piece is follows from its age alone, so a shower that nobody sees costs nothing.
class Confetti : public ui::Widget {
 public:
  explicit Confetti(bool endless) : ui::Widget(kOverParent), endless_(endless) {}

  void onAttach() override {
    Random& random = rng::looks();
    for (int i = 0; i < kPaperCount; ++i) {
      auto& piece = box(*this, {.fill = kPaperColors[i % kPaperColors.size()], .radius = 1.5F},
                        {.width = random.range(8.0F, 13.0F), .height = random.range(13.0F, 22.0F)});
      // A single shower has its last piece down by 1.2 + 2.7 = 3.9 seconds, just within
      // DestroyEffects::kLifeSeconds, so longer delays or falls would be cut off. An endless one
      // spreads its starts over 3 seconds and falls 1.7 times slower, about 2.9 to 4.6 seconds a
      // crossing.
      papers_.push_back({.piece = piece,
                         .across = random.range(-0.5F, 0.5F),
                         .delaySeconds = random.range(0.0F, endless_ ? 3.0F : 1.2F),
                         .fallSeconds = random.range(1.7F, 2.7F) * (endless_ ? 1.7F : 1),
                         .spin = random.range(-7.0F, 7.0F)});
    }
  }

  // Enabling again restarts the shower from its delays, with the same pieces.
  void onEnable() override { startSeconds_ = clock::realSeconds(); }

 protected:
  void prepare() override {
    constexpr float kMargin = 1.1F;
    const Vec2 screen = display::size() / ui::pixelScale();
    for (const Paper& paper : papers_) {
      const float age = static_cast<float>(clock::realSeconds() - startSeconds_) - paper.delaySeconds;
      const float falls = std::max(0.0F, age / paper.fallSeconds);
      const float turn = age * paper.spin;
      // Hidden until its delay is over. In a single shower a piece also goes after one crossing,
      // as the fract below would put it back at the top.
      paper.piece->tint.a = age > 0 && (endless_ || falls < 1) ? 1 : 0;
      // The vertical offset runs from -0.55 to 0.55 of the screen's height, so the jump back to
      // the top happens just past the edges.
      paper.piece->layout.offset = {paper.across * screen.x + std::sin(turn / 2) * kPaperSway,
                                    (glm::fract(falls) - 0.5F) * screen.y * kMargin};
      paper.piece->object().setLocalRotation(angleAxis(glm::degrees(turn / 2 + paper.spin), kForward));
      // The height never drops below a fifth, so a turning piece looks edge-on but does not
      // vanish.
      paper.piece->object().setLocalScale({1, 0.2F + 0.8F * std::abs(std::cos(turn)), 1});
    }
  }

 private:
  struct Paper {
    Handle<ui::Panel> piece;
    /// From the middle, as a share of the width.
    float across;
    float delaySeconds;
    float fallSeconds;
    /// In radians a second.
    float spin;
  };

  bool endless_;
  double startSeconds_ = 0;
  std::vector<Paper> papers_;
};

// The glide ends at local position zero. From {-420, 0}, a progress of 0.5 puts the widget at -210
// and half transparent.
class SlideIn : public Component {
 public:
  SlideIn(Vec2 from, float delaySeconds) : from_(from, 0), delaySeconds_(delaySeconds) {}

  void onEnable() override {
    constexpr float kSeconds = 0.55F;
    ui::Widget& widget = *object().get<ui::Widget>();
    const auto place = [&widget, from = from_](float progress) {
      widget.object().setLocalPosition(from * (1 - progress));
      widget.tint.a = progress;
    };
    // Placed at once, since the tween may have a delay to wait out, during which the widget would
    // otherwise stand fully visible in its final place.
    place(0);
    tween::run(object(), place, {.seconds = kSeconds, .delay = delaySeconds_, .ignoreTimeScale = true});
  }

  void onDisable() override { tween::stop(object()); }

 private:
  Vec3 from_;
  float delaySeconds_;
};

}  // namespace

ui::Widget& confetti(ui::Widget& parent) {
  return ui::add<Confetti>(parent, true);
}

void buildRainEffect(Object& root) {
  root.add<Confetti>(false);
  root.add<DestroyEffects>();
}

void slideIn(ui::Widget& widget, Vec2 from, float delaySeconds) {
  widget.object().add<SlideIn>(from, delaySeconds);
}

}  // namespace dunmarra
