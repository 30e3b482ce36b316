/*
 * Stands an idling footballer on a lit podium inside a UI box. `onAttach` builds the camera, the
 * light, the podium and the spot for the figure, and `show` fills that spot, so a view must be
 * attached before it is shown a figure. From then on `idlePlayerAnimations` picks a rest clip
 * whenever none is playing, and `paint` fits the camera to the box's current shape at each draw.
 */
#include "frontend/player/player_view.h"

#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"
#include "platform/animation/animation.h"
#include "platform/math/random.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

constexpr auto kRestClips =
    std::to_array<std::string_view>({"rest1", "rest2", "rest3", "rest4", "rest5", "rest6", "rest7", "rest8"});

// The camera always sees this much about the point that it looks at: the podium and the figure on it.
constexpr Vec2 kLeastInView{1.3F, 2.32F};
constexpr float kArmSpan = 2.1F;
constexpr float kLookHeight = 0.89F;
constexpr float kCameraHeight = 1.45F;
constexpr float kCameraDistance = 5.5F;

constexpr float kPodiumRadius = 0.6F;
constexpr float kRingWidth = 0.035F;
constexpr int kPodiumSides = 48;

// The disc ends at a radius of 0.565 and the side starts at 0.6, 0.015 below the top. `buildRing`
// fills exactly that gap, so its outline must change along with these two.
MeshData buildPodium() {
  constexpr float kTop = kPodiumRadius - kRingWidth;
  MeshData mesh;
  art::shapes::addLathe(mesh, std::array<Vec2, 2>{{{0, 0}, {kTop, 0}}}, rgb(0x1D3F80), kPodiumSides);
  art::shapes::addLathe(mesh, std::array<Vec2, 2>{{{kPodiumRadius, -0.015F}, {kPodiumRadius + 0.015F, -0.11F}}},
                        theme::kNavyLight, kPodiumSides);
  return mesh;
}

MeshData buildRing() {
  MeshData mesh;
  const std::array<Vec2, 3> outline{{{kPodiumRadius - kRingWidth, 0}, {kPodiumRadius, 0}, {kPodiumRadius, -0.015F}}};
  art::shapes::addLathe(mesh, outline, kWhite, kPodiumSides);
  return mesh;
}

}  // namespace

void addStudioLight(Object& object) {
  object.setLocalRotation(lookRotation({0.45F, -0.5F, 0.75F}));
  auto& light = object.add<Light>();
  light.key = rgb(0xB4AC9C);
  light.sky = rgb(0x939DB6);
  light.ground = rgb(0x646C7C);
}

void addPodium(Object& parent, Color accent) {
  art::show(parent.addChild("Podium"), art::sharedMesh<buildPodium>(), Material{});
  art::show(parent.addChild("Ring"), art::sharedMesh<buildRing>(), Material{.shader = "unlit", .color = accent});
}

void idlePlayerAnimations::playRestAnimation() {
  auto& animation = *object().get<Animation>();
  // This runs each frame, so without the check a new fade would start before the last clip got
  // anywhere.
  if (std::ranges::any_of(kRestClips, [&animation](std::string_view clip) { return animation.isPlaying(clip); }))
    return;
  animation.crossFade(kRestClips[rng::looks().range(0, static_cast<int>(kRestClips.size()))]);
}

void PlayerView::onAttach() {
  ui::ModelView::onAttach();
  camera().object().setPosition({0, kCameraHeight, -kCameraDistance});
  camera().object().lookAt({0, kLookHeight, 0});
  addStudioLight(stage().addChild("Light"));
  addPodium(stage(), accent_);
  spot_ = stage().addChild("Player");
  // The camera stands at negative z, so half a turn makes the figure face it.
  spot_->setEulerAngles({0, 180, 0});
}

void PlayerView::show(art::Figure figure, float turnDegrees) {
  figure.detail = art::Detail::CloseUp;
  art::addFootballer(*spot_, figure);
  spot_->add<idlePlayerAnimations>();
  spot_->rotate({0, -turnDegrees, 0});
  // The long floodlight shadows of the pitch would reach over the podium's edge.
  spot_->findInTree("Shadow")->setLocalScale({0.5F, 1, 0.5F});
}

void PlayerView::paint(Canvas& canvas) {
  // A box 600 by 1000 keeps the height of 2.32, as 1.3 * 1000 / 600 is just 2.17. At 400 by 1000
  // the width decides: 3.25 units of height are in view, so that 1.3 still fit across.
  const float height = std::max(kLeastInView.y, kLeastInView.x * size().y / std::max(size().x, 1.0F));
  camera().fieldOfView = 2 * glm::degrees(std::atan(height / 2 / kCameraDistance));
  // A hand may wave outside the box, so the picture is wider than that.
  const float width = size().y * kArmSpan / height;
  // At a height of 2.32, a box 1000 tall gets a picture about 905 wide.
  canvas.view({-width / 2, bounds().y, width, size().y}, camera());
}

PlayerView& playerView(ui::Widget& parent, const ui::Layout& layout, Color accent) {
  auto& frame = ui::group(parent, layout);
  // A pool of shade calms the crowd behind him, and a glow in it sets off a dark kit.
  theme::decoration(frame, "spotlight", kWhite).object().setLocalScale({1.15F, 1, 1});
  return ui::add<PlayerView>(frame, theme::kOverParent, accent);
}

PlayerView& ownPlayerView(ui::Widget& parent, const ui::Layout& layout, float turnDegrees) {
  team_kits::dressOwnTeam();
  PlayerView& view = playerView(parent, layout);
  view.show({.kit = art::ownKit()}, turnDegrees);
  return view;
}

}  // namespace dunmarra
