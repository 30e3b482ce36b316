#include "art/footballer/footballer.h"

#include "art/footballer/clips.h"
#include "art/footballer/skeleton.h"
#include "platform/animation/animation.h"
#include "platform/render/mesh_renderer.h"

namespace dunmarra::art {
namespace {

void addBody(Object& object, const Figure& figure) {
  Rig& rig = object.add<Rig>(footballerSkeleton());
  object.add<SkinnedMeshRenderer>(rig, makeMesh([] { return MeshData(); }),
                                  std::vector{figure.kit.shirt, figure.kit.skin, figure.kit.shoes});
}

}  // namespace

void addFootballer(Object& object, const Figure& figure) {
  addBody(object, figure);
  object.add<Animation>(footballerClips()).play("idle");
}

void addKeeper(Object& object, KeeperColours colours, Detail detail) {
  addBody(object, {.kit = keeperKit(colours), .shirtNumber = 1, .detail = detail});
  object.add<Animator>(keeperGraph());
}

}  // namespace dunmarra::art
