/*
 * Turns the running meshes, figures and effects of a camera's stage into a sorted list of draws.
 * `gather` first sets the stage, the eye and the view's planes, which the helpers test against,
 * then collects, sorts and finally links copies. `fingerprint` and `addOutline` read what the last
 * `gather` left, so they must come after it.
 */
#include "platform/render/gl/draw_list.h"

#include <tuple>

#include <glm/matrix.hpp>

#include "platform/animation/rig.h"
#include "platform/render/effects.h"
#include "platform/render/gl/fingerprint.h"
#include "platform/scene/object.h"

namespace dunmarra::gl {
namespace {

// Larger meshes keep their own turn: their order matters more than a draw call does.
constexpr size_t kMostIndicesOfACopy = size_t{3} * 500;
// How far a pose can take a figure from the middle of its mesh, in radii. A dive goes the furthest.
constexpr float kPoseReach = 2;
// A close-up mesh costs as much as six others, so only the nearest few get one.
constexpr size_t kMostCloseUps = 3;
constexpr float kCloseUpShareOfHeight = 0.25F;

/// A figure is drawn whole, so one material that fades makes all of it blended.
const Material* leadingMaterial(const SkinnedMeshRenderer& figure) {
  const auto blended = std::ranges::find_if(figure.materials, [](const MaterialRef& m) { return m && isBlended(*m); });
  return (blended == figure.materials.end() ? figure.materials.front() : *blended).get();
}

}  // namespace

// The draws are added in drawing order, so the same things in another order give another value.
// Leaving out the poses still counts where each figure stands.
uint64_t DrawList::fingerprint(bool withPoses, bool withEffectPlaces) const {
  Fingerprint print;
  for (const Draw& draw : draws_) {
    print.add(draw.geometry);
    print.add(draw.firstIndex);
    print.add(draw.indexCount);
    print.add(draw.place);
    print.add(*draw.material);
    if (!draw.figure) continue;
    for (const MaterialRef& material : draw.figure->materials) {
      if (material) print.add(*material);
    }
    if (withPoses) print.add(std::span<const Mat4>(draw.figure->rig->skinMatrices()));
  }
  // Effects share one geometry object that is refilled in place, so its address would not show a
  // change; their vertices must be added themselves.
  print.add(effectMesh_.vertices.size());
  for (const Vertex& vertex : effectMesh_.vertices) {
    if (withEffectPlaces) print.add(vertex.position);
    print.add(vertex.uv);
    print.add(vertex.color);
  }
  return print.value();
}

void DrawList::addOutline(const Mat4& viewProjection, Vec2 pictureSize, std::vector<Vec2>& points) const {
  const auto add = [&](Vec3 point) {
    const Vec4 clip = viewProjection * Vec4(point, 1);
    // A point behind the eye has no place in the picture, and dividing by its w would mirror it,
    // so it becomes infinite. In a picture of 800 by 600, clip position (1, 0, 0, 2) falls at
    // (600, 300).
    points.push_back(clip.w > 0 ? (Vec2(clip) / clip.w * 0.5F + 0.5F) * pictureSize : Vec2(INFINITY));
  };
  for (const Draw& draw : draws_) {
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the number choose the sides: 5 is +x, -y, +z.
      const Vec3 side((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
      add(draw.bounds.center + side * draw.bounds.halfSize);
    }
  }
  for (const Vertex& vertex : effectMesh_.vertices) add(vertex.position);
}

// Clears the list that the previous span and its copy links point into.
std::span<const Draw> DrawList::gather(const Camera& camera, const Mat4& viewProjection) {
  stage_ = Stage::of(camera.object());
  eye_ = camera.object().position();
  // GLM indexes by column, so the matrix is transposed to get at its rows. Each plane is a sum or
  // difference of two rows: the first gives w + x, which is negative for a point left of the view,
  // such as one with x = -3 and w = 2.
  const Mat4 rows = glm::transpose(viewProjection);
  frustum_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};

  draws_.clear();
  addMeshes();
  addFigures(camera);
  addEffects(camera);
  const auto key = [](const Draw& draw) {
    // Solid draws come before blended ones, then the material's order decides, then the turn. The
    // serial settles ties, which `std::sort` might otherwise order differently from frame to
    // frame.
    return std::tuple(isBlended(*draw.material), draw.material->order, draw.turn, draw.serial);
  };
  std::sort(draws_.begin(), draws_.end(), [key](const Draw& a, const Draw& b) { return key(a) < key(b); });
  // Has to come after the sort, because it stores pointers to elements of the list.
  chainCopies();
  return draws_;
}

bool DrawList::shows(const Component& component) const {
  return component.running() && Stage::of(component.object()) == stage_;
}

// Tests the corner of the box that lies furthest along each plane's normal. For the plane x + 1 >=
// 0, a box centred at x = -2 passes with a half size of 1.5 (-1 + 1.5) and fails with 0.5. Only
// the sign matters, so the planes need not be normalised. A box outside near an edge of the view
// may still pass.
bool DrawList::inView(const Bounds& bounds) const {
  return std::all_of(frustum_.begin(), frustum_.end(), [&bounds](const Vec4& plane) {
    return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.halfSize) >= 0;
  });
}

