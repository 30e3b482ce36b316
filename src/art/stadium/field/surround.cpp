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

constexpr std::array<Run, 5> kRuns{{
    {{-kBoardsX, 0, -kBoardsZ}, {-kBoardsX, 0, -kTechnicalAreaHalfWidth}},
    {{-kBoardsX, 0, kTechnicalAreaHalfWidth}, {-kBoardsX, 0, kBoardsZ}},
    {{-kBoardsX, 0, kBoardsZ}, {kBoardsX, 0, kBoardsZ}},
    {{kBoardsX, 0, kBoardsZ}, {kBoardsX, 0, -kBoardsZ}},
    {{kBoardsX, 0, -kBoardsZ}, {-kBoardsX, 0, -kBoardsZ}},
}};

Vec3 behind(const Run& run) {
  return glm::cross(glm::normalize(run.to - run.from), kUp);
}

/// On both faces, since the match camera sees the near boards from behind.
MeshData buildScreens() {
  MeshData mesh;
  int advert = 0;
  for (const Run& run : kRuns) {
    const float length = glm::distance(run.from, run.to);
    const int count = static_cast<int>(std::round(length / (kBoardHeight * kAdvertAspect)));
    const Vec2 size{length / count, kBoardHeight};
    for (int i = 0; i < count; ++i, ++advert) {
      const Vec3 centre = withY(lerp(run.from, run.to, (i + 0.5F) / count), kBoardHeight / 2);
      addAdvert(mesh, panel(centre, -behind(run), size), advert);
      addAdvert(mesh, panel(centre + behind(run) * kBoardDepth, behind(run), size), advert);
    }
  }
  return mesh;
}

void addCasing(MeshData& mesh, const Run& run) {
  const Vec3 back = behind(run) * kBoardDepth;
  const Vec3 top = kUp * kBoardHeight;
  addFace(mesh, {run.from + back + top, run.to + back + top, run.to + top, run.from + top}, palette::kNight);
  addFace(mesh, {run.from + back + top, run.from + top, run.from, run.from + back}, palette::kNight);
  addFace(mesh, {run.to + top, run.to + back + top, run.to + back, run.to}, palette::kNight);
}

/// Bands round the grass, from the boards to under the stands: lanes with a line between each two.
void addTrack(MeshData& mesh) {
  constexpr int kLanes = 8;
  constexpr float kLane = 1.25F;
  constexpr float kLine = 0.09F;
  const auto ring = [](float out) {
    return patch({-kBoardsX - out, -kBoardsZ - out}, {kBoardsX + out, kBoardsZ + out});
  };
  const auto addBand = [&](float from, float to, Color color) {
    const Corners inner = ring(from);
    const Corners outer = ring(to);
    const auto lit = [color](float out) { return shaded(color, std::max(0.55F, 1 - out * 0.03F)); };
    for (size_t i = 0; i < 4; ++i) {
      addFace(mesh, {outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]}, lit(to), lit(from));
    }
  };
  for (int lane = 0; lane < kLanes; ++lane) {
    addBand(lane * kLane, (lane + 1) * kLane - kLine, kTrack);
    addBand((lane + 1) * kLane - kLine, (lane + 1) * kLane, mix(kTrack, kWhite, 0.4F));
  }
  addBand(kLanes * kLane, bowl::kCameraSideX + bowl::kRoofBack.x - kBoardsX, kTrack);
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
  show(object, sharedMesh<buildSurround>(), {.shader = "unlit", .order = 3});
}

}  // namespace dunmarra::art::field
