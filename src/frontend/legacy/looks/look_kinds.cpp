/*
 * Keeps one table row for each category of looks, from which the editor, its packs and the
 * thumbnails take what differs between categories. An item's number is the common currency: store
 * turns it into the text that storedItem later parses. Each row's triedOn refers to a static
 * number in SetupMyPlayerScript, so even a const row can pass on the item being tried.
 */
#include "frontend/legacy/looks/look_kinds.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "frontend/legacy/looks/my_player_model.h"
#include "frontend/player/items_price_menu.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using enum LookEditorState::customPlayerMenuState;
using Materials = art::LookMaterials;
using Prices = itemsPriceMenu;
using Script = SetupMyPlayerScript;

// The look editor's tiles are matched to these rows by index, so the order must agree with theirs.
const LookKind kKinds[] = {
    {GLOVE_MENU, "Glove_", templates::kGlovePack, Prices::glovePrice, GameConstants::getGloves,
     GameConstants::setGloves, "", "Textures/Gloves/gloves_", "", 1, &Materials::gloves, Script::gloveNo},
    {MOUSTACHE_MENU, "Moustache_", templates::kMoustachePack, Prices::moustachePrice, GameConstants::getMoustache,
     GameConstants::setMoustache, "Mustache_", "Prefabs/Mustache/", "Moustache", 0, &Materials::moustache,
     Script::moustacheNo},
    {BEARD_MENU, "Beard_", templates::kBeardPack, Prices::beardPrice, GameConstants::getBeard, GameConstants::setBeard,
     "Beard_", "Prefabs/Beard/", "Beard", 0, &Materials::beard, Script::beardNo},
    {SKIN_MENU, "Skin_", templates::kSkinColorPack, Prices::skinPrice, GameConstants::getSkin, GameConstants::setSkin,
     "", "Textures/SkinColor/Skin_", "", 1, &Materials::body, Script::skinNo},
    {HAIR_MENU, "Hair_", templates::kHairsPack, Prices::hairPrice, GameConstants::getHair, GameConstants::setHair,
     "Hair_", "Prefabs/Hair/", "Hair", 0, &Materials::hair, Script::hairNo},
    {SHORTS_MENU, "Short_", templates::kShortsPack, Prices::shortsPrice, GameConstants::getShorts,
     GameConstants::setShorts, "", "Textures/Shorts/Shorts_", "", 1, &Materials::shorts, Script::shortNo},
    {TATTOO_MENU, "Tattoo_", templates::kTattooPack, Prices::tattoosPrice, GameConstants::getTattoo,
     GameConstants::setTattoo, "", "Textures/BodyTattoos/BodyTattoos_", "", 0, &Materials::tattoo, Script::tattooNo},
};

}  // namespace

std::string LookKind::ownedFlag(int item) const {
  return fmt::format("{}{}", key, item);
}

bool LookKind::isOwned(int item) const {
  return item == 1 || GameConstants::isItemUnlocked(ownedFlag(item));
}

// Item 3 gives "Prefabs/Hair/Hair_3" for hair and "Textures/Gloves/gloves_3" for gloves.
std::string LookKind::pathOf(int item) const {
  return fmt::format("{}{}{}", folder, stem, item);
}

int LookKind::storedItem() const {
  const std::string name = getLook();
  // Stays 0 if the stem or the digits are missing, and 0 is out of range, so plainItem is
  // returned. For hair, "Hair_3" gives 3.
  int item = 0;
  if (name.starts_with(stem)) std::from_chars(name.data() + stem.size(), name.data() + name.size(), item);
  return item >= 1 && item <= itemCount() ? item : plainItem;
}

void LookKind::store(int item) const {
  // A bare head is stored as an empty text, which storedItem reads back as 0.
  setLook(isHairPiece() && item == 0 ? "" : fmt::format("{}{}", stem, item));
}

// The lower bound is plainItem, so gloves never ask for texture 0, while a tattoo may.
void LookKind::paint(int item) const {
  if (isHairPiece()) return;
  (art::lookMaterials().*material)->texture = textures::get(pathOf(std::clamp(item, plainItem, itemCount())));
}

std::span<const LookKind> lookKinds() {
  return kKinds;
}

const LookKind* openLookKind() {
  // The main state has no row, so the search runs to the end and the result is null.
  const auto* found = std::ranges::find(kKinds, LookEditorState::customMenuState, &LookKind::category);
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace dunmarra
