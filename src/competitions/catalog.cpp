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

namespace dunmarra {

void registerCompetitions() {
  scene::registerTemplate("Menus/CareerMenu", buildCareerMenu);
  // What the menu scene opens when a competition returns to the hub.
  scene::registerTemplate("Menus/MAINMenu", buildCareerMenu);
  scene::registerScene("MapScene", buildMapScene);
  scene::registerScene("Victory Scene", buildVictoryScene);

  scene::registerTemplate("Menus/wcGroupStage", buildGroupStage);
  scene::registerTemplate("Menus/wcKnockOuts", buildKnockOuts);
  scene::registerTemplate("SubMenus/WCMatchEndMenuManager", buildCupMatchEnd);
  scene::registerTemplate("SubMenus/wcFinalDialog", buildCupFinalDialog);
  scene::registerTemplate("SubMenus/wcLossMenu", buildCupLossMenu);
  scene::registerTemplate("SubMenus/wcLooseAlert", buildLooseAlert);

  scene::registerTemplate("Menus/LeaguaeLevelsMenu", buildLeagueMenu);
  scene::registerTemplate("SubMenus/MatchEndMenu_Leaguae", buildLeagueMatchEnd);
  scene::registerTemplate("SubMenus/leaguaeFinalDialog", buildLeagueFinalDialog);

  scene::registerTemplate("Menus/SuddenDeathTournament", buildLadderMenu);
  scene::registerTemplate("SubMenus/KOMatchEndMenuManager", buildLadderMatchEnd);
  scene::registerTemplate("SubMenus/koFinalDialog", buildLadderFinalDialog);

  scene::registerTemplate("Menus/TournamentMenu", buildTournamentMenu);
  scene::registerTemplate("SubMenus/MatchEndMenu_Tournament", buildTournamentMatchEnd);
  scene::registerTemplate("Prefabs/TournamentManager", [](Object& root) { root.add<TorunametManagerScript>(); });
  scene::registerTemplate("Menus/MapSelectionMenu", buildMapSelectionMenu);
  scene::registerTemplate("Menus/CountrySelectionMenu", buildCountrySelectionMenu);
}

}  // namespace dunmarra
