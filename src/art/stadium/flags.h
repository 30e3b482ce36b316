#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace dunmarra::art {

/// Quartered cloth on a pole. It flies along `wind`, which is level and as long as the flag.
struct Flag {
  Vec3 foot;
  Vec3 top;
  Vec3 wind;
  std::array<Color, 2> colors;
};

void addFlag(MeshData& mesh, const Flag& flag);
/// Makes the cloth wave.
Material flagMaterial();

}  // namespace dunmarra::art
