/*
 * Scans the set's clips in order, so the first of two equal names wins.
 */
#include "platform/animation/clip.h"

#include "platform/base/catalog.h"

namespace dunmarra {

const Clip* ClipSet::find(std::string_view name) const {
  for (const Clip& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  reportMissingAsset("clip", name);
  return nullptr;
}

}  // namespace dunmarra
