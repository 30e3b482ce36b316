#pragma once

#include <vector>

#include "art/stadium/pitch.h"
#include "art/stadium/shapes.h"

/// The plan of the stands: a ring of bays round the pitch, all with the same cross-section. A point of the
/// cross-section is (distance behind the front wall, height).
namespace dunmarra::art::bowl {

/// The front walls stand far enough back that no set-piece camera is among the crowd. The match camera's side (+x)
/// has more room still, so that nobody's head comes between it and the near touchline.
inline constexpr float kFarSideX = -(pitch::kHalfWidth + 10.5F);
inline constexpr float kCameraSideX = pitch::kHalfWidth + 16;
inline constexpr float kEndZ = pitch::kHalfLength + 10;
inline constexpr float kCornerRadius = 10;
inline constexpr float kAisleWidth = 1.2F;
inline constexpr float kSeatWidth = 0.76F;

struct Tier {
  Vec2 front;
  Vec2 step;
  int rows;
  /// How much of the floodlight reaches the first and the last row.
  float frontLight;
  float backLight;

  Vec2 row(int index) const { return front + step * static_cast<float>(index); }
  Vec2 back() const { return row(rows); }
  float lightOn(int index) const { return lerp(frontLight, backLight, 1.0F * index / rows); }
};

inline constexpr Tier kLowerTier{{1.2F, 1.15F}, {1, 0.62F}, 10, 1.0F, 0.8F};
inline constexpr Tier kUpperTier{{10.9F, 11.4F}, {1, 0.74F}, 12, 0.92F, 0.52F};
inline constexpr Vec2 kBoxCeiling{11.2F, 10.5F};
inline constexpr Vec2 kRoofLip{6, 26};
inline constexpr Vec2 kRoofBack{24.5F, 24.2F};

/// The match camera flies through the stand on its own side, so that stand is built in pieces that can be hidden.
enum class Section { Main, CameraSideLower, CameraSideUpper };

/// A line across the stands, from the foot of the front wall outwards.
struct Rib {
  Vec3 foot;
  Vec3 outward;

  Vec3 at(Vec2 point) const { return withY(foot + outward * point.x, point.y); }
};

/// The seats between two aisles. Left and right are as seen from the pitch.
struct Bay {
  Rib left;
  Rib right;

  Vec3 middle(Vec2 point) const { return (left.at(point) + right.at(point)) / 2.0F; }
  Vec3 inward() const { return -glm::normalize(left.outward + right.outward); }
  Vec3 along() const { return glm::normalize(right.foot - left.foot); }
  float width(Vec2 point) const { return glm::distance(left.at(point), right.at(point)); }
  /// The surface between two points of the cross-section, over the bay's whole width.
  shapes::Corners strip(Vec2 top, Vec2 bottom) const {
    return {left.at(top), right.at(top), right.at(bottom), left.at(bottom)};
  }
  /// The part between two fractions of its width.
  Bay slice(float from, float to) const;
  /// The part between its aisles.
  Bay seats() const;
};

/// Clockwise as seen from above.
const std::vector<Bay>& bays();
/// The bays whose lower or upper half belongs to a section.
std::vector<Bay> lowerBays(Section section);
std::vector<Bay> upperBays(Section section);

}  // namespace dunmarra::art::bowl
