/*
 * Builds the two goals with their nets and shade, and the four corner flags. Frame, net and shade
 * are each modelled once about the origin, and atBothEnds places a copy on each goal line, the
 * second turned round so that its net also points away from the pitch. The frame and the net use
 * the same corner points, so a change to one must be made in the other.
 */
#include "art/stadium/field/field.h"
#include "art/stadium/flags.h"
#include "art/stadium/palette.h"
#include "art/stadium/pitch.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"

// A goal is modelled about the middle of its line, with its net towards +z.
namespace dunmarra::art::field {
namespace {

using namespace pitch;
using namespace shapes;

// The middle line of the post, not its face: adding the radius keeps the full goal width clear
// between the posts. The bar does the same for the height.
constexpr float kPostX = kGoalHalfWidth + kPostRadius;
constexpr float kBarY = kGoalHeight + kPostRadius;
constexpr float kNetMesh = 0.15F;
constexpr float kFlagPoleHeight = 1.6F;

MeshData buildFrame() {
  MeshData mesh;
  const std::array<Vec3, 4> posts{{{-kPostX, 0, 0}, {-kPostX, kBarY, 0}, {kPostX, kBarY, 0}, {kPostX, 0, 0}}};
  addTube(mesh, posts, kPostRadius, kWhite, 12);
  // Serves as both the height and the radius of the tube, so that it rests on the grass.
  constexpr float kHem = 0.03F;
  const std::array<Vec3, 4> hem{
      {{-kPostX, kHem, 0}, {-kPostX, kHem, kGoalDepth}, {kPostX, kHem, kGoalDepth}, {kPostX, kHem, 0}}};
  addTube(mesh, hem, kHem, palette::kSteel, 5);
  for (const float x : {-kPostX, kPostX}) {
    const Vec3 corner{x, kBarY, kGoalDepth};
    // Scaling by x moves each pole outwards on its own side, since x is negative for the left one.
    const Vec3 poleTop = corner + Vec3{x * 0.06F, 0.45F, 0.8F};
    addRod(mesh, withY(poleTop, 0), poleTop, 0.035F, palette::kConcrete, 6);
    addRod(mesh, corner, poleTop, 0.012F, kWhite);
    addRod(mesh, corner, withY(corner, 0), 0.014F, kWhite);
    addRod(mesh, corner, {x, kBarY, 0}, 0.014F, kWhite);
  }
  addRod(mesh, {-kPostX, kBarY, kGoalDepth}, {kPostX, kBarY, kGoalDepth}, 0.014F, kWhite);
  return mesh;
}

/// Tied along its four edges, and hanging by `sag` in the middle.
void addNetting(MeshData& mesh, Vec3 corner, Vec3 across, Vec3 down, Vec3 sag) {
  constexpr int kPoints = 6;
  std::vector<Vertex> points;
  for (int i = 0; i < kPoints * kPoints; ++i) {
    const Vec2 t = Vec2(i % kPoints, i / kPoints) / (kPoints - 1.0F);
    // Is 0 along all four edges, so neighbouring panels stay joined there however far each one
    // sags. It peaks at about 0.9, as no grid point falls on the exact middle.
    const float slack = std::sin(t.x * kPi) * std::sin(t.y * kPi);
    points.push_back({.position = corner + across * t.x + down * t.y + sag * slack,
                      .uv = t * glm::round(Vec2{glm::length(across), glm::length(down)} / kNetMesh),
                      .color = kWhite.withAlpha(slack)});
  }
  mesh.addGrid(points, kPoints, kPoints);
}

MeshData buildNet() {
  MeshData mesh;
  const Vec3 width{2 * kPostX, 0, 0};
  const Vec3 depth{0, 0, kGoalDepth};
  const Vec3 drop{0, -kBarY, 0};
  addNetting(mesh, {-kPostX, kBarY, 0}, width, depth, {0, -0.22F, 0});
  addNetting(mesh, {-kPostX, kBarY, kGoalDepth}, width, drop, {0, -0.1F, 0.2F});
  // The sag is scaled by x, so both side nets bulge away from the goal.
  for (const float x : {-kPostX, kPostX}) addNetting(mesh, {x, kBarY, 0}, depth, drop, {x * 0.025F, -0.08F, 0});
  return mesh;
}

/// The shade that the net and the frame throw on the grass.
MeshData buildGoalShade() {
  MeshData mesh;
  const Color shade = palette::kNight.withAlpha(0.2F);
  // Just enough height to keep the shade from flickering against the grass at 0.
  constexpr float kLift = 0.004F;
  addFace(mesh, patch({-kPostX, 0}, {kPostX, kGoalDepth}, kLift), shade, shade.withAlpha(0.08F));
  addFace(mesh, patch({-kPostX, kGoalDepth}, {kPostX, kGoalDepth + 0.7F}, kLift), shade.withAlpha(0), shade);
  return mesh;
}

// The builder is a template argument because sharedMesh takes a function without parameters; each
// builder thus gets a function of its own.
template <auto Build>
MeshData atBothEnds() {
  MeshData mesh;
  for (const float degrees : {0.0F, 180.0F}) {
    mesh.append(Build(), composeMatrix(compass(degrees) * kHalfLength, angleAxis(degrees, kUp), Vec3{1}));
  }
  return mesh;
}

MeshData buildCornerFlags() {
  constexpr Vec3 kWind{0.2F, 0, 0.55F};
  MeshData mesh;
  // Covers both ends directly and not through atBothEnds, whose half turn would make the wind blow
  // the other way at one end.
  for (const Vec3 corner : patch({-kHalfWidth, -kHalfLength}, {kHalfWidth, kHalfLength})) {
    addFlag(mesh, {corner, withY(corner, kFlagPoleHeight), kWind, {palette::kGold, palette::kRed}});
  }
  return mesh;
}

}  // namespace

void addGoals(Object& object) {
  show(object, sharedMesh<atBothEnds<buildFrame>>(), {.shader = "floodlit"});
  show(object, sharedMesh<atBothEnds<buildGoalShade>>(), {.shader = "unlit", .blend = Blend::Alpha, .order = -8});
  // Drawn once from both sides, as each panel is a single surface that is seen from in front and
  // from behind.
  show(object, sharedMesh<atBothEnds<buildNet>>(),
       {.shader = "net", .blend = Blend::Alpha, .twoSided = true, .order = 1});
}

void addCornerFlags(Object& object) {
  show(object, sharedMesh<buildCornerFlags>(), flagMaterial());
}

}  // namespace dunmarra::art::field
