/*
 * Opens the squad, versus, customization and gym screens and the menu models from their templates,
 * and checks what they show and what they save. The tests prepare global state first, such as
 * preferences, coins, the game mode or the squad file, because the screens read it as they open.
 * They then tap by name or call the screen's methods, let time pass where a change is delayed, and
 * compare labels, coins and stored values. Storage tests also make reads fail or cut the power, to
 * see which states can be left behind.
 */
#include "frontend/squad/squad.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "art/footballer/kits.h"
#include "art/footballer/legacy/looks.h"
#include "frontend/dialogs/dialog_listeners.h"
#include "frontend/gym/gym_menu.h"
#include "frontend/legacy/looks/my_player_model.h"
#include "frontend/menu_manager.h"
#include "frontend/player/customization_menu.h"
#include "frontend/squad/skills_menu.h"
#include "frontend/versus/versus_menu.h"
#include "platform/base/paths.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "playtest/driver.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/saves/game_storage.h"
#include "state/stored.h"
#include "support/faults.h"
#include "support/harness.h"
#include "support/power_cuts.h"

namespace dunmarra {
namespace {

using testing::ElementsAre;
using Mode = GameConstants::GameMode;
using FineMode = GameModeManager::GameMode;
using Skills = std::array<float, 4>;

template <class Screen>
Screen& open(std::string_view path) {
  // The component is dereferenced without a check after one tick, so the template needs a Screen
  // on its root and must still be open by then. A screen that closes itself while opening has to
  // be instantiated directly.
  Object& root = scene::instantiate(path);
  test::tick();
  return *root.get<Screen>();
}

// Each call opens another line-up and leaves earlier ones alone, so a test that wants the first
// one gone calls closeScreen on it.
PlayerLineUpManager& openLineUp() {
  return open<PlayerLineUpManager>(templates::kPlayerLineUpMenu);
}

/// Everybody has 55 in every skill, but for those named.
void storeSquad(const std::map<int, Skills>& exceptions = {}) {
  std::vector<TeamManagement> players(GameConstants::kSquadSize, {"9", "Player", 55, 55, 55, 55});
  // The index is not checked and must be below kSquadSize. The four numbers stand in the order in
  // which storedSkills returns them, so the same list can be stored and expected.
  for (const auto& [index, s] : exceptions) players[index] = {"9", "Player", s[0], s[1], s[2], s[3]};
  PlayerListStorage::plistSave(players);
}

// Loads the squad from storage before reading it, so an expectation on the result is about what
// was saved and not about what a screen still holds in memory.
Skills storedSkills(int index) {
  PlayerListStorage::plistLoad();
  const TeamManagement& player = squad::player(index);
  return {player.Aggression, player.Dribling, player.Physical, player.BallControl};
}

// Taps starter 0 and then the substitute, whose names are their squad indexes. The substitute must
// be one of the bench, which begins at index 10, and a swap on the returned panel exchanges him
// with index 0. The panel and the line-up are components of the same object.
PlayerSkillsManager& openSkillsOf(int substitute) {
  auto& skills = *openLineUp().object().get<PlayerSkillsManager>();
  playtest::tap("0");
  playtest::tap(std::to_string(substitute));
  return skills;
}

TEST(LineUp, TheSquadIsDrawnOnceWithAStrongerBench) {
  openLineUp().closeScreen();
  // Empties the squad in memory while keeping a copy, so the second opening can match it only by
  // loading what the first one saved.
  const auto drawn = std::exchange(GameConstants::teamPlayerList, {});
  ASSERT_EQ(drawn.size(), 15U);
  // Indexes 0 to 9 are the starters and stay below 60 in aggression; 10 to 14 are the bench and
  // have 60 or more.
  for (int index = 0; index < 15; ++index) EXPECT_EQ(drawn[index].Aggression >= 60, index >= 10) << index;
  openLineUp();
  EXPECT_EQ(GameConstants::teamPlayerList, drawn);
}

TEST(LineUp, OnlyTheFirstFiveTiredStartersAreMarked) {
  std::map<int, Skills> skills{{0, {50, 50, 50, 50}}, {10, {60, 70, 70, 66}}};
  // The average is (40 + 50 + 50 + 59) / 4 = 49.75, which counts as tired although it would round
  // to 50. Starter 0 averages exactly 50 and does not. Seven starters are made tired so that the
  // limit of five markers shows, while all seven get the alert icon.
  for (int index = 1; index <= 7; ++index) skills[index] = {40, 50, 50, 59};
  storeSquad(skills);
  auto& lineUp = openLineUp();
  for (int index = 0; const auto& starter : lineUp.players) {
    EXPECT_EQ(starter.status->spriteName(), index >= 1 && index <= 7 ? "alert" : "battery") << index;
    EXPECT_EQ(starter.marker->activeSelf(), index >= 1 && index <= 5) << index;
    ++index;
  }
  // The first bench card belongs to squad index 10: (60 + 70 + 70 + 66) / 4 = 66.5, with the half
  // rounded up.
  EXPECT_EQ(lineUp.object().get<SubstitutePlayersList>()->subPlayers[0].percentage->text(), "67%");
}

TEST(LineUp, ASquadOfFewerThanFifteenGetsFifteenMoreBehindIt) {
  // The sizes lie on both sides of the limit. A squad of 3 becomes 18 and one of 14 becomes 29,
  // since the whole fifteen are added and not just the missing ones; 15 and 20 stay as they are.
  for (const size_t kept : {0U, 3U, 14U, 15U, 20U}) {
    GameConstants::teamPlayerList.assign(kept, {"99", "Kept", 1, 2, 3, 4});
    PlayerListStorage::plistSave(GameConstants::teamPlayerList);
    openLineUp().closeScreen();
    const auto& squad = GameConstants::teamPlayerList;
    ASSERT_EQ(squad.size(), kept < 15 ? kept + 15 : kept) << kept;
    for (size_t index = 0; index < squad.size(); ++index) {
      EXPECT_EQ(squad[index].PlayerName == "Kept", index < kept) << kept << " kept, at " << index;
    }
    if (kept < 15) {
      // The added players begin with the first name of the list, however many players were kept
      // before them.
      EXPECT_EQ(squad[kept].PlayerName, ControllerScript::getArrayOfPlayers.at(0));
    }
  }
}

TEST(LineUp, TheAverageBecomesThePerformanceAsAFraction) {
  storeSquad();
  EXPECT_EQ(openLineUp().averageLabel->text(), "55%");
  EXPECT_FLOAT_EQ(stored::kPerformance.get(), 0.55F);
  // The stored fraction is printed as it stands with a percent sign, so 0.55 reads "0.55%" here
  // and not "55%" as in the line-up.
  EXPECT_EQ(open<playerCustomizationSelectionmenu>(templates::kPlayerCustomizationMenu).performance.value->text(),
            "0.55%");
  EXPECT_EQ(open<PlayerGymMenuScript>(templates::kPlayerGymMenu).strength.value->text(), "0.55");
}

TEST(LineUp, LeavesThePerformancePointsThatWereBoughtAlone) {
  storeSquad();
  // 10.55 is the fraction 0.55 with one bought step of 10 on top. Writing the squad's average over
  // it would lose the purchase.
  stored::kPerformance.set(10.55F);
  openLineUp();
  EXPECT_FLOAT_EQ(stored::kPerformance.get(), 10.55F);
}

TEST(LineUp, ADecidedMatchTiresTheStartersOnce) {
  // Player 9 is the last starter. Skills of 30 and more lose 5, so 30, 100 and 55 become 25, 95
  // and 50, while 29 stays.
  storeSquad({{9, {30, 29, 100, 55}}});
  ControllerScript::isTeamTired = true;
  openLineUp();
  // The second opening must find the tiredness already spent; otherwise 95 would fall to 90.
  openLineUp();
  EXPECT_THAT(storedSkills(9), ElementsAre(25, 29, 95, 50));
  EXPECT_THAT(storedSkills(10), ElementsAre(55, 55, 55, 55));
}

TEST(LineUp, AfterAMatchBackLeadsToTheEndOfItsMode) {
  const std::pair<Mode, std::string_view> kEnds[] = {{Mode::DAILY_CHALLENGE, templates::kQuickMatchEndMenuManager},
                                                     {Mode::MAP, templates::kQuickMatchEndMenuManager},
                                                     {Mode::SUDDEN_DEATH, templates::kKOMatchEndMenuManager},
                                                     {Mode::WORLDCUP, templates::kWCMatchEndMenuManager},
                                                     {Mode::LEAGUE, templates::kMatchEndMenuLeaguae},
                                                     {Mode::TUTORIAL, templates::kMainMenu}};
  ControllerScript::playedFirstTime();
  scene::registerScene(scenes::kFootballMatch, [] {});
  for (const auto& [mode, end] : kEnds) {
    // The end screens are registered as empty templates, so the test depends on which one is
    // opened and not on what it contains.
    scene::registerTemplate(end, [](Object&) {});
    test::loadScene(scenes::kFootballMatch);
    GameConstants::mode = mode;
    MenuManager::state = MenuState::VERSUS_MENU;
    openLineUp().BackButtonClicked();
    test::wait(1);
    EXPECT_TRUE(scene::isOpen(end)) << end;
    EXPECT_FALSE(scene::isOpen(templates::kPlayerLineUpMenu));
  }
}

TEST(SkillsPanel, APackRaisesEverySkillUpTo90AndIsFreeOnlyWhenAllAreAbove) {
  storeSquad({{12, {85, 90, 91, 70}}});
  auto& skills = openSkillsOf(12);
  skills.upgradePack();
  // A pack adds 10 to each skill of 90 or less: 85, 90 and 70 become 95, 100 and 80, and 91 stays.
  EXPECT_THAT(storedSkills(12), ElementsAre(95, 100, 91, 80));
  EXPECT_EQ(skills.agression.points->text(), "85") << "shown as he was until the squad is read afresh";
  test::wait(0.5F);
  EXPECT_EQ(skills.agression.points->text(), "95");

  skills.upgradePack();
  test::wait(0.5F);
  EXPECT_FALSE(skills.upgradeButton->activeSelf()) << "no skill is under 90";
  // The second pack took the last skill from 80 to 90, which hides the button, yet the method
  // still sells a pack because 90 itself can be raised.
  skills.upgradePack();
  EXPECT_THAT(storedSkills(12), ElementsAre(95, 100, 91, 100)) << "90 takes a pack still";
  skills.upgradePack();
  EXPECT_THAT(storedSkills(12), ElementsAre(95, 100, 91, 100));
  // Three packs at 20 coins were paid out of 200. The fourth call found every skill above 90 and
  // charged nothing.
  EXPECT_EQ(GameConstants::getCoins(), 140);

  // One coin less than the price: the coins are checked before the need for a pack, so the
  // shortage is reported although this player could gain nothing.
  GameConstants::updateCoins(19);
  skills.upgradePack();
  EXPECT_EQ(GameConstants::neededCoins, 1) << "short of coins, even for a player who needs no pack";
}

TEST(SkillsPanel, ASwapReturnsToTheStartersInGameTimeAndASecondTapCannotUndoIt) {
  storeSquad({{12, {90, 90, 90, 90}}});
  auto& skills = openSkillsOf(12);
  auto& lineUp = *skills.object().get<PlayerLineUpManager>();
  clock::setTimeScale(0.5F);
  skills.substitutePlayer();
  // If this second call went through, it would exchange the two players again and starter 0 would
  // be back at 55.
  skills.substitutePlayer();
  // At half speed one second of waiting is 0.5 s for the game, too early for the return. The next
  // wait brings it to 1 s, by which time the line-up is back.
  test::wait(1);
  EXPECT_TRUE(lineUp.PlayerSkillManager->activeSelf()) << "0.5 s of game time";
  test::wait(1);
  EXPECT_TRUE(lineUp.lineUpManager->activeSelf());
  EXPECT_EQ(lineUp.managerAdvice->key(), "substitution successfull");
  EXPECT_THAT(storedSkills(0), ElementsAre(90, 90, 90, 90));
  EXPECT_THAT(storedSkills(12), ElementsAre(55, 55, 55, 55));
}

TEST(SkillsPanel, APackIsRefusedUntilASwapHasEnded) {
  storeSquad({{12, {60, 60, 60, 60}}});
  auto& skills = openSkillsOf(12);
  skills.substitutePlayer();
  // A pack bought now could land on the wrong man, as the swap has already moved the players'
  // indexes. The call must leave the coins and both players untouched.
  skills.upgradePack();
  EXPECT_EQ(GameConstants::getCoins(), 200);
  EXPECT_THAT(storedSkills(0), ElementsAre(60, 60, 60, 60));
  EXPECT_THAT(storedSkills(12), ElementsAre(55, 55, 55, 55));

  test::wait(1);
  // After the swap the selection is made anew. Index 12 now holds the former starter with 55, so
  // the pack takes him to 65.
  playtest::tap("0");
  playtest::tap("12");
  skills.upgradePack();
  EXPECT_EQ(GameConstants::getCoins(), 180);
  EXPECT_THAT(storedSkills(12), ElementsAre(65, 65, 65, 65)) << "the former starter, whose card is shown now";
}

TEST(LineUp, ASquadFileThatCannotBeReadIsNeitherShownNorWrittenOverUntilItReads) {
  storeSquad({{3, {80, 80, 80, 80}}});
  const std::string file = paths::dataFolder() + "/PlayerListInfo.dat";
  // Reads the raw bytes without going through PlayerListStorage, so that any rewriting of the file
  // that changes it is noticed.
  const auto onDisk = [&file] {
    std::stringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    return bytes.str();
  };
  const std::string before = onDisk();
  // The stored squad does not average 0.6, so a performance computed in spite of the failed read
  // would differ from this value.
  prefs::setFloat("Performance", 0.6F);
  prefs::save();

  // As the game starts.
  GameConstants::teamPlayerList.clear();
  ControllerScript::isTeamTired = true;
  test::failReadsOf(file);
  // Not opened through openLineUp, because this screen closes itself and no reference to it may be
  // kept.
  scene::instantiate(templates::kPlayerLineUpMenu);
  test::tick(2);
  EXPECT_FALSE(scene::isOpen(templates::kPlayerLineUpMenu));
  EXPECT_TRUE(scene::isOpen(templates::kVersusMenu3d)) << "where its back button leads";
  EXPECT_EQ(AlertDialogManager::descriptionText, squad::kUnreadable);
  EXPECT_EQ(onDisk(), before);
  EXPECT_EQ(prefs::getFloat("Performance"), 0.6F);

  test::failReadsOf("");
  openLineUp();
  // The failed opening must not use up the pending tiredness: 80 becomes 75 only now, and the
  // substitute at index 12 keeps his 55.
  EXPECT_THAT(storedSkills(3), ElementsAre(75, 75, 75, 75)) << "the stored squad, tired once by the last match";
  EXPECT_THAT(storedSkills(12), ElementsAre(55, 55, 55, 55));
}

TEST(LineUp, TheTiredSquadAndItsPerformanceAreSavedTogether) {
  storeSquad();
  prefs::setFloat("Performance", 0.6F);
  prefs::save();
  ControllerScript::isTeamTired = true;
  const auto describe = [] {
    return fmt::format("skill {}, performance {}", storedSkills(0)[0], prefs::getFloat("Performance"));
  };
  // Just the states before and after may be found, never tired skills beside the old performance.
  // The new value is 0.5 because the average is taken over the starters, now at 50; with the bench
  // at 55 included it would be higher.
  EXPECT_THAT(test::foundAfterPowerCuts([] { openLineUp(); }, describe),
              ElementsAre("skill 55, performance 0.6", "skill 50, performance 0.5"));
}

TEST(SkillsPanel, APowerCutNeverKeepsTheCoinsWithoutThePack) {
  storeSquad();
  auto& skills = openSkillsOf(10);
  const auto describe = [] {
    return fmt::format("{} coins, skill {}", GameConstants::getCoins(), storedSkills(10)[0]);
  };
  // Payment and skills have to be saved as one step. A mixture such as 180 coins with skill 55
  // would appear as a further entry and fail the match.
  EXPECT_THAT(test::foundAfterPowerCuts([&skills] { skills.upgradePack(); }, describe),
              ElementsAre("200 coins, skill 55", "180 coins, skill 65"));
}

TEST(SkillsPanel, ALockedSubstituteHasHisPrice) {
  storeSquad();
  auto& skills = openSkillsOf(13);
  prefs::setInt("Players13", 0);
  // The lock was written after the panel had opened, so the panel has to read its values again
  // before it offers the purchase.
  skills.SetupValues();
  // The price is 400, so 399 coins leave one missing. The dialog that reports this is closed
  // before the second attempt.
  GameConstants::updateCoins(399);
  playtest::tap("unlockPlayerNow");
  EXPECT_EQ(GameConstants::neededCoins, 1);
  playtest::tap("closeButtonClicked");

  GameConstants::updateCoins(400);
  playtest::tap("unlockPlayerNow");
  EXPECT_EQ(GameConstants::getCoins(), 0);
  EXPECT_TRUE(skills.buyButton->active());
}

// The modes are set before the screen opens, because it chooses its opponent and its arrows by
// them while opening.
SelectEnemyPlayerScript& openVersus(Mode mode, FineMode fineMode) {
  GameModeManager::setModes(mode, fineMode);
  return open<SelectEnemyPlayerScript>(templates::kVersusMenu3d);
}

TEST(Versus, TheArrowsGoRoundEightOpponentsWithTheirCrests) {
  auto& versus = openVersus(Mode::QUICK_MATCH, FineMode::QUICK_MATCH);
  EXPECT_EQ(ControllerScript::team2, 8);
  // The choice starts at 8, so one step down goes round to 1, and the step up afterwards goes back
  // from 1 to 8.
  versus.buttonDownClicked();
  EXPECT_EQ(ControllerScript::team2, 1);
  EXPECT_EQ(versus.team2Flag->spriteName(), "RMD");
  EXPECT_EQ(versus.opponentSkillsLabel->text(), "51%");
  versus.buttonUpClicked();
  EXPECT_EQ(versus.team2Flag->spriteName(), "LCS");
}

TEST(Versus, OtherModesShowTheirOwnOpponent) {
  ControllerScript::team2 = 3;
  auto& cup = openVersus(Mode::WORLDCUP, FineMode::WCKNOCKOUTS);
  EXPECT_EQ(cup.team2Flag->spriteName(), "BAR");
  EXPECT_FALSE(cup.PlayerChangeButtons->active());

  // Map levels repeat the twelve teams: level 14 is 14 - 12 = 2, while the rank label keeps the
  // level's own number.
  GameConstants::MapLevelNo = 14;
  auto& level = openVersus(Mode::MAP, FineMode::MAP);
  EXPECT_EQ(level.team2Name->text(), "DTN");
  EXPECT_EQ(level.RankLabel->text(), "14");
  EXPECT_EQ(GameConstants::ENEMY_ATTACK_VALUE, 85) << "the strengths of team 2";
}

TEST(Versus, EveryOpeningChoosesTheOpponentAfresh) {
  auto& quick = openVersus(Mode::QUICK_MATCH, FineMode::QUICK_MATCH);
  quick.buttonDownClicked();
  quick.closeScreen();
  // The first screen was left at opponent 1; the new one must begin at 8 again and not carry that
  // choice over.
  EXPECT_EQ(openVersus(Mode::QUICK_MATCH, FineMode::QUICK_MATCH).playerNum, 8);

  std::set<int> daily;
  // The daily opponent is drawn at random from 1 to 12. Forty openings make it very unlikely that
  // a working draw gives one number throughout.
  for (int opening = 0; opening < 40; ++opening) {
    daily.insert(openVersus(Mode::DAILY_CHALLENGE, FineMode::DAILY_CHALLENGE).playerNum);
  }
  EXPECT_GT(daily.size(), 1U);
  EXPECT_GE(*daily.begin(), 1);
  EXPECT_LE(*daily.rbegin(), 12);
}

TEST(Versus, TheOpponentsWearTheShirtOfTheirNumberUpTo10) {
  stored::kKitShirt.set(3);
  openVersus(Mode::QUICK_MATCH, FineMode::QUICK_MATCH);
  EXPECT_EQ(art::opponentKit().shirt->texture, art::shirtTexture(8));

  ControllerScript::team2 = 7;
  // The league counts its crests from 0, so number 7 has the crest that a quick match shows for 8.
  // The shirt still follows the number itself.
  EXPECT_EQ(openVersus(Mode::LEAGUE, FineMode::LEAGUE).team2Flag->spriteName(), "LCS");
  EXPECT_EQ(art::opponentKit().shirt->texture, art::shirtTexture(7));

  ControllerScript::team2 = 0;
  EXPECT_EQ(openVersus(Mode::WORLDCUP, FineMode::WORLDCUP).RankLabel->text(), "0");
  EXPECT_EQ(art::opponentKit().shirt->texture, nullptr) << "no shirt is numbered 0";

  // Team 11 is set to show that the map ignores it. The level decides, and 24, a multiple of
  // twelve, gives 12 and not 0.
  ControllerScript::team2 = 11;
  GameConstants::MapLevelNo = 24;
  openVersus(Mode::MAP, FineMode::MAP);
  EXPECT_EQ(art::opponentKit().shirt->texture, art::shirtTexture(12)) << "the level's shirt, 24 being 12";

  // Team 3 would wear shirt 3, which was stored as the own shirt at the start of the test, so the
  // opponents must get another.
  ControllerScript::team2 = 3;
  openVersus(Mode::SUDDEN_DEATH, FineMode::SUDDEN_DEATH);
  EXPECT_NE(art::opponentKit().shirt->texture, art::shirtTexture(3)) << "never the own shirt";
}

TEST(Versus, BackInTheTrainingModeStaysPut) {
  auto& versus = openVersus(Mode::TUTORIAL, FineMode::NONE);
  EXPECT_EQ(versus.playerNum, 8);
  versus.backButtonClicked();
  test::tick();
  EXPECT_TRUE(scene::isOpen(templates::kVersusMenu3d));
  EXPECT_FALSE(scene::isOpen(templates::kMainMenu));
}

TEST(Versus, AnOpponentCanBeBought) {
  auto& versus = openVersus(Mode::QUICK_MATCH, FineMode::QUICK_MATCH);
  versus.buttonDownClicked();
  versus.buyButtonClicked();
  // The price is 400 against the 200 coins at hand. The refused purchase reports the 200 missing
  // and must not unlock the opponent.
  EXPECT_EQ(GameConstants::neededCoins, 200);
  EXPECT_FALSE(GameConstants::isItemUnlocked("Opponent_1"));
  GameConstants::updateCoins(400);
  versus.buyButtonClicked();
  EXPECT_EQ(GameConstants::getCoins(), 0);
  EXPECT_TRUE(GameConstants::isItemUnlocked("Opponent_1"));
}

TEST(Versus, TheTeamsNeverWearTheSameShirt) {
  // The range runs from 0 to one past kShirtCount, so stored numbers that match no shirt are tried
  // against the teams too.
  for (int shirt = 0; shirt <= art::kShirtCount + 1; ++shirt) {
    stored::kKitShirt.set(shirt);
    for (int team = 0; team < 12; ++team) {
      ControllerScript::team2 = team;
      openVersus(Mode::LEAGUE, FineMode::LEAGUE).closeScreen();
      EXPECT_NE(art::ownKit().shirt->texture, art::opponentKit().shirt->texture) << shirt << " against " << team;
    }
  }
}

TEST(Customization, NineStepsReachTheTopFor930Coins) {
  GameConstants::updateCoins(2000);
  auto& menu = open<playerCustomizationSelectionmenu>(templates::kPlayerCustomizationMenu);
  // Nine steps of 10 lead from 0.5 to 90.5. The tenth tap must neither raise the value nor take
  // coins.
  for (int tap = 0; tap < 10; ++tap) menu.increasePerformanceButton();
  EXPECT_EQ(menu.performance.value->text(), "90.5%");
  EXPECT_EQ(GameConstants::getCoins(), 2000 - 930);
  EXPECT_FALSE(menu.performance.price->object().active());
}

// Seven significant digits at most, as a single-precision value is written in general: what was stored and bought,
// not the nearest float's tail.
TEST(Customization, TheScreenAndTheGymShowPointsWithSevenDigitsAtMost) {
  struct Case {
    float stored;
    int steps;
    const char* shown;
  };
  // Each bought step adds 10, as in 0.53 + 2 * 10 = 20.53. The unbought 12.345678 has eight digits
  // and is rounded to 12.34568.
  for (const Case& c : {Case{0.53F, 2, "20.53"}, Case{0.5325F, 0, "0.5325"}, Case{0.5575F, 1, "10.5575"},
                        Case{12.345678F, 0, "12.34568"}, Case{0.5F, 9, "90.5"}}) {
    SCOPED_TRACE(c.shown);
    GameConstants::updateCoins(2000);
    stored::kPerformance.set(c.stored);
    auto& menu = open<playerCustomizationSelectionmenu>(templates::kPlayerCustomizationMenu);
    for (int step = 0; step < c.steps; ++step) menu.increasePerformanceButton();
    EXPECT_EQ(menu.performance.value->text(), std::string(c.shown) + "%");
    menu.closeScreen();

    stored::kPerformance.set(c.stored);
    // With no attack stored, the gym's strength starts from the performance. Without this removal,
    // the strength bought in the previous case would be taken instead. The performance is set
    // again above because the first screen raised it.
    prefs::remove(stored::kAttack.key);
    auto& gym = open<PlayerGymMenuScript>(templates::kPlayerGymMenu);
    for (int step = 0; step < c.steps; ++step) gym.increaseStrengthButton();
    EXPECT_EQ(gym.strength.value->text(), c.shown);
    gym.closeScreen();
  }
}

TEST(Customization, TheTeamArrowsStepByOneRoundElevenClubsAndEachPressEndsTheCompetitions) {
  struct Case {
    int stored;
    const char* storedCode;
    bool down;
    int number;
    const char* code;
  };
  // Down raises the number and up lowers it, with 11 and 1 as neighbours. A stored 0 shows the
  // same club as 1, and a press down from it gives 1 and not 2.
  for (const Case& press : {Case{11, "NPL", true, 1, "DTN"}, Case{1, "DTN", false, 11, "NPL"},
                            Case{0, "DTN", true, 1, "DTN"}, Case{5, "BAR", false, 4, "MNO"}}) {
    SCOPED_TRACE(press.stored);
    prefs::setInt("mySelectedTeam", press.stored);
    prefs::setString("myteamName", press.storedCode);
    // Marks the knockout as unlocked, so the 0 expected after the press can come only from the
    // change of team.
    GameConstants::koUnlock(1);
    auto& menu = open<playerCustomizationSelectionmenu>(templates::kPlayerCustomizationMenu);
    press.down ? menu.downTeamClicked() : menu.upTeamClicked();
    EXPECT_EQ(prefs::getInt("mySelectedTeam"), press.number);
    EXPECT_EQ(prefs::getString("myteamName"), press.code);
    EXPECT_EQ(prefs::getString("clubName"), press.code);
    EXPECT_EQ(GameConstants::isKO_Unlocked(), 0);
    menu.closeScreen();
  }
}

TEST(Customization, StoredNumbersOutOfRangeShowTheDefault) {
  // One value lies below the range and one far above it. Both must fall back to 0.5 for
  // performance and kick and to the first shirt, and must not be used as an index.
  for (const int wild : {-7, 1'000'000}) {
    stored::kKitShirt.set(wild);
    stored::kPerformance.set(static_cast<float>(wild));
    stored::kKick.set(static_cast<float>(wild));
    auto& menu = open<playerCustomizationSelectionmenu>(templates::kPlayerCustomizationMenu);
    EXPECT_EQ(menu.performance.value->text(), "0.5%");
    menu.uniformButtonClicked();
    EXPECT_TRUE(menu.locks[0].button->selected());
    EXPECT_EQ(open<PlayerGymMenuScript>(templates::kPlayerGymMenu).kick.value->text(), "0.5");
  }
}

// Opens a new model on each call, as the looks are put on while it is set up, and lists the pieces
// on its head in order, the beard before the hair.
std::vector<std::string> hairPiecesOfANewModel() {
  std::vector<std::string> paths;
  for (const Object* piece : open<SetupMyPlayerScript>(templates::kPlayerMenu).PlayerHead->children()) {
    paths.push_back(piece->templatePath());
  }
  return paths;
}

TEST(MenuPlayer, WearsTheStoredLooksOrWhatIsTriedOn) {
  GameConstants::setBeard("Beard_3");
  // This names no hair piece, so no hair may be put on. Gloves 99 do not exist either and fall
  // back to the first pair, while the valid beard and shorts are worn as stored.
  GameConstants::setHair("../../Menus/MainMenu");
  GameConstants::setShorts("4");
  GameConstants::setGloves("99");
  EXPECT_THAT(hairPiecesOfANewModel(), ElementsAre("Prefabs/Beard/Beard_3"));
  EXPECT_EQ(art::lookMaterials().shorts->texture->path(), "Textures/Shorts/Shorts_4");
  EXPECT_EQ(art::lookMaterials().gloves->texture->path(), "Textures/Gloves/gloves_1");

  MenuManager::state = MenuState::PLAYER_POSTCUSTOM_MENU;
  EXPECT_THAT(hairPiecesOfANewModel(), ElementsAre());
  // While hair is being tried on, hairNo replaces the stored hair, and the stored beard stays on
  // beside it.
  LookEditorState::customMenuState = LookCategory::HAIR_MENU;
  SetupMyPlayerScript::hairNo = 5;
  EXPECT_THAT(hairPiecesOfANewModel(), ElementsAre("Prefabs/Beard/Beard_3", "Prefabs/Hair/Hair_5"));
}

TEST(MenuPlayer, TakesTheColourUnderTheFinger) {
  scene::instantiate(templates::kColorPicker);
  playtest::tap("colorPicker");
  // The middle of the strip is white, a quarter of the way to black.
  EXPECT_NEAR(art::lookMaterials().hair->color.b, 0.7F, 0.05F);
}

TEST(MenuProps, TheCamerasCloseInOnTheHeadAndReturn) {
  for (const std::string_view path : {templates::kMenuCamera, templates::kEnvironmentCamera}) {
    const Object& camera = *scene::instantiate(path).findInTree("Camera");
    // Taken as a copy, since the camera moves away and has to be compared with this place after
    // its return.
    const Vec3 start = camera.position();
    LookEditorState::customMenuState = LookCategory::BEARD_MENU;
    test::wait(3);
    EXPECT_LT(glm::distance(camera.position(), Vec3{0, 2.7F, 0}), 1.7F) << path;
    LookEditorState::customMenuState = LookCategory::SKIN_MENU;
    test::wait(8);
    EXPECT_LT(glm::distance(camera.position(), start), 0.01F) << path;
  }
}

TEST(MenuProps, TheParadeGoesRoundTheNations) {
  // Refers to the live material, so the later checks see its colour, blend and texture change as
  // the parade goes on: half faded at 3.5 s, the next shirt and opaque again at 6 s.
  const Material& shirt =
      *scene::instantiate(templates::kKitParade).findInTree("FrontGuy")->get<SkinnedMeshRenderer>()->materials[0];
  test::wait(3.5F);
  EXPECT_NEAR(shirt.color.a, 0.5F, 0.05F);
  test::wait(2.5F);
  EXPECT_EQ(shirt.texture->path(), "Textures/player_EEUU_texture");
  EXPECT_EQ(shirt.blend, Blend::Opaque);
  test::wait(35);
  EXPECT_EQ(shirt.texture->path(), "Textures/player_Argentina_texture");
}

TEST(MenuProps, TheStandShowsTheNextOpponent) {
  // There are twelve models, so team 14 stands there as 14 - 12 = 2.
  for (const auto& [team, model] : {std::pair{4, "Opponent_4"}, {14, "Opponent_2"}}) {
    ControllerScript::team2 = team;
    EXPECT_THAT(scene::instantiate(templates::kOpponentStand).findInTree("Hips")->templatePath(),
                testing::EndsWith(model));
  }
}

}  // namespace
}  // namespace dunmarra
