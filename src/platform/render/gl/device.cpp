#include "platform/render/gl/device.h"

namespace dunmarra::gl {

StagePicture& Device::stagePicture(const Camera& camera, glm::ivec2 size) {
  StagePicture& picture = stages_.try_emplace({&camera, size.x, size.y}, size).first->second;
  picture.used = true;
  return picture;
}

void Device::showStage(const Camera& camera, StagePicture& picture, size_t piece) {
  shownStages_.push_back({&camera, &picture, piece});
}

void Device::drawStages() {
  // A stage under a screen that covers the display would not show, so it costs nothing however it moves.
  for (const ShownStage& stage : shownStages_) {
    if (flat.shows(stage.piece) && scene.drawStage(*stage.camera, *stage.picture, kClear)) flat.markLive(stage.piece);
  }
  shownStages_.clear();
}

void Device::endFrame() {
  for (auto stage = stages_.begin(); stage != stages_.end();) {
    stage = std::exchange(stage->second.used, false) ? std::next(stage) : stages_.erase(stage);
  }
}

}  // namespace dunmarra::gl
