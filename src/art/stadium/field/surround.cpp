/*
 * Builds what surrounds the pitch: advertising boards, a running track with paving, name mats and
 * television cameras. The table of runs drives both the screens and the casing that closes the
 * space between their two faces, so the two stay aligned when a run changes. The track and paving
 * are rings measured outwards from the rectangle of the boards. Each group that needs its own
 * material becomes its own mesh, and addSurround shows them all on one object.
 */
#include "art/stadium/adverts.h"
#include "art/stadium/bowl/plan.h"
#include "art/stadium/field/field.h"
#include "art/stadium/palette.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art::field {
namespace {

using namespace pitch;
using namespace shapes;

constexpr float kBoardsX = kHalfWidth + kSurround;
constexpr float kBoardsZ = kHalfLength + kSurround;
constexpr float kBoardDepth = 0.3F;
constexpr Color kTrack = rgb(0x24509E);

/// A straight line of boards, from left to right as seen from the pitch.
struct Run {
  Vec3 from;
  Vec3 to;
};

// The direction of a run matters, because behind() derives the outward side from it: with the ends
// swapped, the screens would face the wrong way. The order sets the numbering of the adverts. The
// first two runs leave a gap on the -x side for the technical area.
constexpr std::array<Run, 5> kRuns{{
    {{-kBoardsX, 0, -kBoardsZ}, {-kBoardsX, 0, -kTechnicalAreaHalfWidth}},
    {{-kBoardsX, 0, kTechnicalAreaHalfWidth}, {-kBoardsX, 0, kBoardsZ}},
    {{-kBoardsX, 0, kBoardsZ}, {kBoardsX, 0, kBoardsZ}},
    {{kBoardsX, 0, kBoardsZ}, {kBoardsX, 0, -kBoardsZ}},
    {{kBoardsX, 0, -kBoardsZ}, {-kBoardsX, 0, -kBoardsZ}},
}};

Vec3 behind(const Run& run) {
  // For the first run, which goes along +z, this gives -x, away from the pitch. A run of no length
  // would have no direction.
  return glm::cross(glm::normalize(run.to - run.from), kUp);
}

/// On both faces, since the cameras see the nearest boards from behind.
MeshData buildScreens() {
  // Those fill much of the picture, and must not draw the eye from the play.
  constexpr float kBackBrightness = 0.8F;
  MeshData mesh;
  int advert = 0;
  for (const Run& run : kRuns) {
    const float length = glm::distance(run.from, run.to);
    // Rounds to a whole number of boards, then stretches them to fill the run exactly. If the
    // aspect were 6, a run of 56 would get 9 boards, each 6.22 wide.
    const int count = static_cast<int>(std::round(length / (kBoardHeight * kAdvertAspect)));
    const Vec2 size{length / count, kBoardHeight};
    // The advert number carries on from run to run, and both faces of a board share it.
    for (int i = 0; i < count; ++i, ++advert) {
      const Vec3 centre = withY(lerp(run.from, run.to, (i + 0.5F) / count), kBoardHeight / 2);
      addAdvert(mesh, panel(centre, -behind(run), size), advert);
      addAdvert(mesh, panel(centre + behind(run) * kBoardDepth, behind(run), size), advert, kBackBrightness);
    }
  }
  return mesh;
}

// Adds only the top and the two ends, since the screens themselves form the front and the back.
void addCasing(MeshData& mesh, const Run& run) {
  const Vec3 back = behind(run) * kBoardDepth;
  const Vec3 top = kUp * kBoardHeight;
  addFace(mesh, {run.from + back + top, run.to + back + top, run.to + top, run.from + top}, palette::kNight);
  addFace(mesh, {run.from + back + top, run.from + top, run.from, run.from + back}, palette::kNight);
  addFace(mesh, {run.to + top, run.to + back + top, run.to + back, run.to}, palette::kNight);
}

/// The ring that lies between two distances from the boards, rounded at the corners.
void addBand(MeshData& mesh, float from, float to, Color color) {
  constexpr int kCornerPoints = 5;
  const Corners corners = patch({-kBoardsX, -kBoardsZ}, {kBoardsX, kBoardsZ});
  std::vector<Vertex> points;
  for (const float out : {to, from}) {
    // Each corner gets five directions, a quarter turn from first to last, and the next corner
    // starts with the direction the last one ended on, which makes the side between them straight.
    // The final step, i = 20, wraps to corner 0 at 270 degrees, the same point as i = 0, and so
    // closes the ring.
    for (int i = 0; i <= 4 * kCornerPoints; ++i) {
      const int corner = i / kCornerPoints;
      const Vec3 outward = compass(90 * (corner - 1 + i % kCornerPoints / (kCornerPoints - 1.0F)));
      points.push_back(
          {.position = corners[corner % 4] + outward * out, .color = shaded(color, std::max(0.5F, 1 - out * 0.035F))});
    }
  }
  mesh.addGrid(points, 2, 4 * kCornerPoints + 1);
}

void addTrack(MeshData& mesh) {
  constexpr int kLanes = 3;
  constexpr float kLane = 1.05F;
  constexpr float kLine = 0.08F;
  for (int lane = 1; lane <= kLanes; ++lane) {
    addBand(mesh, (lane - 1) * kLane, lane * kLane - kLine, kTrack);
    addBand(mesh, lane * kLane - kLine, lane * kLane, mix(kTrack, kWhite, 0.5F));
  }
  constexpr float kPavingEnd = 11;
  const Color paving = mix(kTrack, palette::kNavy, 0.4F);
  addBand(mesh, kLanes * kLane, kPavingEnd, paving);
  // Brightness is worked out only at the edges of a band and blended between them. It falls to
  // 0.615 at 11 and reaches its floor of 0.5 about 14.3 out, so the split at 11 keeps the fade
  // near the track independent of how far the paving goes.
  addBand(mesh, kPavingEnd, bowl::kCameraSideX + bowl::kRoofBack.x - kBoardsX, paving);
}

/// The ground's name, on the wide paving under the match camera.
MeshData buildMats() {
  constexpr float kDepth = 2.6F;
  constexpr float kFarEdge = kBoardsX + 3.8F;
  constexpr float kHalfSpan = kDepth * kAdvertAspect / 2;
  MeshData mesh;
  for (const float z : {-0.7F * kHalfLength, 0.0F, 0.7F * kHalfLength}) {
    const Corners mat = patch({kFarEdge, z - kHalfSpan}, {kFarEdge + kDepth, z + kHalfSpan}, 0.02F);
    // Starting from mat[3] puts the edge nearest the pitch first, running from -z to +z, which is
    // left to right as seen from the +x side.
    addAdvert(mesh, {mat[3], mat[0], mat[1], mat[2]}, 0);
  }
  return mesh;
}

/// On a tripod, looking along +z.
MeshData buildTelevisionCamera() {
  constexpr Vec3 kHead{0, 1.45F, 0};
  const Color body = rgb(0x39445C);
  MeshData mesh;
  for (const float degrees : {0.0F, 120.0F, 240.0F}) {
    addRod(mesh, compass(degrees) * 0.55F, kHead, 0.035F, palette::kConcrete, 3);
  }
  addBox(mesh, kHead + Vec3{-0.16F, 0, -0.4F}, kHead + Vec3{0.16F, 0.36F, 0.15F}, body);
  addBox(mesh, kHead + Vec3{-0.18F, 0.02F, 0.15F}, kHead + Vec3{0.18F, 0.34F, 0.6F}, palette::kSteel);
  addBox(mesh, kHead + Vec3{-0.21F, -0.01F, 0.6F}, kHead + Vec3{0.21F, 0.37F, 0.7F}, palette::kNight);
  addBox(mesh, kHead + Vec3{-0.13F, 0.4F, -0.42F}, kHead + Vec3{0.13F, 0.6F, -0.2F}, body);
  addRod(mesh, kHead, kHead + Vec3{0.3F, -0.2F, -0.8F}, 0.02F, body, 3);
  return mesh;
}

MeshData buildTelevisionCameras() {
  constexpr float kBack = 1.4F;
  MeshData mesh;
  for (const float end : {-1.0F, 1.0F}) {
    for (const Vec3 place : {Vec3{-kPenaltyAreaHalfWidth, 0, end * (kBoardsZ + kBack)},
                             Vec3{-kBoardsX - kBack, 0, end * (kHalfLength - kPenaltyAreaDepth)}}) {
      // The spot and the camera's place are both at height 0, so the turn is level and the tripod
      // stays upright.
      const Vec3 penaltySpot{0, 0, end * (kHalfLength - kPenaltySpotDistance)};
      mesh.append(buildTelevisionCamera(), composeMatrix(place, lookRotation(penaltySpot - place), Vec3{1}));
    }
  }
  return mesh;
}

MeshData buildSurround() {
  MeshData mesh;
  for (const Run& run : kRuns) addCasing(mesh, run);
  addTrack(mesh);
  return mesh;
}

}  // namespace

void addSurround(Object& object, const MaterialRef& adverts) {
  show(object, sharedMesh<buildScreens>(), adverts);
  show(object, sharedMesh<buildMats>(), advertMaterial());
  show(object, sharedMesh<buildTelevisionCameras>(), {.shader = "floodlit"});
  show(object, sharedMesh<buildSurround>(), {.shader = "unlit", .order = 3});
}

}  // namespace dunmarra::art::field
