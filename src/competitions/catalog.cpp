/*
 * Ties the names of the competitions' screens to the functions that build them. It keeps no state
 * of its own: each line hands a name and a builder to the scene platform, and other code then
 * refers to a screen by its name alone. A new competition screen needs a line here besides its
 * builder.
 */
#include "competitions/catalog.h"

#include "competitions/hub/career_menu.h"
#include "competitions/ladder/ladder_endings.h"
#include "competitions/ladder/ladder_menu.h"
#include "competitions/league/league_endings.h"
#include "competitions/league/league_menu.h"
#include "competitions/legacy/countries/country_menus.h"
#include "competitions/legacy/loose_alert.h"
#include "competitions/legacy/tournament/tournament_manager.h"
#include "competitions/legacy/tournament/tournament_menus.h"
#include "competitions/map/map_menu.h"
#include "competitions/victory/victory_menu.h"
#include "competitions/world_cup/cup_endings.h"
#include "competitions/world_cup/group_stage_menu.h"
#include "competitions/world_cup/knock_outs_menu.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {

void registerCompetitions() {
  scene::registerTemplate(templates::kCareerMenu, buildCareerMenu);
  // What the menu scene opens when a competition returns to the hub.
  scene::registerTemplate(templates::kMAINMenu, buildCareerMenu);
  // The map and the victory are registered as scenes, while the names around them are templates.
  scene::registerScene(scenes::kMapScene, buildMapScene);
  scene::registerScene(scenes::kVictoryScene, buildVictoryScene);

  scene::registerTemplate(templates::kWcGroupStage, buildGroupStage);
  scene::registerTemplate(templates::kWcKnockOuts, buildKnockOuts);
  scene::registerTemplate(templates::kWCMatchEndMenuManager, buildCupMatchEnd);
  scene::registerTemplate(templates::kWcFinalDialog, buildCupFinalDialog);
  scene::registerTemplate(templates::kWcLossMenu, buildCupLossMenu);
  // This builder comes from the legacy competitions, though its name belongs with the world cup's.
  scene::registerTemplate(templates::kWcLooseAlert, buildLooseAlert);

  scene::registerTemplate(templates::kLeaguaeLevelsMenu, buildLeagueMenu);
  scene::registerTemplate(templates::kMatchEndMenuLeaguae, buildLeagueMatchEnd);
  scene::registerTemplate(templates::kLeaguaeFinalDialog, buildLeagueFinalDialog);

  // Three wordings for one competition: these names all lead to the ladder's builders.
  scene::registerTemplate(templates::kSuddenDeathTournament, buildLadderMenu);
  scene::registerTemplate(templates::kKOMatchEndMenuManager, buildLadderMatchEnd);
  scene::registerTemplate(templates::kKoFinalDialog, buildLadderFinalDialog);

  scene::registerTemplate(templates::kTournamentMenu, buildTournamentMenu);
  scene::registerTemplate(templates::kMatchEndMenuTournament, buildTournamentMatchEnd);
  // There is nothing to lay out here, so the template is just an object that carries the script.
  scene::registerTemplate(templates::kTournamentManager, [](Object& root) { root.add<TorunametManagerScript>(); });
  scene::registerTemplate(templates::kMapSelectionMenu, buildMapSelectionMenu);
  scene::registerTemplate(templates::kCountrySelectionMenu, buildCountrySelectionMenu);
}

}  // namespace dunmarra
