#include "frontend/legacy/looks/look_thumbnail.h"

#include "frontend/player/player_view.h"
#include "platform/animation/animation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

constexpr float kCameraDistance = 2;
/// The skin of the first kit, for a tattoo's white ground to take on.
constexpr Color kArmTone = rgb(0xE2A87E);

struct CloseUp {
  art::MaterialSlot slot;
  std::string_view bone;
  /// From the bone to the middle of the picture.
  float rise;
  /// How much of the figure is in the picture, along its shorter side.
  float span;
  float turnDegrees;
};

CloseUp closeUpOf(LookCategory category) {
  switch (category) {
    case LookCategory::GLOVE_MENU: return {art::kHandSlot, "Bip001 R Wrist", -0.05F, 0.28F, -70};
    case LookCategory::MOUSTACHE_MENU: return {art::kHairSlot, "Bip001 Head", 0.04F, 0.25F, -8};
    case LookCategory::BEARD_MENU: return {art::kHairSlot, "Bip001 Head", 0.03F, 0.3F, -24};
    case LookCategory::HAIR_MENU: return {art::kHairSlot, "Bip001 Head", 0.11F, 0.38F, -32};
    case LookCategory::SHORTS_MENU: return {art::kShortsSlot, "Bip001 Pelvis", -0.14F, 0.62F, -20};
    case LookCategory::TATTOO_MENU: return {art::kArmSlot, "Bip001 R Forearm", -0.06F, 0.44F, -70};
    default: return {art::kSkinSlot, "Bip001 Head", 0.02F, 0.32F, -14};
  }
}

class CloseUpView : public ui::ModelView {
 public:
  // The padding keeps the picture's corners within the round ones of its frame.
  explicit CloseUpView(float span)
      : ui::ModelView({.width = ui::kFill, .height = ui::kFill, .floating = true, .padding = 5}), span_(span) {}

 protected:
  void paint(Canvas& canvas) override {
    const float height = span_ * std::max(1.0F, size().y / std::max(size().x, 1.0F));
    camera().fieldOfView = 2 * glm::degrees(std::atan(height / 2 / kCameraDistance));
    ui::ModelView::paint(canvas);
  }

 private:
  float span_;
};

void wearHairPiece(Object& figure, std::string_view path) {
  Object& piece = scene::instantiate(path, &figure);
  // Only the piece on the editor's model is to be found by its tag.
  piece.setTag("");
  piece.add<BoneAttachment>(figure.get<Rig>()->bone("Bip001 Head"));
}

}  // namespace

void addLookThumbnail(ui::Widget& parent, const LookKind& kind, int item) {
  const CloseUp shot = closeUpOf(kind.category);
  auto& view = ui::add<CloseUpView>(parent, shot.span);
  addStudioLight(view.stage().addChild("Light"));

  Object& figure = view.stage().addChild("Figure");
  figure.setEulerAngles({0, 180 + shot.turnDegrees, 0});
  art::addFootballer(figure, {.kit = art::makeKit(GameConstants::loadPlayerShirt(), 1, 1),
                              .look = static_cast<int>(art::Haircut::Cropped),
                              .detail = art::Detail::CloseUp});
  if (kind.isHairPiece()) {
    wearHairPiece(figure, kind.pathOf(item));
  } else {
    figure.get<SkinnedMeshRenderer>()->materials[shot.slot] =
        art::figureMaterial(textures::get(kind.pathOf(item)), 0.1F, shot.slot == art::kArmSlot ? kArmTone : kWhite);
  }

  // He holds the first pose of his clip, so that the part stays in the picture.
  figure.get<Animation>()->setSpeed("idle", 0);
  const Vec3 middle = figure.get<Rig>()->bone(shot.bone).position() + kUp * shot.rise;
  view.camera().object().setPosition(middle - kForward * kCameraDistance);
}

}  // namespace dunmarra
