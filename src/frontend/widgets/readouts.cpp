#include "frontend/widgets/readouts.h"

#include "art/theme/style.h"
#include "platform/scene/tween.h"
#include "state/controller_script.h"

namespace dunmarra {

std::string_view ownCrest() {
  if (ControllerScript::team1Name.empty()) return kTeamCodes.front();
  return ControllerScript::team1Name;
}

std::string generalNumber(float value) {
  return fmt::format("{:.7G}", value);
}

void showPercentage(ui::Slider& bar, ui::Label& label, float fraction) {
  // Lifts an exact half, which a float may hold as a hair less, to the side that it rounds to.
  constexpr float kHair = 0.001F;
  bar.setValue(fraction);
  label.setText(fmt::format("{}%", std::lround(bar.value() * 100 + kHair)));
}

void bounce(Object& object, float seconds, float secondDelay) {
  tween::Options options{.seconds = seconds, .ease = tween::Ease::OutBounce, .ignoreTimeScale = true};
  tween::scaleFrom(object, Vec3{0}, options);
  // Ends at full size even when one bounce cuts another short.
  options.delay = secondDelay;
  tween::scaleTo(object, Vec3{1}, options);
}

ui::Sprite& addPointingHand(ui::Widget& button) {
  auto& hand = theme::decoration(button, "hand", kWhite,
                                 {.width = 60, .height = 60, .anchor = ui::Anchor::BottomRight, .offset = {24, 22}});
  tween::moveLocalTo(
      hand.object(), {-4, 8, 0},
      {.seconds = 0.4F, .ease = tween::Ease::InOutSine, .loop = tween::Loop::PingPong, .ignoreTimeScale = true});
  return hand;
}

}  // namespace dunmarra
