/*
 * Defines what the look editor offers, as textures under numbered paths and as templates for the
 * hair pieces, and the textures of the national kits. `lookMaterials` holds the one set of
 * materials that these pieces share, and fetches its first textures by the paths that
 * `registerLooks` defines. Changing one of those materials therefore changes every piece that
 * wears it.
 */
#include "art/footballer/legacy/looks.h"

#include <fmt/core.h>

#include "art/footballer/figure/atlas.h"
#include "art/footballer/footballer.h"
#include "art/footballer/paint/drawing.h"
#include "art/footballer/paint/paint.h"
#include "art/footballer/skeleton.h"
#include "art/stadium/shared_art.h"
#include "platform/scene/scene.h"

namespace dunmarra::art {
namespace {

constexpr Color kInk = rgb(0x2C3A58);
constexpr Color kDarkBrown = rgb(0x4A3222);

struct GloveColours {
  uint32_t main;
  uint32_t trim;
};

constexpr GloveColours kGloves[kLookCount] = {{0x262A36, 0xF2F4F8}, {0xF2F4F8, 0x1F5FE0}, {0xE0243A, 0xFFC83D},
                                              {0xB6F02C, 0x14284B}, {0x22B8FF, 0xF2F4F8}, {0xF0BC3C, 0x1A1C24}};
// The editor's shorts and skins are picked from those of the kits.
constexpr std::array<int, kLookCount> kShortsOfShirt{1, 3, 6, 7, 2, 12};
// Entry n - 1 serves number n: the editor's skin 2 is painted as skin 4 of the kits, just as its
// shorts 3 come from shirt 6.
constexpr std::array<int, kSkinColourCount> kSkinColours{1, 4, 6};
constexpr int kBodyCount = 5;

Painting paintGloves(int number) {
  const GloveColours& colours = kGloves[number - 1];
  const Painting glove =
      Palette().set("main", rgb(colours.main)).set("trim", rgb(colours.trim)).painting("looks/glove", atlas::kGlove);
  return [glove, main = colours.main] {
    // The main colour fills the whole image first, so whatever the drawing does not cover still
    // has the colour of the glove.
    Image image(atlas::kSize, atlas::kSize, rgb(main));
    paintInto(image, glove, atlas::kGlove);
    return image;
  };
}

/// Number 0 is none.
Painting paintTattoo(int number) {
  // Stays empty for number 0. The test in the lambda then leaves the image white, which shows
  // nothing but the material's tint.
  Painting tattoo;
  if (number > 0) tattoo = Palette().set("ink", kInk).painting(fmt::format("looks/tattoo_{}", number), atlas::kArm);
  return [tattoo] {
    Image image(atlas::kSize, atlas::kSize, kWhite);
    if (tattoo) paintInto(image, tattoo, atlas::kArm);
    return image;
  };
}

// Includes both `first` and `last`, so the tattoos from 0 to 6 make seven textures.
void defineTextures(std::string_view prefix, int first, int last, Painting (*paint)(int number)) {
  for (int number = first; number <= last; ++number) {
    textures::define(fmt::format("{}{}", prefix, number), [paint, number] { return paint(number); });
  }
}

// Each number has one mesh, which all objects made from its template share. The templates keep
// `tag` as a view, so it has to be a literal or something else that lasts as long as they do.
// `material` is a pointer to a member, so that `lookMaterials` is first asked when a piece is
// built and not during registration.
void defineHairPieces(std::string_view prefix, std::string_view tag, MeshData (*sculpt)(int number),
                      MaterialRef LookMaterials::*material) {
  for (int number = 1; number <= kLookCount; ++number) {
    const MeshRef mesh = makeMesh([sculpt, number] { return sculpt(number); });
    scene::registerTemplate(fmt::format("{}{}", prefix, number), [tag, mesh, material](Object& root) {
      root.setTag(tag);
      Object& piece = root.addChild("Mesh");
      // The mesh is in the figure's space. Moving it back by the head joint's position puts that
      // joint at the root's origin, which goes on the bone.
      piece.setLocalPosition(-jointPosition(kHead));
      // The mesh uses only `kHairSlot`, but materials are found by slot, so the list has to reach
      // that far. The entries before it are filler.
      piece.add<MeshRenderer>(mesh, std::vector(kHairSlot + 1, lookMaterials().*material));
    });
  }
}

std::string nationalKitPath(std::string_view nation) {
  return fmt::format("Textures/player_{}_texture", nation);
}

}  // namespace

void registerLooks() {
  defineTextures("Textures/Gloves/gloves_", 1, kLookCount, paintGloves);
  defineTextures("Textures/BodyTattoos/BodyTattoos_", 0, kLookCount, paintTattoo);
  defineTextures("Textures/Shorts/Shorts_", 1, kLookCount, [](int n) { return paintShirt(kShortsOfShirt[n - 1]); });
  defineTextures("Textures/SkinColor/Skin_", 1, kSkinColourCount, [](int n) { return paintSkin(kSkinColours[n - 1]); });
  defineTextures("Textures/Body/Body_", 1, kBodyCount, paintSkin);
  // A nation's place in `kNations` is its number: Argentina is 1 and Brazil 8. Inserting one in
  // the middle would give those after it other paintings.
  for (int number = 1; const std::string_view nation : kNations) {
    textures::define(nationalKitPath(nation), [number = number++] { return paintNationalShirt(number); });
  }
  defineHairPieces("Prefabs/Beard/Beard_", "Beard", sculptBeard, &LookMaterials::beard);
  defineHairPieces("Prefabs/Mustache/Mustache_", "Moustache", sculptMoustache, &LookMaterials::moustache);
  defineHairPieces("Prefabs/Hair/Hair_", "Hair", sculptWig, &LookMaterials::hair);
}

TextureRef nationalKitTexture(std::string_view nation) {
  return textures::get(nationalKitPath(nation));
}

const LookMaterials& lookMaterials() {
  const auto cloth = [](std::string_view path) { return figureMaterial(textures::get(path), 0.1F); };
  // Each call makes a new material over the same texture, so that beard, moustache and hair can be
  // coloured apart.
  const auto hair = [] { return figureMaterial(sharedTexture<paintStraightHair>({.repeat = true}), 0.1F, kDarkBrown); };
  static const LookMaterials materials{.gloves = cloth("Textures/Gloves/gloves_1"),
                                       .body = cloth("Textures/SkinColor/Skin_1"),
                                       .tattoo = cloth("Textures/BodyTattoos/BodyTattoos_0"),
                                       .shorts = cloth("Textures/Shorts/Shorts_1"),
                                       .beard = hair(),
                                       .moustache = hair(),
                                       .hair = hair()};
  return materials;
}

}  // namespace dunmarra::art
