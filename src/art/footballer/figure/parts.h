#pragma once

#include "art/footballer/figure/sculptor.h"

// The parts of the figure. Those of a limb make the right one.
namespace dunmarra::art {

void sculptShirt(Sculptor& sculptor, int number);
/// From the sleeve to the fingertips. A keeper's is covered, and ends in a padded glove.
void sculptArm(Sculptor& sculptor, bool keeper);
/// From the shorts to the boot.
void sculptLeg(Sculptor& sculptor);
/// With the neck, the ears and the brows.
void sculptHead(Sculptor& sculptor);
void sculptHair(Sculptor& sculptor, Haircut cut);

/// The head is measured in millimetres from between the ears, at the height of the eyes.
namespace skull {

inline constexpr float kChin = -118;
inline constexpr float kCrown = 112;

/// On the skin, at that height and angle from the nose.
Vec3 point(float y, float degrees);
/// A vertex of the figure at that place of the head, tied to the head's joint.
Vertex vertexAt(Vec3 millimetres);

}  // namespace skull
}  // namespace dunmarra::art
