#include "match/play/director/scorer_time_hud.h"

#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "state/controller_script.h"

namespace dunmarra {
namespace {

/// At a time factor of 1, which makes a match nine minutes long.
constexpr double kUnitsPerRealSecond = 20;

}  // namespace

void ScorerTimeHUD::onStart() {
  inGame_ = scene::find<CoreGame>();
  timeFactor_ = ControllerScript::getGamePlayTimeFactor();
}

void ScorerTimeHUD::onFrame() {
  if (inGame_->isPlaying()) timeMatch += clock::frameTime() * kUnitsPerRealSecond * timeFactor_;
  const auto seconds = static_cast<int>(timeMatch * 60 / kUnitsPerMinute);
  CoreGame::gameTime = seconds / 60;
  if (label) label->setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace dunmarra