// A solid crate of radius 1 at distance 5 gets turn 6, and ground of radius 50 at distance 2 gets
// 52, so the crate goes first. Blended draws at 5 and 20 get -5 and -20, so the further one goes
// first.
void DrawList::add(Draw draw, const Bounds& bounds) {
  const float distance = glm::distance(eye_, bounds.center);
  // Solid things go from near to far, and backdrops such as ground and sky last, so that hidden pixels are never
  // shaded. Blended ones must go from far to near.
  draw.turn = isBlended(*draw.material) ? -distance : distance + glm::length(bounds.halfSize);
  // A scale that flips one axis, such as (-1, 1, 1), has a negative determinant and reverses the
  // winding of the triangles.
  draw.mirrored = glm::determinant(glm::mat3(draw.place)) < 0;
  draw.serial = draws_.size();
  draw.bounds = bounds;
  draws_.push_back(draw);
}

void DrawList::addMeshes() {
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    if (!renderer->mesh || !shows(*renderer)) continue;
    const DeviceMesh& mesh = DeviceMesh::of(*renderer->mesh);
    const Mat4 place = renderer->object().worldMatrix();
    // Parts are culled one by one, so a large mesh may be drawn in part. A part whose material is
    // null or past the end of the list is left out.
    for (const DeviceMesh::Part& part : mesh.parts) {
      const auto& materials = renderer->materials;
      const Material* material = part.material < materials.size() ? materials[part.material].get() : nullptr;
      const Bounds bounds = part.bounds.placed(place);
      if (material && inView(bounds)) {
        add({&mesh.geometry, part.firstIndex, part.indexCount, material, nullptr, place}, bounds);
      }
    }
  }
}

// Works in two passes, because the close-up meshes can only be shared out once the figures in view
// are known and sorted by distance.
void DrawList::addFigures(const Camera& camera) {
  figures_.clear();
  for (const SkinnedMeshRenderer* renderer : SkinnedMeshRenderer::all()) {
    const auto& materials = renderer->materials;
    if (!renderer->mesh || !renderer->rig || materials.empty() || !materials.front() || !shows(*renderer)) continue;
    const Mat4 place = renderer->rig->object().worldMatrix();
    const Bounds bounds = DeviceMesh::of(*renderer->mesh).whole.bounds.placed(place);
    // A pose can leave the mesh's own box, so a wider cube is tested. Half sizes of (0.3, 0.9,
    // 0.3) have a length of about 1, which gives a cube reaching about 2 each way.
    if (inView({bounds.center, Vec3(glm::length(bounds.halfSize) * kPoseReach)})) {
      figures_.push_back({renderer, place, bounds, glm::distance(eye_, bounds.center)});
    }
  }
  std::sort(figures_.begin(), figures_.end(), [](const Figure& a, const Figure& b) { return a.distance < b.distance; });

  const float halfHeightAtOne = std::tan(glm::radians(camera.fieldOfView) / 2);
  size_t closeUps = 0;
  for (const auto& [renderer, place, bounds, distance] : figures_) {
    // True when the box takes up more than a quarter of the picture's height. With a field of view
    // of 60 degrees and a distance of 10, half the view is about 5.8 high, so the half height must
    // exceed about 1.44.
    const bool large = bounds.halfSize.y > kCloseUpShareOfHeight * halfHeightAtOne * distance;
    // The tighter box is tested here, so that a figure kept only for its pose's reach does not use
    // up a close-up.
    const bool closeUp = renderer->closeUpMesh && large && closeUps < kMostCloseUps && inView(bounds);
    if (closeUp) ++closeUps;
    const DeviceMesh& mesh = DeviceMesh::of(closeUp ? *renderer->closeUpMesh : *renderer->mesh);
    add({&mesh.geometry, 0, mesh.whole.indexCount, leadingMaterial(*renderer), renderer, place}, bounds);
  }
}

// The effects write into one mesh, and each draw takes its own range of the indices. The vertices
// of an effect out of view stay in the mesh, but no draw refers to them.
void DrawList::addEffects(const Camera& camera) {
  effectMesh_.vertices.clear();
  effectMesh_.indices.clear();
  for (Effect* effect : Effect::all()) {
    if (!shows(*effect)) continue;
    const size_t first = effectMesh_.indices.size();
    effect->addGeometry(effectMesh_, camera.object());
    const auto indices = std::span(effectMesh_.indices).subspan(first);
    const Bounds bounds = Bounds::of(effectMesh_, indices);
    if (!indices.empty() && inView(bounds)) add({&effectGeometry_, first, indices.size(), &effect->material()}, bounds);
  }
  // Filled once, after the loop, since the draws hold only the address of the geometry and their
  // ranges.
  if (!effectMesh_.indices.empty()) effectGeometry_.fill(effectMesh_.vertices, effectMesh_.indices, GL_STREAM_DRAW);
}

// Links each small draw to the next one like it. For A B A A, the first A points to the third draw
// and that to the fourth; both are marked as copies, so the chain starts at the one A that is not.
// Mirrored and plain copies are kept apart, as their windings differ.
void DrawList::chainCopies() {
  for (auto draw = draws_.begin(); draw != draws_.end(); ++draw) {
    if (draw->figure || draw->indexCount > kMostIndicesOfACopy) continue;
    const auto copy = std::find_if(draw + 1, draws_.end(), [&draw](const Draw& other) {
      return other.geometry == draw->geometry && other.firstIndex == draw->firstIndex &&
             other.material == draw->material && other.mirrored == draw->mirrored && !other.figure;
    });
    if (copy == draws_.end()) continue;
    draw->nextCopy = &*copy;
    copy->isCopy = true;
  }
}

}  // namespace dunmarra::gl
