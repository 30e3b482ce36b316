/*
 * Walks through the career map, the victory scene, the music, the tournament and the countries by
 * loading scenes, tapping buttons by name and reading the state that results. Much of that state
 * is in static variables and stored preferences, which outlast a scene load, so tests set it
 * before they open a screen. Steps within a test build on one another, and some loops rely on what
 * the round before has left.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "competitions/legacy/countries/country_menus.h"
#include "competitions/legacy/countries/level_selection_manager.h"
#include "competitions/legacy/tournament/tournament_manager.h"
#include "competitions/legacy/tournament/tournament_menus.h"
#include "competitions/map/level_map.h"
#include "competitions/map/map_menu.h"
#include "frontend/menu_manager.h"
#include "platform/audio/audio.h"
#include "platform/input/feed.h"
#include "platform/render/display.h"
#include "platform/render/flat/sprites.h"
#include "platform/storage/prefs.h"
#include "platform/ui/screen.h"
#include "playtest/audit.h"
#include "playtest/driver.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"
#include "state/stored.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

const std::vector<std::string> kNoFaults;
constexpr std::pair<int, int> kShapes[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

// Stars are stored before the scene loads, since they decide where the map opens. Stars above
// lastLevel are not cleared, so within one test the number must not fall.
void openMapWithStarsUpTo(int lastLevel) {
  for (int level = 1; level <= lastLevel; ++level) prefs::setInt(fmt::format("MapStars_{}", level), 2);
  test::loadScene(scenes::kMapScene);
  ui::layOut();
}

// Levels count from 1 and buttons from 0. The button must be the topmost widget at its own centre
// and fit the screen's width; its height is not looked at.
bool isWithinReach(int level) {
  const auto* face = scene::find<LevelMap>()->buttons.at(level - 1)->get<ui::Widget>();
  const Rect place = face->screenRect();
  return ui::widgetAt(place.center()) == face && place.x >= 0 && place.right() <= display::size().x;
}

TEST(CareerMap, OpensAtTheNewestLevelAllAlongTheRoad) {
  ASSERT_EQ(LevelMap::levelCount(), 60);
  for (int done = 0; done <= 60; ++done) {
    const auto [width, height] = kShapes[done % 3];
    display::setSize(width, height);
    openMapWithStarsUpTo(done);
    EXPECT_TRUE(isWithinReach(std::min(done + 1, 60))) << done;
    // With every level done, none beyond the last one is named.
    EXPECT_EQ(scene::find<CurrentLevelManager>()->object().get<ui::Label>()->text(),
              std::to_string(std::min(done + 1, 60)));
    EXPECT_EQ(playtest::audit(), kNoFaults) << done;
  }
}

TEST(CareerMap, FollowsTheWheelAndADragThatStartsOnALevel) {
  openMapWithStarsUpTo(4);
  const auto& view = *scene::find<ui::ScrollView>();
  const float opened = view.offset();
  const Vec2 level = scene::findByName("level5")->get<ui::Widget>()->screenRect().center();
  playtest::drag(level, level - Vec2(400, 0));
  test::wait(3);
  // The drag began on a button, and staying in the scene shows that it was not taken for a tap.
  EXPECT_EQ(scene::name(), scenes::kMapScene);
  EXPECT_GT(view.offset(), opened + 380);

  input::feed::wheel(-200, level);
  test::tick();
  ui::layOut();
  EXPECT_TRUE(isWithinReach(60));
}

TEST(CareerMap, ALevelSetsUpItsMatchAndCountsItsStart) {
  struct Start {
    int level;
    int early;
    int late;
  };
  // A counter grows by one for each start of a level above it.
  const Start starts[] = {{5, 1, 0}, {1, 1, 0}, {40, 2, 0}, {41, 2, 1}, {41, 2, 2}};
  // The counters carry over from one start to the next. The first goes to 1 at level 5, ignores
  // level 1 and goes to 2 at level 40; the two starts of level 41 move only the second.
  for (const auto [level, early, late] : starts) {
    // A mode other than the expected one, so that only the tap can have set it.
    GameConstants::mode = GameConstants::GameMode::LEAGUE;
    openMapWithStarsUpTo(45);
    playtest::tap(fmt::format("level{}", level));
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP);
    EXPECT_EQ(GameModeManager::mode, level == 1 ? GameModeManager::GameMode::TRAINING : GameModeManager::GameMode::MAP);
    EXPECT_EQ(GameConstants::MapLevelNo, level);
    EXPECT_EQ(ControllerScript::team2, level);
    EXPECT_EQ(stored::kInitialMaximumLevelPlayed.get(), early) << level;
    EXPECT_EQ(stored::kMaximumLevelPlayed.get(), late) << level;
    test::wait(1);
  }
}

TEST(VictoryScene, OpensTheDialogOfTheCompetitionAndLeavesItsStateAlone) {
  const std::pair<MenuState, std::string_view> dialogs[] = {{MenuState::WORLDCUP_MENU, templates::kWcFinalDialog},
                                                            {MenuState::SUDDEN_DEATH_MENU, templates::kKoFinalDialog},
                                                            {MenuState::VERSUS_MENU, templates::kLeaguaeFinalDialog}};
  for (const auto& [state, dialog] : dialogs) {
    // The scene picks its dialog by this state, so it is set before the load.
    MenuManager::state = state;
    test::loadScene(scenes::kVictoryScene);
    test::wait(1);
    EXPECT_EQ(scene::openTemplates(), std::vector<std::string>{std::string(dialog)});
    EXPECT_EQ(playtest::auditAll(), kNoFaults) << dialog;
  }
  // The last row of the list left the versus state behind, which is why the back button leads to
  // the versus menu.
  playtest::tap("backButtonClicked");
  EXPECT_TRUE(playtest::waitUntil([] { return scene::isOpen(templates::kVersusMenu3d); }, 2));
}

TEST(Music, RestsDuringTheCelebrationAndPlaysOnAnyScreenOfTheMenus) {
  const auto playing = [](const char* clip) { return scene::findByName(clip)->get<AudioSource>()->isPlaying(); };
  MenuManager::state = MenuState::SUDDEN_DEATH_MENU;
  test::loadScene(scenes::kMainMenuScene);
  EXPECT_TRUE(playing("menuSound"));
  test::loadScene(scenes::kVictoryScene);
  EXPECT_FALSE(playing("menuSound"));
  EXPECT_TRUE(playing("goalCelebrationSound"));
}

TEST(Tournament, QuittingAfterAMatchResetsTheBracketAndSparesTheLadder) {
  // The ladder's values are set to something a reset would change, and are read again at the end.
  stored::kLadderStep.set(4);
  stored::kLadderPaid.set(1);
  GameModeManager::tournamentRandomTeamSelection();
  GameModeManager::tournamentMatchNumber = 2;
  scene::instantiate(templates::kMatchEndMenuTournament).get<TournamentMatchEndMenuManager>()->isPlayerWonMatch = true;
  test::tick(2);
  EXPECT_TRUE(scene::findByName("nextMatchButtonClicked"));

  playtest::tap("quitButtonClicked");
  playtest::tap("okButtonClicked");
  EXPECT_EQ(scene::name(), scenes::kMainMenuScene);
  EXPECT_EQ(GameModeManager::tournamentMatchNumber, 0);
  EXPECT_TRUE(GameModeManager::tornamentPlayingTeams.empty());
  EXPECT_EQ(stored::kLadderStep.get(), 4);
  EXPECT_TRUE(stored::kLadderPaid.isOn());
}

TEST(Tournament, OneStepShortOfTheLaddersEndIsQuitWithoutAQuestion) {
  GameModeManager::tournamentMatchNumber = 2;
  // The step that still asks comes first, as it leaves the match number at 2. The other quits at
  // once and sets it to 0, which would fail the question's check if the order were turned.
  for (const int ladderStep :
       {GameConstants::suddenDeathTotalMatches - 2, GameConstants::suddenDeathTotalMatches - 1}) {
    const bool atOnce = ladderStep + 1 == GameConstants::suddenDeathTotalMatches;
    GameConstants::suddenDeathMatchNumber = ladderStep;
    test::loadScene(scenes::kMapScene);
    scene::instantiate(templates::kMatchEndMenuTournament);
    playtest::tap("quitButtonClicked");
    EXPECT_EQ(scene::isOpen(templates::kAlertDialog), !atOnce);
    EXPECT_EQ(GameModeManager::tournamentMatchNumber, atOnce ? 0 : 2);
  }
}

TEST(Tournament, OneManagerLastsThroughATournamentAndDrawsEachTeamOnce) {
  const auto create = [] { return Handle<Object>(scene::instantiate(templates::kTournamentManager)); };
  const auto outsideTournament = create();
  ControllerScript::isTorunament = true;
  const auto first = create();
  const auto second = create();
  test::tick();
  // Of three managers only the first created during a tournament is left: one made outside a
  // tournament goes, and so does a second.
  EXPECT_FALSE(outsideTournament || second);
  test::loadScene(scenes::kMapScene);
  ASSERT_TRUE(first);

  TorunametManagerScript& manager = *TorunametManagerScript::instance();
  // One team is in the list before the loop, so eight draws make nine.
  for (int draw = 1; draw < 9; ++draw) manager.selectRandomTeamsForTournament();
  EXPECT_TRUE(std::ranges::is_permutation(manager.arrayOfTeams, std::span(kTeamCodes).first(9)));
  // With the nine used up, the next draw starts a new list from the current opponent.
  manager.selectRandomTeamsForTournament();
  EXPECT_EQ(manager.arrayOfTeams, std::vector{std::string(kTeamCodes[ControllerScript::team2])});

  // With two clubs taken out by the profile, the first nine places hold eight teams.
  test::setOpponentPool("RMD NPL BYN BAR MNO JVS ATL NPL ARS PRS MNC NPL");
  manager.arrayOfTeams.clear();
  // NPL holds two of the first nine places and is drawn once, so eight draws use the places up and
  // the ninth below starts over. PRS and MNC stand beyond the ninth place and do not come up.
  for (int draw = 0; draw < 8; ++draw) manager.selectRandomTeamsForTournament();
  EXPECT_THAT(manager.arrayOfTeams,
              testing::UnorderedElementsAre("RMD", "NPL", "BYN", "BAR", "MNO", "JVS", "ATL", "ARS"));
  manager.selectRandomTeamsForTournament();
  EXPECT_EQ(manager.arrayOfTeams.size(), 1);
}

TEST(Countries, StarsOnlyRiseAndAResetLeavesNoKey) {
  using Progress = LevelSelectionManager;
  Progress::setSelectedOwnTeam("BRA");
  Progress::unlockAllItems();
  Progress::setStarsForCountry("GRE", 2);
  // Unlocking gave GRE three stars, and setting two does not lower them.
  EXPECT_EQ(prefs::getInt("STARS_GRE"), 3);
  EXPECT_EQ(prefs::getInt("HIGHEST_UNLOCKED_MAP"), 5);
  EXPECT_EQ(Progress::highestUnlockedCountryForMap(5), 12);

  Progress::resetLevelData();
  // The keys themselves must be gone; reading a number could not tell a missing key from a stored
  // default.
  EXPECT_FALSE(prefs::has("SELECTED_OWN_TEAM") || prefs::has("HIGHEST_UNLOCKED_MAP"));
  for (int map = 0; map < Progress::kMapCount; ++map) {
    EXPECT_FALSE(prefs::has(fmt::format("HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_{}", map)));
    for (const std::string_view country : Progress::teamsForContinent(map)) {
      EXPECT_FALSE(prefs::has(fmt::format("STARS_{}", country)));
      EXPECT_TRUE(sprites::exists(country)) << country;
    }
  }
}

TEST(Countries, TheScreenKeepsAButtonForEachCodeOfTheContinentBlankOnesToo) {
  for (const auto& [map, shown] : {std::pair{3, "AUS"}, {0, "USA MEX"}, {6, " "}}) {
    LevelSelectionManager::instance().selectedMapNumber = map;
    Object& screen = scene::instantiate(templates::kCountrySelectionMenu);
    test::tick(2);
    std::vector<std::string> names;
    for (const auto& button : screen.get<CountrySelectionMenuListener>()->countryButtons) {
      if (button.object) names.push_back(button.object->name());
    }
    // Blank names still get the separator between them, so a lone space shows buttons that an
    // empty result would not.
    EXPECT_EQ(fmt::format("{}", fmt::join(names, " ")), shown) << map;
    screen.destroy();
    test::tick();
  }
}

}  // namespace
}  // namespace dunmarra
