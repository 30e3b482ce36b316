/*
 * Hashes a material field by field, with its shader as text and its texture by address, so the
 * texture's contents do not count.
 */
#include "platform/render/gl/fingerprint.h"

namespace dunmarra::gl {

void Fingerprint::add(const Material& material) {
  add(std::span<const char>(material.shader));
  add(material.texture.get());
  add(material.color);
  add(material.textureOffset);
  add(static_cast<int>(material.blend));
  add(static_cast<int>(material.twoSided));
  add(material.gloss);
  add(material.order);
  add(material.parameters);
}

}  // namespace dunmarra::gl
