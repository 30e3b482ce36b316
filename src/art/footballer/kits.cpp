/*
 * Offers the textures of shirts, skins and shoes by number, and builds the materials that figures
 * wear from them. The kits are made once and hold references to shared materials, so setting a
 * texture on one of them changes everybody who wears it. Keepers share their team's skin and shoe
 * materials but own their shirt's. `dressKeepers` looks at what the two teams wear at that moment,
 * so it has to run again after either of them changes its shirt.
 */
#include "art/footballer/kits.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "art/footballer/paint/paint.h"

namespace dunmarra::art {
namespace {

/// Textures that are numbered from 1 under one path.
struct Series {
  const char* path;
  int count;
  Painting (*paint)(int number);

  // The lambda copies `paint` rather than capturing `this`: `registerKits` loops over temporary
  // copies of the series, which are gone when it returns, while the definitions stay.
  void define() const {
    for (int number = 1; number <= count; ++number) {
      textures::define(fmt::format("{}{}", path, number), [paint = paint, number] { return paint(number); });
    }
  }
  TextureRef get(int number) const {
    return textures::get(fmt::format("{}{}", path, number >= 1 && number <= count ? number : 1));
  }
};

constexpr Series kShirts{"Textures/Leagues/Shirts/Shirt_", kShirtCount, paintShirt};
constexpr Series kSkins{"Textures/Skins/Skin_", kSkinCount, paintSkin};
constexpr Series kShoes{"Textures/Shoes/Shoe_", kShoeCount, paintShoe};
constexpr Series kKeeperShirts{"Textures/Keepers/Shirt_", kKeeperShirtCount, paintKeeperShirt};
constexpr Series kShirtPictures{"Pictures/Shirt_", kShirtCount, paintShirtPicture};
constexpr Series kKeeperPictures{"Pictures/Keeper_", 1, paintKeeperShirtPicture};
constexpr Series kSkinPictures{"Pictures/Skin_", kSkinCount, paintSkinPicture};
constexpr Series kShoePictures{"Pictures/Shoe_", kShoeCount, paintShoePicture};

/// Of red, green and blue, from 0 to 1. Two shirts that are this far apart are told apart across the pitch.
constexpr float kClearDistance = 0.5F;

// Finds the worn shirts by comparing texture references. If both teams wear the same shirt its
// colour is listed once, and a kit whose texture is not in `kShirts` adds nothing.
std::vector<Color> outfieldColours() {
  std::vector<Color> worn;
  for (int number = 1; number <= kShirtCount; ++number) {
    const TextureRef shirt = kShirts.get(number);
    if (shirt == ownKit().shirt->texture || shirt == opponentKit().shirt->texture) worn.push_back(shirtColour(number));
  }
  return worn;
}

/// The first that is clear of all those colours, or else the one that comes nearest to it.
int keeperShirtBeside(const std::vector<Color>& worn) {
  int best = 1;
  float bestDistance = -1;
  for (int number = 1; number <= kKeeperShirtCount; ++number) {
    const Color own = keeperShirtColour(number);
    // Starting at the limit caps the result, so that all clear shirts score alike and the strict
    // comparison below keeps the first of them. Distances of 0.3, 0.7 and 0.9 count as 0.3, 0.5
    // and 0.5, and shirt 2 wins. With nothing worn it is shirt 1.
    float distance = kClearDistance;
    for (const Color other : worn) {
      distance = std::min(distance, std::hypot(own.r - other.r, own.g - other.g, own.b - other.b));
    }
    if (distance > bestDistance) {
      best = number;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

void registerKits() {
  for (const Series& series :
       {kShirts, kSkins, kShoes, kKeeperShirts, kShirtPictures, kKeeperPictures, kSkinPictures, kShoePictures}) {
    series.define();
  }
}

TextureRef shirtTexture(int number) {
  return kShirts.get(number);
}

TextureRef skinTexture(int number) {
  return kSkins.get(number);
}

TextureRef shoeTexture(int number) {
  return kShoes.get(number);
}

TextureRef shirtPicture(int number) {
  return kShirtPictures.get(number);
}

TextureRef skinPicture(int number) {
  return kSkinPictures.get(number);
}

TextureRef shoePicture(int number) {
  return kShoePictures.get(number);
}

TextureRef ownKeeperShirtPicture() {
  return kKeeperPictures.get(1);
}

MaterialRef figureMaterial(TextureRef texture, float gloss, Color tint) {
  return makeMaterial({.shader = "figure", .texture = std::move(texture), .color = tint, .gloss = gloss});
}

Kit makeKit(int shirt, int skin, int shoes) {
  return {figureMaterial(shirtTexture(shirt), 0.04F), figureMaterial(skinTexture(skin), 0.12F),
          figureMaterial(shoeTexture(shoes), 0.6F)};
}

const Kit& ownKit() {
  static const Kit kit = makeKit(1, 1, 1);
  return kit;
}

const Kit& opponentKit() {
  static const Kit kit = makeKit(2, 4, 2);
  return kit;
}

const Kit& keeperKit(KeeperColours colours) {
  const auto withShirt = [](Kit kit, int number) {
    // The keeper needs a copy of the material, as `kit.shirt` still refers to his team's: setting
    // the texture on that one would put the whole team in his shirt. The copy keeps the gloss.
    kit.shirt = makeMaterial(*kit.shirt);
    kit.shirt->texture = kKeeperShirts.get(number);
    return kit;
  };
  static const Kit own = withShirt(ownKit(), 1);
  static const Kit opponent = withShirt(opponentKit(), 2);
  return colours == KeeperColours::Own ? own : opponent;
}

void dressKeepers() {
  std::vector<Color> worn = outfieldColours();
  for (const KeeperColours keeper : {KeeperColours::Own, KeeperColours::Opponent}) {
    const int number = keeperShirtBeside(worn);
    keeperKit(keeper).shirt->texture = kKeeperShirts.get(number);
    // The second keeper then has to stand clear of the first one's shirt as well, so the order
    // decides who chooses first.
    worn.push_back(keeperShirtColour(number));
  }
}

void paintAhead(const Kit& kit) {
  paintTexturesAhead(std::array{kit.shirt, kit.skin, kit.shoes});
}

}  // namespace dunmarra::art
