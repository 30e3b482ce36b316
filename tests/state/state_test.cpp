/*
 * Drives the game's rules through the static fields and functions of Game, ControllerScript and
 * GameModeManager, and reads the outcome back from them, from the stored prefs, from the open
 * templates or from the audio sources. A typical test writes a raw value into prefs, calls a
 * loader and compares the statics it filled. The statics live as long as the process, so steps
 * inside a test build on each other and their order matters. Where a result is kept and restored,
 * the live state is changed in between, so that a match can only come from storage.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/legacy/singleton.h"
#include "state/map_progress.h"
#include "state/names.h"
#include "state/result_due.h"
#include "state/sound_effect_manager.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Game = GameConstants;
using Coarse = GameConstants::GameMode;
using Fine = GameModeManager::GameMode;

// Starts from an empty data folder and a balance of 200. Asking for 201 is refused and leaves the
// shortfall in neededCoins: 201 - 200 = 1. Spending exactly 200 is allowed, and the reload before
// the check shows that the new balance no longer depends on what was in memory.
TEST(Coins, StayWithinBoundsAndAreSavedAtOnce) {
  EXPECT_FALSE(Game::spendCoins(201));
  EXPECT_EQ(Game::neededCoins, 1);
  EXPECT_TRUE(Game::spendCoins(200));
  prefs::load();
  EXPECT_EQ(Game::getCoins(), 0);

  // The balance is held between 0 and INT_MAX: -5 is stored as 0, and INT_MAX - 1 plus 20 stops at
  // INT_MAX where a plain int sum would overflow.
  Game::updateCoins(-5);
  EXPECT_EQ(prefs::getInt("COINS_KEY"), 0);
  Game::updateCoins(INT_MAX - 1);
  Game::addCoins(20);
  EXPECT_EQ(Game::getCoins(), INT_MAX);
}

TEST(StoredState, GymStepsSurviveUnlessThePerformanceIsHigher) {
  // Reloads from prefs on each call and gives speed, defence, attack and kick in that order, so
  // the checks see stored values and not the ones just assigned.
  const auto loaded = [] {
    Game::loadAllPlayerGymValues();
    return std::array{Game::PLAYER_SPEED_VALUE, Game::PLAYER_DEFENCE_VALUE, Game::PLAYER_ATTACK_VALUE,
                      Game::PLAYER_KICK_VALUE};
  };
  EXPECT_THAT(loaded(), testing::Each(0.5F));
  Game::PLAYER_SPEED_VALUE = 40.5F;
  Game::PLAYER_KICK_VALUE = 10.5F;
  Game::PLAYER_PERFORMANCE_VALUE = 20;
  Game::setSpeed();
  Game::setKick();
  Game::setPerformance();
  // The performance of 20 acts as a floor when the values are loaded. Speed 40.5 lies above it and
  // stays, kick 10.5 is lifted to 20, and defence and attack, never set and so 0.5, are lifted
  // too.
  EXPECT_THAT(loaded(), ElementsAre(40.5F, 20, 20, 20));
}

TEST(StoredState, ValuesOutOfRangeReadAsTheDefault) {
  for (const char* key : {"mySelectedTeam", "MyLanguage", "GamePlayTimeCounter", "soundEnabled", "playerShirt"})
    prefs::setInt(key, 99);
  // Strengths steer the players' pace and kicks.
  prefs::setFloat("Performance", 1e9F);
  // Both strengths fall back to 0.5 instead of being clamped to the nearest bound. If 1e9 were
  // kept as the performance, it would also lift every other strength, because performance is their
  // floor.
  prefs::setFloat("Speed", -40);
  Game::loadAllPlayerGymValues();
  EXPECT_EQ(std::tuple(Game::PLAYER_PERFORMANCE_VALUE, Game::PLAYER_SPEED_VALUE), std::tuple(0.5F, 0.5F));
  EXPECT_EQ(Game::loadPlayerShirt(), 1);
  prefs::setString("myteamName", "???");
  Game::loadMySelectedTeam();
  EXPECT_EQ(ControllerScript::team1, 1);
  EXPECT_EQ(ControllerScript::team1Name, "RMD");
  // A club name with path and format characters is not cleaned up but replaced as a whole by the
  // default code.
  prefs::setString("clubName", "../{}%s");
  EXPECT_EQ(Game::getClubName(), "RMD");
  EXPECT_EQ(Game::loadMyLanguage(), 0);
  EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), 6);
  EXPECT_FALSE(ControllerScript::isSoundOn());
}

TEST(StoredState, AnAbsurdCountLeavesRoomToCountOn) {
  // A huge stored count reads as 1,000,000,000, well below INT_MAX, so that later additions cannot
  // overflow. A negative one counts as 0, which is why one recorded match gives 1.
  prefs::setInt("WinChallenges", INT_MAX);
  prefs::setInt("MatchesPlayed", INT_MIN);
  Game::recordAMatchPlay();
  EXPECT_EQ(Game::getTotalWinsChallenges(), 1'000'000'000);
  EXPECT_EQ(Game::totalNumberOfMatchesPlayed(), 1);
}

// The modes decide the name while the number decides the strengths: 9 is ARS in a quick match and
// PRS in a tournament, yet the kick is 90 both times. The rows depend on their order, since 13
// keeps the 90 of the row above it and -1 keeps the 70 of the league row.
TEST(Teams, ANumberIsNamedByTheModeAndLoadsItsOwnStrengths) {
  struct Case {
    Coarse coarse;
    Fine fine;
    int number;
    const char* code;
    float kick;
  };
  // A number outside the table leaves the strengths of the case before it.
  for (const Case& c : std::initializer_list<Case>{{Coarse::QUICK_MATCH, Fine::QUICK_MATCH, 12, "NPL", 70},
                                                   {Coarse::QUICK_MATCH, Fine::QUICK_MATCH, 0, "NPL", 64},
                                                   {Coarse::QUICK_MATCH, Fine::NONE, 9, "ARS", 90},
                                                   {Coarse::MAP, Fine::MAP, 13, "RMD", 90},
                                                   {Coarse::MAP, Fine::WORLDCUP, 11, "NPL", 100},
                                                   {Coarse::SUDDEN_DEATH, Fine::TOURNAMENT, 9, "PRS", 90},
                                                   {Coarse::LEAGUE, Fine::LEAGUE, 12, "RMD", 70},
                                                   {Coarse::WORLDCUP, Fine::QUARTERFINAL, -1, "NPL", 70}}) {
    // The modes have to be set before the name is asked for. getTeamNameInt also loads the enemy's
    // strengths as a side effect, which the second check relies on.
    GameModeManager::setModes(c.coarse, c.fine);
    EXPECT_EQ(ControllerScript::getTeamNameInt(c.number), c.code) << c.number;
    EXPECT_EQ(Game::ENEMY_KICK_VALUE, c.kick) << c.number;
  }
}

// Only the first nine places of the pool are drawn from, less the player's own club. In the first
// pool that leaves eight codes, so PRS, MNC and NPL in the last three places must never turn up.
// In the third pool the nine places hold just NPL, LCS and ARS, and the fourth opponent comes from
// the team table.
TEST(Teams, TheBracketHasFourDifferentOpponentsOfThePoolsFirstNine) {
  struct Case {
    const char* pool;
    const char* own;
    /// In every bracket.
    std::set<std::string> always;
    // Over all rounds together, the exact set of codes drawn: one too many fails the test just as
    // one missing does.
    std::set<std::string> ever;
  };
  for (const Case& c : {
           Case{"RMD DTN BYN BAR MNO JVS ATL LCS ARS PRS MNC NPL",
                "BAR",
                {},
                {"ARS", "ATL", "BYN", "DTN", "JVS", "LCS", "MNO", "RMD"}},
           Case{"RMD DTN BYN BAR MNO JVS ATL NPL ARS PRS MNC NPL",
                "LCS",
                {},
                {"ARS", "ATL", "BAR", "BYN", "DTN", "JVS", "MNO", "NPL", "RMD"}},
           // Seven clubs taken out leave three teams for four rounds: the team table's first nine give the fourth.
           Case{"NPL NPL NPL NPL NPL NPL NPL LCS ARS PRS MNC NPL",
                "ATL",
                {"ARS", "LCS", "NPL"},
                {"ARS", "BAR", "BYN", "DTN", "JVS", "LCS", "MNO", "NPL", "RMD"}},
       }) {
    SCOPED_TRACE(c.pool);
    test::setOpponentPool(c.pool);
    ControllerScript::team1Name = c.own;
    std::set<std::string> everDrawn;
    // The draw is random, so it is repeated until each possible code can be expected to have come
    // up. Fewer rounds would make a missing code more likely.
    for (int round = 0; round < 50; ++round) {
      GameModeManager::tournamentQuitAndResetStaticVariables();
      GameModeManager::tournamentRandomTeamSelection();
      std::set drawn(GameModeManager::tornamentPlayingTeams.begin(), GameModeManager::tornamentPlayingTeams.end());
      // The set drops repeats, so a size of 4 means four different opponents.
      ASSERT_EQ(drawn.size(), 4);
      EXPECT_TRUE(std::ranges::includes(drawn, c.always));
      // merge moves elements out of `drawn`, so the checks on this round's draw have to come
      // first.
      everDrawn.merge(drawn);
    }
    EXPECT_EQ(everDrawn, c.ever);
  }
}

TEST(MatchHandOff, ALoaderEndsThePauseAndShowsTheLoadingScreenFirst) {
  // Empty builders are enough, because the test looks only at which template and scene are open
  // and when.
  scene::registerTemplate(templates::kLoadingMenu, [](Object&) {});
  scene::registerScene(scenes::kNewscene, [] {});
  // The game is paused before the hand-off. One tick later only the loading screen may be open,
  // and half a second later the new scene runs at normal speed again.
  clock::setTimeScale(0);
  ControllerScript::displayTutorial();
  test::tick();
  EXPECT_THAT(scene::openTemplates(), ElementsAre(templates::kLoadingMenu));
  test::wait(0.5F);
  EXPECT_EQ(scene::name(), scenes::kNewscene);
  EXPECT_EQ(clock::timeScale(), 1);
}

TEST(MatchHandOff, TheManagersAdviceFollowsTheRunOfLosses) {
  // The tag lets the last check count the headers: ten calls of lineUpMenuCalled must leave one,
  // not ten.
  scene::registerTemplate(templates::kHeader, [](Object& root) { root.setTag("Header"); });
  scene::registerTemplate(templates::kPlayerLineUpMenu, [](Object&) {});
  // The run of losses goes 1, 2, draw, 3, 4, 5, 6, 7. A draw gets its own advice but leaves the
  // count alone, so the next loss is the third and brings "3 defeats", as the sixth does again.
  // The seventh asks for training, and the win sets the count back, so that the loss after it is a
  // first one.
  const std::pair<char, const char*> results[] = {
      {'L', "first loss"}, {'L', "worry"},     {'D', "draw"},          {'L', "3 defeats"}, {'L', "worry"},
      {'L', "worry"},      {'L', "3 defeats"}, {'L', "Train players"}, {'W', "tired"},     {'L', "first loss"}};
  for (const auto& [result, advice] : results) {
    Game::message = result == 'D' ? Game::msg::draw : Game::msg::notdraw;
    // For a draw the winner is still set to AI, so the message alone has to mark it as a draw.
    Game::winner = result == 'W' ? Game::Winner::PLAYER : Game::Winner::AI;
    // Cleared before each call, so that the check below sees what this call did. A win or a loss
    // tires the team, a draw does not.
    ControllerScript::isTeamTired = false;
    ControllerScript::lineUpMenuCalled();
    EXPECT_THAT(Game::managerAdvice, HasSubstr(advice));
    EXPECT_EQ(ControllerScript::isTeamTired, result != 'D');
  }
  EXPECT_EQ(scene::findAllWithTag("Header").size(), 1);
}

TEST(MapProgress, EachCompletedLevelOpensTheNextAndKeepsItsBestStars) {
  // Level 3 is not open yet, so completing it must not move the highest open level from 1.
  map_progress::completeLevel(3, 1);
  EXPECT_EQ(map_progress::highestOpenLevel(), 1);
  map_progress::completeLevel(1, 3);
  // Completing level 1 again with fewer stars neither lowers the 3 it has nor opens a further
  // level.
  map_progress::completeLevel(1, 2);
  EXPECT_EQ(map_progress::highestOpenLevel(), 2);
  EXPECT_EQ(map_progress::stars(1), 3);
}

// What the whistle kept is read back whole, or let go with one warning when no match could have left it.
TEST(ResultDue, WhatNoMatchCouldHaveLeftIsLetGoAndChangesNothing) {
  const std::vector<std::pair<std::string, int>> damages{
      {"resultDueMode", INT_MIN}, {"resultDueMode", -1},
      {"resultDueMode", 99},      {"resultDueMode", static_cast<int>(Coarse::TUTORIAL) + 1},
      {"resultDueMapLevel", 0},   {"resultDueWinner", 3},
      {"resultDueFineMode", -2},  {"resultDueTeam2", INT_MAX}};
  for (const auto& [key, value] : damages) {
    // Each round first keeps a sound result and then spoils a single key, so a refusal can only be
    // due to that key.
    GameModeManager::setModes(Coarse::MAP, Fine::MAP);
    Game::winner = Game::Winner::DRAW;
    Game::MapLevelNo = 4;
    result_due::keep();
    prefs::setInt(key, value);
    // The live state is made to differ from the kept one. Had the refused restore written anything
    // into the mode or the level, the checks at the end would show it.
    GameModeManager::setModes(Coarse::QUICK_MATCH, Fine::NONE);
    Game::MapLevelNo = 0;

    // Capturing begins only now, so the single expected line is the warning from restore and
    // nothing from keep.
    const test::LogCapture log(log::Level::Warning);
    EXPECT_FALSE(result_due::restore()) << key << " " << value;
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("damaged"))) << key << " " << value;
    EXPECT_FALSE(prefs::has("resultDueMode")) << key << " " << value;
    EXPECT_EQ(Game::mode, Coarse::QUICK_MATCH);
    EXPECT_EQ(Game::MapLevelNo, 0);
  }

  // The same result without damage is accepted, which shows that the refusals above were not
  // simply a restore that always fails.
  GameModeManager::setModes(Coarse::MAP, Fine::MAP);
  Game::MapLevelNo = 4;
  result_due::keep();
  GameModeManager::setModes(Coarse::QUICK_MATCH, Fine::NONE);
  Game::MapLevelNo = 0;
  ASSERT_TRUE(result_due::restore());
  EXPECT_EQ(Game::mode, Coarse::MAP);
  EXPECT_EQ(GameModeManager::mode, Fine::MAP);
  EXPECT_EQ(Game::winner, Game::Winner::DRAW);
  EXPECT_EQ(Game::MapLevelNo, 4);
}

// A competition's match set aside by the next whistle is read back from its own keys, and let go when what they hold
// could not be a match of that competition.
TEST(ResultDue, WhatWaitsForACompetitionIsReadFromItsOwnKeysOrLetGo) {
  using Slot = result_due::Slot;
  // An empty key spoils nothing and the restore must succeed. Otherwise `value` is written over
  // `key` and the restore from that slot must fail.
  struct Case {
    Slot slot;
    std::string key;
    int value;
  };
  const std::vector<Case> cases{{Slot::HeldForCup, "", 0},
                                {Slot::HeldForCup, "resultHeldWorldCupMode", static_cast<int>(Coarse::LEAGUE) + 1},
                                {Slot::HeldForLeague, "", 0},
                                {Slot::HeldForLeague, "resultHeldLeagueMode", static_cast<int>(Coarse::MAP) + 1},
                                {Slot::HeldForLeague, "resultHeldLeagueWinner", 3}};
  for (const auto& [slot, key, value] : cases) {
    const bool cup = slot == Slot::HeldForCup;
    const std::string name = (cup ? "cup " : "league ") + key;
    GameModeManager::setModes(cup ? Coarse::WORLDCUP : Coarse::LEAGUE, cup ? Fine::WORLDCUP : Fine::LEAGUE);
    Game::winner = Game::Winner::DRAW;
    (cup ? Game::tournamentOppenentTeam : Game::leaguaeOppenentTeam) = "MNO";
    result_due::keep();
    // The next match's whistle, while the competition's match still waits.
    GameModeManager::setModes(Coarse::QUICK_MATCH, Fine::QUICK_MATCH);
    Game::winner = Game::Winner::AI;
    // Emptied so that "MNO" can only come back from storage.
    Game::tournamentOppenentTeam = Game::leaguaeOppenentTeam = "";
    // The second keep has to move the waiting competition's match into its own slot before it
    // stores the quick match. Only after it are the held keys there to be spoilt.
    result_due::keep();
    if (!key.empty()) prefs::setInt(key, value);

    EXPECT_EQ(result_due::restore(slot), key.empty()) << name;
    if (key.empty()) {
      EXPECT_EQ(Game::mode, cup ? Coarse::WORLDCUP : Coarse::LEAGUE) << name;
      EXPECT_EQ(Game::winner, Game::Winner::DRAW) << name;
      EXPECT_EQ(cup ? Game::tournamentOppenentTeam : Game::leaguaeOppenentTeam, "MNO") << name;
      // A good result is cleared by its user, so both kinds of case reach the next check with
      // nothing left to restore from the slot.
      result_due::clear(slot);
    }
    EXPECT_FALSE(result_due::restore(slot)) << name << ": let go";
    // Spoiling, restoring or clearing a held slot must not touch the result in the default one.
    ASSERT_TRUE(result_due::restore()) << name << ": the quick match is due as it was";
    EXPECT_EQ(Game::mode, Coarse::QUICK_MATCH) << name;
    EXPECT_EQ(Game::winner, Game::Winner::AI) << name;
    // Without this, the next case would start with a quick match still waiting.
    result_due::clear();
  }
}

// Names the objects whose source is playing, not the clips. The whistle therefore appears as
// "effects", the object that plays it. The order is that of scene::findAll, and the callers
// compare it exactly.
std::vector<std::string> sounding() {
  std::vector<std::string> names;
  for (const auto& source : scene::findAll<AudioSource>()) {
    if (source->isPlaying()) names.push_back(source->object().name());
  }
  return names;
}

TEST(SoundService, GivesWayToTheMenuMusicAndToTheSoundSwitch) {
  // One second per clip makes the waits of 0.6 s below meaningful: after one wait a clip still
  // sounds, after two it has ended unless it repeats.
  for (const char* clip : {"menuSound", "matchBgSound", "kickSound", "whislteSound"}) {
    audio::defineClip(clip, {.seconds = 1});
  }
  SoundEffectManager& sound = SoundEffectManager::instance();
  sound.playMenuBackgroundSound();
  sound.playMatchBackgroundSound();
  EXPECT_THAT(sounding(), ElementsAre("menuSound"));

  // Switching off silences the menu music already playing and also turns away the sounds asked for
  // afterwards.
  ControllerScript::toggleSoundOnOff(false);
  sound.playMatchBackgroundSound();
  sound.playWhislteSound();
  EXPECT_THAT(sounding(), ElementsAre());

  ControllerScript::toggleSoundOnOff(true);
  // The menu music has to stop first, or the match music would give way to it again.
  sound.stopMenuBackgroundSound();
  sound.playMatchBackgroundSound();
  sound.playKickSound();
  test::wait(0.6F);
  // The first kick runs from 0 to 1 s and this one comes at 0.6 s. At 1.2 s no effect sounds, so
  // it neither restarted the clip nor queued behind it.
  sound.playKickSound();
  test::wait(0.6F);
  EXPECT_THAT(sounding(), ElementsAre("matchBgSound")) << "the second kick is dropped";

  sound.playKickSound();
  test::wait(0.6F);
  // The whistle comes 0.6 s into a kick. Another 0.6 s later that kick would be over, so the
  // effect still sounding is the whistle.
  sound.playWhislteSound();
  test::wait(0.6F);
  EXPECT_THAT(sounding(), ElementsAre("matchBgSound", "effects")) << "the whistle is not";
}

TEST(SoundService, TheClosingChantLastsUntilItIsStopped) {
  SoundEffectManager::instance().playFinalTimeSound();
  // Nothing starts the chant a second time during this minute, so it has to keep itself going.
  test::wait(60);
  EXPECT_THAT(sounding(), ElementsAre("finalTimeSound"));
}

TEST(Singletons, TheFirstOutlivesScenesAndLaterCopies) {
  scene::registerScene("With a copy", [] { scene::createObject("Copy").add<SoundEffectManager>(); });
  // Taken before the scene is loaded, so that it can be compared with whatever survives. The copy
  // in the new scene has to give way, not the instance that was there first.
  const Handle<SoundEffectManager> first = SoundEffectManager::instance();
  test::loadScene("With a copy");
  EXPECT_THAT(scene::findAll<SoundEffectManager>(), ElementsAre(first));
  EXPECT_EQ(first->object().name(), "SoundEffectManager");

  struct Strict : Singleton<Strict> {};
  EXPECT_EQ(Strict::Instance()->object().name(), "~Strict");
  // An instance is made on demand once, but not again after it was destroyed: from then on
  // Instance() gives null, and callers have to expect that.
  Strict::Instance()->object().destroy();
  test::tick();
  EXPECT_EQ(Strict::Instance(), nullptr);

  // Several at once are a fault of the scene, and the game goes on with the first.
  struct Crowded : Singleton<Crowded> {};
  scene::createObject("One").add<Crowded>();
  scene::createObject("Two").add<Crowded>();
  // Set up before the first lookup, since that is what reports the surplus. The second lookup adds
  // no further line.
  const test::LogCapture log(log::Level::Error);
  ASSERT_NE(Crowded::Instance(), nullptr);
  EXPECT_EQ(Crowded::Instance()->object().name(), "One");
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("never be more than one")));
}

}  // namespace
}  // namespace dunmarra
