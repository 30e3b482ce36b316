/*
 * Builds a match in the order its parts depend on: team strengths, the camera with its director
 * and clock, the ball, both ends, the keepers and then the outfield players. buildMatch returns
 * the director, which buildMatchScene hands on to the presentation.
 */
#include "match/play/match_scene.h"

#include "art/stadium/stadium.h"
#include "match/play/director/scorer_time_hud.h"
#include "match/play/pitch/cast.h"
#include "match/play/pitch/formations.h"
#include "match/ui/presentation.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {

CoreGame& buildMatch() {
  // Keepers and players read the teams' strengths as they are created.
  GameConstants::loadMySelectedTeam();
  ControllerScript::getTeamNameInt(ControllerScript::team2);

  Object& camera = buildMainCamera();
  CoreGame& game = camera.add<CoreGame>();
  game.scorerTime = camera.add<ScorerTimeHUD>();
  game.groundTexture = art::buildStadium().ground;

  buildBall(game);
  buildGround();
  // The user starts at the +z end. His keeper below is built for the same end, so change both
  // together.
  game.ownEnd = buildEnd(Towards::Plus, GoalMouth::Scores);
  game.opponentEnd = buildEnd(Towards::Minus, GoalMouth::Scores);
  game.goalKeeperOwn = buildKeeper(Side::User, Towards::Plus);
  game.goalKeeperOpponent = buildKeeper(Side::Computer, Towards::Minus);
  for (const Side side : {Side::User, Side::Computer}) {
    for (int index = 0; index < kOutfieldPlayers; ++index) buildPlayer(side, index);
  }
  return game;
}

void buildMatchScene() {
  addMatchPresentation(buildMatch());
}

}  // namespace dunmarra
