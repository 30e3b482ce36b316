/*
 * Does what the match and training directors have in common: takes the squad and handles from the
 * scene, clears the statistics of the last match, keeps the pass button's picture current and
 * turns the stick into a direction. wireScene is virtual, so onCreate runs the checks of the
 * derived class where it has its own.
 */
#include "match/play/director/director.h"

#include "match/play/actors/ball.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/tags.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/pictures.h"
#include "state/controller_script.h"

namespace dunmarra {

void Director::onCreate() {
  wireScene();
  GameStatsScript::resetStatsData();
  // The last match may have been left in the middle of a power run.
  ControllerScript::powerEnabled = false;
}

void Director::onFrame() {
  // The sprite is optional, so a scene without one simply shows nothing here.
  if (passButtonHUDSprite) passButtonHUDSprite->setSpriteName(ball->ownedBy(tags::kOwnPlayer) ? "PassButton" : "Slide");
}

Vec3 Director::stickDirection() const {
  return object().right() * ball->fHorizontal + object().forward() * ball->fVertical;
}

void Director::wireShared(Need squad) {
  players = findSquad(tags::kOwnPlayer, squad);
  expectSet(ball, "ball");
  expectSet(center, "center");
  expectSet(passButtonHUDSprite, "passButtonHUDSprite", Need::Optional);
}

Squad Director::findSquad(std::string_view tag, Need need) const {
  Squad squad;
  for (const Handle<Object>& member : scene::findAllWithTag(tag)) squad.emplace_back(member->get<Player>());
  // The empty squad is still returned after the report, even when the need is Always.
  if (squad.empty()) reportMissing(fmt::format("players tagged {}", tag), need);
  return squad;
}

void Director::reportMissing(std::string_view what, Need need) const {
  if (need == Need::Always) {
    log::error("The director on {} finds no {} in its scene, and cannot run without it", object().name(), what);
  } else {
    log::warning("The director on {} finds no {} in its scene", object().name(), what);
  }
}

}  // namespace dunmarra
