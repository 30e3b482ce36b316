#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

// Art that is generated at most once in a run, however many scenes show it.
namespace dunmarra::art {

template <auto Build, auto... Arguments>
const MeshRef& sharedMesh() {
  static const MeshRef mesh = makeMesh([] { return Build(Arguments...); });
  return mesh;
}

template <auto Paint>
const TextureRef& sharedTexture(TextureOptions options = {}) {
  static const TextureRef texture = std::make_shared<Texture>(Paint, options);
  return texture;
}

inline void show(Object& object, MeshRef mesh, MaterialRef material) {
  object.add<MeshRenderer>(std::move(mesh), std::vector{std::move(material)});
}

inline void show(Object& object, MeshRef mesh, Material material) {
  show(object, std::move(mesh), makeMaterial(std::move(material)));
}

}  // namespace dunmarra::art
