#include "frontend/legacy/looks/my_player_model.h"

#include <charconv>

#include "art/footballer/figure/atlas.h"
#include "art/footballer/footballer.h"
#include "art/footballer/legacy/looks.h"
#include "frontend/menu_manager.h"
#include "platform/animation/rig.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "state/game_constants.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

using Script = SetupMyPlayerScript;

/// The close-ups of `CameraAdjustments` are made for a figure of this size.
constexpr float kModelScale = 1.63F;

struct HairPiece {
  LookCategory category;
  std::string_view folder;
  /// An item's name is this and its number.
  std::string_view stem;
  std::string (*stored)();
  const int& triedOn;
};

const HairPiece kHairPieces[] = {
    {LookCategory::BEARD_MENU, "Prefabs/Beard/", "Beard_", GameConstants::getBeard, Script::beardNo},
    {LookCategory::MOUSTACHE_MENU, "Prefabs/Mustache/", "Mustache_", GameConstants::getMoustache, Script::moustacheNo},
    {LookCategory::HAIR_MENU, "Prefabs/Hair/", "Hair_", GameConstants::getHair, Script::hairNo},
};

struct PaintedLook {
  LookCategory category;
  std::string_view pathPrefix;
  /// Also the default.
  int first;
  int last;
  MaterialRef art::LookMaterials::*material;
  std::string (*stored)();
  const int& triedOn;

  void wear(int number) const {
    const int shown = number >= first && number <= last ? number : first;
    (art::lookMaterials().*material)->texture = textures::get(fmt::format("{}{}", pathPrefix, shown));
  }
};

const PaintedLook kPaintedLooks[] = {
    {LookCategory::GLOVE_MENU, "Textures/Gloves/gloves_", 1, art::kLookCount, &art::LookMaterials::gloves,
     GameConstants::getGloves, Script::gloveNo},
    {LookCategory::SHORTS_MENU, "Textures/Shorts/Shorts_", 1, art::kLookCount, &art::LookMaterials::shorts,
     GameConstants::getShorts, Script::shortNo},
    {LookCategory::TATTOO_MENU, "Textures/BodyTattoos/BodyTattoos_", 0, art::kLookCount, &art::LookMaterials::tattoo,
     GameConstants::getTattoo, Script::tattooNo},
    {LookCategory::SKIN_MENU, "Textures/SkinColor/Skin_", 1, art::kSkinColourCount, &art::LookMaterials::body,
     GameConstants::getSkin, Script::skinNo},
};

/// The number after the stem, or 0. Stored text is never put into a path as it is.
int numberIn(std::string_view name, std::string_view stem = {}) {
  int number = 0;
  if (name.starts_with(stem)) std::from_chars(name.data() + stem.size(), name.data() + name.size(), number);
  return number;
}

/// Gives the arms, which wear the tattoo's material, the colour of the rest of the body.
class ArmTone : public Component {
 public:
  void onLateFrame() override {
    const art::LookMaterials& materials = art::lookMaterials();
    const glm::ivec2 bare(art::atlas::kBareSkin.center());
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
  if (MenuManager::state != MenuState::PLAYER_POSTCUSTOM_MENU) {
    attachHairPieces(LookCategory::MAIN_CUSTOMMENU_STATE);
    for (const PaintedLook& look : kPaintedLooks) look.wear(numberIn(look.stored()));
    return;
  }
  const LookCategory open = LookEditorState::customMenuState;
  if (open == LookCategory::MAIN_CUSTOMMENU_STATE) return;
  attachHairPieces(open);
  for (const PaintedLook& look : kPaintedLooks) {
    if (look.category == open) look.wear(look.triedOn);
  }
}

void SetupMyPlayerScript::attachHairPieces(LookCategory triedOn) {
  for (const HairPiece& piece : kHairPieces) {
    const int number = piece.category == triedOn ? piece.triedOn : numberIn(piece.stored(), piece.stem);
    if (number < 1 || number > art::kLookCount) continue;
    scene::instantiate(fmt::format("{}{}{}", piece.folder, piece.stem, number), PlayerHead.get());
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
  worn[art::kShortsSlot] = looks.shorts;
  worn[art::kArmSlot] = looks.tattoo;
  worn[art::kHandSlot] = looks.gloves;
  root.add<ArmTone>();

  addOnBone(root, "Bip001 L Wrist", "leftHand");
  addOnBone(root, "Bip001 R Wrist", "rightHand");
  root.add<SetupMyPlayerScript>().PlayerHead = addOnBone(root, "Bip001 Head", "PlayerHead");
}

}  // namespace dunmarra
