#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

// All that lies within the stands.
namespace dunmarra::art::field {

/// Returns the material whose texture is the mowing pattern.
MaterialRef addGrass(Object& object);
void addMarkings(Object& object);
void addGoals(Object& object);
void addCornerFlags(Object& object);
/// The advertising boards, and the track between them and the stands.
void addSurround(Object& object, const MaterialRef& adverts);
/// The tunnel, with a dugout at each side.
void addTechnicalArea(Object& object, const MaterialRef& fans);

inline constexpr int kMowingPatternCount = 4;
/// A repeating tile of turf, by number from 1.
Image paintMowingPattern(int number);

/// The gap in the boards that the tunnel and the dugouts stand in reaches this far from the halfway line.
inline constexpr float kTechnicalAreaHalfWidth = 11;

}  // namespace dunmarra::art::field
