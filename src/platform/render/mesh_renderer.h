#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/listed.h"

namespace dunmarra {

class Rig;

/// Draws a mesh at its object's place. Small meshes that share mesh and material, such as shadows, are one draw call.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  MeshRenderer(MeshRef mesh, std::vector<MaterialRef> materials)
      : Listed(this), mesh(std::move(mesh)), materials(std::move(materials)) {}

  MeshRef mesh;
  /// Triangles whose material is missing or null are left out.
  std::vector<MaterialRef> materials;
};

/// Draws a mesh in the pose of a rig, in one draw call for all of its (at most eight) materials.
class SkinnedMeshRenderer : public Listed<SkinnedMeshRenderer> {
 public:
  SkinnedMeshRenderer(Handle<Rig> rig, MeshRef mesh, std::vector<MaterialRef> materials)
      : Listed(this), rig(std::move(rig)), mesh(std::move(mesh)), materials(std::move(materials)) {}

  Handle<Rig> rig;
  MeshRef mesh;
  /// If set, stands in for `mesh` on the few figures that fill much of the picture.
  MeshRef closeUpMesh;
  std::vector<MaterialRef> materials;
};

}  // namespace dunmarra
