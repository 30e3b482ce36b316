#include "match/play/director/director.h"

#include "match/play/actors/ball.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/tags.h"
#include "platform/scene/scene.h"
#include "platform/ui/pictures.h"
#include "state/controller_script.h"

namespace dunmarra {

void Director::onCreate() {
  players = findSquad(tags::kOwnPlayer);
  GameStatsScript::resetStatsData();
  // The last match may have been left in the middle of a power run.
  ControllerScript::powerEnabled = false;
}

void Director::onFrame() {
  if (passButtonHUDSprite) passButtonHUDSprite->setSpriteName(ball->ownedBy(tags::kOwnPlayer) ? "PassButton" : "Slide");
}

Vec3 Director::stickDirection() const {
  return object().right() * ball->fHorizontal + object().forward() * ball->fVertical;
}

Squad Director::findSquad(std::string_view tag) {
  Squad squad;
  for (const Handle<Object>& member : scene::findAllWithTag(tag)) squad.emplace_back(member->get<Player>());
  return squad;
}

}  // namespace dunmarra
