#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/texture.h"

namespace dunmarra {

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// A surface shows texture x colour x vertex colour. Changing a material changes all that share it.
struct Material {
  /// "lit", "unlit", or the name of another shader in `assets/shaders/`.
  std::string shader = "lit";
  TextureRef texture;
  Color color = kWhite;
  Vec2 textureOffset{0};
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  /// 0 is matt, 1 has a sharp highlight.
  float gloss = 0;
  /// Lower numbers are drawn first, among the opaque and among the blended materials.
  int order = 0;
  /// Free for a shader's own use.
  Vec4 parameters{0};
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(Material material) {
  return std::make_shared<Material>(std::move(material));
}

/// Starts painting the materials' textures that are yet to be painted, each on a thread of its own.
inline void paintTexturesAhead(std::span<const MaterialRef> materials) {
  for (const MaterialRef& material : materials) {
    if (material && material->texture) material->texture->paintAhead();
  }
}

}  // namespace dunmarra
