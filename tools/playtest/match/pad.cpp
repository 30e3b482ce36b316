/*
 * Turns a bot's wishes into input events for the stick, keys and fingers. Each `PadButton`
 * remembers whether it is down, so `hold` can be called every tick and feeds an event only on a
 * change.
 */
#include "playtest/match/pad.h"

#include "match/play/tags.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "platform/ui/screen.h"
#include "playtest/view.h"

namespace dunmarra::playtest {

bool PadButton::offered() {
  if (!button_) {
    if (Object* hud = scene::findWithTag(tags::kHud)) button_ = hud->findInTree(name_);
  }
  return button_ && button_->active();
}

void PadButton::hold(bool down) {
  // A button that the HUD stops offering is released here, even if the caller still asks for it.
  down = down && offered();
  if (std::exchange(down_, down) == down) return;
  if (key_ != input::Key::None) return down ? input::feed::keyDown(key_) : input::feed::keyUp(key_);
  if (!down) return input::feed::fingerUp(finger_);

  ui::layOut();
  const auto* widget = button_->get<ui::Widget>();
  const Vec2 middle = widget->screenRect().center();
  // Under a dialog the finger would press something else.
  down_ = ui::widgetAt(middle) == widget;
  if (down_) input::feed::fingerDown(finger_, middle);
}

void Pad::steer(const Director& camera, Vec3 direction) {
  // The camera looks down, which shortens its forward axis on the grass.
  const Vec3 forward = withY(camera.object().forward(), 0);
  // With a flattened forward of length 0.5, a direction of 1 right and 1 forward gives 0.25 and
  // 0.5 before normalizing. Recombined along those axes, that is 0.25 each way again.
  const Vec3 stick = normalized(
      {glm::dot(direction, camera.object().right()) * glm::dot(forward, forward), glm::dot(direction, forward), 0});
  input::feed::controllerStick({stick.x, stick.y});
}

void Pad::letGo() {
  input::feed::controllerStick({0, 0});
  for (PadButton* button : {&pass, &kick, &sprint, &power}) button->hold(false);
}

void tapIfShown(std::string_view name) {
  // Differs from the fingers 1 to 4 that `Pad` gives its buttons.
  constexpr int kFinger = 5;
  for (const ui::Widget* control : controlsWithinReach()) {
    if (control->object().name() != name) continue;
    input::feed::fingerDown(kFinger, control->screenRect().center());
    return input::feed::fingerUp(kFinger);
  }
}

}  // namespace dunmarra::playtest
