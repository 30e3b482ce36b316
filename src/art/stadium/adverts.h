#pragma once

#include "art/stadium/shapes.h"
#include "platform/render/material.h"

// The advertising screens. All their pictures are stacked in one texture, so moving its offset rolls them on.
namespace dunmarra::art {

inline constexpr int kAdvertCount = 8;
/// Width over height.
inline constexpr float kAdvertAspect = 8;

/// Any number picks an advert; 0 is the ground's own name.
void addAdvert(MeshData& mesh, const shapes::Corners& corners, int number, float brightness = 1);
Material advertMaterial();

}  // namespace dunmarra::art
