#include "platform/render/gl/device.h"

namespace dunmarra::gl {

const Target& Device::stageTarget(glm::ivec2 size) {
  const auto spare = std::find_if(spareTargets_.begin(), spareTargets_.end(),
                                  [size](const Target& target) { return target.size() == size; });
  if (spare == spareTargets_.end()) return usedTargets_.emplace_back(size);
  usedTargets_.splice(usedTargets_.end(), spareTargets_, spare);
  return usedTargets_.back();
}

void Device::endFrame() {
  spareTargets_.clear();
  spareTargets_.swap(usedTargets_);
}

}  // namespace dunmarra::gl
