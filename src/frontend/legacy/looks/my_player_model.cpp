/*
 * Builds the player model of the look editor and dresses it in the stored or tried-on looks.
 * buildMenuPlayer adds the footballer, swaps shared look materials into its slots and hangs
 * objects on three bones; SetupMyPlayerScript then paints those materials and puts hair pieces on
 * the head object. The materials come from art::lookMaterials(), so painting them shows on the
 * figure without touching its renderer.
 */
#include "frontend/legacy/looks/my_player_model.h"

#include "art/footballer/figure/atlas.h"
#include "art/footballer/footballer.h"
#include "frontend/legacy/looks/look_kinds.h"
#include "frontend/menu_manager.h"
#include "platform/animation/rig.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

/// The close-ups of `CameraAdjustments` are made for a figure of this size.
constexpr float kModelScale = 1.63F;

/// Gives the arms, which wear the tattoo's material, the colour of the rest of the body.
class ArmTone : public Component {
 public:
  void onLateFrame() override {
    const art::LookMaterials& materials = art::lookMaterials();
    const glm::ivec2 bare(art::atlas::kBareSkin.center());
    // Until the body has a texture the arms keep the colour they had. Reading the pixel each late
    // frame lets a newly painted skin reach them without a call from the painter.
    if (materials.body->texture) materials.tattoo->color = materials.body->texture->image().pixel(bare.x, bare.y);
  }
};

Object& addOnBone(Object& figure, std::string_view bone, const std::string& tag) {
  Object& object = figure.addChild(tag);
  object.setTag(tag);
  object.add<BoneAttachment>(figure.get<Rig>()->bone(bone));
  return object;
}

}  // namespace

void SetupMyPlayerScript::onStart() {
  const bool inEditor = MenuManager::state == MenuState::PLAYER_POSTCUSTOM_MENU;
  const LookKind* open = inEditor ? openLookKind() : nullptr;
  if (inEditor && !open) return;

  for (const LookKind& kind : lookKinds()) {
    // Only the open category takes the tried-on item; the others use what is stored, so trying on
    // gloves still shows the stored hair.
    const int item = &kind == open ? kind.triedOn : kind.storedItem();
    // Item 0 of a hair category means no piece at all.
    if (kind.isHairPiece() && item != 0) scene::instantiate(kind.pathOf(item), PlayerHead.get());
    if (!inEditor || &kind == open) kind.paint(item);
  }
}

void buildMenuPlayer(Object& root) {
  root.setTag("MyPlayer");
  root.setLocalScale(Vec3{kModelScale});
  team_kits::dressOwnTeam();
  const art::LookMaterials& looks = art::lookMaterials();
  art::addFootballer(root, {.kit = {art::ownKit().shirt, looks.body, art::ownKit().shoes},
                            .look = static_cast<int>(art::Haircut::Cropped),
                            .detail = art::Detail::CloseUp});
  std::vector<MaterialRef>& worn = root.get<SkinnedMeshRenderer>()->materials;
  // The slots can be replaced only once addFootballer has made the renderer.
  worn[art::kShortsSlot] = looks.shorts;
  worn[art::kArmSlot] = looks.tattoo;
  worn[art::kHandSlot] = looks.gloves;
  root.add<ArmTone>();

  addOnBone(root, "Bip001 L Wrist", "leftHand");
  addOnBone(root, "Bip001 R Wrist", "rightHand");
  root.add<SetupMyPlayerScript>().PlayerHead = addOnBone(root, "Bip001 Head", "PlayerHead");
}

}  // namespace dunmarra
