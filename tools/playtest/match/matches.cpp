/*
 * Plays whole matches with a bot and measures what drawing costs, printing the results as JSON
 * lines. For matches, a process is forked for each seed; the child opens a Session, plays two
 * halves under an Observer and reports through its exit code. The measurement instead walks
 * through the menu and then a match in the Session that its caller holds. Both ways start a match
 * through the same global game settings and bot hook, and bound their waits, so that a game that
 * hangs ends in a stall or a Failure.
 */
#include "playtest/match/matches.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "match/play/director/game_stats_script.h"
#include "match/play/director/scorer_time_hud.h"
#include "platform/scene/scene.h"
#include "playtest/driver.h"
#include "playtest/match/bots.h"
#include "playtest/match/observer.h"
#include "playtest/session.h"
#include "playtest/view.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/names.h"

namespace dunmarra::playtest {
namespace {

using Json = nlohmann::ordered_json;

/// A half that lasts longer than this, in seconds, will never end.
constexpr float kLongestHalf = 1800;
constexpr float kLongestOpening = 60;
// At 60 ticks a second, 600 pictures are ten seconds of play, and the menu's 300 are five.
constexpr int kMeasuredFrames = 600;
constexpr int kMeasuredMenuFrames = 300;

CoreGame& startMatch(const MatchOptions& options) {
  GameModeManager::setModes(GameConstants::GameMode::QUICK_MATCH, GameModeManager::GameMode::QUICK_MATCH);
  GameConstants::loadAllPlayerGymValues();
  ControllerScript::team2 = options.opponent;
  ControllerScript::setGamePlayTimeFactor(options.length);
  // The settings and the bot are in place before the scene loads, so they hold from the match's
  // first tick.
  setBot(options.bot);
  scene::load(scenes::kFootballMatch);
  step();
  return *findMatch();
}

// True at half time and again after the final whistle, which is why one test can end both halves.
bool inBreak(const CoreGame& game) {
  return game.GetState() == Director::InGameState::BREAK_TIME;
}

/// False if the whistle never comes.
bool playHalf(const CoreGame& game, Observer& observer) {
  // The check also feeds the observer, so it looks at the game each time the condition is tested.
  // A stall ends the wait early, without waiting for the limit.
  const auto isOver = [&] {
    observer.look();
    return inBreak(game) || !observer.stalls.empty();
  };
  if (!waitUntil(isOver, kLongestHalf)) observer.stalls.emplace_back("the half does not end");
  return observer.stalls.empty();
}

// Processor time of all threads together, so it can grow faster than a wall clock, and it stands
// still while the process sleeps.
double cpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Keeps three decimals: 12.34567 becomes 12346 / 1000 = 12.346.
double rounded(double value) {
  return std::round(value * 1000) / 1000;
}

Json toJson(uint64_t seed, const MatchReport& match) {
  // The ordered JSON type keeps the keys in this order. Stalls appear only as a count, and the
  // hash is a string because many JSON readers lose digits of integers above 2^53.
  return {{"seed", seed},
          {"own", match.own},
          {"other", match.other},
          {"own_first_half", match.ownFirstHalf},
          {"other_first_half", match.otherFirstHalf},
          {"shots_own", match.shotsOwn},
          {"shots_other", match.shotsOther},
          {"corners", match.corners},
          {"goal_kicks", match.goalKicks},
          {"throw_ins", match.throwIns},
          {"saves", match.saves},
          {"game_seconds", rounded(match.gameSeconds)},
          {"cpu_seconds", rounded(match.cpuSeconds)},
          {"stalls", match.stalls.size()},
          {"hash", fmt::format("{:016x}", match.hash)}};
}

bool playAndPrint(const MatchOptions& options, uint64_t seed) {
  // A stalled match still gets its JSON line but counts as failed; a Failure leaves only the log
  // message.
  try {
    const Session session({.seed = seed});
    const MatchReport match = playMatch(options);
    for (const std::string& stall : match.stalls) log::error("seed {}: {}", seed, stall);
    fmt::print("{}\n", toJson(seed, match).dump());
    return match.stalls.empty();
  } catch (const Failure& failure) {
    log::error("seed {}: {}", seed, failure.what());
    return false;
  }
}

/// What drawing a run of pictures cost.
struct FrameFigures {
  double fps = 0;
  // The highest triangle count and the highest draw call count, which may come from different
  // pictures.
  FrameStats most;
  /// The median tick, without drawing.
  double tickMs = 0;
  /// The processor time of the whole process, all its threads, for each picture.
  double cpuMs = 0;
};

/// Steps and draws, as a display that keeps up with every tick would.
FrameFigures drawFrames(int count) {
  using Clock = std::chrono::steady_clock;
  const auto secondsSince = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  // The first picture also makes the meshes and textures.
  FrameFigures figures{.most = drawPicture()};
  // Called before the clocks start, so that the first picture counts towards the maxima but not
  // towards the times.
  finishDrawing();

  std::vector<double> tickSeconds;
  const double cpuStart = cpuSeconds();
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < count; ++frame) {
    const Clock::time_point tickStart = Clock::now();
    step();
    tickSeconds.push_back(secondsSince(tickStart));
    const FrameStats drawn = drawPicture();
    figures.most = {std::max(figures.most.triangles, drawn.triangles),
                    std::max(figures.most.drawCalls, drawn.drawCalls)};
  }
  // Called before the clocks are read, so that the time it takes is part of fps and cpuMs.
  finishDrawing();
  figures.fps = count / secondsSince(start);
  figures.cpuMs = 1000 * (cpuSeconds() - cpuStart) / count;
  std::ranges::sort(tickSeconds);
  // With 600 ticks this is index 300, the upper of the two middle values. A few slow ticks hardly
  // move it. The count must be above 0, or there is no element to read.
  figures.tickMs = 1000 * tickSeconds[tickSeconds.size() / 2];
  return figures;
}

/// The main menu at rest, as a new user first sees it once the team is built.
FrameFigures measureMenu() {
  // Needs a state without a team, since the walk begins at the menu for building one.
  scene::load("MainMenuScene");
  if (!waitUntil([] { return scene::isOpen(templates::kBuildTeamMenu); }, kLongestOpening)) fail("no team to build");
  tap("hidemanager");
  tap("hidemanager");
  tap("buildTeamButtonCLicked");
  if (!waitUntil([] { return showsText("Congratulations"); }, kLongestOpening)) fail("the team is not built");
  tap("hidemanager");
  tap("backButtonClicked");
  if (!waitUntil([] { return scene::isOpen(templates::kMainMenu); }, kLongestOpening)) fail("no main menu");
  // Until the tiles have settled.
  wait(2);
  return drawFrames(kMeasuredMenuFrames);
}

FrameFigures measureMatch() {
  const CoreGame& game = startMatch({});
  // Drawing is measured only once play has begun, so the opening is left out.
  if (!waitUntil([&game] { return game.isPlaying(); }, kLongestOpening)) fail("the match does not begin");
  FrameFigures figures = drawFrames(kMeasuredFrames);
  setBot("off");
  return figures;
}

}  // namespace

