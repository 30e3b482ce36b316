/*
 * Builds a flag as a pole and a grid of quads, four across and two down, with a separate material
 * for the cloth. The wind must have length and must not run along the pole, or the normal is
 * undefined.
 */
#include "art/stadium/flags.h"

#include "art/stadium/shapes.h"

namespace dunmarra::art {

void addFlag(MeshData& mesh, const Flag& flag) {
  constexpr int kPleats = 4;
  const float length = glm::length(flag.wind);

  shapes::addRod(mesh, flag.foot, flag.top, 0.028F, kWhite);

  const Vec3 halfDrop = glm::normalize(flag.foot - flag.top) * length * 0.35F;
  const Vec3 normal = glm::normalize(glm::cross(flag.wind, halfDrop));
  for (int pleat = 0; pleat < kPleats; ++pleat) {
    for (int row = 0; row < 2; ++row) {
      const auto corner = [&](int across, int down) {
        const float out = 1.0F * (pleat + across) / kPleats;
        // Integer division gives pleats 0 and 1 one colour and 2 and 3 the other, and the row
        // swaps them.
        return Vertex{flag.top + flag.wind * out + halfDrop * (1.0F * row + down), normal, Vec2{length, 1} * out,
                      flag.colors[(pleat * 2 / kPleats + row) % 2]};
      };
      mesh.addQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
  }
}

Material flagMaterial() {
  return {.shader = "flag", .twoSided = true};
}

}  // namespace dunmarra::art
