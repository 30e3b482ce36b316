#include "art/footballer/kits.h"

#include <fmt/core.h>

#include "art/footballer/paint/paint.h"

namespace dunmarra::art {
namespace {

/// Textures that are numbered from 1 under one path.
struct Series {
  const char* path;
  int count;
  Image (*paint)(int number);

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
constexpr Series kKeeperShirts{"Textures/Keepers/Shirt_", 2, paintKeeperShirt};
constexpr Series kShirtPictures{"Pictures/Shirt_", kShirtCount, paintShirtPicture};
constexpr Series kKeeperPictures{"Pictures/Keeper_", 1, paintKeeperShirtPicture};
constexpr Series kSkinPictures{"Pictures/Skin_", kSkinCount, paintSkinPicture};
constexpr Series kShoePictures{"Pictures/Shoe_", kShoeCount, paintShoePicture};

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

Kit keeperKit(KeeperColours colours) {
  const bool own = colours == KeeperColours::Own;
  Kit kit = own ? ownKit() : opponentKit();
  kit.shirt = makeMaterial(*kit.shirt);
  kit.shirt->texture = kKeeperShirts.get(own ? 1 : 2);
  return kit;
}

}  // namespace dunmarra::art
