#include "competitions/legacy/tournament/tournament_manager.h"

#include "platform/math/random.h"
#include "state/controller_script.h"

namespace dunmarra {

TorunametManagerScript* TorunametManagerScript::instance() {
  if (!mInstance) log::debug("Instance is null");
  return mInstance.get();
}

void TorunametManagerScript::onCreate() {
  if (mInstance) log::debug("DESTROY");
  if (mInstance || !ControllerScript::isTorunament) return object().destroy();

  mInstance = this;
  log::debug("DontDestroyOnLoad");
  object().keepAcrossScenes();
  selectRandomTeamsForTournament();
}

void TorunametManagerScript::selectRandomTeamsForTournament() {
  constexpr int kTeamsInTheDraw = 9;
  const TeamCodes& codes = ControllerScript::getArrayOfTopInternationalTeams;
  if (arrayOfTeams.size() >= kTeamsInTheDraw) arrayOfTeams.clear();

  int place = 0;
  do {
    place = rng::rules().range(0, kTeamsInTheDraw);
  } while (std::ranges::count(arrayOfTeams, codes[place]) > 0);
  arrayOfTeams.emplace_back(codes[place]);
  ControllerScript::team2 = place;
  log::debug("{} VS {}", ControllerScript::team1, place);
}

}  // namespace dunmarra
