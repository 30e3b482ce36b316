#pragma once

#include "art/stadium/bowl/plan.h"
#include "platform/math/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

// The stands and all above them. Their light is painted into their colours, which costs nothing to draw.
namespace dunmarra::art::bowl {

/// Walls, aisles and roof.
MeshData buildStands(Section section);
/// The screens along the upper tier's front, in the material of the advertising boards.
MeshData buildRibbon(Section section);

MeshData buildSeats(Section section);
Material seatMaterial();
MeshData buildBoxes(Section section);
Material boxMaterial();

MeshData buildCrowd(Section section);
/// Seats people along a level line. The tint's opacity runs from 0 for the home side's colours to 1 for the visitors'.
void addFans(MeshData& mesh, Vec3 left, Vec3 right, Color tint, Random& random);
/// Its `parameters.x` is the crowd's excitement, from 0 to 1.
Material crowdMaterial();
/// The flags that the fans of the main section wave.
MeshData buildCrowdFlags();

void addFloodlights(Object& object);
void addSky(Object& object);
/// What a camera sees round the stadium once it rises above the stands.
void addTown(Object& object);

}  // namespace dunmarra::art::bowl
