/*
 * Feeds made-up finger events to the touch control scene and checks what the stick and the shoot
 * button report. Fingers are aimed by the pixel rectangles of the controls, and each event needs a
 * tick before its effect can be read.
 */
#include <gtest/gtest.h>

#include "match/legacy/touch_controls.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "state/names.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

namespace feed = input::feed;

TEST(PixelControls, TheStickFollowsAFingerOnTheLeftHalfOnly) {
  test::loadScene(scenes::kTouchControls);
  const Joystick_Script& stick = *scene::find<Joystick_Script>();
  const Rect rest = stick.object().get<OverlayTexture>()->pixelRect;
  const float reach = rest.width / 2;
  feed::fingerDown(1, rest.center());
  test::tick();

  // Its dead zone is a tenth of the way.
  for (const auto& [shift, expected] : {std::pair{Vec2{0.05F, 0}, Vec2{0, 0}},
                                        {{0.55F, -2}, {0.5F, 1}},
                                        {{-2, 0.55F}, {-1, -0.5F}},
                                        {{9, 0}, {0, 0}}}) {
    // The shift counts in half widths. With the dead zone taken off, 0.55 gives (0.55 - 0.1) / 0.9
    // = 0.5; -2 is clamped to a full 1 and y changes sign. At 9 the finger is lost and the stick
    // springs back.
    feed::fingerMove(1, rest.center() + shift * reach);
    test::tick();
    EXPECT_LT(glm::distance(stick.position(), expected), 0.001F) << shift.x;
  }
  EXPECT_FALSE(stick.isFingerDown());
}

TEST(PixelControls, ShootIsHeldByARestingFingerAndNotByAPassingOne) {
  test::loadScene(scenes::kTouchControls);
  test::tick();
  const Ball& ball = *scene::find<Ball>();
  const Vec2 button = scene::find<Shoot>()->object().get<OverlayTexture>()->pixelRect.center();
  feed::fingerDown(1, {640, 100});
  test::tick();
  feed::fingerMove(1, button);
  test::tick();
  // This tick only brings the finger on to the button; it counts as resting from the next.
  EXPECT_FALSE(ball.pressiPhoneShootButton);
  test::tick();
  EXPECT_TRUE(ball.pressiPhoneShootButton);
  feed::fingerUp(1);
  test::tick();
  EXPECT_FALSE(ball.pressiPhoneShootButton);
  EXPECT_TRUE(ball.pressiPhoneShootButtonEnded);
}

}  // namespace
}  // namespace dunmarra
