#include <algorithm>
#include <span>

#include "platform/base/log.h"
#include "platform/math/random.h"
#include "state/controller_script.h"
#include "state/game_mode_manager.h"

namespace dunmarra {
namespace {

struct Round {
  std::string_view title;
  int lowestSkillPercent;
};

constexpr std::array<Round, GameModeManager::tournamentTotalMatches> kRounds{
    {{"Qualifying", 60}, {"First Round", 70}, {"Semi Final", 80}, {"Final", 90}}};
constexpr int kSkillSpreadPercent = 9;
constexpr int kTeamsInTheDraw = 9;

bool canPlay(std::string_view code) {
  return code != ControllerScript::team1Name && std::ranges::count(GameModeManager::tornamentPlayingTeams, code) == 0;
}

/// Whose first nine places the bracket is drawn from: the pool's. The profile puts the pool's last team in the place
/// of each club that the user takes on, so after several clubs those nine may hold too few teams for a bracket: the
/// team table's first nine then fill it, rather than the draw never ending.
const TeamCodes& drawnFrom() {
  const TeamCodes& pool = ControllerScript::getArrayOfTopInternationalTeams;
  return std::ranges::any_of(std::span(pool).first(kTeamsInTheDraw), canPlay) ? pool : kTeamCodes;
}

const Round& roundOf(int matchNumber) {
  return kRounds[std::clamp(matchNumber, 0, GameModeManager::tournamentTotalMatches - 1)];
}

}  // namespace

std::string_view GameModeManager::tournamentMatchTitle(int matchNumber) {
  return roundOf(matchNumber).title;
}

std::string GameModeManager::tournamentTeamsSkillLevelPercentage(int matchNumber) {
  return fmt::format("{}%", roundOf(matchNumber).lowestSkillPercent + rng::looks().range(0, kSkillSpreadPercent));
}

void GameModeManager::tournamentRandomTeamSelection() {
  while (tornamentPlayingTeams.size() < tournamentTotalMatches) {
    const std::string_view code = drawnFrom()[rng::rules().range(0, kTeamsInTheDraw)];
    if (!canPlay(code)) continue;
    tornamentPlayingTeams.emplace_back(code);
    log::debug("{} VS {}", ControllerScript::team1, code);
  }
}

void GameModeManager::tournamentQuitAndResetStaticVariables() {
  tornamentPlayingTeams.clear();
  tournamentMatchNumber = 0;
}

}  // namespace dunmarra
