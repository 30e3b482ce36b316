/*
 * Holds the one draw of opponents that lasts across the tournament's scenes. The first component
 * created in a tournament becomes the instance and draws at once. A later draw goes on from the
 * teams already met and leaves its result in ControllerScript::team2.
 */
#include "competitions/legacy/tournament/tournament_manager.h"

#include <algorithm>
#include <span>

#include "platform/math/random.h"
#include "state/controller_script.h"

namespace dunmarra {

TorunametManagerScript* TorunametManagerScript::instance() {
  if (!mInstance) log::debug("Instance is null");
  return mInstance.get();
}

void TorunametManagerScript::onCreate() {
  if (mInstance) log::debug("DESTROY");
  // A second copy removes itself here, before it can take over mInstance and hide the list of
  // teams met.
  if (mInstance || !ControllerScript::isTorunament) return object().destroy();

  mInstance = this;
  log::debug("DontDestroyOnLoad");
  object().keepAcrossScenes();
  selectRandomTeamsForTournament();
}

void TorunametManagerScript::selectRandomTeamsForTournament() {
  constexpr int kTeamsInTheDraw = 9;
  const TeamCodes& codes = ControllerScript::getArrayOfTopInternationalTeams;
  const auto met = [this](std::string_view code) { return std::ranges::count(arrayOfTeams, code) > 0; };
  // Counted by teams, not places: once the profile has taken clubs out of the pool, one team can stand in two places.
  if (std::ranges::all_of(std::span(codes).first(kTeamsInTheDraw), met)) arrayOfTeams.clear();

  int place = 0;
  // Ends because the check above has left at least one place whose team has not been met.
  do {
    place = rng::rules().range(0, kTeamsInTheDraw);
  } while (met(codes[place]));
  arrayOfTeams.emplace_back(codes[place]);
  // The place in the pool, not the code.
  ControllerScript::team2 = place;
  log::debug("{} VS {}", ControllerScript::team1, place);
}

}  // namespace dunmarra
