/*
 * Turns surface functions into mesh vertices and triangles, and holds the shaping helpers that the
 * parts share. A part picks its stops, and Sculptor::add samples its surface there, works out
 * normals from nearby samples and hands the grid to the mesh. Openings and mirrored pairs are
 * added to the same mesh. The level of detail decides whether openings are made and whether the
 * surface is padded.
 */
#include "art/footballer/figure/sculptor.h"

namespace dunmarra::art {
namespace {

// From the match camera a figure of true proportions is a stick, so the far figure is padded all over: by this much
// for each `MaterialSlot`, and most where the team's colours are.
constexpr float kFarPadding[] = {0.02F, 0.013F, 0.016F, 0.018F, 0.014F, 0.009F, 0.009F};

/// Half the way to the nearer neighbour: a normal then stands for the ground that its vertex covers.
float stepAround(const Stops& stops, size_t index) {
  // At either end both gaps are the same one. For stops 0, 18 and 38 the middle step is 18 / 2 =
  // 9. There must be at least two stops, as the subtraction is unsigned.
  const size_t gap = std::min(index, stops.size() - 2);
  const size_t before = index > 0 ? index - 1 : 0;
  return std::min(stops[gap + 1] - stops[gap], stops[before + 1] - stops[before]) / 2;
}

}  // namespace

// Gives one stop more than `steps`, with both ends included. A full turn thus has its seam twice,
// with a texture coordinate for either side.
Stops evenly(float from, float to, int steps) {
  Stops stops;
  for (int i = 0; i <= steps; ++i) stops.push_back(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  return stops;
}

// Expects rising angles that start at 0, which is not doubled: {0, 70, 180} becomes {-180, -70, 0,
// 70, 180}.
Stops bothWays(const Stops& angles) {
  Stops all;
  for (size_t i = angles.size() - 1; i > 0; --i) all.push_back(-angles[i]);
  all.insert(all.end(), angles.begin(), angles.end());
  return all;
}

// Eases from 0 to 1 and stays there beyond the ends. `from` may be the greater, for a ramp that
// rises as the value falls, but the two must differ.
float ramp(float value, float from, float to) {
  return glm::smoothstep(0.0F, 1.0F, (value - from) / (to - from));
}

// `width` is the distance at which it has fallen to about 0.37, not where it ends.
float bell(float value, float middle, float width) {
  const float away = (value - middle) / width;
  return std::exp(-away * away);
}

// The extents are least x, greatest x, least z and greatest z; 0 degrees faces forwards and 90
// towards +x. Above 2 the corners fill out: with 4, the 0.71 of a circle at 45 degrees becomes
// 0.84. Extents need not be centred on 0.
Vec3 sectionPoint(Vec4 extents, float y, float degrees, float squareness) {
  Vec2 round{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
  if (squareness != 2) {
    round /=
        std::pow(std::pow(std::abs(round.x), squareness) + std::pow(std::abs(round.y), squareness), 1 / squareness);
  }
  return {glm::mix(extents.x, extents.y, (round.x + 1) / 2), y, glm::mix(extents.z, extents.w, (round.y + 1) / 2)};
}

// `share` is the second joint's, from 0 to 1.
void bind(Vertex& vertex, Joint first, Joint second, float share) {
  vertex.bones = {first, second};
  vertex.secondBoneWeight = share;
}

Color shade(float amount) {
  // A little warm, since grey shadows make skin look dirty.
  return mix(kWhite, {0.3F, 0.2F, 0.2F}, amount);
}

// Rows must rise and angles increase as on sectionPoint, or the normals face inwards.
void Sculptor::add(MaterialSlot material, const Stops& rows, const Stops& columns, const Surface& surface) {
  std::vector<Vertex> points;
  for (size_t r = 0; r < rows.size(); ++r) {
    // Rows are kept within their ends, but columns are sampled past theirs, so that both sides of
    // a seam get the same normal. A surface must therefore accept angles beyond its last column.
    const float below = std::max(rows[r] - stepAround(rows, r), rows.front());
    const float above = std::min(rows[r] + stepAround(rows, r), rows.back());
    for (size_t c = 0; c < columns.size(); ++c) {
      const float step = stepAround(columns, c);
      const Vec3 across = surface(rows[r], columns[c] + step).position - surface(rows[r], columns[c] - step).position;
      const Vec3 along = surface(above, columns[c]).position - surface(below, columns[c]).position;
      Vertex& vertex = points.emplace_back(surface(rows[r], columns[c]));
      const Vec3 normal = glm::cross(across, along);
      // Where the samples coincide the vertex keeps the normal it came with, as normalizing zero
      // would give no number.
      if (normal != Vec3(0)) vertex.normal = glm::normalize(normal);
      if (!closeUp()) vertex.position += vertex.normal * kFarPadding[material];
      // Padding pushes soles downwards too, so they are held at the ground.
      vertex.position.y = std::max(vertex.position.y, 0.0F);
      vertex.material = material;
    }
  }
  mesh_.addGrid(points, static_cast<int>(rows.size()), static_cast<int>(columns.size()));
}

// A fan from the rim to one darker point inside. It expects columns that go all the way round,
// since the last is not joined to the first.
void Sculptor::addOpening(MaterialSlot material, float row, const Stops& columns, const Surface& surface, Vec3 inside) {
  if (!closeUp()) return;
  const auto first = static_cast<uint32_t>(mesh_.vertices.size());
  for (const float column : columns) {
    Vertex& rim = mesh_.vertices.emplace_back(surface(row, column));
    rim.color = shade(0.5F);
    rim.material = material;
  }
  const auto middle = static_cast<uint32_t>(mesh_.vertices.size());
  // Copies the last rim vertex for its bones and material, then replaces what differs.
  mesh_.vertices.push_back(Vertex(mesh_.vertices.back()));
  mesh_.vertices.back().position = inside;
  mesh_.vertices.back().color = shade(1);
  for (uint32_t rim = first; rim <= middle; ++rim) mesh_.vertices[rim].normal = -kUp;
  for (uint32_t rim = first; rim + 1 < middle; ++rim) mesh_.addTriangle(rim + 1, rim, middle);
}

void Sculptor::addPair(const std::function<void(Sculptor&)>& buildRight) {
  // A separate mesh, so that only the new vertices are mirrored. The right side has to be appended
  // before the loop renames its joints for the left.
  Sculptor side(detail_);
  buildRight(side);
  mesh_.append(side.mesh_);
  for (Vertex& vertex : side.mesh_.vertices) {
    for (uint8_t& bone : vertex.bones) bone = onSide(static_cast<Joint>(bone), Side::Left);
  }
  mesh_.append(side.mesh_, composeMatrix(Vec3(0), kNoRotation, {-1, 1, 1}));
}

}  // namespace dunmarra::art
