/*
 * Lays out the ring of bays that the rest of the bowl is built on, and sorts them into sections.
 * Starting from the +z end, each turn of the loop adds a rounded corner and then the straight
 * stand after it, 36 bays in all. The ring is built on the first call of bays() and shared from
 * then on.
 */
#include "art/stadium/bowl/plan.h"

namespace dunmarra::art::bowl {
namespace {

// Odd, so that a bay and not an aisle lies behind the tunnel.
constexpr int kSideBays = 7;
constexpr int kEndBays = 5;
constexpr int kCornerBays = 3;

std::vector<Bay> layOutBays() {
  constexpr float kHighX = kCameraSideX - kCornerRadius;
  constexpr float kLowX = kFarSideX + kCornerRadius;
  constexpr float kZ = kEndZ - kCornerRadius;
  const std::array<Vec3, 4> pivots{{{kHighX, 0, kZ}, {kHighX, 0, -kZ}, {kLowX, 0, -kZ}, {kLowX, 0, kZ}}};
  const auto rib = [&](int corner, float degrees) {
    const Vec3 outward = shapes::compass(degrees);
    // Neighbouring bays ask for the same corner and angle, so they share their edge exactly. The
    // modulo lets the last stand end at the first corner.
    return Rib{pivots[corner % 4] + outward * kCornerRadius, outward};
  };

  std::vector<Bay> ring;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = 90.0F * corner;
    constexpr float kTurn = 90.0F / kCornerBays;
    for (int i = 0; i < kCornerBays; ++i) {
      ring.push_back({rib(corner, start + kTurn * i), rib(corner, start + kTurn * (i + 1))});
    }
    const Bay straight{rib(corner, start + 90), rib(corner + 1, start + 90)};
    const int count = corner % 2 == 0 ? kSideBays : kEndBays;
    for (int i = 0; i < count; ++i) ring.push_back(straight.slice(1.0F * i / count, (i + 1.0F) / count));
  }
  return ring;
}

std::vector<Bay> baysOf(Section section, Section cameraSide) {
  std::vector<Bay> found;
  for (const Bay& bay : bays()) {
    // Takes in the straight stand and the two nearest bays of each adjoining corner (-0.97 and
    // -0.71); the third, at -0.26, stays in Main.
    const bool onCameraSide = bay.inward().x < -0.5F;
    if (section == (onCameraSide ? cameraSide : Section::Main)) found.push_back(bay);
  }
  return found;
}

}  // namespace

Bay Bay::slice(float from, float to) const {
  const auto rib = [this](float t) {
    // The mixed direction is not normalized again: that keeps a slice on the flat surface of its
    // bay.
    return Rib{glm::mix(left.foot, right.foot, t), glm::mix(left.outward, right.outward, t)};
  };
  return {rib(from), rib(to)};
}

Bay Bay::seats() const {
  const Vec3 inset = along() * (kAisleWidth / 2);
  return {{left.foot + inset, left.outward}, {right.foot - inset, right.outward}};
}

const std::vector<Bay>& bays() {
  static const std::vector<Bay> ring = layOutBays();
  return ring;
}

std::vector<Bay> lowerBays(Section section) {
  return baysOf(section, Section::CameraSideLower);
}

std::vector<Bay> upperBays(Section section) {
  return baysOf(section, Section::CameraSideUpper);
}

}  // namespace dunmarra::art::bowl
