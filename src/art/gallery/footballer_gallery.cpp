/*
 * Registers preview scenes that show footballers, keepers, kits and clips in a plain studio. Apart
 * from the shop, which lays out pictures, a builder sets up camera and light and then stands
 * figures in rows centred on x = 0. Some figures are posed by freezing a clip at a chosen share of
 * its length. Registration only hands the builders over as callbacks.
 */
#include "art/gallery/footballer_gallery.h"

#include "art/footballer/clips.h"
#include "art/footballer/footballer.h"
#include "art/stadium/props.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/pictures.h"

namespace dunmarra::art {
namespace {

// Figures look along +z at a yaw of 0 and the camera stands on the -z side, so half a turn faces
// them to it, and 0 shows their backs.
constexpr float kFacingCamera = 180;

/// Frames `height` units about `target`, from far enough away that figures side by side are seen alike.
void setUpStudio(Vec3 target, float height, float distance) {
  Object& camera = scene::createObject("Camera");
  camera.setPosition(target + Vec3(0, 0.07F, -1) * distance);
  camera.lookAt(target);
  auto& lens = camera.add<Camera>();
  // The angle at which `height` just fills the view at `distance`: 2.05 units from 8 away gives 2
  // * atan(0.128), about 14.6 degrees.
  lens.fieldOfView = 2 * glm::degrees(std::atan(height / 2 / distance));
  lens.background = rgb(0x24406E);

  Object& light = scene::createObject("Light");
  light.setEulerAngles({35, 28, 0});
  light.add<Light>();
}

void addFloor(float y, float halfDepth) {
  const auto build = [=] {
    MeshData floor;
    floor.addQuad({{-50, y, -halfDepth}}, {{-50, y, halfDepth}}, {{50, y, halfDepth}}, {{50, y, -halfDepth}});
    return floor;
  };
  scene::createObject("Floor").add<MeshRenderer>(makeMesh(build), std::vector{makeMaterial({.color = rgb(0x3E8E3C)})});
}

Object& place(Vec3 position, float yaw) {
  Object& object = scene::createObject("Figure");
  object.setPosition(position);
  object.setEulerAngles({0, yaw, 0});
  return object;
}

Object& placeFootballer(Vec3 position, float yaw, const Figure& figure) {
  Object& object = place(position, yaw);
  addFootballer(object, figure);
  return object;
}

// Needs an `Animation` that holds `clip`. The fade of 0 switches without blending from another
// pose, and the speed of 0 keeps the clip at the time set here.
void freeze(Animation& animation, std::string_view clip, float normalizedTime) {
  animation.crossFade(clip, 0);
  animation.setSpeed(clip, 0);
  animation.setNormalizedTime(clip, normalizedTime);
}

// Centres the row on 0: four figures a unit apart stand at -1.5, -0.5, 0.5 and 1.5.
float spread(int index, int count, float gap) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * gap;
}

/// Front, three quarters, side and back.
void buildTurnaround(Detail detail, float gap) {
  constexpr float kYaws[] = {kFacingCamera, 215, 90, 0};
  for (int i = 0; i < 4; ++i) {
    Object& figure = placeFootballer({spread(i, 4, gap), 0, 0}, kYaws[i], {.kit = ownKit(), .detail = detail});
    figure.get<SkinnedMeshRenderer>()->closeUpMesh = nullptr;
  }
}

void buildSides(Detail detail) {
  setUpStudio({0, 0.92F, 0}, 2.05F, 8);
  addFloor(0, 1);
  buildTurnaround(detail, 0.88F);
}

void buildFace() {
  setUpStudio({0, 1.45F, 0}, 1, 8);
  buildTurnaround(Detail::CloseUp, 0.45F);
}

void buildFaces() {
  setUpStudio({0, 1.3F, 0}, 1.5F, 8);
  for (int i = 0; i < kHaircutCount; ++i) {
    // Indexed by haircut, so it needs an entry for each of `kHaircutCount`.
    constexpr int kSkins[] = {1, 5, 6, 2, 4, 3};
    placeFootballer({spread(i, kHaircutCount, 0.43F), 0, 0}, 205,
                    {.kit = makeKit(i + 1, kSkins[i], 1), .look = i, .detail = Detail::CloseUp});
  }
}

/// What the menus show, each at its most telling moment.
void buildRests() {
  setUpStudio({0, 1.05F, 0}, 2.3F, 10);
  addFloor(0, 1);
  constexpr std::pair<const char*, float> kRests[] = {
      {"rest2", 0.3F}, {"rest5", 0.4F}, {"rest7", 0.4F}, {"rest6", 0.7F}};
  for (int i = 0; i < 4; ++i) {
    Object& figure =
        placeFootballer({spread(i, 4, 1), 0, 0}, 195, {makeKit(i * 3 + 1, i + 1, i + 1), 10, i, Detail::CloseUp});
    freeze(*figure.get<Animation>(), kRests[i].first, kRests[i].second);
  }
}

/// Two rows of six shirts and a keeper.
void buildKits(float yaw) {
  constexpr int kPerRow = kShirtCount / 2;
  setUpStudio({0, 1.95F, 0}, 4.1F, 30);
  for (int row = 0; row < 2; ++row) {
    const float y = row == 0 ? 2 : 0;
    for (int i = 0; i < kPerRow; ++i) {
      // Shirts count from 1: the upper row has 1 to 6, the lower 7 to 12. Adding `row` to the shoe
      // index gives the two figures of a column different shoes.
      const int shirt = row * kPerRow + i + 1;
      placeFootballer({spread(i, kPerRow + 1, 1), y, 0}, yaw,
                      {makeKit(shirt, i + 1, (i + row) % kShoeCount + 1), shirt + 1, shirt, Detail::CloseUp});
    }
    // The row is spaced for `kPerRow + 1` figures, and the keeper takes the last place.
    addKeeper(place({spread(kPerRow, kPerRow + 1, 1), y, 0}, yaw),
              row == 0 ? KeeperColours::Own : KeeperColours::Opponent, Detail::CloseUp);
  }
}

void buildShop() {
  setUpStudio({0, 0, 0}, 1, 1);
  Object& page = scene::createObject("Page");
  page.add<ui::Layer>();
  const auto show = [&page](int row, int column, TextureRef picture) {
    const Vec2 offset{spread(column, 6, 190), spread(row, 4, 175)};
    page.addChild("Picture").add<ui::Picture>(std::move(picture),
                                              ui::Layout{.width = 170, .height = 170, .offset = offset});
  };
  // Shirts fill rows 0 and 1, six to a row, so number 7 opens the second. A thirteenth would land
  // in row 2, among the skins.
  for (int i = 0; i < kShirtCount; ++i) show(i / 6, i % 6, shirtPicture(i + 1));
  for (int i = 0; i < kSkinCount; ++i) show(2, i, skinPicture(i + 1));
  for (int i = 0; i < kShoeCount; ++i) show(3, i, shoePicture(i + 1));
}

void addPerformer(Object& object, std::string_view clip) {
  if (!clip.starts_with("keeper")) return addFootballer(object, {.kit = ownKit(), .detail = Detail::CloseUp});
  addKeeper(object, KeeperColours::Own, Detail::CloseUp);
  // A keeper comes with an `Animator`, while `freeze` works on an `Animation`. The first is
  // switched off so that the two do not pose the same bones.
  object.get<Animator>()->setEnabled(false);
  object.add<Animation>(footballerClips());
}

// Picks the ball's place from the clip's name: in the right hand, at a fixed spot by the figure,
// or no ball at all. The ending "hoot" matches both "shoot" and "Shoot".
void addBallTo(Object& figure, std::string_view clip) {
  if (clip.ends_with("throw") || clip.starts_with("keeper_catch")) {
    Object& ball = figure.addChild("Ball");
    addBall(ball);
    ball.add<BoneAttachment>(figure.get<Rig>()->bone("Bip001 R Hand"));
  } else if (clip == "pass" || clip.ends_with("hoot")) {
    Object& ball = figure.addChild("Ball");
    addBall(ball);
    ball.setLocalPosition(clip == "keeper_shoot" ? moves::kBallAtGoalKick : moves::kBallAtBoot);
  }
}

/// Eight poses from the side, and under them the same from the front. It fills a picture of 5 by 2.
void buildStrip(const Clip& clip) {
  constexpr int kPoses = 8;
  // At 5 by 2 the frame is 5.2 * 2.5 = 13 units wide, and the eight poses span 7 * 1.6 = 11.2
  // between the middles of the outer two.
  setUpStudio({0.2F, 2.3F, 0}, 5.2F, 40);
  for (const auto& [y, yaw] : {std::pair(2.5F, 90.0F), std::pair(0.0F, kFacingCamera)}) {
    addFloor(y, 0.9F);
    for (int i = 0; i < kPoses; ++i) {
      Object& object = place({spread(i, kPoses, 1.6F), y, 0}, yaw);
      addPerformer(object, clip.name);
      // A looping clip is sampled in eighths from 0 to 0.875, since 1 would repeat the pose at 0.
      // Other clips are sampled from 1/9 to 8/9, which leaves out both ends.
      const float share = clip.loops ? static_cast<float>(i) / kPoses : static_cast<float>(i + 1) / (kPoses + 1);
      freeze(*object.get<Animation>(), clip.name, share);
      addBallTo(object, clip.name);
    }
  }
}

}  // namespace

void registerFootballerGallery() {
  scene::registerScene("Gallery/Footballer/Sides", [] { buildSides(Detail::CloseUp); });
  scene::registerScene("Gallery/Footballer/Far", [] { buildSides(Detail::Pitch); });
  scene::registerScene("Gallery/Footballer/Face", buildFace);
  scene::registerScene("Gallery/Footballer/Faces", buildFaces);
  scene::registerScene("Gallery/Footballer/Rests", buildRests);
  scene::registerScene("Gallery/Footballer/Kits", [] { buildKits(195); });
  scene::registerScene("Gallery/Footballer/Backs", [] { buildKits(0); });
  scene::registerScene("Gallery/Footballer/Shop", buildShop);
  for (const Clip& clip : footballerClips()->all()) {
    // Holds a reference, so the clips must stay alive and in place for as long as the scenes are
    // registered.
    scene::registerScene("Gallery/Clip/" + clip.name, [&clip] { buildStrip(clip); });
  }
}

}  // namespace dunmarra::art
