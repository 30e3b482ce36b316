#include "platform/render/gl/device.h"

namespace dunmarra::gl {

StagePicture& Device::stagePicture(const Camera& camera, glm::ivec2 size) {
  StagePicture& picture = stages_.try_emplace({&camera, size.x, size.y}, size).first->second;
  picture.used = true;
  return picture;
}

void Device::endFrame() {
  for (auto stage = stages_.begin(); stage != stages_.end();) {
    stage = std::exchange(stage->second.used, false) ? std::next(stage) : stages_.erase(stage);
  }
}

}  // namespace dunmarra::gl
