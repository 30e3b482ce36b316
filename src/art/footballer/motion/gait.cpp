/*
 * Turns a pace and a cycle length into the repeating curves that make a figure walk, run or
 * sprint. The pace is first placed on a scale from walk to sprint, and the poses are blended from
 * three hand-set values along it. Feet, trunk and arms share one clock that starts as the right
 * foot lands, with the left side half a cycle behind.
 */
#include "art/footballer/motion/gait.h"

namespace dunmarra::art {
namespace {

/// A cycle starts as the right foot lands.
struct Gait {
  float pace;
  float cycle;
  /// 0 for a walk, 1 for a run.
  float run;
  /// 0 up to a run, 1 for a sprint.
  float sprint;

  template <class T>
  T pick(T walking, T running, T sprinting) const {
    // The sprint blend starts from a finished run: applyGait keeps sprint at 0 up to a pace of
    // 5.2, and run is already 1 from 4.8.
    return lerp(lerp(walking, running, run), sprinting, sprint);
  }
  /// How far a foot travels while it is on the ground; more than a leg can span would make it skate.
  float contactLength() const { return std::min(pace * cycle * 0.58F, 0.86F); }
  // The pace must be above zero. Pace 1 and cycle 1 give 0.58 seconds, so both feet are down for a
  // while at each step; at pace 6 and cycle 0.6 the cap leaves 0.86 / 6, about 0.14 seconds, and
  // the figure flies between steps.
  float contactSeconds() const { return contactLength() / pace; }
};

Curve footCurve(const Gait& gait) {
  const float width = gait.pick(0.085F, 0.065F, 0.06F);
  const float contact = gait.contactSeconds();
  const float front = gait.contactLength() * gait.pick(0.44F, 0.38F, 0.38F);
  const float back = front - gait.contactLength();
  const float landingPitch = gait.pick(-16.0F, -8.0F, 4.0F);
  const float leavingPitch = gait.pick(42.0F, 52.0F, 55.0F);

  Curve curve{.period = gait.cycle};
  // Time and distance grow by the same share, so from key to key the foot moves back by
  // contactLength over contactSeconds, which is the pace.
  const auto planted = [&](float share, float pitch) {
    curve.keys.push_back({share * contact, {width, 0, front - share * gait.contactLength(), pitch}});
  };
  planted(0, landingPitch);
  planted(0.06F, landingPitch * 0.7F);
  planted(0.2F, 0);
  planted(0.55F, 0);
  planted(0.94F, leavingPitch * 0.85F);
  planted(1, leavingPitch);

  const auto swinging = [&](float share, Vec3 liftForwardPitch) {
    curve.keys.push_back({contact + share * (gait.cycle - contact), Vec4(width + 0.02F, liftForwardPitch)});
  };
  swinging(0.16F, gait.pick<Vec3>({0.03F, back + 0.03F, 52}, {0.2F, back - 0.27F, 95}, {0.26F, back - 0.3F, 105}));
  swinging(0.38F, gait.pick<Vec3>({0.04F, back * 0.5F, 30}, {0.38F, -0.55F, 105}, {0.52F, -0.5F, 118}));
  swinging(0.62F, gait.pick<Vec3>({0.03F, front * 0.3F, 4}, {0.27F, 0.02F, 50}, {0.4F, 0.12F, 50}));
  swinging(0.85F, gait.pick<Vec3>({0.03F, front, -14}, {0.14F, front + 0.17F, -6}, {0.2F, front + 0.24F, 0}));
  return curve;
}

/// Swings between two values, and is at the first at `firstAt`.
Curve sway(float period, float firstAt, Vec4 first, Vec4 second) {
  return {.keys = {{0, first}, {period / 2, second}}, .period = period, .delay = firstAt};
}

void swingTrunk(Motion& motion, const Gait& gait, float rightLegAhead) {
  // A walker vaults over the planted leg; a runner sinks into it and flies in between.
  const float overFoot = gait.pick(-0.014F, -0.075F, -0.085F);
  const float between = gait.pick(-0.04F, -0.005F, -0.025F);
  motion.curves(Control::Hips) =
      sway(gait.cycle / 2, gait.contactSeconds() * 0.45F, {0, overFoot, 0, 0}, {0, between, 0, 0});

  const float lean = gait.pick(2.0F, 9.0F, 14.0F);
  const float hipTurn = gait.pick(6.0F, 9.0F, 10.0F);
  const float chestTurn = gait.pick(11.0F, 22.0F, 25.0F);
  motion.curves(Control::Pelvis) = sway(gait.cycle, rightLegAhead, {lean, -hipTurn, 0, 0}, {lean, hipTurn, 0, 0});
  // The poser turns the chest on top of the pelvis, so for a run -9 and 22 degrees leave the
  // shoulders turned about 13 the other way from the hips.
  motion.curves(Control::Chest) =
      sway(gait.cycle, rightLegAhead, {lean / 2, chestTurn, 0, 0}, {lean / 2, -chestTurn, 0, 0});
  motion.curves(Control::Head) = {.keys = {{0, {lean / 3, 0, 0, 0}}}};
}

}  // namespace

void applyGait(Motion& motion, float pace, float cycleSeconds) {
  const Gait gait{pace, cycleSeconds, clamp01((pace - 1.8F) / 3), clamp01((pace - 5.2F) / 1.8F)};
  // Negative, as a runner's leg is furthest ahead before it lands.
  const float rightLegAhead = cycleSeconds * gait.pick(0.0F, -0.16F, -0.2F);
  swingTrunk(motion, gait, rightLegAhead);

  const Vec4 armBack = gait.pick<Vec4>({-20, 10, 5, 14}, {-50, 17, 8, 84}, {-62, 15, 5, 78});
  const Vec4 armAhead = gait.pick<Vec4>({17, 9, 10, 36}, {38, 13, 22, 104}, {62, 8, 18, 104});
  for (const Side side : kSides) {
    const float delay = side == Side::Right ? 0 : cycleSeconds / 2;
    motion.curves(Control::Foot, side) = footCurve(gait);
    motion.curves(Control::Foot, side).delay = delay;
    motion.curves(Control::Leg, side) = {.keys = {{0, {gait.pick(6.0F, 3.0F, 1.0F), 0, 0, 0}}}};
    // The arm is back while the leg on its own side is ahead.
    motion.curves(Control::Arm, side) = sway(cycleSeconds, rightLegAhead + delay, armBack, armAhead);
    motion.curves(Control::Hand, side) = {.keys = {{0, {10, 0, gait.pick(0.35F, 0.85F, 0.2F), 0}}}};
  }
}

}  // namespace dunmarra::art