MatchReport playMatch(const MatchOptions& options) {
  const double gameStart = clock::realSeconds();
  const double cpuStart = cpuSeconds();
  CoreGame& game = startMatch(options);
  Observer observer(game);
  MatchReport match;

  // After a stall in the first half the second is not played: the first-half scores stay 0, while
  // the final ones show the score at the stall.
  if (playHalf(game, observer)) {
    match.ownFirstHalf = game.score_local;
    match.otherFirstHalf = game.score_visiting;
    // Has to end the break before the next playHalf, which would otherwise see the same break and
    // return at once. The bot itself would close this screen only after a long wait.
    tap("continueButtonClicked");
    playHalf(game, observer);
  }
  setBot("off");

  match.own = game.score_local;
  match.other = game.score_visiting;
  match.shotsOwn = GameStatsScript::ownTeamAttacks;
  match.shotsOther = GameStatsScript::otherTeamAttacks;
  match.corners = GameStatsScript::ownTeamCorner + GameStatsScript::otherTeamCorner;
  match.goalKicks = observer.goalKicks;
  match.throwIns = observer.throwIns;
  match.saves = observer.saves;
  match.gameSeconds = clock::realSeconds() - gameStart;
  match.cpuSeconds = cpuSeconds() - cpuStart;
  match.stalls = observer.stalls;
  match.hash = observer.hash;
  return match;
}

// Each match has a process of its own, so that it is the same whichever came before it, and a crash costs only one.
bool playMatches(const MatchOptions& options, uint64_t firstSeed, int count) {
  bool allSound = true;
  // A first seed of 7 and a count of 3 play 7, 8 and 9. A failed match does not stop the later
  // ones.
  for (uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
    const pid_t child = fork();
    if (child < 0) fail("no process can be started");
    // The child must leave here, or it would go on with the loop and fork matches of its own.
    // std::exit also flushes the JSON line.
    if (child == 0) std::exit(playAndPrint(options, seed) ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    // Waiting before the next fork runs the matches one at a time and keeps their lines in seed
    // order.
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) log::error("seed {}: crashed with signal {}", seed, WTERMSIG(status));
    // The status is 0 only after a normal exit with code 0; an exit code of 1 arrives as 256, and
    // a signal also makes it nonzero.
    allSound = allSound && status == 0;
  }
  return allSound;
}

void measureFrames() {
  const FrameFigures menu = measureMenu();
  const FrameFigures match = measureMatch();
  rusage usage{};
  // The peak covers the whole process, menu and match together. Linux gives it in kilobytes, so
  // 512000 is printed as 500.
  getrusage(RUSAGE_SELF, &usage);
  const Json figures{{"fps", rounded(match.fps)},
                     {"triangles", match.most.triangles},
                     {"draw_calls", match.most.drawCalls},
                     {"tick_ms", rounded(match.tickMs)},
                     {"cpu_ms", rounded(match.cpuMs)},
                     {"menu_fps", rounded(menu.fps)},
                     {"menu_triangles", menu.most.triangles},
                     {"menu_draw_calls", menu.most.drawCalls},
                     {"menu_tick_ms", rounded(menu.tickMs)},
                     {"menu_cpu_ms", rounded(menu.cpuMs)},
                     {"peak_mb", usage.ru_maxrss / 1024}};
  fmt::print("{}\n", figures.dump());
}

bool matchIsRunning() {
  // Null without a match, and in training too, whose director is not a CoreGame.
  const CoreGame* game = findMatch();
  return game && game->isCutSceneEnd && !inBreak(*game) && clock::timeScale() > 0 && !scene::loading();
}

void finishMatch(int own, int other) {
  if (own < 0 || other < 0) fail("a score is not negative");
  if (!waitUntil(matchIsRunning, kLongestOpening)) fail("no match is running");
  // Not null, because matchIsRunning has just found it and no tick has passed since.
  CoreGame& game = *findMatch();
  game.score_local = own;
  game.score_visiting = other;
  game.half = CoreGame::Half::Second;
  // Score, half and clock are all set before gamefinished, so that it finds a second half at full
  // time. The clock counts in units, hence the conversion from minutes.
  game.scorerTime->timeMatch = CoreGame::kFullTime * ScorerTimeHUD::kUnitsPerMinute;
  game.gamefinished();
  step();
}

}  // namespace dunmarra::playtest
