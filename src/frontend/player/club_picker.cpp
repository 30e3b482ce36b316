/*
 * Holds the club picking steps that two screens share: loading the own team, stepping round the
 * team numbers and popping the crest.
 */
#include "frontend/player/club_picker.h"

#include "platform/scene/tween.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra::club_picker {
namespace {

constexpr int kFirstNumber = 1;
// Entry 0 of the codes is never reached by the arrows: twelve entries give the numbers 1 to 11.
constexpr int kLastNumber = std::ssize(kTeamCodes) - 1;

}  // namespace

void loadOwnClub(std::string_view firstCode) {
  GameConstants::loadMySelectedTeam();
  if (!ControllerScript::team1Name.empty()) return;
  ControllerScript::team1Name = firstCode;
  GameConstants::saveMySelectedTeam();
}

// With 11 as the last number, Down leads from 11 to 1 and Up from 1 to 11. The comparisons also
// bring a number outside the range back into it.
int nextNumber(int number, Arrow arrow) {
  if (arrow == Arrow::Down) return number >= kLastNumber ? kFirstNumber : number + 1;
  return number <= kFirstNumber ? kLastNumber : number - 1;
}

void popCrest(Object& crest, Arrow arrow) {
  crest.setLocalScale(Vec3{0});
  tween::scaleTo(crest, Vec3{1},
                 {.seconds = 0.05F, .ease = arrow == Arrow::Up ? tween::Ease::OutBounce : tween::Ease::OutExpo});
}

}  // namespace dunmarra::club_picker
