#pragma once

#include "platform/scene/object.h"

// Each function gives `object` its looks, and nothing that the rules would notice.
namespace dunmarra::art {

/// About the object's origin.
void addBall(Object& object);
/// A disabled `Trail`, for hard shots.
void addBallTrail(Object& object);
/// A soft, level spot at the object's origin, however the object is turned. All shadows together are one draw call.
void addBlobShadow(Object& object, float radius);
/// The ring under the controlled player, in the object's x-z plane, with its arrow along +z, and a pointer over
/// his head.
void addSelectionMarker(Object& object);
/// Three chevrons on the grass ahead of the object, which point along its +z.
void addGuideArrow(Object& object);
/// Lights up a rectangle of grass about the object, with those half sizes in x and z.
void addTargetZone(Object& object, Vec2 halfSize);
/// Standing on the object's origin, one unit tall.
void addTrophy(Object& object);

/// Falling for as long as the object is active, over a square of that half width about it.
void addConfetti(Object& object, float halfWidth);
/// Falling in front of whichever camera is shown.
void addSnow(Object& object);

}  // namespace dunmarra::art
