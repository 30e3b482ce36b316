/*
 * Builds beards, moustaches and wigs as separate close-up meshes. A beard or moustache is a table
 * of curves over the angle, which `sculptBand` lays on the skull's surface for the right side and
 * mirrors to the left. A wig is the figure's own hair, sculpted again and enlarged a little.
 */
#include "art/footballer/figure/parts.h"
#include "art/footballer/legacy/looks.h"

// Measured in the millimetres of `skull`, and in degrees from the nose.
namespace dunmarra::art {
namespace {

/// Hair that lies on the face in a band, alike on both sides.
struct Band {
  /// By the angle: the heights of its upper and lower edge, its thickness, and how far it hangs down.
  Curve shape;
  // Where the band ends, which in each table is also the angle of the last key. A `firstDegrees`
  // above 0 leaves the front bare: beard 4 starts at 36, so nothing grows between -36 and 36.
  float lastDegrees;
  float firstDegrees = 0;
};

// A key such as {14, {-90, -116, 4, 0}} says that 14 degrees from the nose the band reaches from
// -90 down to -116, is 4 thick and does not hang. Numbers other than 1 to 5 get the last and
// fullest beard.
Band beardBand(int number) {
  switch (number) {
    case 1: return {{{{0, {-88, -117, 4, 0}}, {14, {-90, -116, 4, 0}}, {26, {-100, -110, 1, 0}}}}, 26};
    case 2: return {{{{0, {-86, -117, 7, 26}}, {20, {-88, -117, 6, 10}}, {38, {-94, -112, 2, 0}}}}, 38};
    case 3:
      return {{{{0, {-103, -118, 3, 0}}, {40, {-94, -112, 3, 0}}, {64, {-68, -94, 3, 0}}, {82, {-8, -66, 2, 0}}}}, 82};
    case 4:
      return {
          {{{36, {-66, -88, 2, 0}}, {56, {-42, -96, 8, 0}}, {72, {-14, -84, 8, 0}}, {84, {-4, -62, 3, 0}}}}, 84, 36};
    case 5:
      return {{{{0, {-86, -118, 6, 4}},
                {24, {-82, -118, 6, 3}},
                {40, {-56, -116, 5, 0}},
                {66, {-38, -108, 5, 0}},
                {85, {-4, -84, 3, 0}}}},
              85};
    default:
      return {{{{0, {-85, -118, 14, 42}},
                {24, {-81, -118, 14, 36}},
                {40, {-52, -118, 13, 24}},
                {66, {-32, -112, 12, 8}},
                {86, {-2, -88, 5, 0}}}},
              86};
  }
}

Band moustacheBand(int number) {
  switch (number) {
    case 1: return {{{{0, {-54, -59, 2, 0}}, {14, {-54, -59, 2, 0}}, {26, {-56, -58, 1, 0}}}}, 26};
    case 2: return {{{{0, {-48, -60, 5, 0}}, {14, {-49, -61, 5, 0}}, {27, {-56, -62, 2, 0}}}}, 27};
    case 3: return {{{{0, {-47, -65, 9, 0}}, {16, {-47, -68, 9, 0}}, {33, {-60, -74, 3, 0}}}}, 33};
    case 4:
      return {{{{0, {-50, -57, 4, 0}}, {12, {-48, -62, 6, 0}}, {28, {-52, -60, 6, 0}}, {42, {-36, -40, 6, 0}}}}, 42};
    case 5:
      return {{{{0, {-48, -60, 5, 0}}, {22, {-49, -61, 5, 0}}, {27, {-51, -96, 5, 0}}, {37, {-64, -98, 3, 0}}}}, 37};
    default:
      return {{{{3, {-49, -55, 2, 0}}, {12, {-49, -59, 5, 0}}, {30, {-58, -65, 4, 0}}, {44, {-68, -70, 3, 0}}}}, 44, 3};
  }
}

MeshData sculptBand(const Band& band) {
  // Keeps its edges out of the face, whose facets cut corners.
  constexpr float kClearance = 1.2F;
  Sculptor sculptor(Detail::CloseUp);
  sculptor.addPair([&band](Sculptor& side) {
    side.add(kHairSlot, evenly(0, 1, 10), evenly(band.firstDegrees, band.lastDegrees, 16),
             [&band](float row, float degrees) {
               const Vec4 shape = band.shape.at(degrees);
               // A rounded profile: 0 at both edges, 0.6 at a tenth of the way up and 1 in the
               // middle. The `max` keeps rounding from handing a negative number to the root.
               const float body = std::sqrt(std::max(4 * row * (1 - row), 0.0F));
               const Vec3 outwards = angleAxis(degrees, kUp) * kForward;
               const Vec3 skin = skull::point(glm::mix(shape.y, shape.x, row), degrees);
               // Pulls the lower edge down in full and fades out at 0.7 of the height. At the chin
               // of beard 2 that is 26 + 1.2 = 27.2.
               const float hang = (shape.w + kClearance) * ramp(row, 0.7F, 0);
               Vertex vertex = skull::vertexAt(skin + outwards * (kClearance + shape.z * body) - kUp * hang);
               vertex.uv = {degrees / 120, row};
               return vertex;
             });
  });
  return sculptor.take();
}

}  // namespace

MeshData sculptBeard(int number) {
  return sculptBand(beardBand(number));
}

MeshData sculptMoustache(int number) {
  return sculptBand(moustacheBand(number));
}

MeshData sculptWig(int number) {
  constexpr float kEnlargement = 1.04F;
  Sculptor sculptor(Detail::CloseUp);
  // Wigs count from 1 but haircuts from 0, so wig 1 is the quiff and wig 6 the bun.
  sculptHair(sculptor, static_cast<Haircut>(number - 1));
  MeshData mesh = sculptor.take();
  const Vec3 middle = skull::vertexAt({0, 20, 0}).position;
  // Grows from a point inside the head. Scaled from the figure's origin at the feet, hair at a
  // height of 1.7 would rise by 0.068 instead of just widening.
  for (Vertex& vertex : mesh.vertices) vertex.position = middle + (vertex.position - middle) * kEnlargement;
  return mesh;
}

}  // namespace dunmarra::art
