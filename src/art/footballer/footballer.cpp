/*
 * Turns a `Figure` into components on a scene object. The look number picks haircut and hair
 * colour, the kit supplies the materials, and figures that match in all that shapes a mesh share
 * one. Outfield players and keepers both pass through `addBody`, and differ afterwards in what
 * moves them: an `Animation` that starts with "idle", or an `Animator` that runs a graph.
 */
#include "art/footballer/footballer.h"

#include <map>

#include "art/footballer/clips.h"
#include "art/footballer/figure/parts.h"
#include "art/footballer/paint/paint.h"
#include "art/stadium/props.h"
#include "platform/animation/animation.h"
#include "platform/render/mesh_renderer.h"

namespace dunmarra::art {
namespace {

constexpr float kShadowRadius = 0.55F;
// Seven colours over six cuts, so that looks repeat only after 42.
constexpr Color kHairColours[] = {rgb(0x6A4228), rgb(0x342C28), rgb(0x402E24), rgb(0xC89A50),
                                  rgb(0x302E36), rgb(0x7A502E), rgb(0x2C2624)};

/// All that a mesh depends on.
struct Build {
  Haircut haircut;
  int shirtNumber;
  bool keeper;
  Detail detail;

  // Lets a `Build` be the key of the map in `meshOf`. Whatever changes the shape has to be a field
  // here, or figures that differ would be given the same mesh.
  auto operator<=>(const Build&) const = default;
};

MeshData sculpt(const Build& build) {
  Sculptor sculptor(build.detail);
  sculptShirt(sculptor, build.shirtNumber);
  sculptor.addPair([&](Sculptor& side) {
    sculptArm(side, build.keeper);
    sculptLeg(side);
  });
  sculptHead(sculptor);
  sculptHair(sculptor, build.haircut);
  return sculptor.take();
}

MeshRef meshOf(const Build& build) {
  static std::map<Build, MeshRef> meshes;
  MeshRef& mesh = meshes[build];
  // Captured by value, since the caller's `Build` is a temporary that ends with the call.
  if (!mesh) mesh = makeMesh([build] { return sculpt(build); });
  return mesh;
}

MaterialRef hairMaterial(Haircut cut, Color colour) {
  static const auto strands = std::make_shared<Texture>(paintStraightHair, TextureOptions{.repeat = true});
  static const auto curls = std::make_shared<Texture>(paintCurlyHair, TextureOptions{.repeat = true});
  const bool curly = cut == Haircut::Curls || cut == Haircut::Cropped;
  return figureMaterial(curly ? curls : strands, curly ? 0 : 0.22F, colour);
}

void addBody(Object& object, const Figure& figure, bool keeper) {
  // Unsigned, so that a negative look still gives valid indices: -1 wraps to 4294967295, which
  // leaves 3 for both cut and colour. Look 8 gives cut 2 and colour 1.
  const auto look = static_cast<unsigned>(figure.look);
  const auto cut = static_cast<Haircut>(look % kHaircutCount);
  const MaterialRef hair = hairMaterial(cut, kHairColours[look % std::size(kHairColours)]);
  const Kit& kit = figure.kit;
  // One material for each `MaterialSlot`, in that order. A keeper's hands take the shirt's, so his
  // gloves come out of the shirt's texture.
  auto& renderer = object.add<SkinnedMeshRenderer>(
      object.add<Rig>(footballerSkeleton()), meshOf({cut, figure.shirtNumber, keeper, figure.detail}),
      std::vector{kit.shirt, kit.skin, kit.shoes, kit.shirt, hair, kit.skin, keeper ? kit.shirt : kit.skin});
  // Side by side, and beside the rest of the work on the screen or the match that shows the figure, rather than
  // one after the other at its first picture.
  paintTexturesAhead(renderer.materials);
  if (figure.detail == Detail::Pitch) renderer.closeUpMesh = meshOf({cut, figure.shirtNumber, keeper, Detail::CloseUp});
  addBlobShadow(object.addChild("Shadow"), kShadowRadius);
}

}  // namespace

void addFootballer(Object& object, const Figure& figure) {
  addBody(object, figure, false);
  object.add<Animation>(footballerClips()).play("idle");
}

void addKeeper(Object& object, KeeperColours colours, Detail detail) {
  const int look = colours == KeeperColours::Own ? 3 : 1;
  addBody(object, {.kit = keeperKit(colours), .shirtNumber = 1, .look = look, .detail = detail}, true);
  object.add<Animator>(keeperGraph());
}

}  // namespace dunmarra::art
